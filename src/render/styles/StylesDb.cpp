#include "render/styles/StylesDb.h"

#include "core/text/NumberRules.h"
#include "core/text/TextHelpers.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"
#include "platform/fonts/ProgramFonts.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"

#include <new>

namespace {

const QString kStyleTableName = QStringLiteral("Style");
const QString kPropCount = QStringLiteral("nSty");
const QString kPropAdd1 = QStringLiteral("StyAdd1");
const QString kPropParaFact = QStringLiteral("ParaFact");

// No real file holds more styles than an Integer counts; counts and rows beyond
// it come from a broken file and must not decide how much memory is taken.
constexpr int32_t kMaxStyles = 32767;

// A field value that must be there: Null is a failure, as a missing column is.
DbValue Required(const DbRecordset& rs, const QString& field) {
    DbValue v = rs.Value(field);
    if (v.isNull()) RaiseError(errInvalidUseOfNull, field);
    return v;
}

QString TextOf(const DbRecordset& rs, const QString& field) { return NullToStr(Required(rs, field)); }
bool BoolOf(const DbRecordset& rs, const QString& field) { return NullToLong(Required(rs, field)) != 0; }

// Sets a database property, creating it when the file lacks it.
void SetProp(DbProperties& props, const QString& name, DbType type, const DbValue& value) {
    if (props.Exists(name)) props.SetValue(name, value);
    else props.Create(name, type, value);
}

// Empties the table: every place gets an empty record, so nothing of the styles
// loaded before survives a file with fewer rows than its count.
void ClearStyles(StyleTable& t) {
    for (StyleRec& s : t.Styles) s = StyleRec{};
    t.Count = 0;
    t.Add1 = 0;
    t.Shortcuts.clear();
    t.ParaFact = {};
}

void ReadStyles(DbDatabase& db, StyleTable& t) {
    DbProperties props = db.Properties();
    const int32_t count = NullToLong(props.Value(kPropCount));
    const int32_t add1 = NullToLong(props.Value(kPropAdd1));
    if (count < 0 || count > kMaxStyles) RaiseError(errSubscriptOutOfRange, kPropCount);
    // The first text-kind style must lie in the set or just behind it.
    if (add1 < 1 || add1 > count + 1) RaiseError(errSubscriptOutOfRange, kPropAdd1);
    t.Grow(count);
    t.Count = count;
    t.Add1 = int16_t(add1);

    DbRecordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                             .arg(DbQuoteName(kStyleTableName), DbQuoteName(kStyleTableName, QStringLiteral("Nr"))));
    // Rows are placed by their order, not by their Nr; rows beyond the count are
    // read and not counted.
    for (int32_t p = 1; !rs.Eof(); ++p) {
        if (p > kMaxStyles) RaiseError(errSubscriptOutOfRange, kStyleTableName);
        t.Grow(p);
        if (ReadStyleRec(t, p, rs)) RaiseError(errTypeMismatch, kStyleTableName);
        rs.MoveNext();
    }
    rs.Close();
    t.Shortcuts = GetStyShortcuts(t);
    CheckStyleFonts(t);

    QString factors = NullToStr(props.Value(kPropParaFact));
    for (int i = 1; i <= kParaFactCount; ++i) t.ParaFact[size_t(i)] = PopListSng(factors);
}

