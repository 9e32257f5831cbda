#include "render/styleedit/StyleShortcut.h"

#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "render/styles/Styles.h"
#include "render/styles/StylesDb.h"

namespace {
QString PlainTag(const QString& cut) { return "<sty " + cut + ">"; }
QString CharsetTag(const QString& cut) { return "<sty " + cut + "-"; }

// A language field of table Voc by its stored name, quoted; raises when the table
// has no such field, so that a name from the file never shapes the statement.
QString VocField(DbDatabase& db, const QString& name) {
    for (const QString& f : db.FieldNames(QStringLiteral("Voc")))
        if (f.compare(name, Qt::CaseInsensitive) == 0) return DbQuoteName(f);
    RaiseError(errDbItemNotFound, name);
}
}  // namespace

bool EntriesUseShortcut(DbDatabase& db, const QString& lang1, const QString& lang2, const QString& shortcut) {
    const QString f1 = VocField(db, lang1), f2 = VocField(db, lang2);
    bool found = false;
    const QString sql = "SELECT 1 FROM Voc WHERE instr(" + f1 + ", ?) > 0 OR instr(" + f1 + ", ?) > 0 OR instr(" + f2 +
                        ", ?) > 0 OR instr(" + f2 + ", ?) > 0 LIMIT 1";
    const DbValue plain(PlainTag(shortcut)), charset(CharsetTag(shortcut));
    db.ReadRows(sql, {plain, charset, plain, charset}, [&](const std::vector<DbValue>&) { found = true; });
    return found;
}

bool ChangeShortcut(DbDatabase& db, const StyleTable& styles, const QString& path, const QString& lang1,
                    const QString& lang2, const QString& oldCut, const QString& newCut) {
    bool inTrans = false;
    bool stylesReported = false;  // the style save failed and has told the user
    try {
        db.BeginTrans();
        inTrans = true;
        if (newCut != oldCut) {
            const DbValue plainOld(PlainTag(oldCut)), plainNew(PlainTag(newCut));
            const DbValue charsetOld(CharsetTag(oldCut)), charsetNew(CharsetTag(newCut));
            const QString f1 = VocField(db, lang1), f2 = VocField(db, lang2);
            // replace() goes left to right and searches on after each insertion; one
            // pass writes only the rows that hold a tag.
            auto replaced = [](const QString& f) { return "replace(replace(" + f + ", ?, ?), ?, ?)"; };
            auto holds = [](const QString& f) { return "instr(" + f + ", ?) > 0 OR instr(" + f + ", ?) > 0"; };
            db.Execute("UPDATE Voc SET " + f1 + " = " + replaced(f1) + ", " + f2 + " = " + replaced(f2) + " WHERE " +
                           holds(f1) + " OR " + holds(f2),
                       {plainOld, plainNew, charsetOld, charsetNew, plainOld, plainNew, charsetOld, charsetNew,
                        plainOld, charsetOld, plainOld, charsetOld});
        }
        stylesReported = !SaveStylesToDB(db, path, styles);  // its failure is reported by itself
        if (stylesReported) RaiseError(errDbGeneric);
        db.CommitTrans();
        return true;
    } catch (const RunTimeError& e) {
        if (inTrans) {
            try {
                db.Rollback();
            } catch (const RunTimeError&) {
                // the connection is gone; nothing of the transaction was stored
            }
        }
        if (!stylesReported) ReportError(0, e.number(), QStringLiteral("frmStyle.ChangeShortcut"), QString());
        return false;
    }
}
