#pragma once
// A vocabulary file of any number of entries for the benchmarks, built with the
// program's own code (NewDatabase, NewTable, recordsets, the file options) in a
// temporary program folder, with the personal data of user "bench" made by a first
// load, and left closed. Each half is written as the editor stores it: key text,
// line break, markup with word, form and comment lines, phrases with gaps and result
// parts, style changes and, in every fifth entry, a sound link (about 820 bytes per
// entry). Words, filters, dates and categories come from a fixed-seed generator, so
// every run builds the same file.
#include "core/hooks/MainState.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "platform/Dialogs.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbRecordset.h"
#include "render/styles/Styles.h"
#include "support/ProgramOptions.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/FileOptions.h"
#include "vocdb/KeyText.h"
#include "vocdb/LoadFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"
#include "support/ProgramStyleTable.h"
#include "support/QuietDialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>

namespace bench {

constexpr int kWortarten = 12;

inline void Fail(const char* what) {
    std::fprintf(stderr, "benchmark file: %s\n", what);
    std::exit(1);
}

// A style set like the shipped one: eight user styles and ten text kinds.
inline void MakeStyleSet() {
    StyleTable t = ProgramStyles();
    t.Grow(18);
    for (int i = 1; i <= 18; ++i) {
        StyleRec s;
        s.StyleName = i <= 8 ? QStringLiteral("Stil %1").arg(i) : QStringLiteral("* Textart %1").arg(i - 9);
        s.Shortcut = QString(QChar(i <= 8 ? '0' + i - 1 : 'A' + i - 9));
        s.FontName = QStringLiteral("DejaVu Sans");
        s.Size = 12;
        t.Styles[size_t(i)] = s;
    }
    t.Count = 18;
    t.Add1 = 9;
    for (int i = 1; i <= kParaFactCount; ++i) t.ParaFact[size_t(i)] = 1.5f;
    UseStyleTable(std::move(t));
}

class Words {
public:
    explicit Words(unsigned seed) : gen_(seed) {}
    QString Word() {
        static const char* syllables[] = {"ba", "ca", "de", "fi", "go", "hu", "la", "me", "ni", "po",
                                          "ru", "sa", "te", "vi", "xo", "ze", "am", "or", "us", "is"};
        QString w;
        const int n = 2 + int(gen_() % 3);
        for (int i = 0; i < n; ++i) w += QLatin1String(syllables[gen_() % 20]);
        if (gen_() % 4 == 0) w[0] = w[0].toUpper();
        if (gen_() % 6 == 0) w += QChar(0xE9);  // an accented letter that the key text folds
        return w;
    }
    uint32_t Next() { return gen_(); }

private:
    std::mt19937 gen_;
};

// One half in the markup; the first word is returned for the key.
inline QString Markup(Words& w, bool media) {
    const QString head = w.Word();
    QString m = "<ent><wrd><lin><sty 1>" + head;
    if (media) m += "<med><aud>" + head + ".wav</aud></med>";
    m += "</lin><lin.f><sep>, </sep>" + w.Word() + "<add><inf>Gen. " + w.Word() + "</inf></add></lin>";
    m += "<lin.c><sep><par></sep>" + w.Word() + " " + w.Word() + "</lin></wrd>";
    m += "<phr><lin>" + w.Word() + " <gap>" + w.Word() + "<add><rig>" + w.Word() + "</rig><wro>" + w.Word() +
         "</wro></add></gap> " + w.Word() + " <sty 2>" + w.Word() + "<sty 0>.</lin>";
    m += "<lin.c><sep><par></sep>Anm.<tab>" + w.Word() + " <lt>" + w.Word() + "<gt></lin></phr></ent>";
    return m;
}

// The stored value: key text, CR LF, markup.
inline QString StoredHalf(const QString& markup) { return MakeKeyText(markup) + "\r\n" + markup; }

struct File {
    QString folder;
    QString name;  // with ".vt2"
    QString path;
    QString trt;  // the user's personal list
    QString tro;  // the user's per-file options
    int entries = 0;
};

inline void FillWortart(DbDatabase& db) {
    DbRecordset rs = db.OpenTable(QStringLiteral("Wortart"));
    static const char* names[kWortarten] = {"Verb",         "Nomen",    "Adjektiv",    "Adverb",
                                            "Pronomen",     "Numerale", "Präposition", "Konjunktion",
                                            "Interjektion", "Partikel", "Eigenname",   "Wendung"};
    for (const char* n : names) {
        rs.AddNew();
        rs.SetValue(QStringLiteral("Wortart"), DbValue(QString::fromUtf8(n)));
        rs.Update();
    }
    rs.Close();
}

// A program folder of the benchmark's own with its options, styles and user "bench".
inline void InitProgramFolder(const QString& prg) {
    SetProgramFolder(prg);
    ClearProgramOptions();
    MakeStyleSet();
    CurrentSession().User = gUserTemplate;
    CurrentSession().User.ShortName = QStringLiteral("bench");
    SetUserFolders(CurrentSession().User);
}

// commits > 1: the entries are added in that many transactions, as a file grows by
// use, so that the pages of its tables and indexes lie interleaved in the file.
inline File Build(const QString& prg, int entries, int commits = 1) {
    InitProgramFolder(prg);
    // The program's open file, as the file menu would hold it.
    OpenVocFile& file = CurrentVocFile();
    File f;
    f.entries = entries;
    f.folder = prg + "Vokabeln/Latein/";
    f.name = QStringLiteral("Bench.vt2");
    f.path = f.folder + f.name;
    NewDatabase(CurrentVocFile().Opts(), CurrentMainState(), ProgramStyles(), f.folder, f.name,
                QStringLiteral("Latein"), QStringLiteral("Latein"), QStringLiteral("Deutsch"));
    if (OpenVocDB(file, f.path, true, CurrentSelection()) != kOpenOk) Fail("the new file does not open");
    file.File.Folder = f.folder;
    file.File.Name = QStringLiteral("Bench");
    NewTable(file, QStringLiteral("Wortart"), kKindLink, 1, 1, false);
    FillWortart(file.Db);

    const QStringList cols = file.Db.FieldNames(kVocTable);
    Words w(20240611);
    file.Db.BeginTrans();
    DbRecordset rs = file.Db.OpenTable(kVocTable);
    for (int i = 1; i <= entries; ++i) {
        if (i > 1 && int64_t(i - 1) * commits / entries != int64_t(i - 2) * commits / entries) {
            file.Db.CommitTrans();
            file.Db.BeginTrans();
        }
        rs.AddNew();
        rs.SetValue(cols[0], DbValue(StoredHalf(Markup(w, i % 5 == 0))));
        rs.SetValue(cols[1], DbValue(StoredHalf(Markup(w, false))));
        rs.SetValue(QStringLiteral("Filter"), DbValue(int(w.Next() % 4)));
        rs.SetValue(QStringLiteral("Edited"), DbValue(40000.0 + double(w.Next() % 3000)));
        rs.SetValue(QStringLiteral("Wortart_Nr"), DbValue(1 + int(w.Next() % kWortarten)));
        rs.Update();
    }
    rs.Close();
    file.Db.CommitTrans();
    LoadMaxVocNr(file);
    if (file.MaxVocNr != entries) Fail("the entries were not all written");
    SavePropCount(file);
    CloseVocDB(true, file);

    // The first load makes the personal list; the close writes the options file.
    if (!LoadFile(f.folder, f.name, false, file, CurrentSession(), CurrentSelection(), ProgramStyles()) ||
        file.Count != entries)
        Fail("the built file does not load");
    for (int n = 1; n <= entries; n += 3) file.List.SetValue(n, n % 101);
    f.trt = file.VocListPath;
    f.tro = file.FiPath;
    CloseVocFile(file, CurrentSelection());
    if (!QFile::exists(f.trt) || !QFile::exists(f.tro)) Fail("the personal files were not written");
    return f;
}

// The file of that many entries, added in that many commits, built once per process
// in a folder of its own.
inline const File& BenchFile(int entries, int commits = 1) {
    static std::map<std::pair<int, int>, std::pair<std::unique_ptr<QTemporaryDir>, File>> files;
    auto it = files.find({entries, commits});
    if (it == files.end()) {
        auto dir = std::make_unique<QTemporaryDir>();
        File f = Build(dir->path() + "/", entries, commits);
        it = files.emplace(std::make_pair(entries, commits), std::make_pair(std::move(dir), f)).first;
    }
    return it->second.second;
}

// Makes the file the program's open file, read-only, as the file menu opens it, and
// returns it.
inline OpenVocFile& OpenAsTheUserDoes(const File& f) {
    OpenVocFile& file = CurrentVocFile();
    if (file.Db.IsOpen()) CloseVocFile(file, CurrentSelection());
    SetProgramFolder(QFileInfo(f.folder + "../..").absoluteFilePath() + "/");
    SetUserFolders(CurrentSession().User);
    if (!LoadFile(f.folder, f.name, false, file, CurrentSession(), CurrentSelection(), ProgramStyles()) ||
        file.Count != f.entries)
        Fail("the file does not load");
    return file;
}

}  // namespace bench
