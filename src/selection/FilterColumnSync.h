#pragma once
// Brings the column Filter of Voc in line with the entries' selection flags, in one
// transaction: the entry editor lists the entries whose Filter is set. Failures are
// reported; the flags stay as they are.
void SyncVocFilterColumn();
