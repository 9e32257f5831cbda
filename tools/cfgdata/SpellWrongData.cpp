// SpellWrong.dat: the rules of the misspelling generator, which makes plausible
// wrong spellings as wrong alternatives for multiple-choice and cross-off
// exercises.
//
// Every entry has three rule groups, tried in turn in the passes of one attempt:
//   group 0  vowels: sounds written in more than one way, long vowels
//   group 1  consonants: letters that sound alike or are heard alike
//   group 2  doubled letters, endings, final forms, letters left out
// A rule is a pattern and its replacement. In Latin mode the text is compared in
// lower case; "V" is a vowel, "K" a consonant, "L" a consonant that every further
// "L" repeats ("LL" is a doubled consonant), "W" likewise a vowel; a blank is a
// word boundary; the digits 1 to 9 of a replacement copy the characters of the
// matched stretch. Greek and Hebrew words are written in the fonts "bwgrkl" and
// "bwhebb", whose keys stand for the letters (bwgrkl: h = eta, w = omega, q =
// theta, c = chi, j = final sigma; bwhebb: x = het, [ = ayin, j = tet, ~ ! $ @ #
// = final mem, nun, kaf, pe, tsadi, capitals = with dagesh); there every
// character is literal and only the blank stands for a word boundary.
#include "CfgData.h"

