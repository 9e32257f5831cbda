// What OK of the media dialog makes of one kind: generated names, copies,
// overwriting beside the old file, referring only inside the media folder, and
// hostile links that are never followed.
#include "MedLinkFixture.h"

#include <QDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

class MedLink : public MedLinkFixture {
protected:
    // Save as a picked sound of entry 1, part a, from the outside folder.
    QString CopySound(const QString& source) {
        link_.New[0] = source;
        TrustMedPath(source);
        MedTakeOver t;
        t.kind = 0;
        t.choice = MedChoice::Copy;
        t.copyFolder = MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0) + QStringLiteral("0000");
        t.copyName = QStringLiteral("000001a*.wav");
        return TakeOverKind(CurrentVocFile(), CurrentSession().User.MediaPath, link_, t);
    }
};

}  // namespace

TEST_F(MedLink, BaseNamesAndExtensions) {
    EXPECT_EQ(MedBaseNameOf(12345, 'b'), "012345b");
    EXPECT_EQ(MedBaseNameOf(1, 'A'), "000001a");
    EXPECT_EQ(MedBaseNameOf(1234567, 'c'), "234567c");
    EXPECT_EQ(GetDotExt("klang.neu.wav"), ".neu.wav");
    EXPECT_EQ(GetDotExt("klang"), "");
    EXPECT_TRUE(MedExtAllowed(0, "WAV"));
    EXPECT_FALSE(MedExtAllowed(1, "wav"));
    EXPECT_TRUE(MedExtAllowed(1, "PNG"));
    EXPECT_EQ(MedKindPattern(-1), "*.wav;*.mid;*.mp3;*.bmp;*.jpg;*.png;*.gif;*.wmf;*.emf;*.ico;*.avi;*.txt;*.rtf");
    EXPECT_EQ(MedKindPattern(0), "*.wav;*.mid;*.mp3");
}

TEST_F(MedLink, CopiesGetTheNextFreeLetterThenACounter) {
    Write(outside_ + "klang.wav", "RIFF-sound");
    EXPECT_EQ(CopySound(outside_ + "klang.wav"), "0000/000001aa.wav");
    EXPECT_EQ(Read(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0) + "0000/000001aa.wav"),
              "RIFF-sound");
    EXPECT_EQ(CopySound(outside_ + "klang.wav"), "0000/000001ab.wav");
    for (char c = 'c'; c <= 'z'; ++c)
        Write(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0) + "0000/000001a" + QChar(c) + ".wav",
              "x");
    EXPECT_EQ(CopySound(outside_ + "klang.wav"), "0000/000001az001.wav");
    for (int n = 2; n <= 999; ++n)
        Write(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0) +
                  QStringLiteral("0000/000001az%1.wav").arg(n, 3, 10, QChar('0')),
              "x");
    link_.Old[0] = QStringLiteral("0000/000001aa.wav");
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(CopySound(outside_ + "klang.wav"), "0000/000001aa.wav");  // the old link stays
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(
        DialogSeam::Shown()[0].text.contains("konnte nicht kopiert werden: der Ordner hat keinen freien Namen"));
}

// A refused copy says why, and the old link stays.
TEST_F(MedLink, ARefusedCopySaysWhy) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> place;
        const char* why;
    };
    const Case cases[] = {
        {"gone.wav", [](const QString&) {}, "die Datei ist nicht mehr vorhanden"},
        {"folder.wav", [](const QString& p) { QDir().mkpath(p); }, "sie ist keine gewöhnliche Datei"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = outside_ + c.name;
        c.place(source);
        link_.Old[0] = QStringLiteral("0000/alt.wav");
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        EXPECT_EQ(CopySound(source), "0000/alt.wav");
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(QStringLiteral("konnte nicht kopiert werden: ") + c.why))
            << DialogSeam::Shown()[0].text.toStdString();
    }
}

TEST_F(MedLink, WorkFilesGetTheKindsExtension) {
    Write(outside_ + "RecMedia.tmp", "RIFF");
    link_.New[0] = outside_ + "RecMedia.tmp";
    TrustMedPath(link_.New[0]);
    MedTakeOver t;
    t.choice = MedChoice::Copy;
    t.copyFolder = MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0) + "0000";
    t.copyName = "000001a*";
    EXPECT_EQ(TakeOverKind(CurrentVocFile(), CurrentSession().User.MediaPath, link_, t), "0000/000001aa.wav");
}

