// The text of the matching window's cards: one size search per card over what it
// shows, the same size for the same word on every screen, a margin inside every
// card, and a long text shown whole, never cut off.
#include "support/ProgramOptions.h"
#include "training/connect/CardText.h"
#include "training/connect/ConnectArea.h"
#include "training/connect/ConnectRounds.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "render/PlainText.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"
#include "support/TestLesson.h"
#include "render/styles/Styles.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The German side of a sample entry: the word and an example sentence, which a
// card does not show.
const QString kFreundEntry = QStringLiteral(
    "Freund\r\n<ent>\r\n <wrd>\r\n  <lin>Freund<med><aud>de\\la-0002-01.wav</aud></med></lin>\r\n </wrd>\r\n"
    " <phr>\r\n  <lin><sep><par></sep>Einen sicheren Freund erkennt man in unsicherer Lage."
    "<med><aud>de\\la-0002-21.wav</aud></med></lin>\r\n </phr>\r\n</ent>");

// Whether a pixel holds ink of the text (black on a white card).
bool Ink(QRgb c) { return qRed(c) < 160 || qGreen(c) < 160 || qBlue(c) < 160; }

class CardTextTest : public testing::Test {
protected:
    TestLesson lesson;
    void SetUp() override {
        ClearProgramOptions();
        Randomize(3);
    }

    // A lesson of the type over the given (left, right) texts in list order.
    void Lesson(int16_t type, const std::vector<std::pair<QString, QString>>& pairs, int16_t perScreen) {
        const int n = int(pairs.size());
        GroupReset(CurrentLesson().Opts(), kOptGroupUnit);
        CurrentLesson().Opts().SetInt(Opt_TrainingType, type);
        CurrentLesson().Opts().SetInt(Opt_UnitMode, 1);
        CurrentLesson().Opts().SetInt(Opt_ConPairs, perScreen);
        CurrentLesson().Opts().SetInt(Opt_ConWrongL, 0);
        CurrentLesson().Opts().SetInt(Opt_ConWrongR, 0);
        CurrentLesson().Opts().SetLong(Opt_UnitCount, n);
        CurrentLesson().Opts().SetLong(Opt_UnitCount2, n);
        lesson->UnitList.assign(size_t(n) + 11, gEmptyEntry);
        for (int i = 1; i <= n; ++i) lesson->UnitList[size_t(i)].VocNr = 100 + i;
        lesson->ConItems.assign(1, ConItemRec{});
        lesson->ConLinks.assign(1, ConLinkRec{});
        lesson->ConLinkCount = 0;
        sources.clear();
        for (int i = 1; i <= n; ++i) {
            ConnectSource s;
            s.VocNr = 100 + i;
            s.Words[1] = pairs[size_t(i) - 1].first;
            s.Words[2] = pairs[size_t(i) - 1].second;
            sources.push_back(s);
        }
        BuildConItems(ProgramStyles(), *lesson, sources);
        BuildFixedScreens(ProgramStyles(), *lesson,
                          ConnectSettings::FromOptions(lesson->Opts(), CurrentVocFile().Opts(), CurrentSession().Opts),
                          sources);
    }

    // The left place of the item whose left text is the given one on a screen.
    int32_t PlaceOf(int16_t screen, const QString& text) {
        for (int32_t item : ItemsOfScreen(*lesson, screen))
            if (lesson->ConItems[size_t(item)].Texts[0] == text) return lesson->ConItems[size_t(item)].Ints[kConLeft];
        return 0;
    }

    std::vector<ConnectSource> sources;
};

}  // namespace

