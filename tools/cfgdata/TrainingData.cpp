// Training.dat: the program's own lesson setup, the last of the four places the
// lesson settings window reads (after the learner's settings for the file, the
// file's own settings and the learner's defaults). With it every training type
// starts a lesson on a fresh install. The texts are the text forms of option
// group 10 (the general setup, laid out as group 5) and option group 6 (one
// training type and content), made by the option store's GroupToStr.
#include "CfgData.h"

#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "training/services/Lesson.h"

namespace {

// The training type offered first: 3 "Trainieren", the typed query.
constexpr int kDefaultType = 3;

struct OptValue {
    int32_t key;
    int value;
};

// General setup, option group 10 (key 10xxxx stands for the group-5 key 5xxxx).
// Numbers are the values the window shows when it is designed.
const OptValue kGeneral[] = {
    {101001, 1},   // Superlearning: the question stays visible while the solution shows
    {101002, 1},   // multiple-choice gaps: a fixed number of alternatives ...
    {102032, 5},   // ... namely 5
    {101003, 1},   // cross-off list filled up with wrong terms ...
    {102033, 50},  // ... 50 % of its size
    {101004, 1},   // alternatives from the misspelling generator, but only where the
    {101005, 1},   //   entry gives no wrong alternatives of its own: so gaps of entries
                   //   without them get their share of multiple-choice gaps as well
    {101006, 0},   // matching: all pairs at once (translation)
    {101007, 0},   //   (forms and gaps)
    {101008, 1},   // matching: the entries' own wrong alternatives first,
    {101009, 0},   //   then not from the misspelling generator
    {101010, 1},   //   but from other entries
    {101011, 0},
    {101012, 1},  // multiple choice: the same sources
    {101013, 0},
    {101014, 1},
    {101015, 0},
    {102022, 0},    // speech option: British (never shown)
    {102023, 4},    // "Ansehen": 4 entries per screen
    {102024, 300},  // Superlearning: question shown 3 s,
    {102025, 300},  //   solution shown 3 s,
    {102026, 200},  //   pause 2 s,
    {102027, 50},   //   fading in .5 s,
    {102028, 500},  //   5 s more reading time per 100 characters (hundredths of seconds)
    {102029, 2},    // "Trainieren" with gaps: typed gaps twice as often as
    {102030, 1},    //   multiple-choice gaps
    {102031, 1},    //   and gaps for the cross-off list
    {102034, 4},    // matching: 4 pairs per screen (translation)
    {102035, 4},    //   (forms and gaps)
    {102036, 0},    //   no unpaired entries left ...
    {102037, 0},
    {102038, 0},  //   ... or right
    {102039, 0},
    {102040, 4},  // multiple choice: 4 wrong alternatives (translation)
    {102041, 4},  //   (forms and gaps)
    // 102002 to 102010, the content last used per type: 0, translation.
};

// Setup of one training type and content, option group 6.
std::vector<OptValue> TypeSetup(int type, int content) {
    const bool exam = type == 1 || type >= 7;  // these types run without a learning system
    return {
        {61001, 0},             // no speech recognition
        {61002, 1},             // the vocabulary part (forms) is learned,
        {61003, content == 1},  //   the sentence part (gaps) with forms and gaps only
        {61004, 0},
        {61005, 0},  // no limit of forms or sentences per entry
        {61006, 0},
        {61007, 0},
        {61008, 0},  // forms of an entry asked together,
        {61009, 1},  //   every sentence as an item of its own
        {61010, 1},
        {61011, 1},  // the parts not asked are shown filled in
        {61012, 0},
        {61013, 0},  // nothing else shown besides
        {61014, 0},
        {61015, 0},
        {61016, 0},
        {61017, 0},
        {61018, 0},
        {61019, 0},  // no time limit; when one is set:
        {61020, 1},
        {61021, 1},  //   one for the whole lesson
        {61022, 0},
        {61023, 0},
        {62001, exam ? 1 : 0},  // learning system, except where the type has none
        {62002, 5},             // row of system 5, "Normaldurchgang für gewöhnliche Vokabeln"
        {62003, 1},
        {62004, 1},  // direction: from the first language to the second
        {62005, 1},
        {62006, 1},  // limit, when switched on: 1
        {62007, 10},
        {62008, 10},  // time limit: 10 minutes for the lesson,
        {62009, 20},
        {62010, 20},  //   or 20 s per entry or form
        {62011, 45},
        {62012, 45},  //   and 45 s per sentence
    };
}

void Apply(OptTable& scratch, const OptValue& v) {
    switch ((v.key / 1000) % 10) {
        case optBool: scratch.SetBool(v.key, v.value != 0); break;
        case optInt: scratch.SetInt(v.key, int16_t(v.value)); break;
        case optLong: scratch.SetLong(v.key, v.value); break;
        default: break;
    }
}

}  // namespace

void WriteTrainingDat(const QString& path) {
    // A table of the two groups is the scratch pad; its text form starts with kFileFormat.
    OptTable scratch{6, 10};

    QString texts[41];
    GroupReset(scratch, 10);
    for (const OptValue& v : kGeneral) Apply(scratch, v);
    scratch.SetStr(105001, QString());  // no preferred categories
    texts[0] = GroupToStr(scratch, 10);
    for (int type = 1; type <= 9; ++type) {
        for (int content = 0; content <= 1; ++content) {
            GroupReset(scratch, 6);
            for (const OptValue& v : TypeSetup(type, content)) Apply(scratch, v);
            texts[2 * type - 1 + content] = GroupToStr(scratch, 6);
        }
    }
    // Texts 19 to 40 belong to no training type the window offers: empty.

    SeqWriter out;
    out.Open(path);
    out.Header();
    out.Int(kDefaultType);
    out.EndRecord();
    for (const QString& t : texts) {
        PutText(out, t);
        out.EndRecord();
    }
    out.Close();
}