TEST_F(MedLink, OverwriteReplacesTheOldFileOrKeepsItWhole) {
    Write(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0) + "0000/000001aa.wav", "old");
    Write(outside_ + "neu.wav", "new");
    link_.Old[0] = "0000/000001aa.wav";
    link_.New[0] = outside_ + "neu.wav";
    TrustMedPath(link_.New[0]);
    MedTakeOver t;
    t.choice = MedChoice::Keep;
    // Keeping without the overwrite offer leaves file and link untouched.
    EXPECT_EQ(TakeOverKind(CurrentVocFile(), CurrentSession().User.MediaPath, link_, t), "0000/000001aa.wav");
    EXPECT_EQ(Read(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0) + "0000/000001aa.wav"), "old");
    t.overwrite = true;
    EXPECT_EQ(TakeOverKind(CurrentVocFile(), CurrentSession().User.MediaPath, link_, t), "0000/000001aa.wav");
    EXPECT_EQ(Read(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0) + "0000/000001aa.wav"), "new");
    // A failed copy keeps the old file.
    link_.New[0] = outside_ + "gone.wav";
    TrustMedPath(link_.New[0]);
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(TakeOverKind(CurrentVocFile(), CurrentSession().User.MediaPath, link_, t), "0000/000001aa.wav");
    EXPECT_EQ(Read(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0) + "0000/000001aa.wav"), "new");
    EXPECT_EQ(DialogSeam::Shown().size(), 1);
}

TEST_F(MedLink, ReferringWorksOnlyInsideTheMediaFolderAndKeepsCase) {
    Write(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 1) + "Bilder/Haus.JPG", "jpg");
    link_.New[1] = MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 1) + "Bilder/Haus.JPG";
    TrustMedPath(link_.New[1]);
    MedTakeOver t;
    t.kind = 1;
    t.choice = MedChoice::Refer;
    EXPECT_EQ(TakeOverKind(CurrentVocFile(), CurrentSession().User.MediaPath, link_, t), "Bilder/Haus.JPG");
    Write(outside_ + "x.jpg", "jpg");
    link_.New[1] = outside_ + "x.jpg";
    TrustMedPath(link_.New[1]);
    link_.Old[1] = "alt.jpg";
    EXPECT_EQ(TakeOverKind(CurrentVocFile(), CurrentSession().User.MediaPath, link_, t), "alt.jpg");
}

TEST_F(MedLink, SaveAsOutsideTheMediaFolderIsRefused) {
    Write(outside_ + "klang.wav", "RIFF");
    link_.New[0] = outside_ + "klang.wav";
    TrustMedPath(link_.New[0]);
    link_.Old[0] = "alt.wav";
    MedTakeOver t;
    t.choice = MedChoice::Copy;
    t.copyFolder = outside_;
    t.copyName = "x*.wav";
    DialogSeam::QueueButton(vbOK);
    DialogSeam::QueueButton(vbOK);
    EXPECT_EQ(TakeOverKind(CurrentVocFile(), CurrentSession().User.MediaPath, link_, t), "alt.wav");
    EXPECT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_FALSE(QFile::exists(outside_ + "xa.wav"));
    t.copyFolder = MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0) + "../../outside";
    EXPECT_EQ(TakeOverKind(CurrentVocFile(), CurrentSession().User.MediaPath, link_, t), "alt.wav");
    EXPECT_FALSE(QFile::exists(outside_ + "xa.wav"));
}

TEST_F(MedLink, HostileLinksAreNeverFollowed) {
    Write(outside_ + "x.rtf", "{\\rtf1 secret}");
    Write(outside_ + "x.wav", "RIFF");
    QFile::link(outside_ + "x.wav", MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0) + "link.wav");
    const QStringList before = OutsideState();
    const QString links[] = {"..\\..\\outside\\x.rtf", "C:\\x.wav", "\\\\server\\x",
                             outside_ + "x.wav",       "link.wav",  "../../outside/x.rtf"};
    for (const QString& link : links) {
        EXPECT_EQ(MedFilePath(CurrentVocFile(), CurrentSession().User.MediaPath, link, 0), "") << link.toStdString();
        for (int k = 0; k < 4; ++k) {
            link_.Old[size_t(k)] = link_.New[size_t(k)] = link;
            for (MedChoice choice : {MedChoice::Keep, MedChoice::Refer, MedChoice::Copy}) {
                MedTakeOver t;
                t.kind = k;
                t.choice = choice;
                t.overwrite = true;
                t.textToWrite = true;
                t.rtf = "{\\rtf1 new}";
                t.copyFolder = MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, k) + "0000";
                t.copyName = "000001a*";
                // Typed text kept for a link that may not be followed is told.
                if (k == 3 && choice == MedChoice::Keep) DialogSeam::QueueButton(vbOK);
                const QString r = TakeOverKind(CurrentVocFile(), CurrentSession().User.MediaPath, link_, t);
                EXPECT_TRUE(r == link || r.isEmpty() || r.startsWith("0000/")) << r.toStdString();
            }
        }
    }
    EXPECT_EQ(OutsideState(), before);
}

