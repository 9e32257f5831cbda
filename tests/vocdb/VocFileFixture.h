#pragma once
// A temporary program folder with an empty option store, the default style set and
// no user, in which tests make vocabulary files with NewDatabase and open them.
// The open file (file_) and every global these touch are reset around a test; the
// style table is put back.
#include "core/hooks/MainState.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "platform/Dialogs.h"
#include "platform/db/DbEngine.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"
#include "vocdb/PersonalData.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"

#include <gtest/gtest.h>

#include <QFile>

class VocFileFixture : public testing::Test {
protected:
    void SetUp() override {
        ResetGlobals();
        LoadStylesDat(false, ProgramStyles());
        folder_ = prg_.file("Vokabeln/Latein/");
    }
    void TearDown() override {
        CloseVocDB(true, CurrentVocFile());
        DbFailNextCompactionAt(0);
        ResetGlobals();
    }
    static void ResetGlobals() {
        ClearProgramOptions();
        CurrentSession().User = gUserTemplate;
        CurrentVocFile() = OpenVocFile();
    }

    // Makes folder_ & name with NewDatabase; no dialog may show.
    QString MakeFile(const QString& name = QStringLiteral("Cicero.vt2"),
                     const QString& lang1 = QStringLiteral("Latein"),
                     const QString& lang2 = QStringLiteral("Deutsch")) {
        NewDatabase(CurrentVocFile().Opts(), CurrentMainState(), ProgramStyles(), folder_, name,
                    QStringLiteral("Latein"), lang1, lang2);
        return folder_ + name;
    }
    // Makes the file and opens it for writing as the open file of the program.
    QString MakeOpenFile(const QString& name = QStringLiteral("Cicero.vt2")) {
        const QString path = MakeFile(name);
        EXPECT_EQ(OpenVocDB(file_, path, true, CurrentSelection()), kOpenOk);
        file_.File.Folder = folder_;
        file_.File.Name = name.left(name.size() - 4);
        return path;
    }
    // Adds entries with two language halves to table Voc, in one transaction.
    static void AddEntries(DbDatabase& db, int count) {
        const QStringList cols = db.FieldNames(kVocTable);
        db.BeginTrans();
        DbRecordset rs = db.OpenTable(kVocTable);
        for (int i = 1; i <= count; ++i) {
            rs.AddNew();
            rs.SetValue(cols[0], DbValue(QStringLiteral("amicus %1").arg(i)));
            rs.SetValue(cols[1], DbValue(QStringLiteral("Freund %1").arg(i)));
            rs.Update();
        }
        rs.Close();
        db.CommitTrans();
    }
    // The same on the open file.
    static void AddEntries(int count) { AddEntries(CurrentVocFile().Db, count); }
    // The messages shown since the last call, and forgets them.
    static QStringList TakeShown() {
        QStringList out;
        for (const ShownDialog& d : DialogSeam::Shown()) out << d.text;
        DialogSeam::Clear();
        return out;
    }

    // The program's open file, which the code under test reads where it is not handed one.
    OpenVocFile& file_ = CurrentVocFile();
    KeptStyleTable keptStyles_;  // the default style set loaded here goes with the test
    TempProgramFolder prg_;
    QString folder_;
};
