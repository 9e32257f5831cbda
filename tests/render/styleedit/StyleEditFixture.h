#pragma once
// A signed-in user with a loaded vocabulary file whose entries and styles the style
// editor works on, and the editor window opened as the main menu or the vocabulary
// editor opens it. Each test gets a window of its own, listed under its name as the
// program lists it.
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "core/settings/Session.h"
#include "platform/Dialogs.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbEngine.h"
#include "render/styleedit/StyleModes.h"
#include "render/styleedit/frmStyle.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"
#include "support/ProgramOptions.h"
#include "vocdb/FileOptions.h"
#include "vocdb/LoadFile.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocLoadFixture.h"
#include "vocdb/SelectionGlobals.h"

#include <QFile>
#include <QListWidget>

class StyleEditFixture : public VocLoadFixture {
protected:
    static inline const QString kId = QStringLiteral("Lat-Cic-20050321-143005-0badcafe");

    void SetUp() override {
        VocLoadFixture::SetUp();
        SignIn();
        DialogSeam::Clear();
        RegisterForm(QStringLiteral("frmStyle"), [] { return frmStyle::Make(); });
    }
    void TearDown() override {
        delete LoadedForm(QStringLiteral("frmStyle"));
        UnregisterForm(QStringLiteral("frmStyle"));
        VocLoadFixture::TearDown();
    }
    // A file with entries whose first language field holds the texts given, saved
    // with its identity and loaded read-only as the program loads it.
    QString MakeLoadedFile(const QStringList& lang1 = {}, const QStringList& lang2 = {}) {
        const QString path = MakeOpenFile(0);
        CurrentVocFile().Opts().SetStr(Opt_FileId, kId);
        SaveProp(CurrentVocFile());
        const QStringList cols = CurrentVocFile().Db.FieldNames(QStringLiteral("Voc"));
        CurrentVocFile().Db.BeginTrans();
        for (qsizetype i = 0; i < std::max(lang1.size(), lang2.size()); ++i)
            CurrentVocFile().Db.Execute(
                "INSERT INTO Voc ([" + cols[0] + "], [" + cols[1] + "]) VALUES (?, ?)",
                {DbValue(i < lang1.size() ? lang1[i] : QString()), DbValue(i < lang2.size() ? lang2[i] : QString())});
        CurrentVocFile().Db.CommitTrans();
        SaveStylesToDbOfOpenFile();
        CloseVocDB(true, CurrentVocFile());
        ClearProgramOptions();
        CurrentVocFile().File = OpenFileRec();
        LoadFile(folder_, QStringLiteral("Cicero.vt2"), false, CurrentVocFile(), CurrentSession(), CurrentSelection(),
                 ProgramStyles());
        EXPECT_EQ(CurrentVocFile().File.Name, "Cicero");
        return path;
    }
    static void SaveStylesToDbOfOpenFile();
    // Loads the shared styles stored in a closed file.
    static void LoadStylesFromDBPath(const QString& path);
    static QString Text(const DbValue& v) { return v.isText() ? v.asText() : QString(); }
    // The texts of both language fields of all entries, in order.
    static QStringList EntryTexts(const QString& path) {
        QStringList out;
        DbDatabase db = DbOpenDatabase(path, false, false);
        const QStringList cols = db.FieldNames(QStringLiteral("Voc"));
        db.ReadRows("SELECT [" + cols[0] + "], [" + cols[1] + "] FROM Voc ORDER BY rowid", {},
                    [&](const std::vector<DbValue>& row) { out << Text(row[0]) << Text(row[1]); });
        db.Close();
        return out;
    }
    // The shortcut stored in table Style for the style of that name.
    static QString StoredShortcut(const QString& path, const QString& styleName) {
        QString cut;
        DbDatabase db = DbOpenDatabase(path, false, false);
        db.ReadRows("SELECT Shortcut FROM Style WHERE StyleName = ?", {DbValue(styleName)},
                    [&](const std::vector<DbValue>& row) { cut = Text(row[0]); });
        db.Close();
        return cut;
    }
    static QByteArray Bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString PersonalFile() const { return CurrentSession().User.TrainingPath + kId + QStringLiteral(".sty"); }
    // Selects the row of a style of the table the editor shows in its list.
    static void SelectStyle(frmStyle& w, int32_t style, const StyleTable& shown = ProgramStyles()) {
        w.lstStyle->setCurrentRow(RowOfStyleForTest(shown, style));
    }
    static int RowOfStyleForTest(const StyleTable& shown, int32_t style);
};
