#pragma once
// The record of the current user: identity, time stamps, the user's folder tree,
// learning statistics with a 400-day history, usage counters, recent files,
// function-key texts and lesson setups. The signed-in user's record is held by
// the session (core/settings/Session.h).
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class FolderHold;

constexpr int kStatCategories = 25;  // statistics categories 0..24
constexpr int kTopicCount = 132;     // help topics 1..132 (slot 0 unused)
constexpr int kDaySlots = 400;       // day history slots 1..400 (slot 0 unused)
constexpr int kRecentFiles = 10;     // recent files 1..10 (only 1..8 are stored)
constexpr int kFuncKeyTexts = 12;    // function-key texts 0..12
constexpr int kLessonSetups = 40;    // lesson setups 0..40
constexpr int kReservedLongs = 14;   // reserved values 0..14

struct UserRec {
    int32_t UserId = 0;
    QString ShortName;        // the name of the user's folder; never stored
    QString StoredShortName;  // the short name as written at creation
    QString FullName;
    QString PasswordDigest;  // empty: no password
    double CreatedAt = 0;
    double LoginAt = 0;
    double FailedLoginAt = 0;  // > 0 not yet reported, < 0 reported, 0 none
    double LastUseAt = 0;
    int32_t LastMilestone = 0;

    // The user's folders, each ending in "/"; built by SetUserFolders, never stored.
    QString DataPath, DefPath, StyPath, PicPath, PrcPath, PrlPath, TxlPath, TxsPath, TempPath, MidPath, IdxPath,
        TrainingPath, VocPath, MediaPath, TextsPath;

    int32_t Sessions = 0;
    std::array<int32_t, kStatCategories> StatLessons{};
    std::array<int32_t, kStatCategories> StatTime{};  // hundredths of a second
    std::array<int32_t, kStatCategories> StatEntries{};
    std::array<int32_t, kStatCategories> StatRating{};
    std::array<int32_t, kStatCategories> StatPoints{};
    int32_t LearnedCount = 0;
    int32_t EnteredCount = 0;
    int32_t EntryBonus = 0;
    bool V1Imported = false;
    int32_t DictSearches = 0;
    int32_t DictScrolls = 0;
    int32_t DictLookups = 0;
    int32_t HelpCalls = 0;
    int32_t V1FileCount = 0;
    int32_t V1EntryCount = 0;

    std::array<int32_t, kTopicCount + 1> TopicFirstUse{};  // date x 8640; 0 never
    std::array<int16_t, kTopicCount + 1> TopicVisits{};
    std::array<int32_t, kTopicCount + 1> TopicTime{};  // hundredths of a second

    int16_t DayIndex = 0;                          // 1..400; 0 only in an empty record
    std::array<int32_t, kDaySlots + 1> DayDate{};  // day number; 0 slot unused
    std::array<int16_t, kDaySlots + 1> DaySessions{};
    std::array<int16_t, kDaySlots + 1> DayLessons{};
    std::array<int32_t, kDaySlots + 1> DayTime{};
    std::array<int32_t, kDaySlots + 1> DayEntries{};
    std::array<int32_t, kDaySlots + 1> DayLearned{};
    std::array<int32_t, kDaySlots + 1> DayRating{};
    std::array<int32_t, kDaySlots + 1> DayPoints{};
    std::array<int32_t, kDaySlots + 1> DayEntered{};
    std::array<int32_t, kDaySlots + 1> DayBonus{};

    std::array<QString, kRecentFiles + 1> RecentFiles;    // private flag $ language folder $ name
    std::array<QString, kFuncKeyTexts + 1> FuncKeyTexts;  // text module of function key Fn
    std::array<int32_t, 5> MainWinPlacement{};            // state, left, top, width, height (twips)
    QString HiddenTemplates;                              // lower-case template names, each enclosed in character 129
    int16_t LastSetupIndex = 0;
    std::array<QString, kLessonSetups + 1> LessonSetups;
    std::array<int32_t, kReservedLongs + 1> Reserved{};

    // Not stored: the last load of this record stopped part-way through an
    // existing user file, so the record holds less than the file. The next save
    // keeps that file as a backup copy before it writes the record.
    bool LoadedPartly = false;
    // Not stored: the user's own folder, held while he is signed in in this instance
    // of the program (HoldUserFolder), so that the clean-up at the end of another
    // instance's session leaves the Temp files this one works with.
    std::shared_ptr<const FolderHold> FolderInUse;
};

// The empty record: every number 0, every text empty. Emptying a record copies it.
extern const UserRec gUserTemplate;

// The longest short name.
constexpr int kShortNameMax = 8;

// The one check of every short name, wherever it comes from (typed, pasted, a
// folder listing, the automatic choice, a co-player): not empty, at most 8
// characters, not "." or "..", no separator, no control character and no blank
// at either end.
bool IsSafeShortName(const QString& shortName);

// True when the user folder of a short name that passes IsSafeShortName lies
// inside the users folder also after links are followed (a folder that does
// not exist yet lies inside by its name alone).
bool IsUserFolderInside(const QString& shortName);

// Fills the 15 folder fields from rec.ShortName under Program().Paths.UserRoot. Creates no
// folder. A short name that would leave the users folder raises error 52 and
// leaves every folder field empty; an empty short name gives the folders of
// the users folder itself (where no User.dat is found).
void SetUserFolders(UserRec& rec);

// Sets the paths of a vocabulary file's per-user files (options and personal list)
// to the Training folder of user (the signed-in user), the file's identity (option 35090) and ".tro" or
// ".trt". Separators in the identity,
// which comes from the file, become "_" so that the paths stay in that folder.
// With no user signed in (user without a short name or Training folder) both
// paths are empty.
void SetTrainFileNames(const UserRec& user, const QString& fileId, QString& fiPath, QString& vocListPath);
