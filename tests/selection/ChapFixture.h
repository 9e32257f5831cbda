#pragma once
// A vocabulary file open for writing as the program's open file, with a signed-in
// user whose Temp folder holds ChapDir.tmp, categories of the four kinds on demand,
// entries with chosen field values and personal values, and fixed text widths
// (seven units per character) in place of the font module.
#include "selection/ChapterDirectory.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/NumberRules.h"
#include "platform/db/DbNames.h"
#include "selection/ChapCells.h"
#include "selection/ChapDir.h"
#include "selection/ChapLevels.h"
#include "selection/ChapSel.h"
#include "selection/ChapState.h"
#include "support/KeptValue.h"
#include "support/TestSession.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocFileFixture.h"
#include "vocdb/VocList.h"

#include <QFile>
#include <map>

class ChapFixture : public VocFileFixture {
protected:
    void SetUp() override {
        VocFileFixture::SetUp();
        file_.List.Clear();
        session_.User().ShortName = QStringLiteral("anna");
        session_.User().TempPath = prg_.file("Temp/");
        MakeOpenFile();
        dir_.Count = 0;
        sel_ = Selection();
        ClearChapLevels(dir_);
        dir_.TextMeasure.Override = [](const DirStyleRec&, const QString& text) { return 7.0 * text.size(); };
        DialogSeam::Clear();
        today_ = int32_t(TodayDayNumber());
    }
    void TearDown() override {
        dir_.Cells.Close();
        file_.List.Clear();
        VocFileFixture::TearDown();
    }

    // A category with list rows; each row is {Nr, name, a, b}: for kind 12 and 13 a
    // and b are "Min" and "Max", for kind 14 a is the "Alias". Null where empty.
    struct ListRow {
        int nr;
        QString name;
        QString a;
        QString b;
    };
    static void MakeCategory(const QString& name, int16_t kind, const std::vector<ListRow>& rows) {
        NewTable(CurrentVocFile(), name, kind, 2, 2, false);
        auto value = [&](const QString& t) {
            if (t.isNull()) return DbValue();
            return kind == kKindNumber ? DbValue(t.toDouble()) : DbValue(t);
        };
        for (const ListRow& r : rows) {
            QString cols = DbQuoteName(gKeyField) + ", " + DbQuoteName(name), marks = "?, ?";
            std::vector<DbValue> values = {DbValue(r.nr), r.name.isNull() ? DbValue() : DbValue(r.name)};
            if (kind == kKindNumber || kind == kKindRange) {
                cols += ", \"Min\", \"Max\"";
                marks += ", ?, ?";
                values.push_back(value(r.a));
                values.push_back(value(r.b));
            } else if (kind == kKindKeyword) {
                cols += ", \"Alias\"";
                marks += ", ?";
                values.push_back(value(r.a));
            }
            CurrentVocFile().Db.Execute("INSERT INTO " + DbQuoteName(name) + " (" + cols + ") VALUES (" + marks + ")",
                                        values);
        }
    }
    // Adds an entry with these field values; returns its number.
    static int32_t AddEntry(const std::map<QString, DbValue>& fields = {}) {
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        rs.AddNew();
        rs.SetValue(cols[0], DbValue(QStringLiteral("amicus")));
        rs.SetValue(cols[1], DbValue(QStringLiteral("Freund")));
        for (const auto& [name, v] : fields) rs.SetValue(name, v);
        const int32_t nr = int32_t(rs.Value(gKeyField).asInteger());
        rs.Update();
        rs.Close();
        return nr;
    }
    static void AddPlainEntries(int count) {
        CurrentVocFile().Db.BeginTrans();
        for (int i = 0; i < count; ++i) AddEntry();
        CurrentVocFile().Db.CommitTrans();
    }
    // Personal values: value and the day learned (days before today; -1 never).
    void Learn(int32_t nr, int value, int daysAgo) {
        file_.List.SetValue(nr, value);
        file_.List.SetLastLearn(nr, daysAgo < 0 ? 0 : (today_ - daysAgo) * 8640);
    }

    void Build(const QString& levelText, int valFrom = 0, int valTo = 100, int ageFrom = 0, int ageTo = 9999,
               bool onlySelected = false, bool showID = false) {
        CurrentVocFile().Opts().SetStr(Opt_FiChapter, levelText);
        ChapDirCreate(dir_, CurrentVocFile(), CurrentSession().User, valFrom, valTo, ageFrom, ageTo, onlySelected,
                      showID);
    }
    QStringList RowTexts() const {
        QStringList out;
        for (int32_t r = 1; r <= dir_.Count; ++r) out << dir_.Rows[size_t(r)].Text;
        return out;
    }
    QString DepthKey() const {
        QString key;
        for (int32_t r = 1; r <= dir_.Count; ++r) key += QChar(48 + dir_.Rows[size_t(r)].Depth);
        return key;
    }
    const ChapDirRow* Row(const QString& text) const {
        for (int32_t r = 1; r <= dir_.Count; ++r)
            if (dir_.Rows[size_t(r)].Text == text) return &dir_.Rows[size_t(r)];
        return nullptr;
    }
    void MarkRow(const QString& text) {
        for (int32_t r = 1; r <= dir_.Count; ++r)
            if (dir_.Rows[size_t(r)].Text == text) dir_.Rows[size_t(r)].Marked = true;
    }
    std::vector<int32_t> SelList() const {
        std::vector<int32_t> out;
        for (int32_t i = 1; i <= sel_.count; ++i) out.push_back(sel_.list[i]);
        return out;
    }
    std::vector<int32_t> Flagged() const {
        std::vector<int32_t> out;
        for (int32_t n = 1; n <= file_.List.Size(); ++n)
            if (file_.List.Sel(n)) out.push_back(n);
        return out;
    }
    static QByteArray CellFileBytes() {
        QFile f(ChapDirFilePath(CurrentSession().User.TempPath));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    int32_t today_ = 0;
    // The selection of the open file, fresh for every test.
    Selection& sel_ = CurrentSelection();
    // The signed-in user and the chapter directory, put back when the test ends.
    TestSession session_;
    KeptValue<ChapterDirectory> chapters_{CurrentChapters()};
    // The directory the code under test is handed: the open file's, which the
    // selection window shows too.
    ChapterDirectory& dir_ = *chapters_;
    ChapState state_;
};
