#include "editor/CatComplete.h"

#include <algorithm>

CatCompletion CompleteCatValue(const QString& text, int caret, bool selected, bool backspace,
                               const QStringList& items) {
    CatCompletion c;
    if (text.isEmpty() || backspace || selected || items.isEmpty()) return c;
    int count = 0;
    QString found;
    for (const QString& item : items)
        if (item.size() > text.size() && item.startsWith(text, Qt::CaseSensitive)) {
            ++count;
            found = item;
        }
    if (count != 1) return c;
    c.Changed = true;
    c.Text = found;
    c.SelStart = std::clamp(caret, 0, int(found.size()));
    c.SelLength = std::max(int(found.size()) - c.SelStart, 0);
    return c;
}