void WriteStyles(DbDatabase& db, const StyleTable& t) {
    if (t.Count < 0 || t.Count > t.Capacity()) RaiseError(errSubscriptOutOfRange);
    DbProperties props = db.Properties();
    SetProp(props, kPropCount, dbInteger, DbValue(int(t.Count)));
    SetProp(props, kPropAdd1, dbInteger, DbValue(int(t.Add1)));
    db.Execute(QStringLiteral("DELETE FROM ") + DbQuoteName(kStyleTableName));

    DbRecordset rs = db.OpenTable(kStyleTableName);
    for (int32_t i = 1; i <= t.Count; ++i) {
        const StyleRec& s = t.Styles[size_t(i)];
        rs.AddNew();
        rs.SetValue(QStringLiteral("Nr"), DbValue(int(i)));
        rs.SetValue(QStringLiteral("StyleName"), DbValue(s.StyleName), DbFit::Cut);
        rs.SetValue(QStringLiteral("Shortcut"), DbValue(s.Shortcut));  // not cut: a longer one is a failure
        rs.SetValue(QStringLiteral("FontName"), DbValue(s.FontName), DbFit::Cut);
        rs.SetValue(QStringLiteral("Size"), DbValue(double(s.Size)));
        rs.SetValue(QStringLiteral("Color"), DbValue(int(s.Color)));
        rs.SetValue(QStringLiteral("Bold"), DbValue(s.Bold));
        rs.SetValue(QStringLiteral("Italic"), DbValue(s.Italic));
        rs.SetValue(QStringLiteral("Underline"), DbValue(s.Underline));
        rs.SetValue(QStringLiteral("StrikeThrough"), DbValue(s.StrikeThrough));
        rs.SetValue(QStringLiteral("Superscript"), DbValue(s.SuperScript));
        rs.SetValue(QStringLiteral("Subscript"), DbValue(s.SubScript));
        rs.SetValue(QStringLiteral("Hidden"), DbValue(s.Hidden));
        rs.SetValue(QStringLiteral("Backwards"), DbValue(s.Backwards));
        rs.SetValue(QStringLiteral("FixStyle"), DbValue(MakeStyleFlags(t, i)));
        rs.Update();
    }
    rs.Close();

    QString factors;
    for (int i = 1; i <= kParaFactCount; ++i) factors += SngToText(t.ParaFact[size_t(i)]) + QChar('/');
    SetProp(props, kPropParaFact, dbMemo, DbValue(factors));
}

}  // namespace

bool ReadStyleRec(StyleTable& t, int32_t position, DbRecordset& rs) {
    if (position < 1 || position > t.Capacity()) return true;
    try {
        StyleRec rec;
        rec.StyleName = TextOf(rs, QStringLiteral("StyleName"));
        rec.Shortcut = TextOf(rs, QStringLiteral("Shortcut"));
        rec.FontName = LegacyFontName(TextOf(rs, QStringLiteral("FontName")));
        rec.Size = NullToSng(Required(rs, QStringLiteral("Size")));
        rec.Color = NullToLong(Required(rs, QStringLiteral("Color")));
        rec.Bold = BoolOf(rs, QStringLiteral("Bold"));
        rec.Italic = BoolOf(rs, QStringLiteral("Italic"));
        rec.Underline = BoolOf(rs, QStringLiteral("Underline"));
        rec.StrikeThrough = BoolOf(rs, QStringLiteral("StrikeThrough"));
        rec.SuperScript = BoolOf(rs, QStringLiteral("SuperScript"));
        rec.SubScript = BoolOf(rs, QStringLiteral("SubScript"));
        rec.Hidden = BoolOf(rs, QStringLiteral("Hidden"));
        rec.Backwards = BoolOf(rs, QStringLiteral("Backwards"));
        ParseStyleFlags(TextOf(rs, QStringLiteral("FixStyle")), rec);
        t.Styles[size_t(position)] = rec;
        return false;
    } catch (const RunTimeError&) {
        return true;
    }
}

void LoadStylesFromDB(DbDatabase& db, const QString& path, StyleTable& table) {
    ClearStyles(table);
    try {
        ReadStyles(db, table);
        return;
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("modMain.LoadStylesFromDB"), path);
    } catch (const std::bad_alloc&) {
        ReportError(0, errOutOfMemory, QStringLiteral("modMain.LoadStylesFromDB"), path);
    }
    LoadStylesDat(true, table);
}

bool SaveStylesToDB(DbDatabase& db, const QString& path, const StyleTable& table) {
    bool inTrans = false;
    try {
        db.BeginTrans();
        inTrans = true;
        WriteStyles(db, table);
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
        ReportError(0, e.number(), QStringLiteral("modMain.SaveStylesToDB"), path);
        return false;
    }
}
