// The file and music reports shown in the media window.
#include "media/FileInfo.h"
#include "media/Music.h"
#include "media/frmMedShow.h"
#include "platform/Dialogs.h"
#include "support/KeptValue.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

TEST(FileInfo, ReportLinesAsTheFileHasThem) {
    TempProgramFolder prg(false);
    prg.write("Vokabeln/Latein/Basis.vt2", QByteArray(1537, 'x'));
    const QString folder = prg.file("Vokabeln/Latein/");
    const QString bare = ComposeVFileInfo("Basis", folder, "Latein", "Deutsch", 0, "", 45000, 0, "", "", "");
    EXPECT_EQ(bare,
              "Basis\r\nLatein - Deutsch\r\n\r\nErstellt am: 15.03.2023 Uhr\r\n\r\n"
              "Dateiname: Basis.vt2\r\nDateigröße: 2 KB\r\nSpeicherort: " +
                  folder + "\r\n");
    const QString full = ComposeVFileInfo("Basis.VT2", folder, "Latein", "Deutsch", 1, "Anna", 45000, 4320000, "frei",
                                          "Grundwortschatz", "Zweite Auflage");
    EXPECT_TRUE(
        full.startsWith("Basis.VT2\r\n1 Vokabel Latein - Deutsch\r\n\r\nErstellt von: Anna\r\n"
                        "Erstellt am: 15.03.2023 12:00:00 Uhr\r\n\r\nCopyright: frei\r\n\r\n"
                        "Inhalt: Grundwortschatz\r\n\r\nKommentar:\r\nZweite Auflage\r\n\r\n"
                        "Dateiname: Basis.vt2\r\n"));
    prg.write("Vokabeln/Latein/Basis.vt2", QByteArray(1535, 'x'));
    EXPECT_TRUE(ComposeVFileInfo("Basis", folder, "L", "D", 1234, "", 45000, 0, "", "", "")
                    .contains("1234 Vokabeln L - D\r\n"));
    EXPECT_TRUE(ComposeVFileInfo("Basis", folder, "L", "D", 2, "", 45000, 0, "", "", "").contains("Dateigröße: 1 KB"));
    EXPECT_TRUE(ComposeVFileInfo("Fehlt", folder, "L", "D", 2, "", 45000, 0, "", "", "").contains("Dateigröße: 0 KB"));
}

TEST(FileInfo, MusicReport) {
    MusicRec t;
    EXPECT_EQ(ComposeMusicInfo(t), "");
    t.FileName = "a.mid";
    t.Composer = "Bach, Johann Sebastian";
    t.Title = "Menuett";
    t.Performer = "Glossamarunder";
    t.Duration = 65;
    EXPECT_EQ(ComposeMusicInfo(t),
              "Sie hören:\r\n\r\nKomponist : Johann Sebastian Bach\r\nTitel     : Menuett\r\n"
              "Interpret : Glossamarunder\r\nDauer     : 1:05\r\n\r\nDateiname : a.mid\r\n");
    // No web address that the music file and its list do not give.
    EXPECT_FALSE(ComposeMusicInfo(t).contains("http"));
    t.Composer = "Lennon, John / McCartney, Paul";
    t.Performer = "Band";
    t.Duration = 0;
    t.Title.clear();
    EXPECT_EQ(ComposeMusicInfo(t),
              "Sie hören:\r\n\r\nKomponist : Lennon, John / McCartney, Paul\r\n"
              "Interpret : Band\r\n\r\nDateiname : a.mid\r\n");
}

TEST(FileInfo, NoMusicShowsTheHintAndNoWindow) {
    const KeptValue<MusicRec> musicCur(ProgramMusic().Current, MusicRec());
    DialogSeam::QueueButton(vbOK);
    ShowMusicInfo();
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.startsWith("Gegenwärtig wird kein Musikstück abgespielt"));
    EXPECT_FALSE(frmMedShow::Exists() && frmMedShow::Default().isVisible());
    musicCur->FileName = "a.mid";
    ShowMusicInfo();
    ASSERT_TRUE(frmMedShow::Exists());
    frmMedShow& w = frmMedShow::Default();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.txtPreview->isVisible());
    EXPECT_TRUE(w.txtPreview->isReadOnly());
    EXPECT_TRUE(w.txtPreview->toPlainText().contains("Dateiname : a.mid"));
    w.HideForm();
}
