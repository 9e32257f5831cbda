// Keys of a Hebrew layout typed into runs of three faces: the byte of the code
// page, the code of the legacy font, and the error signal where the face has none.
#include "render/TypedChar.h"

#include "media/Sound.h"
#include "platform/Win1252.h"

#include <gtest/gtest.h>

namespace {

FontSpec Spec(const char* name, int charset) {
    FontSpec f;
    f.Name = QString::fromLatin1(name);
    f.Charset = charset;
    return f;
}

class TypedCharTest : public testing::Test {
protected:
    void SetUp() override {
        SoundSeam::SetTestMode(true);
        SoundSeam::Clear();
    }
    void TearDown() override { SoundSeam::Clear(); }
};

TEST_F(TypedCharTest, HebrewKeyByTheFaceAtTheCaret) {
    const QChar bet(0x05D1);
    EXPECT_EQ(TypedCharCode(Spec("Arial", 177), bet), 0xE1);
    EXPECT_EQ(TypedCharCode(Spec("bwhebb", 0), bet), 'b');
    EXPECT_TRUE(SoundSeam::Played().isEmpty());
    EXPECT_EQ(TypedCharCode(Spec("Arial", 0), bet), -1);
    EXPECT_EQ(SoundSeam::Played(), QList<int16_t>{1});
}

TEST_F(TypedCharTest, PasteIsAllOrNothing) {
    bool ok = false;
    EXPECT_EQ(PastedCodes(Spec("Arial", 177), QString::fromUtf16(u"\u05E9\u05DC"), &ok),
              QString(Chr(0xF9)) + Chr(0xEC));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(SoundSeam::Played().isEmpty());
    EXPECT_EQ(PastedCodes(Spec("Arial", 0), QString::fromUtf16(u"ab\u05E9"), &ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_EQ(SoundSeam::Played(), QList<int16_t>{1});
}

}  // namespace
