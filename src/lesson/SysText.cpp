// The full text form of a system and the conversion from the old short form
// that older files keep (one delay per box of arrival).
#include "core/settings/SysRec.h"

#include "core/settings/SettingsFiles.h"
#include "core/text/NumberRules.h"
#include "platform/RunTimeError.h"

#include <algorithm>

namespace {

// Boxes that exist in the arrays, whatever a damaged count says.
int32_t BoxLimit(int32_t n) { return std::clamp(n, 0, kSysMaxBoxes); }

// Takes the text before the next Chr(0) and the Chr(0) itself; without one the
// value is empty and the text stays.
QString PopNulField(QString& text) {
    const qsizetype p = text.indexOf(QChar(char16_t(0)));
    if (p < 0) return QString();
    QString field = text.left(p);
    text.remove(0, p + 1);
    return field;
}

// Reads the "/"-list of a system text from the front.
class SlashValues {
public:
    explicit SlashValues(const QString& text) : text_(text) {}
    double Next() {
        if (pos_ >= text_.size()) return 0;
        qsizetype end = text_.indexOf(u'/', pos_);
        if (end < 0) end = text_.size();
        const double v = LeadingNumber(text_.mid(pos_, end - pos_));
        pos_ = end + 1;
        return v;
    }

private:
    const QString& text_;
    qsizetype pos_ = 0;
};

void AppendNum(QString& out, float v) {
    out += SngToText(v);
    out += u'/';
}
void AppendNum(QString& out, int32_t v) {
    out += LongToText(v);
    out += u'/';
}

}  // namespace

void ParseSys(SysRec& sys, const QString& text) {
    sys = SysRec{};
    QString rest = text;
    sys.Name = DecodeDatText(PopNulField(rest));
    sys.Info = DecodeDatText(PopNulField(rest));
    SlashValues in(rest);
    sys.BoxCount = CLng(in.Next());
    for (int32_t i = 1; i <= sys.BoxCount; ++i) {
        if (i > kSysMaxBoxes) RaiseError(errSubscriptOutOfRange, "ParseSys");
        sys.RightDelay[i] = CSng(in.Next());
        sys.RightTarget[i] = CInt(in.Next());
        sys.WrongDelay[i] = CSng(in.Next());
        sys.WrongTarget[i] = CInt(in.Next());
        sys.LessonSys[i] = CInt(in.Next());
    }
    sys.Final = CSng(in.Next());
}

QString FormatSys(const SysRec& sys) {
    QString out = EncodeDatText(sys.Name);
    out += QChar(char16_t(0));
    out += EncodeDatText(sys.Info);
    out += QChar(char16_t(0));
    AppendNum(out, sys.BoxCount);
    for (int32_t i = 1; i <= BoxLimit(sys.BoxCount); ++i) {
        AppendNum(out, sys.RightDelay[i]);
        AppendNum(out, int32_t(sys.RightTarget[i]));
        AppendNum(out, sys.WrongDelay[i]);
        AppendNum(out, int32_t(sys.WrongTarget[i]));
        AppendNum(out, int32_t(sys.LessonSys[i]));
    }
    AppendNum(out, sys.Final);
    return out;
}

void ConvertOldSysDelays(SysRec& sys, int kind, bool oldStored) {
    // A box count beyond the arrays is a damaged record: fail before changing it.
    if (sys.BoxCount > kSysMaxBoxes) RaiseError(errSubscriptOutOfRange, "ConvertOldSysDelays");
    const int32_t n = BoxLimit(sys.BoxCount);
    const bool oldTutor = kind == 1 && oldStored;
    std::array<float, kSysMaxBoxes + 2> old{};
    for (int32_t i = 1; i <= n; ++i) old[i] = sys.RightDelay[i];

    if (oldTutor) {
        // The default tutor systems of earlier versions get their revised series.
        struct Series {
            const char16_t* oldText;
            std::array<float, 6> values;
        };
        static const Series kSeries[] = {
            {u"60/90/180/540/", {60, 100, 200, 600}},
            {u"50/75/150/450/", {50, 80, 160, 480}},
            {u"60/90/150/240/400/600/", {60, 100, 160, 240, 400, 600}},
            {u"50/75/120/200/320/500/", {50, 80, 120, 200, 320, 500}},
            {u"40/60/100/150/250/400/", {40, 60, 100, 160, 240, 400}},
        };
        QString joined;
        for (int32_t i = 1; i <= n; ++i) AppendNum(joined, old[i]);
        for (const Series& s : kSeries)
            if (joined == QStringView(s.oldText)) {
                for (int32_t i = 1; i <= n; ++i) old[i] = s.values[i - 1];
                break;
            }
        for (int32_t i = 1; i <= n; ++i) old[i] /= 20.0f;
    }

    // An old delay belongs to the box of arrival: box i+1 is reached by a right
    // answer in box i, box i-1 by a wrong answer in box i, box 1 also by a wrong
    // answer in box 1.
    for (int32_t i = 1; i <= n; ++i) {
        sys.RightDelay[i] = i < n ? old[i + 1] : 0.0f;
        sys.WrongDelay[i] = i == 1 ? old[1] : old[i - 1];
        sys.RightTarget[i] = int16_t(i + 1);
        sys.WrongTarget[i] = int16_t(std::max(i - 1, int32_t(1)));
    }
    // A one-box system without a wrong delay sends wrong answers to the learned box too.
    if (n == 1 && sys.WrongDelay[1] == 0) sys.WrongTarget[1] = 2;
    sys.Final = 0;
}

float GetSysOldDelay(const SysRec& sys, int kind, int32_t box) {
    const int32_t n = BoxLimit(sys.BoxCount);
    float d = 0;
    if (box < 1 || box > n) return 0;
    if (box == 1) d = sys.WrongTarget[1] > n ? 0.0f : sys.WrongDelay[1];
    else d = sys.RightDelay[box - 1];
    return kind == 1 ? d * 20.0f : d;
}
