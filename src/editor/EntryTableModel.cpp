#include "editor/EntryTableModel.h"

#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "editor/EditFailure.h"
#include "editor/EntryList.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/FontResolver.h"
#include "render/draw/EntryLineDelegate.h"
#include "core/settings/OptKeys.h"
#include "render/styles/Styles.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"

namespace {

// The code page of a language's key texts: its own character set, or, for a
// language written in a legacy glyph font, the character set of the entry table
// (the key texts then hold that script's letters, not the font's codes). 0 when the
// key texts are Western text. The file's options hold the character sets and the
// languages' main styles.
int KeyCodePage(const StyleTable& styles, const OptTable& fileOpts, int lang) {
    int charset = fileOpts.Int(Opt_CharSet0 + lang);
    if (charset == 0) {
        const int32_t main = fileOpts.Int(Opt_MainSty0 + lang);
        if (main >= 1 && main <= styles.Count && size_t(main) < styles.Styles.size() &&
            IsLegacyGlyphFont(styles.Styles[size_t(main)].FontName))
            charset = fileOpts.Int(Opt_CharSet0);
    }
    const int cp = CodePageOfCharset(charset);
    return cp == 1252 ? 0 : cp;
}

}  // namespace

EntryTableModel::EntryTableModel(EntryList& list, OpenVocFile& file, const StyleTable& styles, QObject* parent)
    : QAbstractTableModel(parent), list_(list), file_(file), db_(file.Db), styles_(styles) {}

void EntryTableModel::Reset(const std::vector<bool>& locked) {
    beginResetModel();
    locked_ = locked;
    // Which columns hold the two languages' entries, and the code page of their key texts.
    keyCodePage_.assign(size_t(list_.ColumnCount()), -1);
    mirrored_.assign(size_t(list_.ColumnCount()), false);
    QStringList vocFields;
    if (list_.ColumnCount() > 0) {
        try {
            vocFields = db_.FieldNames(kVocTable);
        } catch (const std::exception&) {
            // Without the field list the cells show their key texts undecoded: nothing is written.
        }
    }
    for (int c = 0; c < list_.ColumnCount(); ++c)
        for (int lang = 1; lang <= 2 && lang <= vocFields.size(); ++lang)
            if (list_.Tables()[c] == kVocTable && list_.Fields()[c] == vocFields[lang - 1]) {
                keyCodePage_[size_t(c)] = KeyCodePage(styles_, file_.Opts(), lang);
                mirrored_[size_t(c)] = file_.Opts().Bool(Opt_AlignMirror0 + lang);
            }
    endResetModel();
}

int EntryTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : list_.Count(); }
int EntryTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : list_.ColumnCount(); }

QVariant EntryTableModel::data(const QModelIndex& index, int role) const {
    if (index.isValid() && role == Qt::TextAlignmentRole) {
        // A right-to-left language (its file setting "Gespiegelt") lines up at the right.
        const size_t c = size_t(index.column());
        return c < mirrored_.size() && mirrored_[c] ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    }
    const bool lineRole = role == kEntryLineRole;
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole && !lineRole)) return {};
    const DbValue& v = list_.Value(index.row(), index.column());
    const QString& field = list_.Fields()[index.column()];
    const bool language = size_t(index.column()) < keyCodePage_.size() && keyCodePage_[size_t(index.column())] >= 0;
    if (lineRole) {
        // A language cell is drawn as its words read, with their points and accents.
        if (!language || !v.isText()) return {};
        const EntryLine line = FieldEntryLine(styles_, v.asText());
        return line.codes.trimmed().isEmpty() ? QVariant() : QVariant::fromValue(line);
    }
    if (v.isNull()) return QString();
    if (field == QLatin1String("Edited") && v.isNumber())
        return DayNumberToDate(v.asDouble()).toString(QStringLiteral("dd.MM.yyyy"));
    if (field == gUserDataBookCol && list_.Tables()[index.column()] == gUserDataTable)
        return v.isText() && v.asText().trimmed() == QLatin1String("X") ? QStringLiteral("X") : QString();
    if (v.isText() && role == Qt::DisplayRole && language) {
        // An entry shows its words as they read (letters with their marks, in
        // reading order), not the markup behind them nor the key text it is
        // sorted by; a half without lines shows its key text in its own letters.
        const EntryLine line = FieldEntryLine(styles_, v.asText());
        if (!line.codes.trimmed().isEmpty()) return EntryLineUnicode(line);
        QString key = v.asText();
        const qsizetype br = key.indexOf(QLatin1Char('\n'));
        if (br >= 0) key.truncate(br > 0 && key[br - 1] == QLatin1Char('\r') ? br - 1 : br);
        const int cp = keyCodePage_[size_t(index.column())];
        return cp > 0 ? CodePageTextToUnicode(key, cp) : key;
    }
    if (v.isText()) return v.asText();
    if (v.isInteger()) return QString::number(v.asInteger());
    if (v.isDouble()) return DblToText(v.asDouble());
    return {};
}

