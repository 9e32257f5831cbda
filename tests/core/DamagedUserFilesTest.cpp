// A user's damaged system and template files: after another user was signed in,
// the damaged file gives the program's rows (never the other user's), is named
// once, and no save writes over it.
#include "core/files/SeqFile.h"
#include "core/files/StartPaths.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SysFiles.h"
#include "core/settings/SysRec.h"
#include "core/settings/TemplateTable.h"
#include "core/settings/UserRec.h"
#include "platform/Dialogs.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <functional>

namespace {

// One damage done to the bytes of a whole file; a folder or a pipe put in the
// file's place is made by the test itself.
struct Damage {
    const char* what;
    std::function<QByteArray(const QByteArray&)> apply;
};

QByteArray FlipBit(QByteArray bytes, qsizetype at, int bit) {
    bytes[at] = char(bytes[at] ^ (1 << bit));
    return bytes;
}

// Every damage at fixed places of the file: emptied, cut at fixed points, and
// single bits flipped in the header, the count and the last line end.
const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages = {
        {"emptied", [](const QByteArray&) { return QByteArray(); }},
        {"cut after one byte", [](const QByteArray& b) { return b.left(1); }},
        {"cut after the header", [](const QByteArray& b) { return b.left(b.indexOf('\n') + 1); }},
        {"cut in half", [](const QByteArray& b) { return b.left(b.size() / 2); }},
        {"cut before the last line end", [](const QByteArray& b) { return b.left(b.size() - 2); }},
        {"cut into the last value", [](const QByteArray& b) { return b.left(b.size() - 3); }},
        {"format bit flipped", [](const QByteArray& b) { return FlipBit(b, 0, 0); }},
        {"count bit flipped", [](const QByteArray& b) { return FlipBit(b, b.indexOf('\n') + 1, 0); }},
        {"header comma bit flipped", [](const QByteArray& b) { return FlipBit(b, b.indexOf(','), 0); }},
        {"last line end bit flipped", [](const QByteArray& b) { return FlipBit(b, b.size() - 1, 0); }},
    };
    return damages;
}

// The rows a user sees: the names of the systems of a kind (kind 2: the templates).
QStringList Rows(int kind) {
    QStringList names;
    if (kind == 2) {
        const TemplateSet& templates = CurrentSession().Templates;
        for (int32_t i = 1; i <= templates.Count; ++i) names << templates.Rows[size_t(i)].Name;
    } else {
        for (int32_t i = 1; i <= CurrentSession().Systems.Count[kind]; ++i) names << CurrentSession().Systems.Rows[kind][size_t(i)].Name;
    }
    return names;
}

QString FileOf(int kind) { return kind == 2 ? QStringLiteral("Template.dat") : SysFileName(kind); }

void Load(int kind) {
    if (kind == 2) LoadTemplates(CurrentSession().Templates, CurrentSession().User.HiddenTemplates, true);
    else LoadSys(CurrentSession().Systems, true, kind);
}

// Template.dat of the given template names.
QByteArray TemplateFile(const QStringList& names) {
    QByteArray bytes = "20000,20033\r\n" + QByteArray::number(names.size()) + "\r\n";
    for (const QString& n : names) bytes += "\"" + n.toLatin1() + "\"\r\n0\r\n0\r\n\"a, b\"\r\n1\r\n\"c\"\r\n\"\"\r\n";
    return bytes;
}

class DamagedUserFiles : public testing::Test {
protected:
    TestSession session_;
    void SetUp() override {
        session_.User() = gUserTemplate;
        DialogSeam::Clear();
        prg.write("Data/Def/Template.dat", TemplateFile({"Programmvorlage"}));
        for (const char* name : {"LearnSys.dat", "TutSys.dat"}) {
            QFile shipped(ShippedDataDir() + "Data/Def/" + name);
            ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
            prg.write(QStringLiteral("Data/Def/") + name, shipped.readAll());
        }
        for (int kind = 0; kind < 2; ++kind) {
            session_->Systems.Rows[kind].assign(2, SysRec{});
            session_->Systems.Count[kind] = 0;
            LoadSys(session_->Systems, false, kind);
        }
        // Anna has rows of her own in each file.
        SignIn("anna");
        for (int kind = 0; kind < 2; ++kind) {
            GrowSysTable(session_->Systems, session_->Systems.Count[kind] + 1);
            session_->Systems.Rows[kind][size_t(++session_->Systems.Count[kind])].Name = "AAA Annas eigenes System";
            SaveSys(session_->Systems, true, kind);
        }
        prg.write(QDir(prg.path()).relativeFilePath(session_.User().DefPath + "Template.dat"),
                  TemplateFile({"AAA Annas Vorlage"}));
    }
    void SignIn(const QString& name) {
        session_.User() = gUserTemplate;
        session_.User().ShortName = name;
        SetUserFolders(session_.User());
        QDir().mkpath(session_.User().DefPath);
    }

