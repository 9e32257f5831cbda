#pragma once
// The German description of a run-time error number, as the run-time library
// words it. Only the number decides the text.
#include <QString>
#include <cstdint>

// The description of the number; a number the library does not know gives the
// generic text for an application- or object-defined error.
QString ErrorDescription(int32_t number);
