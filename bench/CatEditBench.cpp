// The category editor on a kind-11 category of 500 rows: loading with its counts,
// then moving half of the rows, merging two and splitting one, and writing back,
// beside a bare SQL baseline in one transaction that counts the links with GROUP
// BY, updates every link from a mapping table and rebuilds the list table.
#include "VocBenchFile.h"

#include "editor/CatLoad.h"
#include "editor/CatRows.h"
#include "vocdb/SelectionGlobals.h"

#include "RatioReporter.h"

#include <QApplication>

namespace {

constexpr int kRows = 500;
const QString kCat = QStringLiteral("Lektion");

void MakeCategory(int entries) {
    NewTable(CurrentVocFile(), kCat, kKindLink, 0, 1, false);
    CurrentVocFile().Db.BeginTrans();
    for (int i = 1; i <= kRows; ++i)
        CurrentVocFile().Db.Execute(QStringLiteral("INSERT INTO \"Lektion\" (\"Nr\", \"Lektion\") VALUES (?, ?)"),
                                    {DbValue(i), DbValue(QStringLiteral("Lektion %1").arg(i))});
    std::mt19937 gen(5);
    for (int e = 1; e <= entries; ++e)
        CurrentVocFile().Db.Execute(QStringLiteral("UPDATE \"Voc\" SET \"Lektion_Nr\" = ? WHERE \"Nr\" = ?"),
                                    {DbValue(int(gen() % (kRows + 1))), DbValue(e)});
    CurrentVocFile().Db.CommitTrans();
}

void RunEditor() {
    CatRowList l;
    if (!LoadCatTable(CurrentVocFile().Db, l, kCat, kKindLink)) bench::Fail("the category did not load");
    l.MoveDown(1, kRows / 2, kRows / 2 - 2);  // half of the rows move
    l.Merge(1, 2, QString());
    l.Split(3, 3, 3, QStringLiteral("Teil"));
    if (!ApplyCatChanges(CurrentVocFile(), CurrentSelection(), l, QString())) bench::Fail("the write-back failed");
}

void Baseline() {
    CurrentVocFile().Db.BeginTrans();
    int64_t counted = 0;
    CurrentVocFile().Db.ReadRows(
        QStringLiteral("SELECT \"Lektion_Nr\", count(*) FROM \"Voc\" GROUP BY \"Lektion_Nr\""), {},
        [&](const std::vector<DbValue>& r) { counted += r[1].isNull() ? 0 : r[1].asInteger(); });
    // The mapping table of old to new numbers, as a common table of bound pairs.
    QString values;
    std::vector<DbValue> params;
    for (int i = 1; i <= kRows; ++i) {
        values += i == 1 ? QStringLiteral("(?, ?)") : QStringLiteral(", (?, ?)");
        params.emplace_back(i);
        params.emplace_back((i + kRows / 2) % kRows + 1);
    }
    CurrentVocFile().Db.Execute(
        "WITH \"map\"(\"o\", \"n\") AS (VALUES " + values +
            ") UPDATE \"Voc\" SET \"Lektion_Nr\" = ifnull((SELECT \"n\" FROM \"map\" WHERE \"o\" = "
            "\"Lektion_Nr\"), 0)",
        params);
    CurrentVocFile().Db.DeleteTable(kCat);
    NewListTable(CurrentVocFile().Db, kCat, kKindLink);
    for (int i = 1; i <= kRows; ++i)
        CurrentVocFile().Db.Execute(QStringLiteral("INSERT INTO \"Lektion\" (\"Nr\", \"Lektion\") VALUES (?, ?)"),
                                    {DbValue(i), DbValue(QStringLiteral("Lektion %1").arg(i))});
    CurrentVocFile().Db.CommitTrans();
    if (counted <= 0) bench::Fail("no entries counted");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("CatEditBench");
    for (int entries : {10000, 50000, 100000}) {
        const bench::File& f = bench::BenchFile(entries);
        OpenVocFile& file = bench::OpenAsTheUserDoes(f);
        CloseVocDB(false, file);
        if (OpenVocDB(file, f.path, true, CurrentSelection()) != kOpenOk)
            bench::Fail("the file does not open for writing");
        file.Mode = 2;
        MakeCategory(entries);
        const bench::RatioResult r = bench::Interleave([] { RunEditor(); }, [] { Baseline(); }, 5, 0.05);
        const QByteArray label =
            QStringLiteral("Category editor, load and write-back, %1 entries").arg(entries).toUtf8();
        bench::PrintRatio(label.constData(), "SQL GROUP BY, mapped UPDATE, rebuilt table", entries, "entries", "entry",
                          r);
        CloseVocFile(CurrentVocFile(), CurrentSelection());
    }
    return 0;
}
