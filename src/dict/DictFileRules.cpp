#include "dict/DictFileRules.h"

std::vector<DictFileRule>& DictFileRules() {
    // The dictionaries shipped in Data/Dic/ (tools/make_dicts writes them).
    static std::vector<DictFileRule> rows = {
        {QStringLiteral("trans-de-en.sgml"), false, false, DictNoteRule::Always, QStringLiteral("Wörterbuch"),
         QStringLiteral("WB")},
        {QStringLiteral("trans-en-de.sgml"), false, false, DictNoteRule::Always, QStringLiteral("Wörterbuch"),
         QStringLiteral("WB")},
        {QStringLiteral("freedict-la-de.lfg"), false, false, DictNoteRule::None, QStringLiteral("Wörterbuch"),
         QStringLiteral("WB")},
    };
    return rows;
}

const DictFileRule& DictRuleOf(const QString& fileName) {
    static const DictFileRule none;
    const QString key = fileName.toLower();
    for (const DictFileRule& r : DictFileRules())
        if (r.FileName == key) return r;
    return none;
}
