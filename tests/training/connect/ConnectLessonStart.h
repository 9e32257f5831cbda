#pragma once
// A new lesson of the matching window for window tests: up to twelve Latin words
// with their German meanings, in a learning system of three boxes, shown offscreen
// at 900 × 600 (without the main window the window keeps that size). With a
// vocabulary file open, the lesson's entries 1 to 10 are read from the file.
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "core/window/ShortInfo.h"
#include "lesson/SysChart.h"
#include "support/ProgramOptions.h"
#include "training/connect/frmConnect.h"
#include "training/query/QueryOptions.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

#include <optional>

struct ConnectLessonStart {
    int16_t type = 4;
    int16_t mode = 0;  // 0 learning system, 1 exam
    int16_t pairs = 6;
    int16_t wrongLeft = 0;
    int16_t wrongRight = 3;
    int words = 10;                // entries offered, at most 12
    std::optional<bool> cardMove;  // the box chart's card move (a quarter of a second); unset leaves it
    // With a vocabulary file open, the window reads its entries from the file: the
    // names of its language columns, and the preferred categories of alternatives.
    QString lang1, lang2, catMatch;
};

inline frmConnect& StartConnectLesson(Lesson& lesson, const ConnectLessonStart& c) {
    ClearProgramOptions();
    CurrentSession().Opts.SetBool(kOptHintOff, true);  // no automatic short information (a modal box)
    Randomize(11);
    GroupReset(lesson.Opts(), kOptGroupUnit);
    lesson.Opts().SetInt(Opt_TrainingType, c.type);
    lesson.Opts().SetInt(Opt_UnitMode, c.mode);
    lesson.Opts().SetBool(Opt_UnitIsTest, c.mode == 1);
    lesson.Opts().SetInt(Opt_ConPairs, c.pairs);
    lesson.Opts().SetInt(Opt_ConWrongL, c.wrongLeft);
    lesson.Opts().SetInt(Opt_ConWrongR, c.wrongRight);
    lesson.Opts().SetLong(Opt_UnitCount, 10);
    lesson.Opts().SetLong(Opt_UnitCount2, 10);
    CurrentVocFile().Opts().SetStr(Opt_LangName1, c.lang1);
    CurrentVocFile().Opts().SetStr(Opt_LangName2, c.lang2);
    lesson.Opts().SetStr(Opt_CatMatch, c.catMatch);
    if (c.cardMove) {
        CurrentSession().Opts.SetBool(Opt_BoxAnim, *c.cardMove);
        CurrentSession().Opts.SetSng(Opt_BoxAnimLen, 25);
    }
    SysRec sys;
    sys.BoxCount = 3;
    for (int b = 1; b <= 3; ++b) {
        sys.RightTarget[size_t(b)] = int16_t(b + 1);
        sys.WrongTarget[size_t(b)] = 1;
        sys.RightDelay[size_t(b)] = 4;
        sys.WrongDelay[size_t(b)] = 3;
    }
    lesson.UnitSys[0] = sys;
    lesson.BoxCount = {};
    lesson.UnitList.assign(21, gEmptyEntry);
    for (int i = 1; i <= 10; ++i) lesson.UnitList[size_t(i)].VocNr = i;
    lesson.UnitQueue.assign(40, 0);
    frmConnect& w = frmConnect::Default();
    w.Sources.clear();
    static const char* const kWords[][2] = {{"amica", "Freundin"},  {"amicus", "Freund"}, {"aqua", "Wasser"},
                                            {"bellum", "Krieg"},    {"cibus", "Speise"},  {"deus", "Gott"},
                                            {"domus", "Haus"},      {"equus", "Pferd"},   {"filia", "Tochter"},
                                            {"gladius", "Schwert"}, {"hortus", "Garten"}, {"ignis", "Feuer"}};
    for (int i = 0; i < c.words && i < 12; ++i) {
        ConnectSource s;
        s.VocNr = i + 1;
        s.Words[1] = kWords[i][0];
        s.Words[2] = kWords[i][1];
        w.Sources.push_back(s);
    }
    lesson.UnitNew = true;
    lesson.UnitResumed = false;
    w.hide();
    w.show();
    w.resize(900, 600);
    w.Positions();
    return w;
}
