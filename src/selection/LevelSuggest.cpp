#include "selection/LevelSuggest.h"

#include "core/text/LocText.h"

int SuggestedLevel(int level, int32_t n, int32_t m) {
    if (level == 1) return ((m < 10 && n >= 10) || (m < 20 && n >= 20)) && n >= m + 10 ? 2 : 0;
    if (level == 2) return m < 25 && n >= 25 && n >= m + 10 ? 3 : 0;
    return 0;
}

QString LevelSuggestText(int suggested, int32_t n) {
    const QString first = FormatMsg(LocText(QStringLiteral("Sie haben jetzt ~1-mal mit dem Glossamarunder trainiert.")),
                                    {QString::number(n)});
    const QString symbols =
        LocText(QStringLiteral("Mit Hilfe der 1-/2-/3-Stufen-Symbole unten rechts in der Symbolleiste können Sie den "
                               "Modus jederzeit wechseln."));
    if (suggested == 2)
        return first + " " +
               LocText(QStringLiteral("Wenn Sie mit den Grundfunktionen der Kapitelauswahl und der Trainingstypen "
                                      "vertraut geworden sind,")) +
               " " +
               LocText(QStringLiteral("ist es empfehlenswert, nun vom 'Einsteigermodus' auf den 'Normalmodus' "
                                      "umzuschalten, damit Sie weitere Funktionen nutzen können.")) +
               " " + symbols + "\n\n" +
               LocText(QStringLiteral("Möchten Sie jetzt in den 'Normalmodus' (2-Stufen-Symbol) wechseln?"));
    return first + " " +
           LocText(QStringLiteral("Wenn Sie noch weitere Funktionen für die Kapitelauswahl und die Auswahl der "
                                  "Trainingstypen nutzen möchten, können Sie vom 'Normalmodus' auf den "
                                  "'Expertenmodus' umschalten.")) +
           " " + symbols + "\n\n" +
           LocText(QStringLiteral("Möchten Sie jetzt in den 'Expertenmodus' (3-Stufen-Symbol) wechseln?"));
}

QString LevelSuggestTitle(int suggested) {
    return suggested == 2 ? LocText(QStringLiteral("Empfehlung: Normalmodus"))
                          : LocText(QStringLiteral("Vorschlag: Expertenmodus"));
}
