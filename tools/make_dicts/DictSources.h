#pragma once
// The installed Debian packages the shipped dictionaries are made from, listed
// once: the package, the files read from it and its copyright file.
#include <QString>
#include <QStringList>
#include <vector>

struct DictSource {
    QString Package;
    QStringList Files;
    QString Copyright;  // /usr/share/doc/<package>/copyright
};
const std::vector<DictSource>& DictSources();
// "" when every file is there, else a message naming the first missing package.
QString MissingDictPackage();
