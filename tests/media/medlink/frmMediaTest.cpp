// The media dialog opened as the vocabulary editor opens it, driven by real events:
// proposals, picking files, marking and cutting a sound, cancel, hostile links on
// every tab, the voice-recording list and recording without a microphone.
#include "core/settings/Session.h"
#include "platform/Twips.h"
#include "media/medlink/frmMedia.h"

#include "MedLinkFixture.h"
#include "support/KeptValue.h"
#include "support/UserInput.h"
#include "WavBuilder.h"
#include "core/settings/OptStore.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/window/FormTracking.h"
#include "core/window/ShortInfo.h"
#include "core/window/frmTest.h"
#include "platform/DriveList.h"
#include "platform/FolderList.h"
#include "platform/PictureBox.h"
#include "platform/media/MMControl.h"
#include "platform/richtext/RichTextBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "media/medlink/WavCut.h"

#include <gtest/gtest.h>

using namespace wavtest;

namespace {

QByteArray Ramp16(int frames) {
    QByteArray d;
    for (int i = 0; i < frames; ++i) d += Le16(uint16_t(int16_t((i % 200 - 100) * 300)));
    return d;
}

class frmMediaTest : public MedLinkFixture {
protected:
    KeptValue<bool> skipActivate_{gSkipActivate};
    void SetUp() override {
        MedLinkFixture::SetUp();
        MediaSeam::SetSilentDevices(true);
    }
    void TearDown() override {
        // Each test opens the dialog as the editor first does: the language boxes
        // of a voice list another test loaded would stand in the next one's way.
        if (frmMedia::Exists()) delete &frmMedia::Default();
        if (frmTest::Exists()) frmTest::Default().mmcMed->Command("close");
        MediaSeam::SetNoMicrophone(false);
        MediaSeam::SetSilentDevices(false);
        MedLinkFixture::TearDown();
    }
    // Opens the dialog for an entry part as the editor does (without waiting for it).
    frmMedia& Open(const MedLinks& links, int32_t entry = 1, QChar part = 'a', int16_t kind = 0) {
        frmMedia& dlg = frmMedia::Default();
        PrepMedDialog(dlg.Link(), links, entry, part, kind, QStringLiteral("{\\rtf1 amicus}"));
        CurrentSession().Opts.SetBool(kOptHintOff, true);  // no short information in the way
        dlg.hide();
        *skipActivate_ = false;  // as showing it through the main window does
        dlg.show();
        return dlg;
    }
    // Shows the folder in the lists and clicks the file.
    static void Pick(frmMedia& dlg, const QString& folder, const QString& name) {
        dlg.dirMed->SetPath(folder);
        dlg.dirMed_Change();
        dlg.cboPattern->setCurrentIndex(0);
        dlg.cboPattern_Click();
        const QList<QListWidgetItem*> items = dlg.filMed->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        dlg.filMed->setCurrentItem(items[0]);
        QTest::mouseClick(dlg.filMed->viewport(), Qt::LeftButton, {}, dlg.filMed->visualItemRect(items[0]).center());
    }
};

}  // namespace

TEST_F(frmMediaTest, ProposalsFollowTheEntryAndPart) {
    frmMedia& dlg = Open({}, 12345, 'b');
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(dlg.txtFilName[k]->text(), "012345b*");
        EXPECT_EQ(dlg.txtPath[k]->text(), MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, k) + "0123");
        EXPECT_TRUE(dlg.optReplace[k]->isHidden());
    }
    EXPECT_EQ(dlg.tabMedia->currentIndex(), 0);
}

TEST_F(frmMediaTest, CancelReturnsTheLinksAsTheyCame) {
    const MedLinks links{"0000/Klang.WAV", "Bild.jpg", "", "C:\\x.txt", "\"a-mi-kus\".pho"};
    frmMedia& dlg = Open(links);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(frmMedia::Default().Link().Result, links);
}

TEST_F(frmMediaTest, APickedFileOfAnotherExtensionIsSavedAsWithItsExtension) {
    Write(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0) + "0000/000001aa.wav", Wav(Ramp16(400)));
    Write(outside_ + "neu.mp3", "ID3");
    Write(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0) + "other.wav", Wav(Ramp16(400)));
    frmMedia& dlg = Open({"0000/000001aa.wav"});
    EXPECT_TRUE(dlg.optReplace[0]->isChecked());
    Pick(dlg, outside_, "neu.mp3");
    EXPECT_TRUE(dlg.optCopy[0]->isChecked());
    EXPECT_EQ(dlg.txtFilName[0]->text(), "000001a*.mp3");
    EXPECT_TRUE(dlg.optRef[0]->isHidden());  // outside the media folder: no reference
    // A ".wav" in the media folder over the ".wav": overwrite is offered.
    Pick(dlg, MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0), "other.wav");
    EXPECT_EQ(dlg.optReplace[0]->text(), "Überschreiben:");
    // A picture on the audio tab is refused with the audio message.
    Write(outside_ + "bild.jpg", "jpg");
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    Pick(dlg, outside_, "bild.jpg");
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text, "Audio-Dateien müssen die Endung .wav, .mid oder .mp3 haben!");
}

