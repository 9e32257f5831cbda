// The one-pass entry parser and key text give exactly what the earlier code gave, on
// many random markups: well-formed entries with random damage and plain tag soup,
// with gaps numbered across two halves, the editor's empty lines and the information
// states, in every character set and with special, hidden and right-to-left styles.
#include "EntryParserReference.h"

#include "vocdb/TestStyles.h"

#include <QStringList>

#include <random>

namespace {

class EntryParserDiff : public EntryModelTest {
protected:
    void SetUp() override {
        EntryModelTest::SetUp();
        ref::ResetEntryParser();
    }
    // 1 base, 2 Hebrew special font backwards, 3 Greek special font, 4 hidden,
    // 5 Hebrew special font, 6 Esperanto font, 7 Greek table font, 8 plain Hebrew font.
    TestStyleTable styles_{{{"0", "Arial"},
                            {"h", "BWHEBB", false, true},
                            {"g", "bwgrkl"},
                            {"v", "Arial", true},
                            {"s", "Shalom Old Style", false, true},
                            {"e", "Publika"},
                            {"t", "GREEK"},
                            {"d", "wehm"}}};
};

const char* const kTags[] = {
    "<ent>",   "</ent>",      "<wrd>",   "</wrd>",      "<phr>",   "</phr>",  "<lin>",       "<lin.c>",
    "<lin.f>", "<lin.x>",     "<lin",    "</lin>",      "<sep>",   "</sep>",  "<sty 0>",     "<sty 1>",
    "<sty h>", "<sty g-161>", "<sty v>", "<sty s-177>", "<sty e>", "<sty t>", "<sty d-177>", "<sty 0-99999999999>",
    "<sty ",   "<gap>",       "<gap7>",  "<gap",        "</gap>",  "</gap",   "<add>",       "</add>",
    "<med>",   "</med>",      "</med",   "<medx>",      "<par>",   "<tab>",   "<lt>",        "<gt>",
    "<srt>",   "<giv>",       "</giv>",  "<rig>",       "</rig>",  "<wro>",   "</wro>",      "<inf>",
    "</inf>",  "<puz>",       "</puz>",  "<aud>",       "</aud>",  "<pic>",   "</pic>",      "<",
    ">",       "<>",          "\r\n",    "<x>"};

const char16_t* const kTexts[] = {u"abc",          u"Haus",   u" ",    u"x",      u"é",    u"äöüß", u"ÄÆÖŒÜ",
                                  u"æœ",           u"Ðý",     u"áàâ",  u"abgdez", u"$^%&", u"Œ[]",  u"æÆøØ",
                                  u"\u05D0\u05D1", u"\u0100", u"12.5", u"-",      u",",    u"e",    u"n",
                                  u"lin",          u"gap",    u"med",  u"add"};

class MarkupGen {
public:
    explicit MarkupGen(unsigned seed) : gen_(seed) {}
    int Pick(int n) { return int(gen_() % unsigned(n)); }

    QString Tag() { return QString::fromLatin1(kTags[Pick(std::size(kTags))]); }
    QString Text() { return QString::fromUtf16(kTexts[Pick(std::size(kTexts))]); }

