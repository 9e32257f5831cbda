#pragma once
// The figures of the user information window that need no window: training time
// as hours and minutes, the learning state per language folder from the personal
// data of every file the user trained, the milestones of the sessions, the
// notice of a failed sign-in and the invented values for trying the diagrams.

#include <QString>
#include <cstdint>
#include <vector>

struct UserRec;

// "h:mm" of a time in hundredths of a second (0:05, 12:40, 123:07).
QString HoursMinutes(int32_t hundredths);
// A quotient with the given decimals, the German decimal comma, a leading zero;
// "" when the divisor is below 1.
QString Quotient(double dividend, double divisor, int decimals);

// One row of the learning state: a language folder (row 0: all of them).
struct FolderStat {
    QString folder;
    int32_t available = 0;
    int32_t learned = 0;
    int64_t valueSum = 0;
    int64_t ageSum = 0;
    int64_t lessonSum = 0;
};
// The name of row 0: " - alle Sprachen - ".
QString AllLanguagesName();
// Scans the ".tro" files of the training folder that have their ".trt" partner:
// row 0 the sums (all zero without folders), rows 1.. one folder each in the
// order first met, folder names compared without regard to letter case. Reads
// option group 1 and the personal list of each file in turn into a table and a
// list of their own (the open file's stay as they are); an options file that
// cannot be read whole is named once (ReadUsersFileWhole) and counts for nothing.
std::vector<FolderStat> FolderStats(const QString& trainingPath, int32_t today);

// The milestone to congratulate, the highest one passed since the last; 0 for none.
int32_t MilestoneToCongratulate(int32_t sessions, int32_t lastMilestone);
QString MilestoneText(int32_t milestone, int32_t sessions);
// The failed sign-in notice for the stored time f at now: "" when there is none
// to show (f not above 0, or at most five minutes ago).
QString FailedLoginText(double failedAt, double now);

// Fills the totals and the whole day history with random, plausible values,
// slot 1 dated today.
void InventValues(UserRec& rec, int32_t today);
