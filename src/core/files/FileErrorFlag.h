#pragma once
// Failure flag of operations on the vocabulary file: writers that cannot report
// through a result (SaveStylesToDB) set it; their callers clear it before the call
// and test it after.
extern bool gFileError;
