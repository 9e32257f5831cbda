#pragma once
// The best list: reads the user file of every user of the installation and ranks
// the users in six categories (points, learning time, entries trained, entries
// learned, rating points, entries entered), ten ranks at most, each user once per
// category. Of equal values the user whose folder name comes first wins.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// One user file read: the full name and the eight totals the list ranks by.
struct FameRec {
    QString Name;
    int32_t Lessons = 0;
    int32_t TrainTime = 0;   // hundredths of a second
    int32_t Trained = 0;     // entries trained
    int32_t Learned = 0;     // entries learned
    int32_t Rating = 0;      // sum of lesson values
    int32_t Points = 0;      // training points
    int32_t Entered = 0;     // entries entered
    int32_t EntryBonus = 0;  // bonus points for entering entries
};

constexpr int kFameCategories = 6;
constexpr int kFameRanks = 10;

// Option 82145: the category shown last.
constexpr int32_t Opt_HallOfFameCat = 82145;

// The ranks of all categories: name and score text per category and rank; a
// rank without a user has an empty name.
struct FameTable {
    int ranks = 0;  // the number of user files read, limited to 1..10
    std::array<std::array<QString, kFameRanks>, kFameCategories> name;
    std::array<std::array<QString, kFameRanks>, kFameCategories> score;
};

// Reads User.dat of every user folder of Program().Paths.UserRoot whose name passes the
// short-name check, in name order. A file that cannot be read whole is skipped;
// a user whose totals fail the score check counts with 0 (the next sign-in of
// that user resets them). The password digest read on the way is dropped.
std::vector<FameRec> ReadFameRecs();

// The value of a user in a category (minutes for the learning time).
int64_t FameValue(const FameRec& rec, int category);
// The score text of a value: grouped digits, or hours and minutes (" 2:05") for
// the learning time.
QString FameScoreText(int category, int64_t value);
// The score heading of a category: "Punkte", "Zeit (hh:mm)" or "Vokabeln".
QString FameScoreHeading(int category);

// Ranks the users of every category.
FameTable CalcHallOfFame(const std::vector<FameRec>& users);
