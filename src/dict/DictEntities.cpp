#include "dict/DictEntities.h"

#include "core/text/MarkupUtils.h"
#include "core/text/TextHelpers.h"
#include "platform/Win1252.h"

#include <QHash>
#include <initializer_list>
#include <utility>

namespace {

using EntityTable = QHash<QString, QString>;

// A table where each name gives the one character of the Windows-1252 code beside it.
EntityTable CodeTable(std::initializer_list<std::pair<const char*, int>> rows) {
    EntityTable t;
    for (const auto& [name, code] : rows) t.insert(QString::fromLatin1(name), QString(Chr(code)));
    return t;
}

// Every name of a set mapped to "?", then the exceptions.
EntityTable QuestionTable(const char* names, std::initializer_list<std::pair<const char*, const char*>> except) {
    EntityTable t;
    for (const QString& n : QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        t.insert(n, QStringLiteral("?"));
    for (const auto& [name, text] : except) t.insert(QString::fromLatin1(name), DecodeCp1252(QByteArray(text)));
    return t;
}

QString Lookup(const EntityTable& t, const QString& name) { return t.value(name); }

}  // namespace

QString ReplaceIsoLatin1(const QString& name) {
    static const EntityTable t = [] {
        EntityTable r = CodeTable({
            {"aacute", 225}, {"Aacute", 193}, {"acirc", 226},  {"Acirc", 194},  {"agrave", 224}, {"Agrave", 192},
            {"aring", 229},  {"Aring", 197},  {"atilde", 227}, {"Atilde", 195}, {"auml", 228},   {"Auml", 196},
            {"aelig", 230},  {"AElig", 198},  {"ccedil", 231}, {"Ccedil", 199}, {"eacute", 233}, {"Eacute", 201},
            {"ecirc", 234},  {"Ecirc", 202},  {"egrave", 232}, {"Egrave", 200}, {"euml", 235},   {"Euml", 203},
            {"iacute", 237}, {"Iacute", 205}, {"icirc", 238},  {"Icirc", 206},  {"igrave", 236}, {"Igrave", 204},
            {"iuml", 239},   {"Iuml", 207},   {"ntilde", 241}, {"Ntilde", 209}, {"oacute", 243}, {"Oacute", 211},
            {"ocirc", 244},  {"Ocirc", 212},  {"ograve", 242}, {"Ograve", 210}, {"oslash", 248}, {"Oslash", 216},
            {"otilde", 245}, {"Otilde", 213}, {"ouml", 246},   {"Ouml", 214},   {"szlig", 223},  {"uacute", 250},
            {"Uacute", 218}, {"ucirc", 251},  {"Ucirc", 219},  {"ugrave", 249}, {"Ugrave", 217}, {"uuml", 252},
            {"Uuml", 220},   {"yacute", 253}, {"Yacute", 221}, {"yuml", 255},
        });
        // The display shows no eth and thorn.
        for (const char* n : {"eth", "ETH", "thorn", "THORN"}) r.insert(QString::fromLatin1(n), QStringLiteral("?"));
        return r;
    }();
    return Lookup(t, name);
}

QString ReplaceIsoLatin2(const QString& name) {
    static const EntityTable t = QuestionTable(
        "abreve Abreve amacr Amacr aogon Aogon cacute Cacute ccaron Ccaron ccirc Ccirc cdot Cdot dcaron Dcaron "
        "dstrok Dstrok ecaron Ecaron edot Edot emacr Emacr eogon Eogon gacute gbreve Gbreve Gcedil gcirc Gcirc "
        "gdot Gdot hcirc Hcirc hstrok Hstrok Idot Imacr imacr ijlig IJlig inodot iogon Iogon itilde Itilde jcirc "
        "Jcirc kcedil Kcedil kgreen lacute Lacute lcaron Lcaron lcedil Lcedil lmidot Lmidot lstrok Lstrok nacute "
        "Nacute eng ENG napos ncaron Ncaron ncedil Ncedil odblac Odblac Omacr omacr oelig OElig racute Racute "
        "rcaron Rcaron rcedil Rcedil sacute Sacute scaron Scaron scedil Scedil scirc Scirc tcaron Tcaron tcedil "
        "Tcedil tstrok Tstrok ubreve Ubreve udblac Udblac umacr Umacr uogon Uogon uring Uring utilde Utilde wcirc "
        "Wcirc ycirc Ycirc Yuml zacute Zacute zcaron Zcaron zdot Zdot",
        {{"napos", "'"}, {"oelig", "\x9c"}, {"OElig", "\x8c"}});
    return Lookup(t, name);
}

QString ReplaceIsoNum(const QString& name) {
    static const EntityTable t = QuestionTable(
        "half frac12 frac14 frac34 frac18 frac38 frac58 frac78 sup1 sup2 sup3 plus plusmn lt equals gt divide "
        "times curren pound dollar cent yen num percnt amp ast commat lsqb bsol rsqb lcub horbar verbar rcub "
        "micro ohm deg ordm ordf sect para middot larr rarr uarr darr copy reg trade brvbar not sung excl iexcl "
        "quot apos lpar rpar comma lowbar hyphen period sol colon semi quest iquest laquo raquo lsquo rsquo "
        "ldquo rdquo nbsp shy",
        {{"half", "\xbd"},   {"frac12", "\xbd"},  {"frac14", "\xbc"}, {"frac34", "\xbe"}, {"sup1", "\xb9"},
         {"sup2", "\xb2"},   {"sup3", "\xb3"},    {"plus", "+"},      {"plusmn", "\xb1"}, {"lt", "<"},
         {"gt", ">"},        {"pound", "\xa3"},   {"dollar", "$"},    {"cent", "\xa2"},   {"yen", "\xa5"},
         {"percnt", "%"},    {"amp", "&"},        {"ast", "*"},       {"lsqb", "["},      {"rsqb", "]"},
         {"micro", "\xb5"},  {"deg", "\xb0"},     {"ordm", "~''~"},   {"ordf", "\xf4"},   {"para", "\xa7"},
         {"middot", "\xb7"}, {"middot2", "\xb7"}, {"reg", "\xae"},    {"sol", "/"},       {"excl", "!"},
         {"iexcl", "\xa1"},  {"quot", "\""},      {"laquo", "\""},    {"raquo", "\""},    {"ldquo", "\""},
         {"rdquo", "\""},    {"apos", "'"},       {"lsquo", "'"},     {"rsquo", "'"},     {"comma", ","},
         {"hyphen", "-"},    {"colon", ":"},      {"semi", ";"},      {"iquest", "\xbf"}, {"nbsp", " "},
         {"tilde", "\x98"}});
    return Lookup(t, name);
}

QString ReplaceIsoPub(const QString& name) {
    static const EntityTable t = QuestionTable(
        "emsp ensp emsp13 emsp14 numsp puncsp thinsp hairsp mdash ndash dash blank hellip nldr frac13 frac23 "
        "frac15 frac25 frac35 frac45 frac16 frac56 incare block uhblk lhblk blk14 blk12 blk34 marker cir squ "
        "rect utri dtri star bull squf utrif dtrif ltrif rtrif clubs diams hearts spades malt dagger Dagger check "
        "cross sharp flat male female phone telrec copysr caret lsquor ldquor fflig filig fjlig ffilig ffllig "
        "fllig mldr rdquor rsquor vellip hybull loz lozf ltri rtri starf natur rx sext target dlcrop drcrop "
        "ulcrop urcrop",
        {{"ndash", "\x96"},
         {"dash", "-"},
         {"hellip", "..."},
         {"bull", "\x95"},
         {"dagger", "\x86"},
         {"Dagger", "\x87"},
         {"caret", "^"},
         {"lsquor", "'"},
         {"rsquor", "'"},
         {"ldquor", "\""},
         {"rdquor", "\""}});
    return Lookup(t, name);
}

QString EquivEntity(const QString& name) { return name == QLatin1String("equiv") ? QStringLiteral("==") : QString(); }

QString MarkEntities(const QString& name) {
    if (name == QLatin1String("tilde")) return QStringLiteral("~");
    if (name == QLatin1String("cedil") || name == QLatin1String("rsaquo")) return QStringLiteral("pop");
    if (name == QLatin1String("lsaquo")) return QStringLiteral("fam");
    if (name == QLatin1String("euro")) return QString(Chr(128));
    return QString();
}

QString ReplaceEntities(const QString& input, bool dropUnknown, bool noPrepass) {
    QString text = input;
    if (!noPrepass) {
        ReplaceAll(text, QStringLiteral("&amp;"), QStringLiteral("&"));
        if (text.contains(QLatin1String("&box;"))) ReplaceAll(text, QStringLiteral("&box;"), QStringLiteral("reg"));
    }
    qsizetype from = 0;
    for (;;) {
        const qsizetype amp = text.indexOf(QLatin1Char('&'), from);
        if (amp < 0) break;
        const qsizetype semi = text.indexOf(QLatin1Char(';'), amp + 1);
        if (semi < 0) {
            from = amp + 1;
            continue;
        }
        const QString name = text.mid(amp + 1, semi - amp - 1);
        QString rep;
        for (auto table :
             {ReplaceIsoLatin1, ReplaceIsoLatin2, ReplaceIsoNum, ReplaceIsoPub, EquivEntity, MarkEntities}) {
            rep = table(name);
            if (!rep.isEmpty()) break;
        }
        qsizetype first = amp;
        if (rep.isEmpty()) {
            if (!dropUnknown) {
                if (name != QLatin1String("d")) rep = QString(Chr(129));
            } else if (name == QLatin1String("box") && amp > 0 && text[amp - 1] == QLatin1Char(' ')) {
                first = amp - 1;
            }
        }
        text.replace(first, semi - first + 1, rep);
        from = first + rep.size();
    }
    return text;
}

QString SgmlHeadword(const QString& lemmaContent) {
    QString t = RemoveEnclosed(lemmaContent, QStringLiteral("<pos.in>"), QStringLiteral("</pos.in>"));
    t = RemoveEnclosed(t, QStringLiteral("<gram.in>"), QStringLiteral("</gram.in>"));
    t = RemoveEnclosed(t, QStringLiteral("<meta>"), QStringLiteral("</meta>"));
    t = RemoveEnclosed(t, QStringLiteral("<"), QStringLiteral(">"));
    for (const QChar c : {QChar(u'('), QChar(u')'), QChar(u'`'), Chr(180), QChar(u'|')}) t.remove(c);
    t = ReplaceEntities(t, false, false);
    t.remove(QLatin1Char(';'));
    t.remove(QLatin1Char(','));
    return t.trimmed();
}