QVariant EntryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= list_.ColumnCount()) return {};
    const QString& f = list_.Fields()[section];
    return f == QLatin1String("Edited") ? gEditedColName : f;
}

Qt::ItemFlags EntryTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && size_t(index.column()) < locked_.size() && !locked_[size_t(index.column())])
        f |= Qt::ItemIsEditable;
    return f;
}

bool EntryTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid()) return false;
    if (!WriteCell(index.row(), index.column(), value.toString())) return false;
    emit dataChanged(index, index);
    return true;
}

bool EntryTableModel::WriteCell(int row, int col, const QString& text) {
    if (size_t(col) >= locked_.size() || locked_[size_t(col)]) return false;
    const int32_t nr = list_.NrAt(row);
    if (nr < 0) return false;
    const QString table = list_.Tables()[col];
    const QString field = list_.Fields()[col];
    if (table == gUserDataTable) {
        if (field != gUserDataBookCol) return false;
        const bool on = text.trimmed().compare(QLatin1String("X"), Qt::CaseInsensitive) == 0 ||
                        text.trimmed() == QLatin1String("1");
        file_.List.SetBook(nr, on ? 1 : 0);
        SaveUserDataRow(file_, nr);
        list_.SetValue(row, col, DbValue(on ? QStringLiteral("X") : QStringLiteral(" ")));
        return true;
    }
    if (table != kVocTable) return false;
    DbValue v;
    const QString t = text.trimmed();
    if (field == QLatin1String("Edited")) {
        if (!t.isEmpty()) {
            const QDate d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
            if (!d.isValid()) return false;
            v = DbValue(DateToDayNumber(d));
        }
    } else if (field == QLatin1String("Filter") || field == QLatin1String("Sort") || IsLinkFieldName(field)) {
        if (!t.isEmpty()) {
            bool ok = false;
            const qlonglong n = t.toLongLong(&ok);
            if (!ok || (field == QLatin1String("Filter") && (n < 0 || n > 255))) return false;
            v = DbValue(int64_t(n));
        }
    } else {
        v = text.isEmpty() ? DbValue() : DbValue(text);
    }
    try {
        db_.BeginTrans();
        db_.Execute("UPDATE " + DbQuoteName(kVocTable) + " SET " + DbQuoteName(field) + " = ? WHERE " +
                        DbQuoteName(gKeyField) + " = ?",
                    {v, DbValue(int64_t(nr))});
        db_.CommitTrans();
    } catch (...) {
        ReportCaught(QStringLiteral("frmDBEdit.dbgrdEdit0"), field);
        try {
            db_.Rollback();
        } catch (...) {
            // Reported above; a transaction left open is undone when the file closes.
        }
        return false;
    }
    list_.SetValue(row, col, v);
    return true;
}

void EntryTableModel::RemoveListRow(int row) {
    beginRemoveRows({}, row, row);
    list_.RemoveRow(row);
    endRemoveRows();
}

bool EntryTableModel::AppendNewest(DbDatabase& db, const ListQuery& q, int32_t nr) {
    std::vector<std::vector<DbValue>> rows;
    if (!list_.NewestRows(db, q, nr, rows)) return false;
    if (rows.empty()) return true;
    const int at = list_.Count();
    beginInsertRows({}, at, at + int(rows.size()) - 1);
    for (const auto& row : rows) list_.AppendRow(row);
    endInsertRows();
    return true;
}