// The text kind writes the entry's text into the old file in its own place: a link
// standing there (to a file of the folder, or dangling towards the outside folder) is
// refused with its reason, and neither the link nor what it names changes.
TEST_F(MedLink, TextIsNotWrittenThroughALinkInTheFilesPlace) {
    const QString folder = MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 3);
    Write(folder + "Ziel.rtf", "{\\rtf1 alt}");
    const QString outsideTarget = outside_ + "neu.rtf";
    const struct {
        const char* name;
        QString target;
    } cases[] = {{"Verweis.rtf", folder + "Ziel.rtf"}, {"Offen.rtf", outsideTarget}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFile::link(c.target, folder + c.name));
        const QStringList before = OutsideState();
        link_.Old[3] = QString::fromLatin1(c.name);
        MedTakeOver t;
        t.kind = 3;
        t.choice = MedChoice::Keep;
        t.textToWrite = true;
        t.rtf = "{\\rtf1 neu}";
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        EXPECT_EQ(TakeOverKind(CurrentVocFile(), CurrentSession().User.MediaPath, link_, t),
                  QString::fromLatin1(c.name));
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("Verweis")) << DialogSeam::Shown()[0].text.toStdString();
        EXPECT_EQ(QFileInfo(folder + c.name).symLinkTarget(), QDir::cleanPath(c.target));
        EXPECT_EQ(Read(folder + "Ziel.rtf"), "{\\rtf1 alt}");
        EXPECT_FALSE(QFileInfo::exists(outsideTarget));
        EXPECT_EQ(OutsideState(), before);
    }
    // A plain file in its place takes the text.
    link_.Old[3] = QStringLiteral("Ziel.rtf");
    MedTakeOver t;
    t.kind = 3;
    t.choice = MedChoice::Keep;
    t.textToWrite = true;
    t.rtf = "{\\rtf1 neu}";
    EXPECT_EQ(TakeOverKind(CurrentVocFile(), CurrentSession().User.MediaPath, link_, t), "Ziel.rtf");
    EXPECT_EQ(Read(folder + "Ziel.rtf"), "{\\rtf1 neu}");
}

// Typed text that cannot go where the choice points is not dropped in silence: the
// message says why, the old link stays, and the caller learns that the text was not
// saved (the dialog keeps it). Nothing outside the media folder changes.
TEST_F(MedLink, TextThatCannotBeSavedSaysWhyAndIsKept) {
    const QString folder = MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 3);
    Write(outside_ + "x.rtf", "{\\rtf1 outside}");
    Write(folder + "Notiz.doc", "doc");
    QFile::link(outside_ + "x.rtf", folder + "Verweis.rtf");
    const QStringList before = OutsideState();
    const struct {
        const char* what;
        const char* oldLink;
        MedChoice choice;
        QString copyFolder;
        const char* reason;
    } cases[] = {
        {"keep, a full path", "C:\\Texte\\a.rtf", MedChoice::Keep, {}, "außerhalb des Media-Verzeichnisses"},
        {"keep, a file outside", "..\\..\\outside\\x.rtf", MedChoice::Keep, {}, "außerhalb des Media-Verzeichnisses"},
        {"keep, a file that is no text file", "Notiz.doc", MedChoice::Keep, {}, ".txt oder .rtf"},
        {"keep, a link in the file's place", "Verweis.rtf", MedChoice::Keep, {}, "Verweis"},
        {"save as outside", "", MedChoice::Copy, outside_, "außerhalb des Media-Verzeichnisses"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        link_.Old[3] = link_.New[3] = QString::fromLatin1(c.oldLink);
        MedTakeOver t;
        t.kind = 3;
        t.choice = c.choice;
        t.textToWrite = true;
        t.rtf = "{\\rtf1 neu}";
        t.plainText = "neu";
        t.copyFolder = c.copyFolder;
        t.copyName = "000001a*";
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        bool notSaved = false;
        EXPECT_EQ(TakeOverKind(CurrentVocFile(), CurrentSession().User.MediaPath, link_, t, &notSaved),
                  QString::fromLatin1(c.oldLink));
        EXPECT_TRUE(notSaved);
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        const QString said = DialogSeam::Shown()[0].text;
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.reason))) << said.toStdString();
        EXPECT_TRUE(said.contains("bleibt im Textfeld")) << said.toStdString();
    }
    EXPECT_EQ(Read(folder + "Notiz.doc"), "doc");
    EXPECT_EQ(OutsideState(), before);
    // Saved as a new file of the folder, the same text goes through.
    link_.Old[3] = link_.New[3] = QStringLiteral("C:\\Texte\\a.rtf");
    MedTakeOver t;
    t.kind = 3;
    t.choice = MedChoice::Copy;
    t.rtf = "{\\rtf1 neu}";
    t.copyFolder = folder + "0000";
    t.copyName = "000001a*";
    DialogSeam::Clear();
    bool notSaved = true;
    EXPECT_EQ(TakeOverKind(CurrentVocFile(), CurrentSession().User.MediaPath, link_, t, &notSaved),
              "0000/000001aa.rtf");
    EXPECT_FALSE(notSaved);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(Read(folder + "0000/000001aa.rtf"), "{\\rtf1 neu}");
}
