// Feeds arbitrary layout templates and entry markup to the template parser, the
// entry composer (with and without a gap table, so the gap table, the choice
// pieces and the misspelling generator run too) and the grading of answers. The
// first byte chooses the composition's arguments, the second the gap options; the
// rest is template, a byte 0, then the entry text, read as Windows-1252. Besides
// crashes and memory faults it checks properties that must hold for every input.
#include "../support/ProgramOptions.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/Random.h"
#include "platform/Win1252.h"
#include "render/PlainText.h"
#include "render/EntryWork.h"
#include "render/composer/ChoicePieces.h"
#include "render/composer/Composer.h"
#include "render/composer/Misspelling.h"
#include "render/composer/SpellCheck.h"
#include "render/composer/Template.h"
#include "render/styles/Styles.h"
#include "training/services/Lesson.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"

#include "FuzzProgram.h"
#include "vocdb/OpenVocFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

StyleRec Style(const char* shortcut, const char* font, bool italic, bool backwards) {
    StyleRec s;
    s.Shortcut = QString::fromLatin1(shortcut);
    s.FontName = QString::fromLatin1(font);
    s.Italic = italic;
    s.Backwards = backwards;
    return s;
}

// A small rule table of three groups with class, boundary and digit rules.
void InstallRules() {
    AmendProgramData([](ProgramData& d) {
        SpellWrongTable& t = d.Tables.Spell;
        t.LangMax = 1;
        t.GroupMax = 2;
        t.LangNames = {QStringLiteral("*standard*"), QStringLiteral("*griechisch*")};
        t.RuleFrom = {"", "VV", "LL", " KV", "e ", "<", "a", "s"};
        t.RuleTo = {"", "21", "1", " 32", "9", "&", "", "ss2"};
        t.RuleMax = 7;
        t.RuleFirst = {{1, 3, 5}, {6, 7, 0}};
        t.RuleLast = {{2, 4, 7}, {6, 7, 0}};
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ClearProgramOptions();
    StyleTable styles;
    styles.Styles.assign(7, StyleRec{});
    styles.Styles[1] = Style("0", "Arial", false, false);
    styles.Styles[2] = Style("i", "Arial", true, false);
    styles.Styles[3] = Style("h", "bwhebb", false, true);
    styles.Styles[4] = Style("g", "bwgrkl", false, false);
    styles.Styles[5] = Style("A", "Arial", false, false);
    styles.Count = 5;
    styles.Add1 = 5;
    styles.Back = true;
    fuzz::UseStyleTable(std::move(styles));
    InstallRules();
    CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("griechisch"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const uint8_t a = data[0], o = data[1];
    const int32_t slot = a % kTextSlots;
    const int16_t gapMode = int16_t((a / 5) % 3);
    const int16_t gapScope = int16_t((a / 15) % 3);
    const int16_t endMark = int16_t((a / 45) % 2);
    CurrentLesson().Opts().SetInt(Opt_GapPercTyping, int16_t((o & 3) * 40));
    CurrentLesson().Opts().SetInt(Opt_GapPercMC, int16_t(((o >> 2) & 3) * 40));
    CurrentLesson().Opts().SetInt(Opt_GapPercCross, int16_t(((o >> 4) & 1) * 50));
    CurrentLesson().Opts().SetInt(Opt_GapFixAltNum, int16_t(2 + ((o >> 5) & 3)));
    CurrentLesson().Opts().SetInt(Opt_AltMisGen, int16_t((o >> 7) & 1));
    CurrentLesson().Opts().SetInt(Opt_GapMisGenIfNec, -1);
    CurrentLesson().Opts().SetBool(Opt_GapAddWrongUse, o & 1);
    CurrentLesson().Opts().SetInt(Opt_GapAddWrong, 50);
    CurrentSession().Opts.SetInt(Opt_SpellMisMin, 1);
    CurrentSession().Opts.SetInt(Opt_SpellMisMax, 3);
    CurrentSession().Opts.SetBool(Opt_MCSort, o & 2);

    const QString all = DecodeCp1252(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2));
    const qsizetype cut = all.indexOf(QChar(0));
    const QString tpl = cut < 0 ? all : all.left(cut);
    const QString entry = cut < 0 ? QString() : all.mid(cut + 1);

    Randomize(size);
    static EntryWork work;  // kept from run to run, as a window keeps its own
    work.Parsed.GapCounter = 0;
    work.Gaps.Base = 0;
    ParseVocText(work.Parsed, slot, entry, false, QStringLiteral("3"));
    ComposeVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentLesson().Opts(), CurrentSession().Opts, work,
                   work.Parsed, work.Gaps, slot, tpl, gapMode, 1, endMark, gapScope);
    const int32_t runs = work.RunCount[size_t(slot)];
    Check(runs == 0 || (runs > 0 && size_t(runs) < work.Runs[size_t(slot)].size()), "run count within the table");
    Check(work.SlotMediaCount[size_t(slot)] >= 0, "media sets counted");
    for (int32_t i = 1; i <= runs; ++i) {
        const RunRec& r = work.Runs[size_t(slot)][size_t(i)];
        Check(r.kind >= 1 && r.kind <= 5, "closing passes leave no filler");
        Check(r.mediaSet <= work.SlotMediaCount[size_t(slot)], "media set exists");
        Check(r.gapIndex >= 0 && (r.gapIndex == 0 || size_t(r.gapIndex) < work.Gaps.Recs.size()), "gap index valid");
        Check(r.marks.isEmpty() || r.marks.size() <= r.text.size() + 8, "marks follow the text");
    }
    if (gapMode == 1 && runs > 0) {
        Check(work.Gaps.Count == 0 || size_t(work.Gaps.Base + work.Gaps.Count) < work.Gaps.Recs.size(),
              "gap table holds its gaps");
        for (int32_t g = work.Gaps.Base + 1; g <= work.Gaps.Base + work.Gaps.Count && g <= work.Gaps.Base + 16; ++g) {
            const GapRec& rec = work.Gaps.Recs[size_t(g)];
            Check(rec.firstPiece <= work.Choices.TextPieceCount && rec.lastPiece <= work.Choices.TextPieceCount,
                  "pieces exist");
            const float score = SpellCheck(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, work.Gaps,
                                           work.Choices, rec.solution.left(int(size % 40)), g, 1)
                                    .score;
            Check(score == -1 || (score >= 0 && score <= 100), "score in range");
        }
        // Recomposing on the table just built reads it the same way.
        ComposeVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentLesson().Opts(), CurrentSession().Opts, work,
                       work.Parsed, work.Gaps, slot, tpl, 2, 1, endMark, gapScope);
    }
    const StyledPlainText styled = MakeStyledPlainText(ProgramStyles(), entry);
    Check(styled.styles.size() == styled.charsets.size(), "style and charset strings match");
    const QString word = tpl.left(40);
    const QString m =
        MakeMisspelling(ProgramStyles(), word, (o & 1) ? QStringLiteral("griechisch") : QStringLiteral("x"), 0,
                        int16_t(o % 4), int16_t(1 + o % 3));
    Check(word.isEmpty() || !m.isNull(), "misspelling returns a text");
    return 0;
}
