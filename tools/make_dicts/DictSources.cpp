#include "DictSources.h"

#include <QFileInfo>

const std::vector<DictSource>& DictSources() {
    static const std::vector<DictSource> sources = {
        {QStringLiteral("trans-de-en"),
         {QStringLiteral("/usr/share/trans/de-en")},
         QStringLiteral("/usr/share/doc/trans-de-en/copyright")},
        {QStringLiteral("dict-freedict-lat-deu"),
         {QStringLiteral("/usr/share/dictd/freedict-lat-deu.dict.dz"),
          QStringLiteral("/usr/share/dictd/freedict-lat-deu.index")},
         QStringLiteral("/usr/share/doc/dict-freedict-lat-deu/copyright")},
        {QStringLiteral("sword-dict-strongs-greek"),
         {QStringLiteral("/usr/share/sword/modules/lexdict/zld/strongsgreek/dict.idx"),
          QStringLiteral("/usr/share/sword/modules/lexdict/zld/strongsgreek/dict.dat"),
          QStringLiteral("/usr/share/sword/modules/lexdict/zld/strongsgreek/dict.zdx"),
          QStringLiteral("/usr/share/sword/modules/lexdict/zld/strongsgreek/dict.zdt")},
         QStringLiteral("/usr/share/doc/sword-dict-strongs-greek/copyright")},
        {QStringLiteral("sword-dict-strongs-hebrew"),
         {QStringLiteral("/usr/share/sword/modules/lexdict/zld/strongshebrew/dict.idx"),
          QStringLiteral("/usr/share/sword/modules/lexdict/zld/strongshebrew/dict.dat"),
          QStringLiteral("/usr/share/sword/modules/lexdict/zld/strongshebrew/dict.zdx"),
          QStringLiteral("/usr/share/sword/modules/lexdict/zld/strongshebrew/dict.zdt")},
         QStringLiteral("/usr/share/doc/sword-dict-strongs-hebrew/copyright")},
        {QStringLiteral("sgml-data"),
         {QStringLiteral("/usr/share/sgml/entities/sgml-iso-entities-8879.1986/ISOlat1.ent")},
         QStringLiteral("/usr/share/doc/sgml-data/copyright")},
    };
    return sources;
}

QString MissingDictPackage() {
    for (const DictSource& s : DictSources()) {
        for (const QString& f : s.Files + QStringList{s.Copyright}) {
            if (!QFileInfo(f).isFile())
                return "Debian package " + s.Package + " is missing (" + f + "): run tools/setup.sh";
        }
    }
    return QString();
}
