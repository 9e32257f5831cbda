#include "core/files/NewVocFiles.h"

#include "core/settings/ProgramData.h"
#include "platform/Dialogs.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

class Adoption : public testing::Test {
protected:
    void Put(const QString& rel, const QByteArray& bytes) { prg_.write("Vokabeln/" + rel, bytes); }
    bool Has(const QString& rel) const { return QFile::exists(prg_.file("Vokabeln/" + rel)); }
    QString Message() const { return DialogSeam::Shown().isEmpty() ? QString() : DialogSeam::Shown()[0].text; }
    void Adopt() {
        DialogSeam::QueueButton(vbOK);
        AdoptNewVocFiles(Program().Paths.Voc);
    }
    QString Found(int n) const {
        const QString place = "im öffentlichen Vokabelverzeichnis " + Program().Paths.Voc;
        return n == 1 ? "Der Glossamarunder hat eine neue Vokabeldatei " + place + " gefunden.\r\n\r\n"
                      : "Der Glossamarunder hat " + QString::number(n) + " neue Vokabeldateien " + place +
                            " gefunden.\r\n\r\n";
    }
    TempProgramFolder prg_{false};
};

}  // namespace

TEST_F(Adoption, MovesFilesIntoTheirLanguageFolders) {
    Put("Latein_Caesar.vt2", "c");
    Put("Latein.vt2", "l");
    Put("_Leer.vt2", "x");
    Put("Latein_.vt2", "y");
    Put("Latein_Notiz.txt", "z");
    Adopt();
    EXPECT_TRUE(Has("Latein/Caesar.vt2"));
    for (const char* stays : {"Latein.vt2", "_Leer.vt2", "Latein_.vt2", "Latein_Notiz.txt"})
        EXPECT_TRUE(Has(stays)) << stays;
    EXPECT_EQ(Message(), Found(1) +
                             "Die Vokabeldatei wurde in das Programm aufgenommen und kann jetzt verwendet "
                             "werden.\r\n\r\n");
}

TEST_F(Adoption, NothingFoundShowsNothing) {
    Put("Latein.vt2", "l");
    AdoptNewVocFiles(Program().Paths.Voc);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(Adoption, SameNameIsNumberedUnlessTheBytesAreEqual) {
    Put("Latein/Caesar.vt2", "alt");
    Put("Latein/Caesar_1.vt2", "auch alt");
    Put("Latein_Caesar.vt2", "neu");
    Put("Griechisch/Homer.vt2", "gleich");
    Put("Griechisch_Homer.vt2", "gleich");
    Put("Hebraeisch/Psalm.vt2", "abc");
    Put("Hebraeisch_Psalm.vt2", "xyz");  // same length, other bytes
    Adopt();
    EXPECT_EQ(prg_.read("Vokabeln/Latein/Caesar_2.vt2"), "neu");
    EXPECT_EQ(prg_.read("Vokabeln/Latein/Caesar.vt2"), "alt");
    EXPECT_FALSE(Has("Griechisch_Homer.vt2"));
    EXPECT_EQ(prg_.read("Vokabeln/Griechisch/Homer.vt2"), "gleich");
    EXPECT_EQ(prg_.read("Vokabeln/Hebraeisch/Psalm_1.vt2"), "xyz");
    EXPECT_EQ(Message(), Found(3) +
                             "1 Vokabeldatei war bereits vorhanden und wurde daher gelöscht.\r\n\r\n"
                             "2 Vokabeldateien mussten umbenannt werden, da eine gleichnamige Datei bereits "
                             "existiert.\r\n\r\n");
}

TEST_F(Adoption, OneAdoptedAndOneNumbered) {
    Put("Latein/Caesar.vt2", "alt");
    Put("Latein_Caesar.vt2", "neu");
    Put("Latein_Cicero.vt2", "neu");
    Adopt();
    EXPECT_EQ(Message(), Found(2) +
                             "1 Vokabeldatei wurde in das Programm aufgenommen und kann jetzt verwendet werden.\r\n\r\n"
                             "1 Vokabeldatei musste umbenannt werden, da eine gleichnamige Datei bereits "
                             "existiert.\r\n\r\n");
}

TEST_F(Adoption, LanguageLeadingOutOfTheRootFails) {
    Put("Latein_Caesar.vt2", "c");
    Put(".._Boese.vt2", "b");
    Put("Latein\\.._x_Boese.vt2", "b");
    Adopt();
    EXPECT_TRUE(Has(".._Boese.vt2"));
    EXPECT_FALSE(QFile::exists(prg_.file("Boese.vt2")));
    EXPECT_TRUE(Has("Latein\\.._x_Boese.vt2"));
    // A hidden file (".._Boese.vt2") is not listed; the other counts as failed.
    EXPECT_EQ(Message(),
              Found(1) +
                  "Die Vokabeldatei wurde in das Programm aufgenommen und kann jetzt verwendet werden.\r\n\r\n"
                  "Die Vokabeldatei konnte jedoch nicht in das Programm aufgenommen werden, da ein Fehler "
                  "aufgetreten ist: Latein\\.._x_Boese.vt2.");
}

TEST_F(Adoption, PrivateFolderNamesThePlace) {
    prg_.write("Anwender/Maria/Vokabeln/Latein_Caesar.vt2", "c");
    DialogSeam::QueueButton(vbOK);
    AdoptNewVocFiles(Program().Paths.UserRoot + "Maria/Vokabeln/");
    EXPECT_TRUE(
        Message().startsWith("Der Glossamarunder hat eine neue Vokabeldatei in Ihrem privaten "
                             "Vokabelverzeichnis " +
                             Program().Paths.UserRoot + "Maria/Vokabeln/ gefunden."));
}
