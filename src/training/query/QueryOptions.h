#pragma once
// Training options (group 7) and file options (group 3) that the query window reads.
#include "core/hooks/MainGlobals.h"  // Opt_InputOn
#include "core/settings/OptKeys.h"   // Opt_AnswerLinesShow
#include "vocdb/VocDb.h"             // Opt_SpecialChars1, Opt_SpecialChars2

#include <cstdint>

constexpr int32_t Opt_ShowBox = 71001;          // Boolean: box chart shown
constexpr int32_t Opt_ShowStat = 71002;         // Boolean: statistics field shown
constexpr int32_t Opt_PosQADict = 71003;        // Boolean: dictation stacks question and answer
constexpr int32_t Opt_InfoSymbols = 71014;      // Boolean: info lines captioned by pictures
constexpr int32_t Opt_ShowSpecialChar = 71023;  // Boolean: special-character palette shown
constexpr int32_t Opt_SolveOmit = 71029;        // Boolean: judging allowed before the solution
constexpr int32_t Opt_SolveShowsSent = 71032;   // Boolean: the solve button uncovers sentences
constexpr int32_t Opt_SolveShowsInfo = 71033;   // Boolean: the solve button uncovers learning aids
constexpr int32_t Opt_ControlsBackFwd = 71034;  // Boolean: judgement buttons read "Vor" / "Zurück"

constexpr int32_t Opt_PosControlAbf = 72001;     // Integer: side of the button block 0..3
constexpr int32_t Opt_PosQA = 72003;             // Integer: question and answer 0..3
constexpr int32_t Opt_PosRTF = 72004;            // Integer: input row 0 top, 1 bottom, 2 between
constexpr int32_t Opt_PosMC = 72005;             // Integer: multiple-choice field 0..3
constexpr int32_t Opt_PosBoxAbf = 72006;         // Integer: box chart 0..4
constexpr int32_t Opt_PosStatAbf = 72008;        // Integer: statistics field 0..2
constexpr int32_t Opt_StyleQuestionAbf = 72010;  // Integer: frame and colour of the question field
constexpr int32_t Opt_StyleAnswerAbf = 72011;    // Integer: ... of the solution field
constexpr int32_t Opt_StyleRTF = 72014;          // Integer: colour of the answer box
constexpr int32_t Opt_StyleMC = 72015;           // Integer: frame and colour of the choice field
constexpr int32_t Opt_MCSizeH = 72018;           // Integer: choice field's share of the height
constexpr int32_t Opt_MCSizeV = 72019;           // Integer: ... of the width
constexpr int32_t Opt_AlignQuestionAbf = 72025;  // Integer: alignment code of the question
constexpr int32_t Opt_AlignAnswerAbf = 72027;    // Integer: alignment code of the answer
constexpr int32_t Opt_DispInfoAbf = 72029;       // Integer: learning aids 0..3
constexpr int32_t Opt_DispSentAbf = 72031;       // Integer: example sentences 0..3
constexpr int32_t Opt_DeskSizeXAbf = 72035;      // Integer: largest used width in pixels
constexpr int32_t Opt_DeskSizeYAbf = 72036;      // Integer: largest used height in pixels
constexpr int32_t Opt_EqualizeScale = 72037;     // Integer: 0 each field, 1 common, 2 fixed common size

constexpr int32_t Opt_ColQAAbf = 73001;  // Long: colour of the question field
constexpr int32_t Opt_ColQACon = 73002;  // Long: colour of the solution field
constexpr int32_t Opt_ColRTF = 73003;    // Long: colour of the answer box
constexpr int32_t Opt_ColMC = 73004;     // Long: colour of the choice field

constexpr int32_t Opt_ExpMinAbf = 74001;       // Single: smallest text size in points
constexpr int32_t Opt_ExpMaxAbf = 74002;       // Single: largest text size in points
constexpr int32_t Opt_SlowScrollTime = 74005;  // Single: seconds of a smooth scroll

// Group 3, options of the open vocabulary file.
constexpr int32_t Opt_MainSty1 = 32002;  // Integer: main style of language 1
constexpr int32_t Opt_MainSty2 = 32003;  // Integer: main style of language 2
constexpr int32_t Opt_CharSet1 = 32005;  // Integer: character set of language 1
constexpr int32_t Opt_CharSet2 = 32006;  // Integer: character set of language 2