TEST_F(frmMediaTest, MarkingWithBothButtonsAndCuttingTheEdgesLinksTheCut) {
    Write(outside_ + "wort.wav", Wav(Ramp16(4000)));
    frmMedia& dlg = Open({});
    Pick(dlg, outside_, "wort.wav");
    ASSERT_EQ(gWavCutState, 1);
    EXPECT_FALSE(dlg.cmdCutNotSel->isEnabled());
    PictureBox* box = dlg.picOscillation;
    const int w = box->width();
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(w / 4, 10));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(w / 4, 10));
    QTest::mousePress(box, Qt::RightButton, {}, QPoint(w / 2, 10));
    QTest::mouseRelease(box, Qt::RightButton, {}, QPoint(w / 2, 10));
    EXPECT_LT(dlg.CutStartX, dlg.CutEndX);
    ASSERT_TRUE(dlg.cmdCutNotSel->isEnabled());
    QTest::mouseClick(dlg.cmdCutNotSel, Qt::LeftButton);
    EXPECT_TRUE(frmMedia::Default().Link().New[0].endsWith("WavCut_2.glossa-work.tmp"))
        << frmMedia::Default().Link().New[0].toStdString();
    EXPECT_TRUE(dlg.optCopy[0]->isChecked());
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(frmMedia::Default().Link().Result[0], "0000/000001aa.wav");
    const QByteArray linked =
        Read(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0) + "0000/000001aa.wav");
    ASSERT_GT(linked.size(), 44);
    EXPECT_LT(linked.size(), Wav(Ramp16(4000)).size());
    EXPECT_EQ(linked.size(), WavNumToLong(linked.mid(4, 4)) + 8);
}

TEST_F(frmMediaTest, HostileLinksOnEveryTabTouchNothingOutside) {
    Write(outside_ + "x.rtf", "{\\rtf1 secret}");
    Write(outside_ + "x.wav", Wav(Ramp16(100)));
    Write(outside_ + "x.jpg", "jpg");
    QFile::link(outside_ + "x.wav", MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0) + "link.wav");
    const QStringList before = OutsideState();
    const MedLinks sets[] = {
        {"..\\..\\outside\\x.wav", "..\\..\\outside\\x.jpg", "C:\\x.avi", "..\\..\\outside\\x.rtf", ""},
        {"link.wav", "\\\\server\\x", outside_ + "x.jpg", outside_ + "x.rtf", ""}};
    for (const MedLinks& links : sets) {
        frmMedia& dlg = Open(links);
        for (int k = 0; k < 4; ++k) {
            dlg.tabMedia->setCurrentIndex(k);
            EXPECT_TRUE(dlg.txtReplace[k]->text().isEmpty()) << k;
        }
        EXPECT_EQ(gWavCutState, 0);
        EXPECT_TRUE(dlg.rtfInput->Text().isEmpty());
        QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
        EXPECT_EQ(frmMedia::Default().Link().Result, links);
    }
    EXPECT_EQ(OutsideState(), before);
}

TEST_F(frmMediaTest, TypedTextIsSavedAsRichTextUnderTheProposedName) {
    frmMedia& dlg = Open({}, 1, 'a', 3);
    EXPECT_EQ(dlg.tabMedia->currentIndex(), 3);
    dlg.rtfInput->setFocus();
    QTest::keyClicks(dlg.rtfInput, QStringLiteral("amicus"));
    EXPECT_TRUE(dlg.optCopy[3]->isChecked());
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_EQ(frmMedia::Default().Link().Result[3], "0000/000001aa.rtf");
    EXPECT_TRUE(Read(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 3) + "0000/000001aa.rtf")
                    .startsWith("{\\rtf"));
    // Nothing typed and nothing picked: no text file.
    Open({}, 2, 'a', 3);
    QTest::mouseClick(frmMedia::Default().cmdOK, Qt::LeftButton);
    EXPECT_EQ(frmMedia::Default().Link().Result[3], "");
    EXPECT_FALSE(
        QFile::exists(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 3) + "0000/000002aa.rtf"));
}