    // Signs Anna in and loads her files, then Bert; Bert's file of the kind is
    // given whole.
    void AnnaThenBert(int kind, const QByteArray& bertsFile) {
        SignIn("anna");
        for (int k = 0; k <= 2; ++k) Load(k);
        ASSERT_TRUE(Rows(kind).join('|').contains("AAA")) << kind;
        SignIn("bert");
        QFile f(session_.User().DefPath + FileOf(kind));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bertsFile);
    }

    // Bert's whole file of the kind: the program's rows and one of his own.
    QByteArray BertsWholeFile(int kind) {
        SignIn("bert");
        if (kind == 2) return TemplateFile({"Berts Vorlage", "Zweite"});
        LoadSys(session_->Systems, false, kind);
        GrowSysTable(session_->Systems, session_->Systems.Count[kind] + 1);
        session_->Systems.Rows[kind][size_t(++session_->Systems.Count[kind])].Name = "Berts System";
        SaveSys(session_->Systems, true, kind);
        QFile f(session_.User().DefPath + FileOf(kind));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    QStringList ProgramRows(int kind) {
        session_.User() = gUserTemplate;
        if (kind == 2) LoadTemplates(session_->Templates, session_.User().HiddenTemplates, false);
        else LoadSys(session_->Systems, false, kind);
        return Rows(kind);
    }

    // Loads Bert's damaged file (path: what stands in its place): one message
    // naming it, the program's rows, and neither a save nor a second load writes
    // over it or names it again.
    void ExpectProgramRowsAndFileKept(int kind, const QString& path, const QStringList& programRows) {
        const bool wasFile = QFileInfo(path).isFile();
        const QByteArray before = wasFile ? ReadAll(path) : QByteArray();
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        Load(kind);
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("beschädigt"));
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(FileOf(kind)));
        EXPECT_EQ(Rows(kind), programRows);
        if (kind != 2) SaveSys(session_->Systems, true, kind);  // the system editor's OK, a lesson's end
        DialogSeam::Clear();
        Load(kind);
        EXPECT_TRUE(DialogSeam::Shown().isEmpty());
        EXPECT_EQ(Rows(kind), programRows);
        if (kind != 2) SaveSys(session_->Systems, true, kind);
        EXPECT_EQ(QFileInfo(path).isFile(), wasFile);
        if (wasFile) {
            EXPECT_EQ(ReadAll(path), before);
        }
    }

    static QByteArray ReadAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TempProgramFolder prg{false};
};

}  // namespace

TEST_F(DamagedUserFiles, DamagedFileGivesTheProgramsRowsAndIsNeverSavedOver) {
    for (int kind = 0; kind <= 2; ++kind) {
        SCOPED_TRACE(FileOf(kind).toStdString());
        const QStringList programRows = ProgramRows(kind);
        ASSERT_FALSE(programRows.isEmpty());
        const QByteArray whole = BertsWholeFile(kind);

        // Bert's whole file is his, whoever was signed in before.
        AnnaThenBert(kind, whole);
        Load(kind);
        EXPECT_TRUE(DialogSeam::Shown().isEmpty());
        EXPECT_TRUE(Rows(kind).contains(kind == 2 ? "Berts Vorlage" : "Berts System"));
        EXPECT_FALSE(Rows(kind).join('|').contains("AAA"));

        for (const Damage& d : Damages()) {
            SCOPED_TRACE(d.what);
            AnnaThenBert(kind, d.apply(whole));
            ExpectProgramRowsAndFileKept(kind, session_.User().DefPath + FileOf(kind), programRows);
        }
    }
}

// A folder or a pipe in the place of the user's file is named as a damaged file
// is, gives the program's rows at once (nothing waits on the pipe) and stays.
TEST_F(DamagedUserFiles, FolderOrPipeInTheFilesPlaceIsNamedAndLeftAlone) {
    for (int kind = 0; kind <= 2; ++kind) {
        SCOPED_TRACE(FileOf(kind).toStdString());
        const QStringList programRows = ProgramRows(kind);
        for (const bool pipe : {false, true}) {
            SCOPED_TRACE(pipe ? "pipe" : "folder");
            AnnaThenBert(kind, QByteArray());
            const QString path = session_.User().DefPath + FileOf(kind);
            QFile::remove(path);
            if (pipe) {
                ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            } else {
                ASSERT_TRUE(QDir().mkpath(path));
            }
            ExpectProgramRowsAndFileKept(kind, path, programRows);
            EXPECT_EQ(QFileInfo(path).isDir(), !pipe);
            EXPECT_TRUE(QFileInfo::exists(path));
            if (pipe) QFile::remove(path);
            else QDir(path).removeRecursively();
        }
    }
}
