#include "dict/DictResultLine.h"

#include "dict/DictFileRules.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

QString DictDirAbbrev(const QString& text) {
    static const char* const kTable[][2] = {
        {"Deutsch", "D"},
        {"Englisch", "E"},
        {"Französisch", "F"},
        {"Italienisch", "I"},
        {"Spanisch", "S"},
        {"Deutsch -> Englisch", "D -> E"},
        {"Deutsch -> Französisch", "D -> F"},
        {"Deutsch -> Italienisch", "D -> I"},
        {"Deutsch -> Spanisch", "D -> S"},
        {"Englisch -> Deutsch", "E -> D"},
        {"Französisch -> Deutsch", "F -> D"},
        {"Italienisch -> Deutsch", "I -> D"},
        {"Spanisch -> Deutsch", "S -> D"},
        {"Wirtschaft: Englisch -> Deutsch", "Wirtschaft: E -> D"},
        {"Wirtschaft: Deutsch -> Englisch", "Wirtschaft: D -> E"},
    };
    for (const auto& row : kTable)
        if (text == QString::fromUtf8(row[0])) return QString::fromUtf8(row[1]);
    return text;
}

QString DictSourceName(const QString& fileName, const QString& name, const QString& lang1, const QString& lang2,
                       int part) {
    const DictFileRule& rule = DictRuleOf(fileName);
    if (!rule.TitlePrefix.isEmpty() && name.startsWith(rule.TitlePrefix + QLatin1Char(' ')))
        return "(" + rule.TitleShort + " " + DictDirAbbrev(name.mid(rule.TitlePrefix.size() + 1)) + ")";
    const QString a = DictDirAbbrev(part == 1 ? lang1 : lang2);
    const QString b = DictDirAbbrev(part == 1 ? lang2 : lang1);
    return "(" + name + ": " + a + " -> " + b + ")";
}

QString DictResultLineText(const QString& text, const QString& source, int listWidth, const QFontMetrics& fm) {
    const double column = listWidth * 0.4;
    const int textW = fm.horizontalAdvance(text);
    const int blankW = std::max(1, fm.horizontalAdvance(QLatin1Char(' ')));
    int n = 1;
    if (textW + blankW < column) n = std::max(1, int(std::nearbyint((column - textW) / blankW)));
    const QString line = text + QString(n, QLatin1Char(' ')) + source;
    if (fm.horizontalAdvance(line) <= listWidth) return line;
    // Too wide for the list: the source stands whole on a line of its own below the
    // hit, at the column where it fits there, else as far right as it fits.
    const double indent = std::clamp<double>(listWidth - fm.horizontalAdvance(source), 0, column);
    int m = int(indent / blankW);
    while (fm.horizontalAdvance(QString(m + 1, QLatin1Char(' '))) <= indent) ++m;
    return text + QLatin1Char('\n') + QString(m, QLatin1Char(' ')) + source;
}