// The text of a part linked to a file outside the media folder, which is never
// written: OK says why and keeps the dialog open with the typed text, touching no
// file of another kind; saved as a new file of the folder, the text goes through.
TEST_F(frmMediaTest, TypedTextForAnOutsideFileStaysUntilSavedElsewhere) {
    Write(outside_ + "x.rtf", "{\\rtf1 outside}");
    Write(outside_ + "klang.wav", Wav(Ramp16(100)));
    const QStringList before = OutsideState();
    frmMedia& dlg = Open({"", "", "", outside_ + "x.rtf"}, 1, 'a', 0);
    Pick(dlg, outside_, "klang.wav");  // a sound to be copied on OK
    ASSERT_TRUE(dlg.optCopy[0]->isChecked());
    ClickTab(dlg.tabMedia, 3);
    EXPECT_TRUE(dlg.optReplace[3]->isChecked());
    ClickInto(dlg.rtfInput->viewport());
    TypeKeys(QStringLiteral("amicus"));
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("außerhalb des Media-Verzeichnisses"))
        << DialogSeam::Shown()[0].text.toStdString();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.tabMedia->currentIndex(), 3);
    EXPECT_EQ(dlg.rtfInput->Text(), "amicus");
    EXPECT_FALSE(
        QFile::exists(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0) + "0000/000001aa.wav"));
    // "Text speichern als" and OK again: the text and the sound are saved once each.
    QTest::mouseClick(dlg.optCopy[3], Qt::LeftButton, {}, QPoint(6, dlg.optCopy[3]->height() / 2));
    ASSERT_TRUE(dlg.optCopy[3]->isChecked());
    DialogSeam::Clear();
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << DialogSeam::Shown().value(0).text.toStdString();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(frmMedia::Default().Link().Result[3], "0000/000001aa.rtf");
    EXPECT_TRUE(Read(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 3) + "0000/000001aa.rtf")
                    .contains("amicus"));
    EXPECT_EQ(frmMedia::Default().Link().Result[0], "0000/000001aa.wav");
    EXPECT_FALSE(
        QFile::exists(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 0) + "0000/000001ab.wav"));
    EXPECT_EQ(OutsideState(), before);
}

TEST_F(frmMediaTest, AnUnreadUpperCaseRtfIsNeverReplacedByAnEmptyBox) {
    Write(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 3) + "0000/Text.RTF", "{\\rtf1 Inhalt}");
    const QByteArray before =
        Read(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 3) + "0000/Text.RTF");
    Open({"", "", "", "0000/Text.RTF"}, 1, 'a', 3);
    QTest::mouseClick(frmMedia::Default().cmdOK, Qt::LeftButton);
    EXPECT_EQ(frmMedia::Default().Link().Result[3], "0000/Text.RTF");
    EXPECT_EQ(Read(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 3) + "0000/Text.RTF"), before);
}

TEST_F(frmMediaTest, VoiceListShowsItsLanguagesOrSaysThatNoneIsInstalled) {
    frmMedia& dlg = Open({});
    dlg.WavLst = WavList();
    dlg.LoadWavList(prg_.file("none/WavList.dat"));
    ASSERT_EQ(dlg.lstWavFind->count(), 1);
    EXPECT_EQ(dlg.lstWavFind->item(0)->text(), "(Keine Vertonungsliste installiert)");
    EXPECT_TRUE(dlg.cmdWavFindUse->isHidden());

    Write(prg_.file("media/de/h1.wav"), Wav(Ramp16(400)));
    Write(prg_.file("list/WavList.dat"),
          WavListFile({"de/en/", Rec("de", "h1", "Haus"), Rec("en", "h2", "Haus"), Rec("de", "h4", "Hausaufgabe")}));
    dlg.WavLst = WavList();
    dlg.LoadWavList(prg_.file("list/WavList.dat"));
    ASSERT_GE(dlg.chkWavFindLang.size(), 3u);
    EXPECT_EQ(dlg.chkWavFindLang[1]->text(), "Deutsch");
    EXPECT_EQ(dlg.chkWavFindLang[2]->text(), "Englisch");
    // The language boxes stand one under the other, 240 twips apart.
    dlg.tabMedia->setCurrentWidget(dlg.f3dWavFind->parentWidget());
    QApplication::processEvents();
    EXPECT_EQ(dlg.chkWavFindLang[1]->x(), dlg.chkWavFindLang[2]->x());
    EXPECT_EQ((dlg.chkWavFindLang[2]->y() - dlg.chkWavFindLang[1]->y()) * kTwipsPerPixel, 240);
    dlg.txtWavFind->setText(QStringLiteral("Haus"));
    ASSERT_GE(dlg.lstWavFind->count(), 3);
    EXPECT_EQ(dlg.lstWavFind->item(1)->text(), "Haus [2]");
    EXPECT_EQ(dlg.WavFoundFile, "h1.wav");
    // Not found anywhere yet: the message; after the user shows the folder, taken over.
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(dlg.cmdWavFindUse, Qt::LeftButton);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("h1.wav konnte nicht gefunden werden"));
    dlg.tabMedia->setCurrentIndex(0);
    dlg.dirMed->SetPath(prg_.file("media/de/"));
    dlg.dirMed_Change();
    QTest::mouseClick(dlg.cmdWavFindUse, Qt::LeftButton);
    EXPECT_TRUE(frmMedia::Default().Link().New[0].endsWith("h1.wav"));
    EXPECT_EQ(gWavCutState, 1);
}

