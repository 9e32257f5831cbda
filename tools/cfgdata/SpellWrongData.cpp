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

// clang-format off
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
    // belong), vowel length written double, umlauts without their dots or written
    // out, ch and sch, hardened final consonants and soft initial ones, f/v/w, ß
    // and ss, doubled consonants after short vowels left out or added.
    {"*deutsch*",
     {{{"ie", "i"}, {"ih", "i"}, {"ah", "a"}, {"eh", "e"}, {"oh", "o"}, {"uh", "u"}, {"aa", "a"}, {"ee", "e"},
       {"oo", "o"}, {"iK", "ie2"}, {"ä", "e"}, {"eK", "ä2"}, {"äu", "eu"}, {"eu", "äu"}, {"ei", "ai"},
       {"ai", "ei"}, {"al", "ahl"}, {"ol", "ohl"}, {"ul", "uhl"}, {"am", "ahm"}, {"om", "ohm"}, {"an", "ahn"},
       {"on", "ohn"}, {"ar", "ahr"}, {"or", "ohr"}, {"ur", "uhr"}, {"ö", "o"}, {"ö", "oe"}, {"ü", "u"},
       {"ü", "ue"}, {"ä", "a"}, {"ä", "ae"}, {"öK", "öh2"}, {"üK", "üh2"}, {"äK", "äh2"}, {"aK", "aa2"},
       {"oK", "oo2"}, {"au ", "auh3"}, {"a ", "ah2"}, {"o ", "oh2"}, {"u ", "uh2"}, {"a ", "aa2"},
       {"o ", "oo2"}, {"ah", "aa"}, {"oh", "oo"}, {"eh", "ee"}, {"uh", "uu"}, {"eu", "oi"}, {"au", "ou"},
       {"au", "ao"}, {"un", "uhn"}, {"un", "uun"}},
      {{"d ", "t2"}, {"t ", "d2"}, {"g ", "k2"}, {"b ", "p2"}, {"v", "f"}, {"ph", "f"}, {"th", "t"},
       {"ß", "ss"}, {"ss", "ß"}, {"tz", "z"}, {"Vz", "1tz"}, {"ck", "k"}, {"Vk", "1ck"}, {"chs", "x"},
       {"x", "chs"}, {"dt", "t"}, {"end ", "ent4"}, {" sp", " schp"}, {" st", " scht"}, {"qu", "kw"},
       {" f", " v"}, {" v", " f"}, {" w", " v"}, {" b", " p"}, {" p", " b"}, {" d", " t"}, {" t", " d"},
       {" g", " k"}, {" k", " g"}, {"sch", "ch"}, {"ch", "sch"}, {"z", "ts"}, {" f", " ph"}, {" s", " z"}, {" j", " y"}, {"f", "v"}, {"g", "k"}},
      {{"LL", "1"}, {"VLV", "1223"}, {"ie", "ei"}, {"ei", "ie"}, {"ng", "nk"}, {"nk", "ng"}, {"Vs ", "1ss3"},
       {"Vs ", "1ß3"}, {"VK ", "1223"}, {"lK", "ll2"}, {"rt", "rrt"}, {"nd", "nnd"}, {"rd", "rrd"},
       {"nt", "nnt"}, {"Km ", "1mm3"}}}},

    // Latin: medieval and late spellings (ae/oe as e, ti/ci, h dropped or
    // added), c read as k or z, Greek loan letters, doubled consonants left out or
    // added, and confused endings.
    {"*latein*lateinisch*",
     {{{"ae", "e"}, {"oe", "e"}, {"Ke", "1ae"}, {"y", "i"}, {"ii", "i"}, {"au", "o"}, {"v", "u"}, {"i", "j"},
       {"o", "u"}, {"u", "o"}, {"e", "i"}, {"i", "e"}, {"a", "ae"}},
      {{"ph", "f"}, {"th", "t"}, {"ch", "c"}, {"tiV", "ci3"}, {"ciV", "ti3"}, {"x", "cs"}, {"qu", "cu"},
       {" h", " "}, {" V", " h2"}, {"c", "k"}, {"ce", "ze"}, {"ci", "zi"}, {"t", "th"}, {"VsV", "1ss3"},
       {"g", "c"}, {"d ", "t2"}, {"t ", "d2"}, {"m ", "n2"}, {"n ", "m2"}, {"nc ", "n3"}},
      {{"LL", "1"}, {"VLV", "1223"}, {"us ", "um3"}, {"um ", "us3"}, {"is ", "es3"}, {"es ", "is3"},
       {"ae ", "a3"}, {"a ", "ae2"}, {"orum ", "arum5"}, {"arum ", "orum5"}, {"i ", "e2"}, {"e ", "i2"},
       {"o ", "um2"}, {"re ", "ri3"}, {"it ", "et3"}, {"at ", "et3"}, {"VK ", "1223"}}}},

    // Greek in bwgrkl: the vowels that sound alike (eta, iota, ei, oi, upsilon;
    // omicron and omega; ai and epsilon), accents confused (acute, grave,
    // circumflex) or left out, the smooth and the rough breathing swapped, iota
    // subscript left out, aspirates against plain stops, the double letters xi
    // and psi spelt out, gamma before a velar, final sigma, and doubled consonants.
    // Marks: , acute, . grave, / circumflex, v smooth, ` rough, ; : = smooth with
    // acute, grave, circumflex, [ ] - rough with them, | iota subscript; before a
    // capital: V smooth, J rough, " ' { } ~ _ with accents.
    {"*griechisch*altgriechisch*neugriechisch*",
     {{{"h", "i"}, {"i", "h"}, {"o", "w"}, {"w", "o"}, {"ei", "i"}, {"oi", "u"}, {"u", "oi"}, {"ai", "e"},
       {"e", "ai"}, {"e", "h"}, {"h", "e"}, {"ou", "u"}, {",", "/"}, {"/", ","}, {",", "."}, {".", ","},
       {",", ""}, {"/", ""}, {"v", "`"}, {"`", "v"}, {";", "["}, {"[", ";"}, {":", "]"}, {"]", ":"},
       {"=", "-"}, {"-", "="}, {"V", "J"}, {"J", "V"}, {"\"", "'"}, {"'", "\""}, {"|", ""}, {";", "="},
       {"[", "-"}, {"`", ""}, {"v", ""}},
      {{"q", "t"}, {"t", "q"}, {"c", "k"}, {"k", "c"}, {"f", "p"}, {"p", "f"}, {"x", "ks"}, {"y", "ps"},
       {"gg", "ng"}, {"gk", "nk"}, {"d", "q"}, {"b", "p"}, {"g", "k"}, {"z", "s"}, {"r", "rh"}},
      {{"ll", "l"}, {"ss", "s"}, {"rr", "r"}, {"mm", "m"}, {"nn", "n"}, {"tt", "t"}, {"pp", "p"}, {"al", "all"},
       {"el", "ell"}, {"an", "ann"}, {"j ", "s2"}, {"ol", "oll"}, {"il", "ill"}, {"on", "onn"}, {"em", "emm"},
       {"ap", "app"}, {"at", "att"}}}},

    // Hebrew in bwhebb (entry markup keeps the reading order: each vowel code
    // stands before its letter): vowel points that sound alike (patah and qamats,
    // segol and tsere, hiriq and tsere, holam and qubuts, shureq and holam male,
    // sheva and the hataf vowels), in their forms for wide and narrow letters; the
    // gutturals (alef and ayin, het and kaf, he and het), letters that sound alike
    // (tet and tav, qof and kaf, samekh and sin, bet and vav) or look alike (dalet
    // and resh, vav and zayin, final mem and samekh), final forms written as the
    // middle forms, dagesh left out or added. Vowel letters are not dropped: a
    // literal rule cannot tell a vowel letter from a consonant.
    {"*hebräisch*althebräisch*neuhebräisch*",
     {{{";", "'"}, {"'", ";"}, {":", "\""}, {"\"", ":"}, {",", "e"}, {"e", ","}, {"<", "E"}, {"E", "<"},
       {"i", "e"}, {"I", "E"}, {"e", "i"}, {"o", "u"}, {"u", "o"}, {"O", "U"}, {"U", "O"}, {"A", "W"},
       {"W", "A"}, {".", "]"}, {"]", ";"}, {"/", ","}, {"\\", "'"}, {">", "}"}, {"}", ":"}, {"?", "<"},
       {"|", "\""}, {"{", "u"}},
      {{"a", "["}, {"[", "a"}, {"x", "k"}, {"k", "x"}, {"x", "h"}, {"h", "x"}, {"h ", "a2"}, {"a ", "h2"},
       {"j", "t"}, {"t", "j"}, {"q", "k"}, {"k", "q"}, {"s", "f"}, {"f", "s"}, {"b", "w"}, {"w", "b"},
       {"d", "r"}, {"r", "d"}, {"w", "z"}, {"z", "w"}, {"~", "s"}, {"v", "f"}, {"f", "v"}, {"T", "j"},
       {"K", "q"}, {"Q", "K"}, {"y", "w"}, {"w", "y"}},
      {{"~ ", "m2"}, {"! ", "n2"}, {"$ ", "k2"}, {"@ ", "p2"}, {"# ", "c2"}, {"B", "b"}, {"K", "k"}, {"P", "p"},
       {"T", "t"}, {"G", "g"}, {"D", "d"}, {"b", "B"}, {"k", "K"}, {"p", "P"}, {"t", "T"}, {"g", "G"},
       {"d", "D"}, {"M", "m"}, {"N", "n"}, {"L", "l"}, {"Y", "y"}, {"V", "v"}, {"F", "f"}, {"C", "c"},
       {"Q", "q"}, {"S", "s"}, {"Z", "z"}, {"J", "j"}, {"m ", "~2"}, {"n ", "!2"}, {"y ", "2"}, {"%", "$"}, {"^", "$"}}}},
};
// clang-format on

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
