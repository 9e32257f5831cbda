#pragma once
// The hidden tester sign-in; the level it gives is the session's TesterLevel.
#include <QString>
#include <cstdint>

// The tester sign-in: a name typed with one blank on each side asks for one of
// two codes. Name and codes are a setting of the installation (Data/Cfg/
// Tester.dat: header, then name, first code, second code); without that file the
// tester sign-in is off. A tester sign-in signs in only a user without password.
struct TesterCodes {
    QString name;   // without the blanks
    QString code1;  // gives level 20
    QString code2;  // gives level 100
};
TesterCodes LoadTesterCodes();

// True when the typed short name is the tester name framed by one blank on each
// side, whatever the case of its letters.
bool IsTesterName(const QString& typed);
// The tester level of a typed code (exact comparison): 20, 100, or 0 for none.
int16_t TesterCodeLevel(const QString& typed);
