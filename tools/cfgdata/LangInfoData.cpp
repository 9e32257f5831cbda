// LangInfo.dat: the nine languages of the program. Names are lower case between
// "/" (the first entry holding a name wins a look-up); the character set is the
// one the language's fonts use; the special characters are the letters a German
// keyboard cannot type, offered in the character bar (lower case where the bar
// makes capitals with Shift), written in the language's own code page.
#include "CfgData.h"

namespace {

struct Lang {
    const char* names;
    int charset;   // 0 Western, 161 Greek, 162 Turkish, 177 Hebrew
    int codePage;  // of the special characters
    const char* special;
    bool eastAsian, rightToLeft;
};

const Lang kLangs[] = {
    {"/deutsch/", 0, 1252, "äöüß", false, false},
    {"/englisch/", 0, 1252, "", false, false},
    {"/französisch/", 0, 1252, "àâæçéèêëîïôœùûüÿ", false, false},
    {"/italienisch/", 0, 1252, "àèéìòù", false, false},
    {"/spanisch/", 0, 1252, "áéíóúüñ¿¡", false, false},
    {"/türkisch/", 162, 1254, "çğıöşü", false, false},
    // The alphabet with its final forms, then the vowel points (the three hataf
    // vowels after sheva), dagesh and the shin and sin dots.
    {"/hebräisch/althebräisch/neuhebräisch/", 177, 1255,
     "אבגדהוזחטיךכלםמןנסעףפץצקרשת"
     "\u05B0\u05B1\u05B2\u05B3\u05B4\u05B5\u05B6\u05B7\u05B8\u05B9\u05BB\u05BC\u05C1\u05C2",
     false, true},
    // The alphabet with final sigma, then the vowels with tonos and diaeresis.
    {"/griechisch/altgriechisch/neugriechisch/", 161, 1253, "αβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώϊϋ", false, false},
    // Long vowels as textbooks without macrons mark them, and the ligatures of
    // older editions.
    {"/latein/lateinisch/", 0, 1252, "âêîôûëïæœ", false, false},
};

}  // namespace

void WriteLangInfoDat(const QString& path) {
    SeqWriter out;
    out.Open(path);
    out.Header();
    out.Int(int(std::size(kLangs)));
    out.EndRecord();
    for (const Lang& l : kLangs) {
        PutText(out, QString::fromUtf8(l.names));
        out.Int(l.charset);
        PutText(out, InCodePage(l.codePage, QString::fromUtf8(l.special)));
        out.BoolWord(l.eastAsian);
        out.BoolWord(l.rightToLeft);
        out.EndRecord();
    }
    out.Close();
}
