#include "print/RowEdit.h"

#include <cmath>

bool SplitElement(ListPrintSettings& s, int32_t sel) {
    const int32_t n = s.ElemCount();
    if (n >= kMaxRowElements) return false;
    if (sel < 1 || sel > n) sel = n;
    const float left = s.LeftBorder(sel), right = s.Row[size_t(sel)].Border;
    s.Row.insert(s.Row.begin() + sel, s.Row[size_t(sel)]);
    s.Row[size_t(sel)].Border = (left + right) / 2;
    s.SelElem = int16_t(sel);
    return true;
}

void DeleteElement(ListPrintSettings& s) {
    const int32_t n = s.ElemCount(), sel = s.SelElem;
    if (sel < 1 || sel > n || n <= 1) return;
    // The right neighbour keeps its right border and so takes the deleted room.
    s.Row.erase(s.Row.begin() + sel);
    if (s.SelElem > s.ElemCount()) s.SelElem = int16_t(s.ElemCount());
    s.Row.back().Border = 1.0f;
}

RowBox ElementBox(const ListPrintSettings& s, int32_t k, int32_t r, double gap) {
    const int32_t n = s.ElemCount();
    RowBox b;
    b.Left = int32_t(std::nearbyint(s.LeftBorder(k) * r + (k > 1 ? gap / 2 : 0)));
    b.Right = int32_t(std::nearbyint(s.Row[size_t(k)].Border * r - (k < n ? gap / 2 : 0)));
    return b;
}

void BorderDragRange(const ListPrintSettings& s, int32_t k, int32_t r, double gap, int32_t& lo, int32_t& hi) {
    lo = int32_t(std::nearbyint(ElementBox(s, k, r, gap).Left + gap / 2 + 4));
    hi = int32_t(std::nearbyint(ElementBox(s, k + 1, r, gap).Right - gap / 2 - 4));
}

QString RefsToNames(const QString& stored, const QString& lang1, const QString& lang2) {
    QString s = stored;
    s.replace(QStringLiteral("[1]"), "[" + lang1 + "]");
    s.replace(QStringLiteral("[2]"), "[" + lang2 + "]");
    return s;
}

QString NamesToRefs(const QString& shown, const QString& lang1, const QString& lang2) {
    QString s = shown;
    if (!lang1.isEmpty()) s.replace("[" + lang1 + "]", QStringLiteral("[1]"));
    if (!lang2.isEmpty()) s.replace("[" + lang2 + "]", QStringLiteral("[2]"));
    return s;
}

QString ApplyContentRules(const QString& shown, const QString& lang1, const QString& lang2) {
    for (const QString& ref : {"[" + lang1 + "]", "[" + lang2 + "]", QStringLiteral("[Unterstrich]")})
        if (ref.size() > 2 && shown.contains(ref)) return ref;
    return shown;
}

QString InsertReference(const QString& content, int pos, int selLen, const QString& name) {
    const int len = int(content.size());
    int b = std::clamp(pos, 0, len);
    int e = std::clamp(pos + selLen, b, len);
    if (b > 0 && b < len) {
        const int open = content.lastIndexOf('[', b - 1), close = content.lastIndexOf(']', b - 1);
        if (open > close) b = open;
    }
    if (pos == 0 && selLen == 0 && content.startsWith('[') && content.endsWith(']') && content.indexOf(']') == len - 1)
        e = len;
    if (e < len) {
        const int close = content.indexOf(']', e), open = content.indexOf('[', e);
        if (close >= 0 && (open < 0 || close < open)) e = close + 1;
    }
    return content.left(b) + "[" + name + "]" + content.mid(e);
}
