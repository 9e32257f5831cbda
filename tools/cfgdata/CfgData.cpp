#include "CfgData.h"

#include "core/settings/SettingsFiles.h"
#include "platform/RunTimeError.h"
#include "platform/Win1252.h"

#include <QStringEncoder>

namespace {

struct FileWriter {
    const char* name;
    void (*write)(const QString& path);
};

const FileWriter kFiles[] = {
    {"Colors-A.dat", WriteColorsDat},
    {"Strings.dat", WriteStringsDat},
    {"Tutor.dat", WriteTutorDat},
    {"DirStyle.dat", WriteDirStyleDat},
    {"FontInst.dat", WriteFontInstDat},
    {"LangInfo.dat", WriteLangInfoDat},
    {"Training.dat", WriteTrainingDat},
    {"PuzzleChar.dat", WritePuzzleCharDat},
    {"SpellWrong.dat", WriteSpellWrongDat},
    {"Convert.dat", WriteConvertDat},
    {"Web.dat", WriteWebDat},
};

}  // namespace

QStringList CfgDataFiles() {
    QStringList names;
    for (const FileWriter& f : kFiles) names << f.name;
    return names;
}

void WriteCfgDataFile(const QString& folder, const QString& name) {
    for (const FileWriter& f : kFiles)
        if (name == f.name) return f.write(folder + name);
    RaiseError(errFileNotFound, name);
}

void WriteCfgData(const QString& folder) {
    for (const FileWriter& f : kFiles) f.write(folder + f.name);
}

void PutText(SeqWriter& out, const QString& text) { out.Str(EncodeDatText(text)); }

QString InCodePage(int codePage, const QString& text) {
    QStringEncoder encoder(QByteArray("windows-") + QByteArray::number(codePage));
    if (!encoder.isValid()) RaiseError(errInvalidProcCall, "no code page " + QString::number(codePage));
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError() || bytes.contains(char(0x1A)))
        RaiseError(errInvalidProcCall, "code page " + QString::number(codePage) + " lacks a character of " + text);
    return DecodeCp1252(bytes);
}
