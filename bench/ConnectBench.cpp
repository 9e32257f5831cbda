// Building the rounds of a matching lesson (type 4) of 1,000 entries whose unpaired
// fields come from the misspelling generator: the items of the lesson and every
// screen with its pairs placed at random, its unpaired left fields taken from other
// entries and its unpaired right fields misspelled from the screen's answers.
// Beside it a plain loop draws the same number of random pairs and other entries
// and asks the generator for the same number of misspellings. The two run
// interleaved; the median ratio is printed.
#include "RatioReporter.h"
#include "VocBenchFile.h"

#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "render/composer/Misspelling.h"
#include "support/ProgramOptions.h"
#include "training/connect/ConnectRounds.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"
#include "render/styles/Styles.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int32_t kEntries = 1000;
constexpr int16_t kPairs = 8, kWrongL = 2, kWrongR = 4;

// Entries as LoadSources makes them: the words of each side, styled like the
// shipped files, with their plain texts.
std::vector<ConnectSource> MakeSources() {
    bench::Words w(20261213);
    std::vector<ConnectSource> out;
    for (int32_t i = 1; i <= kEntries; ++i) {
        ConnectSource s;
        s.VocNr = i;
        s.Words[1] = QStringLiteral("<sty 1>") + w.Word() + QStringLiteral(", ") + w.Word();
        s.Words[2] = QStringLiteral("<sty 2>") + w.Word();
        MakePlainForms(ProgramStyles(), s);
        out.push_back(std::move(s));
    }
    return out;
}

void MakeLesson(Lesson& lesson) {
    GroupReset(lesson.Opts(), kOptGroupUnit);
    lesson.Opts().SetInt(Opt_TrainingType, 4);
    lesson.Opts().SetInt(Opt_UnitMode, 1);  // fixed screens: every round is built at once
    lesson.Opts().SetInt(Opt_ConPairs, kPairs);
    lesson.Opts().SetInt(Opt_ConWrongL, kWrongL);
    lesson.Opts().SetInt(Opt_ConWrongR, kWrongR);
    lesson.Opts().SetInt(Opt_AltMisGen, -1);
    CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Latein"));
    CurrentVocFile().Opts().SetStr(Opt_LangName2, QStringLiteral("Deutsch"));
    CurrentSession().Opts.SetInt(Opt_SpellMisMin, 1);
    CurrentSession().Opts.SetInt(Opt_SpellMisMax, 2);
    lesson.Opts().SetLong(Opt_UnitCount, kEntries);
    lesson.Opts().SetLong(Opt_UnitCount2, kEntries);
    GrowUnitList(lesson, kEntries + 10);
    for (int32_t i = 1; i <= kEntries; ++i) {
        lesson.UnitList[size_t(i)] = gEmptyEntry;
        lesson.UnitList[size_t(i)].VocNr = i;
        lesson.UnitList[size_t(i)].Direction = 0;
    }
    lesson.UnitSys[0].BoxCount = 5;
}

// The plain work: per screen kPairs random entries in random places, kWrongL other
// entries for the left and kWrongR misspellings of answers for the right.
struct Baseline {
    const std::vector<ConnectSource>& sources;
    std::vector<QString> left, right;
    int64_t made = 0;

    int32_t Below(int32_t n) { return std::min<int32_t>(int32_t(Rnd() * float(n)), n - 1); }

    void Run() {
        std::vector<int32_t> order(sources.size());
        for (size_t k = 0; k < order.size(); ++k) order[k] = int32_t(k);
        for (int32_t k = int32_t(order.size()) - 1; k > 0; --k)
            std::swap(order[size_t(k)], order[size_t(Below(k + 1))]);
        for (size_t first = 0; first < order.size(); first += kPairs) {
            left.assign(kPairs + kWrongL, QString());
            right.assign(kPairs + kWrongR, QString());
            const size_t count = std::min<size_t>(kPairs, order.size() - first);
            for (size_t k = 0; k < count; ++k) {
                const ConnectSource& s = sources[size_t(order[first + k])];
                left[k] = s.Words[1];
                right[k] = s.Words[2];
            }
            for (int k = 0; k < kWrongL; ++k) left[count + size_t(k)] = sources[size_t(Below(kEntries))].Words[1];
            for (int k = 0; k < kWrongR; ++k) {
                const QString& answer = right[size_t(k) % count];
                right[count + size_t(k)] = MakeMisspelling(ProgramStyles(), answer, QStringLiteral("Deutsch"), 1, 2, 1);
                ++made;
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Matching looks at the fonts of the fields, which needs a gui application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ClearProgramOptions();
    SetProgramFolder(QCoreApplication::applicationDirPath() + "/../");
    bench::MakeStyleSet();
    Randomize(5);
    const std::vector<ConnectSource> sources = MakeSources();
    // The bench builds its own lesson and hands it to the rounds.
    const auto lesson = std::make_unique<Lesson>();
    MakeLesson(*lesson);
    const ConnectSettings settings =
        ConnectSettings::FromOptions(lesson->Opts(), CurrentVocFile().Opts(), CurrentSession().Opts);
    if (!settings.MisGen || settings.WrongR != kWrongR) {
        std::fprintf(stderr, "lesson settings not taken\n");
        return 1;
    }

    Baseline base{sources, {}, {}};
    int16_t screens = 0;
    const bench::RatioResult r = bench::Interleave(
        [&] {
            BuildConItems(ProgramStyles(), *lesson, sources);
            screens = BuildFixedScreens(ProgramStyles(), *lesson, settings, sources);
        },
        [&] { base.Run(); });

    // Check that the rounds hold what the baseline makes.
    int32_t generated = 0;
    for (int32_t i = 1; i <= lesson->ConLinkCount; ++i)
        generated += lesson->ConLinks[size_t(i)].Text2 == QLatin1String("m");
    std::printf("%d screens, %d generated fields of %d wanted\n", int(screens), int(generated),
                int(screens) * int(kWrongR));
    bench::PrintRatio("matching rounds (type 4)", "plain draws", kEntries, "entries", "entry", r);
    return 0;
}