// A card measures only what it shows: a word with an example sentence behind it
// takes the size of the word alone, and the word keeps its size on every screen
// whatever its neighbours are.
TEST_F(CardTextTest, SameWordTakesTheSameSizeOnEveryScreenAndAHiddenSentenceDoesNotCount) {
    const QSizeF room(200, 40);
    const CardTextFit alone = FitCardText(ProgramStyles(), CurrentVocFile().Opts(), QStringLiteral("Freund"), 2, room);
    const CardTextFit withSentence = FitCardText(ProgramStyles(), CurrentVocFile().Opts(), kFreundEntry, 2, room);
    EXPECT_DOUBLE_EQ(withSentence.size, alone.size);
    EXPECT_EQ(withSentence.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(alone.size, kCardMaxPoints) << "a short word takes the largest size";

    // Screen 1: the word with its sentence beside short words; screen 2: the word
    // alone beside long texts.
    Lesson(1,
           {{kFreundEntry, "amicus"},
            {"Haus", "domus"},
            {"Freund", "amicus"},
            {"Grund; Ursache; Prozess; Angelegenheit; Rechtsstreit", "causa, causae f"}},
           2);
    ConnectArea area(*lesson, CurrentVocFile().Opts(), CurrentSession().Opts, ProgramStyles());
    area.resize(560, 420);
    area.Type = 1;
    area.ViewMode = 3;
    area.Screen = 1;
    const CardTextFit first = area.TextFit(1, PlaceOf(1, kFreundEntry));
    area.Screen = 2;
    const CardTextFit second = area.TextFit(1, PlaceOf(2, QStringLiteral("Freund")));
    EXPECT_DOUBLE_EQ(first.size, second.size);
    EXPECT_DOUBLE_EQ(first.width, second.width);
}

// A text too long for its room is shown whole: broken at its blanks, smaller
// where it must be, every line inside the room, and nothing of it drawn outside.
TEST_F(CardTextTest, LongTextIsShownWholeInsideItsRoom) {
    struct Case {
        const char* text;
        QSizeF room;
        bool readable;  // fits at a readable size
    };
    const Case cases[] = {
        {"Grund; Ursache; Prozess", {110, 44}, true},
        {"Grund; Ursache; Prozess", {60, 20}, false},
        {"amicus certus in re incerta cernitur", {150, 30}, true},
        {"Einen sicheren Freund erkennt man in unsicherer Lage.", {90, 24}, false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        const CardTextFit fit = FitCardText(ProgramStyles(), CurrentVocFile().Opts(), text, 2, c.room);
        EXPECT_LE(fit.width, c.room.width());
        EXPECT_LE(fit.height, c.room.height());
        EXPECT_EQ(fit.size >= kCardReadablePoints, c.readable) << fit.size;
        // Every word is on a line, in its order.
        QStringList shown;
        for (const auto& [s, l] : fit.lines) shown << text.mid(s, l);
        EXPECT_EQ(shown.join(' '), text);

        QImage img(300, 120, QImage::Format_RGB32);
        img.fill(Qt::white);
        const QRectF room(QPointF(40, 30), c.room);
        {
            QPainter p(&img);
            p.setPen(Qt::black);
            DrawCardTextFit(ProgramStyles(), CurrentVocFile().Opts(), p, text, 2, fit, room);
        }
        int inside = 0, outside = 0;
        const QRectF tolerant = room.adjusted(-1, -1, 1, 1);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (Ink(img.pixel(x, y))) ++(tolerant.contains(QPointF(x + 0.5, y + 0.5)) ? inside : outside);
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside, 0);
    }
}

// Every card of a screen keeps a margin free between its frame and its text, for
// short and for over-long Latin and German texts, in viewing and in matching.
TEST_F(CardTextTest, CardsKeepTheirMarginInViewingAndMatching) {
    const std::vector<std::pair<QString, QString>> pairs = {
        {"amicus certus in re incerta cernitur semper", "Grund; Ursache; Prozess; Angelegenheit; Rechtsstreit"},
        {"causa, causae f", "Grund; Ursache; Prozess"},
        {"res publica, rei publicae f", "Staat, Gemeinwesen, Republik, Öffentlichkeit"},
        {"et", "und"},
    };
    for (int16_t type : {int16_t(1), int16_t(4)}) {
        SCOPED_TRACE(type);
        Lesson(type, pairs, 4);
        ConnectArea area(*lesson, CurrentVocFile().Opts(), CurrentSession().Opts, ProgramStyles());
        area.resize(420, 300);
        area.Type = type;
        area.ViewMode = 3;
        area.AlphaKeys = false;
        area.Screen = 1;
        QImage img(area.size(), QImage::Format_RGB32);
        area.render(&img);
        for (int16_t side : {int16_t(1), int16_t(2)})
            for (int32_t place = 1; place <= 4; ++place) {
                // Inside the frame (up to three pixels) the text keeps at least
                // six pixels from the card's sides and four from its top and bottom.
                const QRect card = area.FieldRect(side, place).adjusted(3, 2, -3, -2);
                const QRectF text = QRectF(area.FieldRect(side, place)).adjusted(6, 4, -6, -4);
                int inMargin = 0, inRoom = 0;
                for (int y = card.top(); y <= card.bottom(); ++y)
                    for (int x = card.left(); x <= card.right(); ++x)
                        if (Ink(img.pixel(x, y))) ++(text.contains(QPointF(x + 0.5, y + 0.5)) ? inRoom : inMargin);
                EXPECT_GT(inRoom, 0) << side << "/" << place;
                EXPECT_EQ(inMargin, 0) << side << "/" << place;
            }
    }
}