namespace {

struct Rule {
    const char* from;
    const char* to;
};

struct Entry {
    const char* names;  // every language name between "*", compared in lower case
    std::vector<Rule> groups[3];
};

const Entry kEntries[] = {
    // Entry 0: the default for every language without its own entry (English,
    // French, Italian, Spanish, Turkish, ...): typing slips that look like words.
    {"*standard*",
     {{{"VV", "21"}, {"ea", "ee"}, {"ee", "ea"}, {"ai", "ei"}, {"ei", "ai"}, {"ou", "au"}, {"au", "ou"},
       {"ie", "ei"}},
      {{"ph", "f"}, {"th", "t"}, {"ck", "k"}, {"qu", "kw"}, {"VsV", "1z3"}, {"VzV", "1s3"}, {"gn", "n"},
       {"y", "i"}},
      {{"LL", "1"}, {"VLV", "1223"}, {"KV", "21"}, {"e ", "2"}, {"h", ""}}}},

    // German: lengthening h and ie (left out, or written where they do not
    // belong before l, m, n, r), umlauts, hardened final consonants, ß and ss,
    // doubled consonants after short vowels, a final s doubled.
    {"*deutsch*",
     {{{"ie", "i"}, {"ih", "i"}, {"ah", "a"}, {"eh", "e"}, {"oh", "o"}, {"uh", "u"}, {"aa", "a"}, {"ee", "e"},
       {"oo", "o"}, {"iK", "ie2"}, {"ä", "e"}, {"eK", "ä2"}, {"äu", "eu"}, {"eu", "äu"}, {"ei", "ai"},
       {"ai", "ei"}, {"al", "ahl"}, {"ol", "ohl"}, {"ul", "uhl"}, {"am", "ahm"}, {"om", "ohm"}, {"an", "ahn"},
       {"on", "ohn"}, {"ar", "ahr"}, {"or", "ohr"}, {"ur", "uhr"}},
      {{"d ", "t2"}, {"t ", "d2"}, {"g ", "k2"}, {"b ", "p2"}, {"v", "f"}, {"ph", "f"}, {"th", "t"},
       {"ß", "ss"}, {"ss", "ß"}, {"tz", "z"}, {"Vz", "1tz"}, {"ck", "k"}, {"Vk", "1ck"}, {"chs", "x"},
       {"x", "chs"}, {"dt", "t"}, {"end ", "ent4"}, {" sp", " schp"}, {" st", " scht"}, {"qu", "kw"}},
      {{"LL", "1"}, {"VLV", "1223"}, {"ie", "ei"}, {"ei", "ie"}, {"ng", "nk"}, {"nk", "ng"}, {"Vs ", "1ss3"},
       {"Vs ", "1ß3"}}}},

    // Latin: medieval and late spellings (ae/oe as e, ti/ci, h dropped or
    // added), Greek loan letters, doubled consonants and confused endings.
    {"*latein*lateinisch*",
     {{{"ae", "e"}, {"oe", "e"}, {"Ke", "1ae"}, {"y", "i"}, {"ii", "i"}, {"au", "o"}, {"v", "u"}},
      {{"ph", "f"}, {"th", "t"}, {"ch", "c"}, {"tiV", "ci3"}, {"ciV", "ti3"}, {"x", "cs"}, {"qu", "cu"},
       {" h", " "}, {" V", " h2"}},
      {{"LL", "1"}, {"VLV", "1223"}, {"us ", "um3"}, {"um ", "us3"}, {"is ", "es3"}, {"es ", "is3"},
       {"ae ", "a3"}, {"a ", "ae2"}, {"orum ", "arum5"}, {"arum ", "orum5"}, {"i ", "e2"}, {"e ", "i2"}}}},

    // Greek in bwgrkl: the vowels that sound alike (eta, iota, ei, oi, upsilon;
    // omicron and omega; ai and epsilon), aspirates against plain stops, the
    // double letters xi and psi spelt out, gamma before a velar, final sigma, and
    // doubled consonants.
    {"*griechisch*altgriechisch*neugriechisch*",
     {{{"h", "i"}, {"i", "h"}, {"o", "w"}, {"w", "o"}, {"ei", "i"}, {"oi", "u"}, {"u", "oi"}, {"ai", "e"},
       {"e", "ai"}, {"e", "h"}, {"h", "e"}, {"ou", "u"}},
      {{"q", "t"}, {"t", "q"}, {"c", "k"}, {"k", "c"}, {"f", "p"}, {"p", "f"}, {"x", "ks"}, {"y", "ps"},
       {"gg", "ng"}, {"gk", "nk"}, {"d", "q"}},
      {{"ll", "l"}, {"ss", "s"}, {"rr", "r"}, {"mm", "m"}, {"nn", "n"}, {"tt", "t"}, {"pp", "p"}, {"al", "all"},
       {"el", "ell"}, {"an", "ann"}, {"j ", "s2"}}}},

    // Hebrew in bwhebb: the gutturals (alef and ayin, het and kaf, he and alef at
    // the end), letters that sound alike (tet and tav, qof and kaf, samekh and
    // sin, bet and vav), final forms written as the middle forms, dagesh left out
    // or added. Vowel letters are not dropped: a literal rule cannot tell a vowel
    // letter from a consonant, and short words lost their consonants.
    {"*hebräisch*althebräisch*neuhebräisch*",
     {{{"a", "["}, {"[", "a"}, {"x", "k"}, {"k", "x"}, {"x", "h"}, {"h ", "a2"}, {"a ", "h2"}},
      {{"j", "t"}, {"t", "j"}, {"q", "k"}, {"k", "q"}, {"s", "f"}, {"f", "s"}, {"b", "w"}, {"w", "b"}},
      {{"~ ", "m2"}, {"! ", "n2"}, {"$ ", "k2"}, {"@ ", "p2"}, {"# ", "c2"}, {"B", "b"}, {"K", "k"}, {"P", "p"},
       {"T", "t"}, {"G", "g"}, {"D", "d"}, {"b", "B"}, {"k", "K"}, {"p", "P"}}}},
};

}  // namespace

void WriteSpellWrongDat(const QString& path) {
    // Rule numbers are shared by all entries and groups; rule 0 stays unused, as
    // a group whose first rule is 0 counts as empty.
    int32_t ruleCount = 0;
    for (const Entry& e : kEntries)
        for (const auto& g : e.groups) ruleCount += int32_t(g.size());

    SeqWriter out;
    out.Open(path);
    out.Header();
    out.Int(int(std::size(kEntries)) - 1);
    out.Int(2);
    out.Int(ruleCount);
    out.EndRecord();
    int32_t next = 1;
    for (const Entry& e : kEntries) {
        PutText(out, QString::fromUtf8(e.names));
        out.EndRecord();
        for (const auto& g : e.groups) {
            const int32_t first = next, last = next + int32_t(g.size()) - 1;
            out.Int(first);
            out.Int(last);
            out.EndRecord();
            for (const Rule& r : g) {
                PutText(out, QString::fromUtf8(r.from));
                PutText(out, QString::fromUtf8(r.to));
                out.EndRecord();
            }
            next = last + 1;
        }
    }
    out.Close();
}
