#include "render/draw/ShownOrder.h"

#include "platform/db/DbCollation.h"
#include "platform/fonts/ShownKeys.h"

#include <algorithm>
#include <numeric>

bool HasGlyphText(const EntryLine& line) {
    return std::any_of(line.runs.begin(), line.runs.end(),
                       [](const EntryLine::Run& r) { return r.length > 0 && HasShownKeys(r.font.Name); });
}

QStringList ShownSortTexts(const std::vector<EntryLine>& lines) {
    QStringList out;
    if (std::none_of(lines.begin(), lines.end(), HasGlyphText)) return out;
    for (const EntryLine& line : lines) out << EntryLineUnicode(line).normalized(QString::NormalizationForm_D);
    return out;
}

std::vector<size_t> ReadingOrder(const std::vector<EntryLine>& lines, const std::vector<QString>& texts) {
    const QStringList shown = ShownSortTexts(lines);
    std::vector<QString> keys;
    for (size_t k = 0; k < texts.size(); ++k)
        keys.push_back(shown.isEmpty() ? texts[k].toLower() : shown.value(qsizetype(k)));
    std::vector<size_t> order(texts.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return shown.isEmpty() ? keys[a] < keys[b] : DbCollationCompare(keys[a], keys[b]) < 0;
    });
    return order;
}
