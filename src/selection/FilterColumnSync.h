#pragma once
// Brings the column Filter of the file's Voc in line with the entries' selection flags, in one
// transaction: the entry editor lists the entries whose Filter is set. Failures are
// reported; the flags stay as they are.
struct OpenVocFile;

void SyncVocFilterColumn(OpenVocFile& file);
