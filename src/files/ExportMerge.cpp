// The file settings and text styles a target of the export takes over.
#include "files/ExportMerge.h"

#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/text/ValueHelpers.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"
#include "render/styles/StylesDb.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

namespace {
constexpr int32_t kSecond = 10000;  // option group 4 holds the source's options (keys of group 3 + 10000)
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

QString MergeText(const QString& target, const QString& source) {
    if (source.isEmpty() || source == target) return target;
    if (target.isEmpty()) return source;
    const bool lines =
        target.contains(kCrLf) || source.contains(kCrLf) || target.contains('\n') || source.contains('\n');
    return target + (lines ? kCrLf : QStringLiteral(" / ")) + source;
}

QString MergeRichText(const QString& target, const QString& source) {
    try {
        RichTextBox t, s;
        t.setTextRTF(target);
        s.setTextRTF(source);
        if (s.Text().isEmpty() || source == target) return target;
        if (t.Text().isEmpty()) return source;
        t.setSelStart(int32_t(t.Text().size()));
        t.setSelLength(0);
        t.setSelText(kCrLf);
        t.setSelStart(int32_t(t.Text().size()));
        t.setSelLength(0);
        t.setSelRTF(s.TextRTF());
        return t.TextRTF();
    } catch (const std::exception&) {
        return target;  // the target keeps its own abbreviations
    }
}

QString MergeTrainCont(const QString& target, const QString& source) {
    QString t = target;
    for (qsizetype p = 0; p < source.size(); ++p) {
        const QChar s = source[p];
        if (t.size() <= p) t += QString(p + 1 - t.size(), QLatin1Char('0'));
        const QChar old = t[p];
        QChar now = old;
        if (s == QLatin1Char('3') || old == QLatin1Char('0')) now = s;
        else if ((old == QLatin1Char('1') && s == QLatin1Char('2')) ||
                 (old == QLatin1Char('2') && s == QLatin1Char('1')))
            now = QLatin1Char('3');
        t[p] = now;
    }
    return t;
}

QString MergeTargetSettings(OpenVocFile& target, const OptTable& sourceOpts, const QString& sourceName,
                            const QString& targetName, const std::array<QString, 2>& sourceLangs,
                            const std::array<QString, 2>& targetLangs, const std::array<int16_t, 2>& targetColOf) {
    OptTable& fileOpts = target.Opts();
    QString problem;
    if (sourceLangs[0] != targetLangs[0] || sourceLangs[1] != targetLangs[1])
        problem += LocText(QStringLiteral("Die Sprachbezeichnungen stimmen nicht überein.")) + kCrLf;
    if (sourceOpts.Int(Opt_FileFormat + kSecond) < fileOpts.Int(Opt_FileFormat))
        fileOpts.SetInt(Opt_FileFormat, sourceOpts.Int(Opt_FileFormat + kSecond));
    for (int c = 1; c <= 2; ++c) {
        fileOpts.SetStr(35005 + c, QString());
        const int k = targetColOf[size_t(c - 1)];
        const QString from = sourceOpts.Str(35015 + c + kSecond);
        QString chars = fileOpts.Str(35015 + k);
        for (const QChar ch : from)
            if (!chars.contains(ch)) chars += ch;
        if (!from.isEmpty()) fileOpts.SetStr(35015 + k, chars);
    }
    for (int32_t key = Opt_Author; key <= Opt_Comment; ++key)
        fileOpts.SetStr(key, MergeText(fileOpts.Str(key), sourceOpts.Str(key + kSecond)));
    fileOpts.SetStr(Opt_Abbrev, MergeRichText(fileOpts.Str(Opt_Abbrev), sourceOpts.Str(Opt_Abbrev + kSecond)));
    const QString types = sourceOpts.Str(Opt_TrainTypes + kSecond);
    QString own = fileOpts.Str(Opt_TrainTypes);
    for (qsizetype p = 0; p < types.size(); ++p)
        if (types[p] == QLatin1Char('1')) {
            if (own.size() <= p) own += QString(p + 1 - own.size(), QLatin1Char('0'));
            own[p] = QLatin1Char('1');
        }
    fileOpts.SetStr(Opt_TrainTypes, own);
    fileOpts.SetStr(Opt_TrainCont,
                    MergeTrainCont(fileOpts.Str(Opt_TrainCont), sourceOpts.Str(Opt_TrainCont + kSecond)));
    bool mediaConflict = false;
    for (int32_t m = 0; m <= 5; ++m) {
        const QString t = fileOpts.Str(Opt_MedFolder0 + m), s = sourceOpts.Str(Opt_MedFolder0 + m + kSecond);
        if (!t.isEmpty() && !s.isEmpty() && t != s) mediaConflict = true;
        if (!s.isEmpty() && t.isEmpty()) fileOpts.SetStr(Opt_MedFolder0 + m, s);
    }
    if (mediaConflict)
        problem +=
            LocText(QStringLiteral("Die Vokabeldateien verwenden Media-Dateien, die jedoch in unterschiedlichen "
                                   "Verzeichnissen stehen (siehe 'Bearbeiten / Einstellungen / Media-Pfade').")) +
            " " + LocText(QStringLiteral("Bitte kopieren sie die Media-Dateien in ein gemeinsames Verzeichnis."));
    SetFiChangeTime(fileOpts);
    SaveProp(target);
    if (problem.isEmpty()) return QString();
    return FormatMsg(LocText(QStringLiteral("Quelldatei: ~1")), {sourceName}) + kCrLf +
           FormatMsg(LocText(QStringLiteral("Zieldatei: ~1")), {targetName}) + kCrLf + kCrLf + problem;
}

bool TransferStyles(StyleTable& styles, int16_t choice, DbDatabase& source, DbDatabase& target,
                    const QString& targetPath) {
    if (choice != 0 && choice != 2) return true;
    if (choice == 0) {
        LoadStylesFromDB(source, source.Name(), styles);
    } else {
        LoadStylesFromDB(target, targetPath, styles);
        QString inUse = GetStyShortcuts(styles);
        const int32_t userStyles = NullToLong(source.Properties().Exists(QStringLiteral("StyAdd1"))
                                                  ? source.Properties().Value(QStringLiteral("StyAdd1"))
                                                  : DbValue()) -
                                   1;
        DbRecordset rs = source.OpenRecordset("SELECT * FROM " + DbQuoteName(kStyleTable) + " ORDER BY " +
                                              DbQuoteName(kStyleTable, gKeyField));
        for (int32_t i = 1; i <= userStyles && !rs.Eof(); ++i, rs.MoveNext()) {
            const QString shortcut = NullToStr(rs.Value(QStringLiteral("Shortcut")));
            if (shortcut.isEmpty() || inUse.contains(shortcut)) continue;
            styles.Grow(styles.Count + 1);
            // The text-kind styles move up by one place; the freed place takes the
            // source's style.
            for (int32_t s = styles.Count; s >= styles.Add1 && s >= 1; --s)
                styles.Styles[size_t(s + 1)] = styles.Styles[size_t(s)];
            const int32_t place = styles.Add1 >= 1 ? styles.Add1 : styles.Count + 1;
            styles.Styles[size_t(place)] = styles.Styles[1];
            styles.Styles[size_t(place)].Shortcut = shortcut;
            ++styles.Count;
            if (styles.Add1 >= 1) ++styles.Add1;
            if (ReadStyleRec(styles, place, rs)) break;
            inUse = GetStyShortcuts(styles);
        }
        rs.Close();
    }
    CheckBackStyles(styles);
    return SaveStylesToDB(target, targetPath, styles);
}
