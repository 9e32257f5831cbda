#pragma once
// The entry markup: each language half of an entry is stored as its key text, a
// line break (CR LF) and the markup, a small tag language ("<ent>" ... "</ent>")
// holding the word and phrase lines with separators, style changes, gaps,
// additional texts (result parts) and media links. Readers ignore everything
// before the first "<ent>". Tags are compared exactly; a tag is "<" up to the
// next ">".
#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

class StyleSource;

// The tag texts, read everywhere.
namespace MarkupTag {
inline constexpr QLatin1String Ent("<ent>");
inline constexpr QLatin1String EntEnd("</ent>");
inline constexpr QLatin1String Wrd("<wrd>");
inline constexpr QLatin1String WrdEnd("</wrd>");
inline constexpr QLatin1String Phr("<phr>");
inline constexpr QLatin1String PhrEnd("</phr>");
inline constexpr QLatin1String LinStart("<lin");  // every line tag begins so
inline constexpr QLatin1String Lin("<lin>");      // main line, kind 0
inline constexpr QLatin1String LinC("<lin.c>");   // comment line, kind 1
inline constexpr QLatin1String LinF("<lin.f>");   // form or exercise line, kind 3
inline constexpr QLatin1String LinEnd("</lin>");
inline constexpr QLatin1String Sep("<sep>");
inline constexpr QLatin1String SepEnd("</sep>");
inline constexpr QLatin1String StyOpen("<sty ");  // followed by the parameter and ">"
inline constexpr QLatin1String StyBase("<sty 0>");
inline constexpr QLatin1String Gap("<gap>");
inline constexpr QLatin1String GapStart("<gap");  // also the numbered form "<gap3>"
inline constexpr QLatin1String GapEnd("</gap>");
inline constexpr QLatin1String Add("<add>");
inline constexpr QLatin1String AddEnd("</add>");
inline constexpr QLatin1String Med("<med>");
inline constexpr QLatin1String MedEnd("</med>");
inline constexpr QLatin1String Par("<par>");
inline constexpr QLatin1String Tab("<tab>");
inline constexpr QLatin1String Lt("<lt>");
inline constexpr QLatin1String Gt("<gt>");
inline constexpr QLatin1String Srt("<srt>");
// Result parts by kind: 0 given, 1 right, 2 wrong, 3 information, 4 puzzle clue.
inline constexpr QLatin1String Result[5] = {QLatin1String("<giv>"), QLatin1String("<rig>"), QLatin1String("<wro>"),
                                            QLatin1String("<inf>"), QLatin1String("<puz>")};
inline constexpr QLatin1String ResultEnd[5] = {QLatin1String("</giv>"), QLatin1String("</rig>"),
                                               QLatin1String("</wro>"), QLatin1String("</inf>"),
                                               QLatin1String("</puz>")};
// Media references by kind: 0 sound, 1 picture, 2 video, 3 text, 4 transcription.
inline constexpr QLatin1String Media[5] = {QLatin1String("<aud>"), QLatin1String("<pic>"), QLatin1String("<vid>"),
                                           QLatin1String("<txt>"), QLatin1String("<pho>")};
inline constexpr QLatin1String MediaEnd[5] = {QLatin1String("</aud>"), QLatin1String("</pic>"), QLatin1String("</vid>"),
                                              QLatin1String("</txt>"), QLatin1String("</pho>")};
}  // namespace MarkupTag

// The first place at or after from where the tag (or any Latin-1 text) stands in
// text, or -1 (from >= 0); the same answer as QString::indexOf. The search runs
// from one first character to the next instead of widening the tag for every call,
// which the parser and the key text do many times per entry.
inline qsizetype MarkupFind(QStringView text, QLatin1String tag, qsizetype from = 0) {
    const qsizetype n = text.size(), m = tag.size();
    if (m == 0) return from <= n ? from : -1;
    const char* t = tag.data();
    const char16_t first = uchar(t[0]);
    const char16_t* s = text.utf16();
    for (qsizetype p = from < 0 ? 0 : from; p + m <= n; ++p) {
        if (s[p] != first) continue;
        qsizetype k = 1;
        while (k < m && s[p + k] == uchar(t[k])) ++k;
        if (k == m) return p;
    }
    return -1;
}

// The tags of a text, found in one pass over it: every "<", and which of the tags
// that the parser looks for begin there. Readers look for a tag by going from one
// "<" to the next instead of reading the text again for every tag. The text must
// outlive the index.
class MarkupIndex {
public:
    // The tags looked for; one bit each.
    enum Kind : uint16_t {
        Ent = 1 << 0,       // "<ent>"
        Phr = 1 << 1,       // "<phr>"
        LinStart = 1 << 2,  // "<lin"
        LinEnd = 1 << 3,    // "</lin>"
        Gap = 1 << 4,       // "<gap>"
        GapEnd = 1 << 5,    // "</gap>"
        Add = 1 << 6,       // "<add>"
        AddEnd = 1 << 7,    // "</add>"
        Med = 1 << 8,       // "<med>"
        MedEnd = 1 << 9,    // "</med>"
    };
    static qsizetype Length(Kind k) {
        switch (k) {
            case LinStart: return 4;
            case Ent:
            case Phr:
            case Gap:
            case Add:
            case Med: return 5;
            default: return 6;
        }
    }

    void Build(QStringView text);
    QStringView Text() const { return text_; }
    // The first place at or after from where the tag stands wholly before end (-1:
    // the end of the text), or -1: the answer of MarkupFind(text.left(end), tag, from).
    qsizetype Find(Kind k, qsizetype from, qsizetype end = -1) const;
    // The last place at or after from where the tag stands wholly before end, or -1.
    qsizetype FindLast(Kind k, qsizetype from = 0, qsizetype end = -1) const;
    // Find for readers that search one part of the text many times: first is the
    // number of the first "<" of the part (FirstAt of its start), from is not
    // before the part's start.
    size_t FirstAt(qsizetype pos) const;
    qsizetype FindFrom(size_t first, Kind k, qsizetype from, qsizetype end) const {
        const qsizetype len = Length(k);
        size_t i = first;
        while (i < size_t(count_) && lt_[i] < from) ++i;
        for (; i < size_t(count_) && lt_[i] + len <= end; ++i)
            if (kinds_[i] & k) return lt_[i];
        return -1;
    }

private:
    QStringView text_;
    std::vector<qsizetype> lt_;    // the places of "<", ascending (count_ of them)
    std::vector<uint16_t> kinds_;  // per place, the tags that begin there
    qsizetype count_ = 0;
};

// Whether the text is exactly the tag (the same answer as text == tag, without a call).
inline bool IsTag(QStringView text, QLatin1String tag) {
    if (text.size() != tag.size()) return false;
    const char16_t* s = text.utf16();
    for (qsizetype k = 0; k < tag.size(); ++k)
        if (s[k] != uchar(tag.data()[k])) return false;
    return true;
}

constexpr int kResultKinds = 5;
constexpr int kMediaKinds = 5;

// The opening style tag of the column's default style («<sty h-177>»), or "".
QString GetColStyleTag(int32_t col);
QString GetColStyleTag(int32_t col, const StyleSource& styles);

// The stored value of an empty half in the column's style: its key text, CR LF
// and one main word line holding one blank.
QString MakeEmptyVocText(int32_t col);