TEST_F(frmMediaTest, RecordingWithoutAMicrophoneSaysSoAndReturns) {
    frmMedia& dlg = Open({});
    MediaSeam::SetNoMicrophone(true);
    DialogSeam::QueueButton(vbOK);
    QElapsedTimer t;
    t.start();
    QTest::mousePress(dlg.cmdRecord, Qt::LeftButton);
    QTest::mouseRelease(dlg.cmdRecord, Qt::LeftButton);
    EXPECT_LT(t.elapsed(), 5000);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("Mikrofon"));
    EXPECT_EQ(frmMedia::Default().Link().New[0], "");
    // With a microphone the recording becomes the new sound, saved as on OK.
    MediaSeam::SetNoMicrophone(false);
    DialogSeam::Clear();
    QTest::mousePress(dlg.cmdRecord, Qt::LeftButton);
    QTest::qWait(120);
    QTest::mouseRelease(dlg.cmdRecord, Qt::LeftButton);
    EXPECT_TRUE(frmMedia::Default().Link().New[0].endsWith("RecMedia.glossa-work.tmp"));
    EXPECT_TRUE(dlg.optCopy[0]->isChecked());
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_EQ(frmMedia::Default().Link().Result[0], "0000/000001aa.wav");
}

// The dialog opens whole on the screen (800 pixels wide here), its OK button within
// reach.
TEST_F(frmMediaTest, TheDialogOpensWithinTheScreen) {
    frmMedia& dlg = Open({});
    QApplication::processEvents();
    const QRect room = dlg.screen()->availableGeometry();
    EXPECT_TRUE(room.contains(dlg.frameGeometry()))
        << dlg.frameGeometry().x() << "," << dlg.frameGeometry().y() << " " << dlg.frameGeometry().width() << "x"
        << dlg.frameGeometry().height();
    EXPECT_TRUE(room.contains(dlg.cmdOK->mapToGlobal(dlg.cmdOK->rect().bottomRight())));
}

// With the options a new user starts with, each tab's file list shows the files of
// its own kind ("Dieser Media-Typ"), PNG pictures among them; the filter chosen
// last is kept for the next showing.
TEST_F(frmMediaTest, TheShippedFilterShowsTheFilesOfTheTabsKind) {
    LoadOptWin(CurrentSession().Opts, false);
    CurrentSession().Opts.SetBool(kOptHintOff, true);
    const QString folder = MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, 1);
    for (const char* name : {"Haus.png", "Baum.jpg", "Wort.wav", "Satz.txt", "notiz.doc"})
        Write(folder + QString::fromLatin1(name), "x");
    frmMedia& dlg = Open({}, 1, 'a', 1);
    QApplication::processEvents();
    ASSERT_EQ(dlg.tabMedia->currentIndex(), 1);
    EXPECT_EQ(dlg.cboPattern->currentIndex(), 2);
    dlg.dirMed->SetPath(folder);
    dlg.dirMed_Change();
    QStringList shown;
    for (int i = 0; i < dlg.filMed->count(); ++i) shown << dlg.filMed->item(i)->text();
    shown.sort(Qt::CaseInsensitive);
    EXPECT_EQ(shown.join(" ").toStdString(), "Baum.jpg Haus.png");
    // A filter the learner chose comes back with the next showing.
    dlg.cboPattern->setCurrentIndex(0);
    dlg.cboPattern_Click();
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_EQ(CurrentSession().Opts.Int(82176), 0);
}
