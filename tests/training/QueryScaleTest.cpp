// The common text size of the question and solution fields: each field on its
// own, one common largest size, or one fixed size that also holds when an example
// sentence is uncovered later.
#include "QueryWindowFixture.h"

#include "core/settings/Session.h"
#include "render/layout/LayoutModel.h"
#include "training/services/TextBoxServices.h"
#include "vocdb/OpenVocFile.h"

namespace {

QString Words(const QString& word, int count) {
    QStringList words;
    for (int i = 0; i < count; ++i) words << word;
    return words.join(' ');
}

class EqualScale : public QueryWindowFixture {
protected:
    void SetUp() override {
        QueryWindowFixture::SetUp();
        CurrentSession().Opts.SetSng(Opt_ExpMinAbf, 6);
        CurrentSession().Opts.SetSng(Opt_ExpMaxAbf, 48);
        CurrentSession().Opts.SetInt(Opt_DispSentAbf, 1);  // example sentences on request, new layout
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars1, QString());
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, QString());
    }
    // A short question with a long hidden example sentence, and a longer answer.
    void StartEntry() {
        Entry e{"x\r\n<ent><wrd><lin>amicus</lin></wrd><phr><lin>" + Words("amicus", 400) + "</lin></phr></ent>",
                "x\r\n<ent><wrd><lin>" + Words("Freund", 60) + "</lin></wrd></ent>"};
        e.quSentMask = QStringLiteral("3");
        e.anSentMask = QString();
        StartLesson(3, {e});
    }
};

TEST_F(EqualScale, FieldsShareTheirSizeAsTheOptionSays) {
    const struct {
        int16_t option;
        bool sameStep;         // question and solution at one step
        bool sentenceShrinks;  // an uncovered sentence may make the question smaller
    } cases[] = {{0, false, true}, {1, true, true}, {2, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        CurrentSession().Opts.SetInt(Opt_EqualizeScale, c.option);
        StartEntry();
        frmAbfrage& w = Show(800, 600);
        const int16_t question = w.Work.SlotLayouts[1].SizeStep, answer = w.Work.SlotLayouts[2].SizeStep;
        ASSERT_LT(answer, w.SizeStepMax) << "the answer needs a smaller size than the largest";
        EXPECT_EQ(w.LayoutStepMax, c.option == 0 ? w.SizeStepMax : answer);
        EXPECT_EQ(w.LayoutStepMin, c.option == 2 ? answer : w.SizeStepMin);
        if (c.sameStep) EXPECT_EQ(question, answer);
        else EXPECT_GT(question, answer);

        // The learner uncovers the example sentence of the question.
        ShowNextSent(w.Unit, 0, 1);
        w.CalcPart(1, true, -1, true);
        const int16_t after = w.Work.SlotLayouts[1].SizeStep;
        if (c.sentenceShrinks) EXPECT_LT(after, std::min(question, answer));
        else EXPECT_EQ(after, answer);
    }
}

}  // namespace
