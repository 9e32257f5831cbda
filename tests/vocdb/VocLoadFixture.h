#pragma once
// The vocabulary-file fixture for the tests of the file options, the personal data
// and loading: files are made with a number of entries, and a user can sign in.
#include "VocFileFixture.h"
#include "core/settings/Session.h"
#include "render/styles/Styles.h"
#include "vocdb/FieldNames.h"
#include "vocdb/SelectionGlobals.h"

#include <QDir>

class VocLoadFixture : public VocFileFixture {
protected:
    // Signs the user "anna" in (folders only; nothing is created on disk).
    static void SignIn() {
        CurrentSession().User.ShortName = QStringLiteral("anna");
        SetUserFolders(CurrentSession().User);
    }
    // Makes folder_ & name with NewDatabase and count entries; the file is closed.
    QString MakeFile(int entries = 0, const QString& name = QStringLiteral("Cicero.vt2")) {
        const QString path = VocFileFixture::MakeFile(name);
        if (entries > 0) {
            DbDatabase db = DbOpenDatabase(path, true, false);
            AddEntries(db, entries);
            db.Close();
        }
        return path;
    }
    // Makes the file and opens it for writing as the open file of the program.
    QString MakeOpenFile(int entries = 0, const QString& name = QStringLiteral("Cicero.vt2")) {
        const QString path = MakeFile(entries, name);
        EXPECT_EQ(OpenVocDB(CurrentVocFile(), path, true, CurrentSelection()), kOpenOk);
        CurrentVocFile().File.Folder = folder_;
        CurrentVocFile().File.Name = name.left(name.size() - 4);
        return path;
    }
};
