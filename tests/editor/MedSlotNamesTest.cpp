#include "editor/MedSlotNames.h"

#include <gtest/gtest.h>

TEST(MedSlotNames, TranscriptionSlotStoresHyphensAndEnding) {
    EXPECT_EQ(TypedSlotValue(QStringLiteral("  ab  cd  "), kSlotTranscription), QStringLiteral("ab--cd.pho"));
    EXPECT_EQ(StripPhoExt(QStringLiteral("ab--cd.pho"), kSlotTranscription), QStringLiteral("ab--cd"));
    EXPECT_EQ(TypedSlotValue(QStringLiteral("x.PHO"), kSlotTranscription), QStringLiteral("x.PHO.pho"));
    EXPECT_EQ(TypedSlotValue(QStringLiteral(" a b "), 0), QStringLiteral(" a b "));  // other slots as typed
    EXPECT_EQ(TypedSlotValue(QStringLiteral("   "), kSlotTranscription), QString());
    EXPECT_EQ(StripPhoExt(QStringLiteral("a.pho"), 1), QStringLiteral("a.pho"));
}

TEST(MedSlotNames, BaseNames) {
    EXPECT_EQ(MedBaseName(12, 2, MedOwner::SentenceGap), QStringLiteral("000012t"));
    EXPECT_EQ(MedBaseName(1, 1, MedOwner::WordInfo), QStringLiteral("000001b"));
    EXPECT_EQ(MedBaseName(1234567, 1, MedOwner::WordLine), QStringLiteral("234567a"));
    EXPECT_EQ(MedBaseName(5, 2, MedOwner::WordLine), QStringLiteral("000005n"));
}

TEST(MedSlotNames, FileNameSelection) {
    struct Case {
        const char* text;
        int start, length;
    } cases[] = {{"sub\\000001a.wav", 4, 7}, {"000001a", 0, 7}, {"", 0, 0}, {"a/b\\c.d.e", 4, 1}};
    for (const Case& c : cases) {
        const TextRange r = MedNameSelection(QString::fromUtf8(c.text));
        EXPECT_EQ(r.start, c.start) << c.text;
        EXPECT_EQ(r.length, c.length) << c.text;
    }
}
