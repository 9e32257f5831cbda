#include "users/SignIn.h"

#include "core/files/SeqFile.h"
#include "core/settings/ProgramData.h"
#include "core/settings/SettingsFiles.h"
#include "platform/RunTimeError.h"

TesterCodes LoadTesterCodes() {
    TesterCodes codes;
    try {
        SeqReader in;
        in.Open(Program().Paths.Cfg + "Tester.dat");
        int32_t format = 0;
        int32_t version = 0;
        in.Header(format, version);
        codes.name = DecodeDatText(in.Str());
        codes.code1 = DecodeDatText(in.Str());
        codes.code2 = DecodeDatText(in.Str());
    } catch (const RunTimeError&) {
        // Missing or damaged: the tester sign-in is off.
        return TesterCodes{};
    }
    return codes;
}

bool IsTesterName(const QString& typed) {
    const TesterCodes codes = LoadTesterCodes();
    if (codes.name.trimmed().isEmpty()) return false;
    return typed.toLower() == ' ' + codes.name.toLower() + ' ';
}

int16_t TesterCodeLevel(const QString& typed) {
    if (typed.isEmpty()) return 0;
    const TesterCodes codes = LoadTesterCodes();
    if (!codes.code1.isEmpty() && typed == codes.code1) return 20;
    if (!codes.code2.isEmpty() && typed == codes.code2) return 100;
    return 0;
}
