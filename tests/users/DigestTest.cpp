#include "users/Digest.h"

#include "core/settings/UserRec.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <sodium.h>

namespace {

const QString kAlphabet = "q7w2e9r4t6y1u8i3o5p0asdfghjklzxc";

}  // namespace

TEST(DigestTest, ScoreCodeIsDeterministicTextOfTheAlphabet) {
    EXPECT_TRUE(MakeDigest(QString()).isEmpty());
    const QString texts[] = {"0",
                             "7",
                             "ab",
                             "abc",
                             "abcd",
                             "000000000",
                             "123456789012345678901234567890",
                             "-2147483648-2147483648",
                             QString(99, '9'),
                             QString(5000, QChar(0xFF))};
    for (const QString& text : texts) {
        const QString code = MakeDigest(text);
        SCOPED_TRACE(text.left(30).toStdString());
        EXPECT_GE(code.size(), 2);
        EXPECT_EQ(code.size() % 2, 0);
        EXPECT_EQ(code, MakeDigest(text));
        // The sign-in of the original lower-cased stored codes: the code must not change by it.
        EXPECT_EQ(code, code.toLower());
        for (QChar c : code) EXPECT_TRUE(kAlphabet.contains(c)) << QString(c).toStdString();
    }
    EXPECT_NE(MakeDigest("Anna"), MakeDigest("anna"));  // the code itself tells case apart
}

TEST(DigestTest, ScoreCodeFollowsTheNineTotalsOnly) {
    UserRec rec;
    const QString fresh = MakeScoreDigest(rec);
    EXPECT_EQ(fresh, MakeDigest("000000000"));

    // Each of the nine totals changes the code; day history and other counters do not.
    int32_t UserRec::*singles[] = {&UserRec::Sessions, &UserRec::LearnedCount, &UserRec::EnteredCount,
                                   &UserRec::EntryBonus};
    for (auto field : singles) {
        UserRec r;
        r.*field = 1;
        EXPECT_NE(MakeScoreDigest(r), fresh);
    }
    for (auto arr : {&UserRec::StatLessons, &UserRec::StatTime, &UserRec::StatEntries, &UserRec::StatRating,
                     &UserRec::StatPoints}) {
        UserRec r;
        (r.*arr)[0] = 5;
        EXPECT_NE(MakeScoreDigest(r), fresh);
        UserRec other;
        (other.*arr)[7] = 5;  // categories other than 0 are not guarded
        EXPECT_EQ(MakeScoreDigest(other), fresh);
    }
    UserRec day;
    day.DaySessions[3] = 99;
    day.DayPoints[3] = 1234;
    day.HelpCalls = 7;
    EXPECT_EQ(MakeScoreDigest(day), fresh);

    UserRec a, b;
    a.Sessions = 5;
    b.Sessions = 6;
    EXPECT_NE(MakeScoreDigest(a), MakeScoreDigest(b));
    a.StatPoints[0] = -2147483647 - 1;  // the longest total texts still digest
    a.StatTime[0] = 2147483647;
    EXPECT_FALSE(MakeScoreDigest(a).isEmpty());
}

TEST(DigestTest, PasswordDigestsAreSaltedArgon2AndIgnoreCase) {
    EXPECT_TRUE(MakePasswordDigest(QString()).isEmpty());
    const QString d1 = MakePasswordDigest("Geheim, 42!");
    const QString d2 = MakePasswordDigest("Geheim, 42!");
    EXPECT_TRUE(d1.startsWith("$argon2id$")) << d1.toStdString();
    EXPECT_NE(d1, d2);  // each digest has its own salt
    EXPECT_FALSE(d1.contains('"'));

    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {
        {"Geheim, 42!", true}, {"geheim, 42!", true}, {"GEHEIM, 42!", true},
        {"Geheim, 42", false}, {"", false},           {"Geheim, 42! ", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PasswordMatches(d1, QString::fromUtf8(c.typed)), c.accepted) << c.typed;
        EXPECT_EQ(PasswordMatches(d2, QString::fromUtf8(c.typed)), c.accepted) << c.typed;
    }
    // Letters outside Windows-1252 and their case.
    const QString greek = MakePasswordDigest(QString::fromUtf8("ΛΟΓΟΣ"));
    EXPECT_TRUE(PasswordMatches(greek, QString::fromUtf8("λογοσ")));
    EXPECT_FALSE(PasswordMatches(greek, "????"));
}

TEST(DigestTest, DigestTextsFromAFileThatAreNoDigestAcceptNothing) {
    const QString good = MakePasswordDigest("x");
    const QString bad[] = {"abc", good.left(good.size() - 3), good + "ü", QString(500, 'a'),
                           QString("$argon2id$") + QChar(0) + "x"};
    for (const QString& d : bad) {
        EXPECT_FALSE(PasswordMatches(d, "x")) << d.toStdString();
        EXPECT_FALSE(PasswordMatches(d, "")) << d.toStdString();
    }
    // An empty digest is no password: only the empty password matches.
    EXPECT_TRUE(PasswordMatches(QString(), QString()));
    EXPECT_FALSE(PasswordMatches(QString(), "x"));
}

TEST(DigestTest, CostParametersBeyondWhatTheProgramWritesAreRefusedAtOnce) {
    const QString good = MakePasswordDigest("x");
    ASSERT_TRUE(good.contains("$m=65536,t=2,p=1$")) << good.toStdString();
    auto withCosts = [&good](const char* costs) {
        QString d = good;
        return d.replace("m=65536,t=2,p=1", QString::fromLatin1(costs));
    };
    // A digest asking for 4 GB or thousands of passes would hold the sign-in for minutes.
    const char* crafted[] = {"m=4194304,t=2,p=1", "m=65536,t=4000,p=1", "m=65536,t=2,p=8", "m=0,t=2,p=1",
                             "m=65536,t=0,p=1",   "t=2,m=65536,p=1",    "m=-1,t=2,p=1",    "m=65536,t=2"};
    for (const char* costs : crafted) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(PasswordMatches(withCosts(costs), "x")) << costs;
        EXPECT_LT(clock.elapsed(), 2000) << costs;
    }
    EXPECT_FALSE(PasswordMatches(QString(good).replace("$argon2id$", "$argon2i$"), "x"));

    // A digest within the margin, made with one pass more than the program uses, still signs in.
    char out[crypto_pwhash_STRBYTES];
    ASSERT_EQ(
        crypto_pwhash_str(out, "x", 1, crypto_pwhash_OPSLIMIT_INTERACTIVE + 1, crypto_pwhash_MEMLIMIT_INTERACTIVE), 0);
    EXPECT_TRUE(PasswordMatches(QString::fromLatin1(out), "x"));
    EXPECT_TRUE(PasswordMatches(good, "x"));
}
