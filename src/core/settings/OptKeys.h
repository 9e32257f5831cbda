#pragma once
// Names of option keys (group*10000 + type*1000 + index) used by the code.
#include <cstdint>

// Group 1, personal settings of the open vocabulary file: the Tutorium's tutor system.
constexpr int32_t Opt_TutSysNr = 13019;    // Long: number of the Tutorium's tutor system
constexpr int32_t Opt_TutSysOld = 15026;   // String: the tutor system in its form before 20030
constexpr int32_t Opt_TutSysText = 15083;  // String: the tutor system's full text

// Group 3, options of the open vocabulary file: right-to-left alignment of the languages.
constexpr int32_t Opt_AlignMirror1 = 31006;  // Boolean: language 1 aligns from the right
constexpr int32_t Opt_AlignMirror2 = 31007;  // Boolean: language 2 aligns from the right

// Group 7, training options (OptTrain-A.dat): keys the file loader sets for older files.
constexpr int32_t Opt_AlignSent = 71011;        // Boolean: align each sentence (band) by itself
constexpr int32_t Opt_RateCapitals = 71024;     // Boolean: capitals count when rating typed answers
constexpr int32_t Opt_AnswerLinesShow = 71035;  // Boolean: show the number of terms asked for
constexpr int32_t Opt_CrossSkipChars = 71037;   // Boolean: crossword typing skips filled cells
constexpr int32_t Opt_FrmMedShowMove = 71038;   // Boolean: arrange the media window automatically
constexpr int32_t Opt_RateAccents = 71039;      // Boolean: accents count when rating typed answers
constexpr int32_t Opt_AutoSaveUnit = 71051;     // Boolean: save lessons automatically
constexpr int32_t Opt_MisExtra = 71052;         // Boolean: errors count double
constexpr int32_t Opt_TutFillLearned = 71053;   // Boolean: fill Tutorium lessons with repetitions
constexpr int32_t Opt_PlayMode0 = 72108;        // Integer: play mode of sounds before 20030
constexpr int32_t Opt_SysChangeGoal = 72125;    // Integer: target error rate in percent
constexpr int32_t Opt_AutoSaveUnitMin = 72154;  // Integer: minutes between automatic saves
constexpr int32_t Opt_AudioPlayMode0 = 72160;   // Integer: Opt_AudioPlayMode0 .. 11 are 72160 + j
constexpr int32_t Opt_FrmMedShowPos = 72186;    // Integer: side of the media window
constexpr int32_t Opt_FrmMedShowSize = 72187;   // Integer: size of the media window in percent

// Group 8, window and program options (OptWin.dat): keys the file loader and saver set.
constexpr int32_t Opt_FiDBSmiley = 81086;          // Boolean: table view shows the user's value
constexpr int32_t Opt_FiDBAge = 81087;             // Boolean: table view shows the age
constexpr int32_t Opt_FiDBBook = 81088;            // Boolean: table view shows the bookmark
constexpr int32_t Opt_DictEnterAdd = 81098;        // Boolean: dictionary take-over copies extra information
constexpr int32_t Opt_DictEnterMedRef = 81099;     // Boolean: ... copies media references
constexpr int32_t Opt_ConvEvalMisTime = 81101;     // Boolean: error shares converted
constexpr int32_t Opt_ConvEvalThisPrev = 81102;    // Boolean: lesson shares converted
constexpr int32_t Opt_ConvEvalMisTime2 = 81103;    // Boolean: error share of type 2 converted
constexpr int32_t Opt_DictEnterMedFile = 81105;    // Boolean: ... copies the media files
constexpr int32_t Opt_DictApprox = 81106;          // Boolean: dictionary lists approximations
constexpr int32_t Opt_DictMedSymbol = 81107;       // Boolean: dictionary shows media symbols
constexpr int32_t Opt_DictMedPlay = 82047;         // Integer: when the dictionary plays sounds
constexpr int32_t Opt_EvalMisTime1 = 82051;        // Integer: Opt_EvalMisTime1 .. 11 are 82050 + type
constexpr int32_t Opt_EvalThisPrev1 = 82072;       // Integer: Opt_EvalThisPrev1 .. 10 are 82071 + type
constexpr int32_t Opt_AccountExportFlags = 85055;  // String: account export groups
constexpr int32_t Opt_AccountImportFlags = 85056;  // String: account import groups
constexpr int32_t Opt_AccountRemote = 85057;       // String: remote folder of the account copy

// Group 3, options of the open vocabulary file: per column 0 to 2 (1 and 2 the two
// languages) its main style and character set (add the column), and the language names.
constexpr int32_t Opt_MainSty0 = 32001;   // Integer: main style of column 0
constexpr int32_t Opt_CharSet0 = 32004;   // Integer: character set of column 0
constexpr int32_t Opt_LangName1 = 35003;  // String: name of language 1
constexpr int32_t Opt_LangName2 = 35004;  // String: name of language 2

// Group 2, lesson state: the gap tasks of exercises (percent shares and choice
// alternatives) and group 7 training options read by the entry composer.
constexpr int32_t Opt_GapFixAltNumUse = 21007;  // Boolean: fixed number of choice alternatives
constexpr int32_t Opt_GapAddWrongUse = 21008;   // Boolean: add wrong terms to the cross-off list
constexpr int32_t Opt_GapPercTyping = 22005;    // Integer: share of typed gaps (weight)
constexpr int32_t Opt_GapPercMC = 22006;        // Integer: share of multiple-choice gaps in percent
constexpr int32_t Opt_GapPercCross = 22007;     // Integer: share of cross-off gaps (weight)
constexpr int32_t Opt_GapFixAltNum = 22008;     // Integer: number of choice alternatives
constexpr int32_t Opt_GapAddWrong = 22009;      // Integer: percent of wrong terms added
constexpr int32_t Opt_AltMisGen = 22010;        // Integer: nonzero: generated misspellings allowed
constexpr int32_t Opt_GapMisGenIfNec = 22011;   // Integer: -1: generate only when needed
constexpr int32_t Opt_MCSort = 71016;           // Boolean: choice alternatives in alphabetical order
constexpr int32_t Opt_SpellMisMin = 72151;      // Integer: least changes per generated misspelling
constexpr int32_t Opt_SpellMisMax = 72152;      // Integer: most changes per generated misspelling
