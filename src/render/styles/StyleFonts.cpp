#include "render/styles/StyleFonts.h"

#include "core/settings/ProgramData.h"
#include "core/settings/ConfigTables.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "platform/fonts/FontPresence.h"
#include "platform/fonts/FontResolver.h"
#include "render/styles/Styles.h"

#include <QStringList>

#include <algorithm>

namespace {

int32_t LastStyle(const StyleTable& t) { return std::min(t.Count, t.Capacity()); }

int32_t LastUserStyle(const StyleTable& t) { return std::min(int32_t(t.Add1) - 1, LastStyle(t)); }

// True when the font is listed as installed together with the program.
bool CameWithProgram(const QString& font) {
    return Program().Tables.FontInst.toLower().contains(QStringLiteral("###") + font.toLower() + QStringLiteral("###"));
}

// The message that names the missing fonts; plural forms when several are named.
QString MissingFontsMessage(const QStringList& missing, const QStringList& withProgram, const QString& replacement) {
    const QString missingText = missing.join(QStringLiteral(", "));
    const QString withText = withProgram.join(QStringLiteral(", "));
    const QString title = GetPrgTitle(false, 0);
    const QString folder = Program().Paths.Prg;
    QString msg =
        FormatMsg(LocText(missing.size() > 1
                              ? QStringLiteral("Ihr System stellt die Schriftarten ~1 nicht zur Verfügung.§xm1015§")
                              : QStringLiteral("Ihr System stellt die Schriftart ~1 nicht zur Verfügung.§xm1016§")),
                  {missingText});
    msg += QChar(' ');
    const bool sameList = withText == missingText;
    if (withProgram.size() > 1) {
        msg +=
            sameList
                ? FormatMsg(LocText(QStringLiteral("Die Schriftarten sind aber zusammen mit dem ~1 installiert worden "
                                                   "und befinden sich im Verzeichnis ~2.§xm1018§")),
                            {title, folder})
                : FormatMsg(LocText(QStringLiteral("Die Schriftarten ~1 sind aber zusammen mit dem ~2 installiert "
                                                   "worden und befinden sich im Verzeichnis ~3.§xm1017§")),
                            {withText, title, folder});
        msg += QStringLiteral("\r\n\r\n");
        msg +=
            LocText(QStringLiteral("Bitte installieren Sie diese Schriftarten in Ihrem System (zum Beispiel mit "
                                   "der Schriftverwaltung Ihrer Arbeitsumgebung), da sie sonst nicht angezeigt "
                                   "oder gedruckt werden können.§xm1019§"));
    } else if (withProgram.size() == 1) {
        msg += sameList
                   ? FormatMsg(LocText(QStringLiteral("Die Schriftart ist aber zusammen mit dem ~1 installiert worden "
                                                      "und befindet sich im Verzeichnis ~2.§xm101B§")),
                               {title, folder})
                   : FormatMsg(LocText(QStringLiteral("Die Schriftart ~1 ist aber zusammen mit dem ~2 installiert "
                                                      "worden und befindet sich im Verzeichnis ~3.§xm101A§")),
                               {withText, title, folder});
        msg += QStringLiteral("\r\n\r\n");
        msg +=
            LocText(QStringLiteral("Bitte installieren Sie diese Schriftart in Ihrem System (zum Beispiel mit der "
                                   "Schriftverwaltung Ihrer Arbeitsumgebung), da sie sonst nicht angezeigt oder "
                                   "gedruckt werden kann.§xm101C§"));
    } else {
        msg += FormatMsg(LocText(QStringLiteral("Der ~1 hat sie durch die Schriftart ~2 ersetzt.§xm101D§")),
                         {title, replacement});
    }
    return msg;
}

}  // namespace

void CheckStyleFonts(StyleTable& t) {
    QStringList missing;
    QStringList withProgram;
    QString replacement;
    const int32_t last = LastStyle(t);
    for (int32_t i = 1; i <= last; ++i) {
        StyleRec& s = t.Styles[size_t(i)];
        if (IsFontPresent(s.FontName)) continue;
        if (replacement.isEmpty()) replacement = FirstScreenFont();
        // A style without a font name gets the replacement without a word.
        if (s.FontName.trimmed().isEmpty()) {
            s.FontName = replacement;
            continue;
        }
        // Every style with a missing font is treated alike; the font is named once.
        const bool known = missing.contains(s.FontName, Qt::CaseInsensitive);
        if (!known) missing.append(s.FontName);
        if (CameWithProgram(s.FontName)) {
            if (!known) withProgram.append(s.FontName);
        } else {
            s.FontName = replacement;
        }
    }
    if (missing.isEmpty()) return;
    MsgBox(MissingFontsMessage(missing, withProgram, replacement), vbExclamation,
           LocText(QStringLiteral("Fehler§xm101E§")));
}

StyleTagRef ReadStyleTag(const StyleTable& t, const QString& param) {
    StyleTagRef ref;
    QString shortcut = param;
    const qsizetype dash = param.indexOf(QChar('-'));
    if (dash >= 0) {
        shortcut = param.left(dash);
        // The number behind the dash; a value beyond the Integer range stands at its limit.
        double charset = 32767.0;
        try {
            charset = LeadingNumber(param.mid(dash + 1));
        } catch (const RunTimeError&) {
            // A number too large even for a Double ("1e999") stands at the limit too.
        }
        ref.charset = CInt(std::clamp(charset, -32768.0, 32767.0));
    }
    const int32_t last = LastUserStyle(t);
    for (int32_t i = 1; i <= last; ++i) {
        if (t.Styles[size_t(i)].Shortcut == shortcut) {
            ref.style = i;
            break;
        }
    }
    return ref;
}

int32_t FindStyleByShortcut(const StyleTable& t, const QString& param) { return ReadStyleTag(t, param).style; }

bool StyleInGlyphFont(const StyleTable& t, const QString& param) {
    const int32_t st = FindStyleByShortcut(t, param);
    return st >= 1 && st <= LastStyle(t) && IsLegacyGlyphFont(t.Styles[size_t(st)].FontName);
}

QString GetStyShortcuts(const StyleTable& t) {
    QString result;
    const int32_t last = LastStyle(t);
    for (int32_t i = 1; i <= last; ++i) result += t.Styles[size_t(i)].Shortcut;
    return result;
}

QString GetFreeShortcut(const StyleTable& t, const QString& wanted) {
    if (wanted.size() == 1 && !t.Shortcuts.contains(wanted.toLower())) return wanted;
    for (const QChar c : wanted) {
        const QChar lower = c.toLower();
        const bool plain = (lower >= QChar('0') && lower <= QChar('9')) || (lower >= QChar('a') && lower <= QChar('z'));
        if (plain && !t.Shortcuts.contains(lower)) return QString(lower);
    }
    for (char c = 'a'; c <= 'z'; ++c)
        if (!t.Shortcuts.contains(QChar(c))) return QString(QChar(c));
    for (char c = '0'; c <= '9'; ++c)
        if (!t.Shortcuts.contains(QChar(c))) return QString(QChar(c));
    return QStringLiteral("?");
}
