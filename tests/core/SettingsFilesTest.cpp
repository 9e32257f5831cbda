#include "core/settings/SettingsFiles.h"

#include "core/files/SeqFile.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "platform/RunTimeError.h"
#include "platform/Win1252.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace {

const QChar kEsc = Chr(255);
const QChar kNul = Chr(0);
const QChar kEof = Chr(26);
const QChar kQuote = Chr(34);

std::string Hex(const QString& s) {
    std::string out;
    for (QChar c : s) out += QString::number(Asc(c), 16).rightJustified(2, '0').toStdString() + ' ';
    return out;
}

// The texts made only of the escaped characters, and mixed ones.
QList<QString> EscapeTexts() {
    return {
        QString(),
        QString(5, kEsc),
        QString(3, kQuote),
        QString(4, kEof),
        QString(4, kNul),
        QString(kEsc) + '0' + kEsc + '1' + kEsc,  // looks like escapes already
        QString("a") + kNul + "b" + kEsc + "c" + kEof + "d" + kQuote + "e, f",
        QString(kQuote) + kEsc + kEof + kNul + kEsc,
        "Umlaute äöü und € bleiben",
    };
}

}  // namespace

TEST(SettingsFiles, EncodeDatTextEscapesFourCharacters) {
    const QString in = QString("a") + kNul + kEsc + kEof + kQuote + ",b";
    const QString out = QString("a") + kEsc + '0' + kEsc + '1' + kEsc + '2' + kEsc + '3' + ",b";
    EXPECT_EQ(EncodeDatText(in), out) << Hex(EncodeDatText(in));
    EXPECT_FALSE(EncodeDatText(QString(3, kQuote)).contains(kQuote));
}

TEST(SettingsFiles, DecodeUndoesEncode) {
    for (const QString& t : EscapeTexts()) {
        const QString enc = EncodeDatText(t);
        EXPECT_LE(enc.size(), 2 * t.size());
        EXPECT_EQ(DecodeDatText(enc), t) << Hex(t);
    }
}

TEST(SettingsFiles, DecodeDropsBrokenEscapes) {
    EXPECT_EQ(DecodeDatText(QString("abc") + kEsc), "abc");      // escape at the very end
    EXPECT_EQ(DecodeDatText(QString("a") + kEsc + "xb"), "ab");  // unknown pair lost
    EXPECT_EQ(DecodeDatText(QString("a") + kEsc + "4" + kEsc), "a");
    EXPECT_EQ(DecodeDatText(QString(kEsc) + kEsc + "1"), "1");  // the second escape is the dropped char
}

TEST(SettingsFiles, EscapedTextsRoundTripThroughAFileByteForByte) {
    TempProgramFolder prg(false);
    const QString path = prg.file("Esc.dat");
    const QList<QString> texts = EscapeTexts();
    SeqWriter w;
    w.Open(path);
    w.Header();
    for (const QString& t : texts) {
        w.Str(EncodeDatText(t));
        w.EndRecord();
    }
    w.Close();

    // The file holds every text as its escaped Windows-1252 bytes in quotes.
    QByteArray expected = "20000,20033\r\n";
    for (const QString& t : texts) expected += '"' + EncodeCp1252(EncodeDatText(t)) + "\"\r\n";
    EXPECT_EQ(prg.read("Esc.dat"), expected);

    SeqReader r;
    r.Open(path);
    const SeqHeader header = r.Header();
    EXPECT_EQ(header.format, kFileFormat);
    EXPECT_EQ(header.version, kFileVersion);
    for (const QString& t : texts) EXPECT_EQ(DecodeDatText(r.Str()), t) << Hex(t);
    EXPECT_TRUE(r.AtEnd());
}

TEST(SettingsFiles, SettingsFolderFollowsTheUsersCopy) {
    TempProgramFolder prg(false);
    const TestSession session;

    // No user signed in: the defaults, and no place to save a personal copy.
    EXPECT_EQ(GetSettingsFolder(true, "OptWin.dat"), Program().Paths.Def);
    EXPECT_THROW(GetSettingsSaveFolder(true), RunTimeError);

    session.User().ShortName = "anna";
    SetUserFolders(session.User());
    EXPECT_EQ(GetSettingsFolder(true, "OptWin.dat"), Program().Paths.Def);  // no personal copy yet
    EXPECT_EQ(GetSettingsFolder(false, "OptWin.dat"), Program().Paths.Def);

    const QString folder = GetSettingsSaveFolder(true);  // creates the missing levels
    EXPECT_EQ(folder, session.User().DefPath);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    SeqWriter w;
    w.Open(folder + "OptWin.dat");
    w.Header();
    w.Close();

    EXPECT_EQ(GetSettingsFolder(true, "OptWin.dat"), session.User().DefPath);
    EXPECT_EQ(GetSettingsFolder(true, "OptTrain-A.dat"), Program().Paths.Def);
    EXPECT_EQ(GetSettingsFolder(false, "OptWin.dat"), Program().Paths.Def);
    EXPECT_EQ(GetSettingsSaveFolder(false), Program().Paths.Def);
    // A folder of the file's name is no copy of the file.
    QDir().mkpath(session.User().DefPath + "Printer.dat");
    EXPECT_EQ(GetSettingsFolder(true, "Printer.dat"), Program().Paths.Def);
    // A copy brought over from another system in other case is the user's copy.
    w.Open(session.User().DefPath + "STYLES.DAT");
    w.Header();
    w.Close();
    EXPECT_EQ(GetSettingsFolder(true, "Styles.dat"), session.User().DefPath);
}