    // A line as the editor writes it, sometimes with a gap or a media link.
    QString Line() {
        static const char* kinds[] = {"<lin>", "<lin.c>", "<lin.f>"};
        QString l = QString::fromLatin1(kinds[Pick(3)]);
        if (Pick(2)) l += "<sep>, </sep>";
        if (Pick(3) == 0) l += "<sty " + QString(QChar("0hgvsetd"[Pick(8)])) + ">";
        l += Text();
        for (int g = Pick(3); g > 0; --g) {
            l += "<gap>" + Text();
            if (Pick(2)) l += "<med><aud>" + Text() + "</aud></med>";
            if (Pick(2)) l += "<add><rig>" + Text() + "</rig><inf>" + Text() + "</inf><med><pic>x</pic></med></add>";
            l += "</gap>" + Text();
        }
        if (Pick(3) == 0) l += "<med><aud>" + Text() + ".wav</aud></med>";
        if (Pick(3) == 0) l += "<tab>" + Text() + "<lt>" + Text() + "<gt>";
        if (Pick(4) == 0) l += "<srt>" + Text();
        if (Pick(3) == 0) l += "<add><inf>" + Text() + "</inf><wro>" + Text() + "</wro></add>";
        return l + "</lin>";
    }
    QString Entry() {
        QString m = Pick(2) ? "key\r\n" : "";
        m += "<ent><wrd>";
        for (int i = 1 + Pick(3); i > 0; --i) m += Line();
        m += "</wrd>";
        if (Pick(3)) {
            m += "<phr>";
            for (int i = 1 + Pick(3); i > 0; --i) m += (Pick(2) ? "<sep><par></sep>" : "") + Line();
            m += "</phr>";
        }
        return m + "</ent>";
    }
    // An entry with a few pieces cut out, doubled or replaced by any tag or text.
    QString Damaged() {
        QString m = Entry();
        for (int k = 1 + Pick(4); k > 0; --k) {
            const int at = Pick(int(m.size()) + 1);
            switch (Pick(4)) {
                case 0: m.remove(at, 1 + Pick(6)); break;
                case 1: m.insert(at, Tag()); break;
                case 2: m.insert(at, Text()); break;
                default: m.insert(at, m.mid(Pick(int(m.size()) + 1), Pick(20))); break;
            }
        }
        return m;
    }
    QString Soup() {
        QString m;
        for (int i = Pick(40); i > 0; --i) m += Pick(2) ? Tag() : Text();
        return m;
    }
    QString Any() {
        switch (Pick(3)) {
            case 0: return Entry();
            case 1: return Damaged();
            default: return Soup();
        }
    }

private:
    std::mt19937 gen_;
};

// Everything a reader of the parse can see, one item per line.
QStringList Seen(const std::array<ParsedSlot, kParsedSlots>& parsed, int32_t counter,
                 const std::vector<GapNumberRec>& numbers, int32_t s) {
    QStringList out;
    const ParsedSlot& p = parsed[size_t(s)];
    out << QStringLiteral("lines %1 words %2").arg(p.LineCount).arg(p.WordLineCount);
    for (int32_t i = 1; i <= p.LineCount; ++i) {
        const ParsedLine& l = p.Lines[size_t(i)];
        out << QStringLiteral("line %1 kind %2 part %3 own %4 [%5] [%6]")
                   .arg(i)
                   .arg(l.Kind)
                   .arg(l.PartNo)
                   .arg(l.OwnGap)
                   .arg(l.Text, l.MediaText);
    }
    out << QStringLiteral("gaps %1").arg(p.GapCount);
    for (int32_t k = 1; k <= p.GapCount; ++k) {
        const ParsedGap& g = p.Gaps[size_t(k)];
        out << QStringLiteral("gap %1 line %2 no %3 order %4 [%5] [%6]")
                   .arg(k)
                   .arg(g.Line)
                   .arg(g.GapNo)
                   .arg(g.OrderNo)
                   .arg(g.AddText, g.InfState);
    }
    QStringList order;
    for (int32_t k = 1; k <= p.GapOrderCount; ++k) order << QString::number(p.GapOrder[size_t(k)]);
    out << QStringLiteral("order ") + order.join(QLatin1Char(' '));
    for (int32_t k = 1; k <= p.MediaLinkCount; ++k) {
        const MediaLink& m = p.MediaLinks[size_t(k)];
        out << QStringLiteral("link %1 %2 %3 %4").arg(m.PartKind).arg(m.Index).arg(m.ResultKind).arg(m.Number);
    }
    out << QStringLiteral("counter %1").arg(counter);
    for (int32_t g = 1; g <= counter && g < int32_t(numbers.size()); ++g)
        out << QStringLiteral("number %1 gap %2 slot %3 [%4]")
                   .arg(g)
                   .arg(numbers[size_t(g)].Gap)
                   .arg(numbers[size_t(g)].Slot)
                   .arg(numbers[size_t(g)].MediaText);
    for (int32_t other : {1, 2})
        if (!parsed[size_t(other)].Gaps.empty())
            out << QStringLiteral("gap 0 of %1 order %2").arg(other).arg(parsed[size_t(other)].Gaps[0].OrderNo);
    return out;
}

TEST_F(EntryParserDiff, ParserGivesWhatTheEarlierCodeGave) {
    MarkupGen gen(20261212);
    const QString fills[] = {QString(), QStringLiteral("0"), QStringLiteral("1x")};
    for (int n = 0; n < 20000; ++n) {
        // The halves of one entry share the gap numbering, as the readers parse them.
        if (gen.Pick(2)) parsed.GapCounter = ref::gGapCounter = 0;
        const int32_t s = gen.Pick(8) < 6 ? 1 + gen.Pick(2) : gen.Pick(kParsedSlots);
        const QString text = gen.Any();
        const bool addEmpty = gen.Pick(4) == 0;
        const QString& fill = fills[gen.Pick(3)];
        ParseVocText(parsed, s, text, addEmpty, fill);
        ref::ParseVocText(s, text, addEmpty, fill);
        const std::string now = Seen(parsed.Slots, parsed.GapCounter, parsed.GapNumbers, s).join('\n').toStdString();
        const std::string was = Seen(ref::gParsed, ref::gGapCounter, ref::gGapNumbers, s).join('\n').toStdString();
        ASSERT_EQ(now, was) << "markup " << text.toStdString() << " slot " << s << " empty lines " << addEmpty;
        QString media;
        ASSERT_EQ(SplitMedTags(text, media), ref::SplitMedTags(text)) << text.toStdString();
        ASSERT_EQ(media, ref::gMedText) << text.toStdString();
    }
}

TEST_F(EntryParserDiff, KeyTextIsWhatTheEarlierCodeGave) {
    MarkupGen gen(4242);
    const int16_t charsets[] = {0, 161, 162, 177, 178, 186, 238, 204};
    for (int n = 0; n < 20000; ++n) {
        const QString text = gen.Any();
        int16_t cs = charsets[gen.Pick(8)];
        int16_t restart = int16_t(gen.Pick(3) - 2);
        int16_t cs2 = cs, restart2 = restart;
        const QString now = MakeKeyText(text, 0, cs, restart);
        const QString was = ref::MakeKeyText(text, 0, cs2, restart2);
        ASSERT_EQ(now, was) << "markup " << text.toStdString() << " charset " << cs2 << " restart " << restart2;
    }
}

}  // namespace
