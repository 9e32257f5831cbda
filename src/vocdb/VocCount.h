#pragma once
// The number of entries of the open vocabulary file is held by the open file
// (OpenVocFile::Count, with OpenVocFile::BlankNew); this header names it for the
// code that counts and shows it.
#include "vocdb/OpenVocFile.h"
