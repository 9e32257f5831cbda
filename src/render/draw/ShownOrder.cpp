#include "render/draw/ShownOrder.h"

#include "platform/fonts/ShownKeys.h"

#include <algorithm>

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
