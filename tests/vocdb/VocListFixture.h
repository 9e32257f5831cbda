#pragma once
// A temporary program folder with an open vocabulary file whose table Voc starts
// empty, and the personal list of that file, for the list file tests.
#include "vocdb/VocList.h"

#include "core/settings/UserRec.h"
#include "platform/db/DbEngine.h"
#include "support/KeptValue.h"
#include "support/TempProgramFolder.h"
#include "vocdb/VocDb.h"

#include <gtest/gtest.h>

class VocListFileFixture : public testing::Test {
protected:
    // The program's open file, put back when the test ends; the tests write it through this.
    KeptValue<OpenVocFile> vocFile_{CurrentVocFile()};
    TempProgramFolder prg{false};
    const QString listRel = QStringLiteral("Anwender/anna/Training/f1d2.trt");

    void SetUp() override {
        vocFile_->List.Clear();
        vocFile_->MaxVocNr = 0;
        vocFile_->VocListPath = prg.file(listRel);
        vocFile_->Db = DbCreateDatabase(prg.file("Test.vt2"));
        vocFile_->Db.Execute(
            QStringLiteral("CREATE TABLE Voc (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, Word MEMO)"));
    }
    void TearDown() override {
        vocFile_->Db.Close();
        DbCloseWorkspace();
        vocFile_->VocListPath.clear();
        vocFile_->List.Clear();
        vocFile_->MaxVocNr = 0;
    }
    void AddEntries(int count) {
        for (int i = 0; i < count; ++i)
            vocFile_->Db.Execute(QStringLiteral("INSERT INTO Voc (Word) VALUES (?)"), {DbValue("verbum")});
    }
    // The list of the open file as the file-opening code loads it.
    void OpenList() {
        vocFile_->List.Clear();
        LoadMaxVocNr(CurrentVocFile());
        LoadVocList(CurrentVocFile());
    }
};
