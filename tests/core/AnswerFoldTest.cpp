#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/AnswerFold.h"
#include "platform/Win1252.h"
#include "support/ProgramOptions.h"

#include <gtest/gtest.h>

namespace {

class AnswerFold : public testing::Test {
protected:
    void SetUp() override { ClearProgramOptions(); }
    void TearDown() override { ClearProgramOptions(); }
    static constexpr int32_t kRateCapitals = 71024;
    static constexpr int32_t kRateAccents = 71039;
};

}  // namespace

TEST_F(AnswerFold, FoldsAccentsAndCase) {
    EXPECT_EQ(FoldAnswerText(CurrentSession().Opts, QStringLiteral("Ärger Œuvre"), false, false),
              QStringLiteral("arger ouvre"));
    EXPECT_EQ(FoldAnswerText(CurrentSession().Opts, QStringLiteral("Straße"), false, false), QStringLiteral("straße"));
    EXPECT_EQ(FoldAnswerText(CurrentSession().Opts, QStringLiteral("ƒ×µæÆŸ¿"), false, false),
              QStringLiteral("fxmaay?"));
    // A no-break space (character 160) always becomes a blank.
    EXPECT_EQ(FoldAnswerText(CurrentSession().Opts, QStringLiteral("A") + Chr(160) + "B", true, true), "A B");
}

TEST_F(AnswerFold, TableMapsEightyCharactersOneForOne) {
    const QString from =
        QStringLiteral("ƒŠŽšžŸ¡¢£¥©ª®²³µ¹¿ÀÁÂÃÅÇÈÉÊËÌÍÎÏÐÑÒÓÔÕ×ØÙÚÛÝàáâãåçèéêëìíîïñòóôõøùúûýÿŒœÆæÄÖÜäöüß");
    ASSERT_EQ(from.size(), 80);
    EXPECT_EQ(FoldAnswerText(CurrentSession().Opts, from, true, false),
              QStringLiteral("fSZszY!cLYCaR23m1?AAAAACEEEEIIIIDNOOOOxOUUUYaaaaaceeeeiiiinooooouuuyyOoAaAOUaouß"));
}

TEST_F(AnswerFold, FlagsAndOptionsKeepDifferences) {
    const QString text = QStringLiteral("Ärger Œuvre");
    EXPECT_EQ(FoldAnswerText(CurrentSession().Opts, text, true, false), QStringLiteral("Arger Ouvre"));
    EXPECT_EQ(FoldAnswerText(CurrentSession().Opts, text, false, true), QStringLiteral("ärger œuvre"));
    EXPECT_EQ(FoldAnswerText(CurrentSession().Opts, text, true, true), text);

    CurrentSession().Opts.SetBool(kRateCapitals, true);
    EXPECT_EQ(FoldAnswerText(CurrentSession().Opts, text, false, false), QStringLiteral("Arger Ouvre"));
    CurrentSession().Opts.SetBool(kRateCapitals, false);
    CurrentSession().Opts.SetBool(kRateAccents, true);
    EXPECT_EQ(FoldAnswerText(CurrentSession().Opts, text, false, false), QStringLiteral("ärger œuvre"));
}

TEST_F(AnswerFold, EveryCodePageCharacterFoldsToOneCodePageCharacter) {
    QString all;
    for (int i = 0; i < 256; ++i) all += Chr(i);
    const QString folded = FoldAnswerText(CurrentSession().Opts, all, false, false);
    ASSERT_EQ(folded.size(), all.size());
    for (QChar c : folded) EXPECT_TRUE(HasCode1252(c)) << int(c.unicode());
    // Characters outside the table and without case stay.
    EXPECT_EQ(folded[Asc('1')], '1');
    EXPECT_EQ(folded[0x80], Chr(0x80));  // the euro sign
}
