#include "EditorFileFixture.h"

#include "editor/CatChoice.h"
#include "editor/CatTables.h"
#include "core/text/LocText.h"
#include "editor/EntryListQuery.h"
#include "editor/GridColumns.h"
#include "editor/frmDBTables.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/Session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <memory>
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

class CatTablesTest : public EditorFileFixture {};

TEST_F(CatTablesTest, NewNameChecks) {
    NewTable(CurrentVocFile(), QStringLiteral("Kapitel"), kKindLink, 0, 1, false);
    NewTable(CurrentVocFile(), QStringLiteral("Übung"), kKindKeyword, 0, 1, false);
    const QString ending = QStringLiteral("Die Endung _Nr ist nicht erlaubt!");
    const QString notAllowed =
        QStringLiteral("Dieser Name ist nicht erlaubt! Bitte verwenden Sie einen anderen Namen.");
    const QString taken = QStringLiteral("Es gibt bereits eine Kategorie, die so heißt!");
    struct Case {
        const char* name;
        QString message;
    } cases[] = {
        {"Nr", ending},
        {"Kapitel_nr", ending},
        {"VOC", notAllowed},
        {"Alias", notAllowed},
        {"Min", notAllowed},
        {"max", notAllowed},
        {"Lektion2", QString()},
        {"ßtufe", QString()},
        {"1Lektion", QStringLiteral("Der Name der Kategorie muss mit einem Buchstaben beginnen!")},
        {"", QStringLiteral("Bitte geben Sie einen Namen für die Kategorie ein!")},
        {"kapitel", taken},
        {"übung", taken},  // Unicode letter case, which the engine would not fold
        {"L1", taken},
        // Pasted past the key filter: only letters, digits and "_".
        {"Ka}p", QStringLiteral("Der Name der Kategorie darf nur Buchstaben, Ziffern und '_' enthalten!")},
        {"Ka p", QStringLiteral("Der Name der Kategorie darf nur Buchstaben, Ziffern und '_' enthalten!")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckNewCatName(CurrentVocFile().Db, QString::fromUtf8(c.name)), c.message) << c.name;
}

TEST_F(CatTablesTest, ProposedNamesPreselectTheirType) {
    EXPECT_EQ(PreselectTypeIndex(QStringLiteral("Seitenzahl")), 1);
    EXPECT_EQ(PreselectTypeIndex(QStringLiteral("Kapitel")), 0);
    EXPECT_EQ(PreselectTypeIndex(QStringLiteral("Wortart")), 3);
    EXPECT_EQ(PreselectTypeIndex(QStringLiteral("Kapite")), -1);
    EXPECT_TRUE(IsCatNameChar(QChar('A')));
    EXPECT_TRUE(IsCatNameChar(QChar(0xDC)));  // Ü
    EXPECT_FALSE(IsCatNameChar(QChar('-')));
    EXPECT_FALSE(IsCatNameChar(QChar(' ')));
    EXPECT_EQ(CatListLine(QStringLiteral("Kapitel"), 11), QStringLiteral("Kapitel  (Eindeutige Zuordnung)"));
    EXPECT_EQ(CatNameOfLine(QStringLiteral("A  (b)  (Zahlenbereich)")), QStringLiteral("A  (b)"));
}

TEST_F(CatTablesTest, DeletingACategoryDropsTableColumnTypeAndPlaceholders) {
    NewTable(CurrentVocFile(), QStringLiteral("Kapitel"), kKindLink, 1, 2, false);
    NewTable(CurrentVocFile(), QStringLiteral("Stichwort"), kKindKeyword, 1, 2, false);
    AddEntries(3);
    ASSERT_TRUE(CurrentVocFile().Opts().Str(Opt_FieldTemplate6).contains(QStringLiteral("{Voc.[Kapitel_Nr]}")));
    EXPECT_TRUE(DeleteCategory(CurrentVocFile(), QStringLiteral("Kapitel")));
    EXPECT_FALSE(CurrentVocFile().Db.TableExists(QStringLiteral("Kapitel")));
    EXPECT_FALSE(CurrentVocFile().Db.FieldNames(kVocTable).contains(QStringLiteral("Kapitel_Nr")));
    EXPECT_FALSE(CurrentVocFile().Opts().Str(Opt_FieldTemplate6).contains(QStringLiteral("Kapitel")));
    EXPECT_FALSE(CurrentVocFile().Opts().Str(Opt_FromText).contains(QStringLiteral("Kapitel")));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM \"Voc\""), 3);
    // A new column of the same name starts without the old column's type.
    CurrentVocFile().Db.AppendField(kVocTable, [] {
        DbFieldDef f;
        f.name = QStringLiteral("Kapitel_Nr");
        f.type = dbLong;
        return f;
    }());
    EXPECT_EQ(GetFieldType(CurrentVocFile().Db, QStringLiteral("Kapitel_Nr")), 0);
    EXPECT_TRUE(DeleteCategory(CurrentVocFile(), QStringLiteral("Stichwort")));
    EXPECT_FALSE(CurrentVocFile().Db.FieldNames(kVocTable).contains(QStringLiteral("Stichwort")));
    EXPECT_FALSE(DeleteCategory(CurrentVocFile(), QStringLiteral("L1")));  // not a category
    EXPECT_TRUE(CurrentVocFile().Db.FieldNames(kVocTable).contains(QStringLiteral("L1")));
}

TEST_F(CatTablesTest, ChooserNamesAndPlaceholders) {
    NewTable(CurrentVocFile(), QStringLiteral("Kapitel"), kKindLink, 1, 2, false);
    NewTable(CurrentVocFile(), QStringLiteral("Seitenzahl"), kKindNumber, 1, 2, false);
    const DbDatabase& db = CurrentVocFile().Db;
    const OptTable& fileOpts = CurrentVocFile().Opts();
    QString list;
    for (const char* n : {"Nr", "L1", "L2", "Kapitel"}) list += NameToItem(db, fileOpts, QString::fromUtf8(n));
    EXPECT_EQ(list, QStringLiteral("{Voc.[Nr]}{Voc.[1]}{Voc.[2]}{Kapitel.[Kapitel]}"));
    EXPECT_EQ(NameToItem(db, fileOpts, QStringLiteral("Seitenzahl")), QStringLiteral("{Voc.[Seitenzahl]}"));
    EXPECT_EQ(ItemToName(fileOpts, QStringLiteral("{Voc.[1]}")), QStringLiteral("L1"));
    EXPECT_EQ(ItemToName(fileOpts, QStringLiteral("{Voc.[Kapitel_Nr]}")), QStringLiteral("Kapitel_Nr"));
    EXPECT_EQ(NameToItem(db, fileOpts, ItemToName(fileOpts, QStringLiteral("{Voc.[Edited]}"))),
              QStringLiteral("{Voc.[Edited]}"));
}

TEST_F(CatTablesTest, ColumnKindsLocksAndWidthMemory) {
    NewTable(CurrentVocFile(), QStringLiteral("Kapitel"), kKindLink, 1, 2, false);
    NewTable(CurrentVocFile(), QStringLiteral("Seite"), kKindNumber, 1, 2, false);
    const QStringList fields = {"Nr", "L1", "Edited", "Filter", "Kapitel_Nr", "Kapitel", "Seite", gUserDataBookCol};
    EXPECT_EQ(GetColKinds(fields), QStringLiteral("ntdnnttf"));
    struct Case {
        QString caption;
        bool locked;
    } cases[] = {
        {"Nr", true},          {"L1", true},      {"L2", true},     {gUserDataValueCol, true}, {"Filter", false},
        {"Kapitel_Nr", false}, {"Kapitel", true}, {"Seite", false}, {gUserDataBookCol, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsColLocked(CurrentVocFile().Db, CurrentVocFile().Opts(), c.caption), c.locked)
            << c.caption.toStdString();

    QString mem = StoreColWidths(QString(), QStringLiteral("ntt"), {795, 2300, 2300});
    EXPECT_EQ(mem, QStringLiteral("[ntt]5395/795/2300/2300/"));
    mem = StoreColWidths(mem, QStringLiteral("nt"), {795, 1000});
    mem = StoreColWidths(mem, QStringLiteral("ntt"), {795, 1000, 2000});
    EXPECT_EQ(mem, QStringLiteral("[ntt]3795/795/1000/2000/[nt]1795/795/1000/"));

    GridLayoutIn in;
    in.fields = {"Nr", "L1", "L2"};
    in.kinds = GetColKinds(in.fields);
    in.widths = {100, 100, 100};
    in.gridWidth = 795 + 3000 + 3000 + 44 * 15;
    in.memory = mem;
    const GridColumnLayout out = LayoutGridColumns(in);
    // Text columns share the free width by the remembered proportion.
    EXPECT_EQ(out.widths[0], 795);
    EXPECT_EQ(out.widths[1], 2000);
    EXPECT_EQ(out.widths[2], 4000);
    in.keyColAdded = true;
    in.memory.clear();
    in.adapt = true;
    const GridColumnLayout hidden = LayoutGridColumns(in);
    EXPECT_FALSE(hidden.visible[0]);
    EXPECT_EQ(hidden.widths[1], hidden.widths[2]);
}

TEST_F(CatTablesTest, GridChoiceRestoresCompactsAndStores) {
    NewTable(CurrentVocFile(), QStringLiteral("Kapitel"), kKindLink, 1, 2, false);
    NewTable(CurrentVocFile(), QStringLiteral("Seite"), kKindNumber, 1, 2, false);
    NewTable(CurrentVocFile(), QStringLiteral("Wortart"), kKindKeyword, 1, 2, false);
    CurrentVocFile().Db.DeleteTable(QStringLiteral("Wortart"));  // a column without its table is not offered
    const std::vector<OfferedCategory> offered = OfferedCategories(CurrentVocFile().Db);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].name, QStringLiteral("Kapitel"));
    EXPECT_EQ(offered[1].type, kKindNumber);
    const QStringList names = {QStringLiteral("Kapitel"), QStringLiteral("Seite")};
    EXPECT_EQ(RestoreGridChoice(QStringLiteral("{Voc.[Kapitel_Nr]}{Seite.[Seite]}{Kapitel.[Kapitel]}"), names, 3),
              (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(CompactGridChoice({0, 2, 0}), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(CompactGridChoice({1, 0, 2}), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(GridChoiceText({2, 0, 0}, names), QStringLiteral("{Seite.[Seite]}"));
}

TEST_F(CatTablesTest, DialogListsOnlyMadeCategoriesAndDeletes) {
    CloseVocDB(true, CurrentVocFile());
    std::unique_ptr<frmDBTables> w(frmDBTables::Load(CurrentVocFile(), CurrentSession(), CurrentSelection()));
    ASSERT_TRUE(w->Form_Activate());
    CurrentSession().Opts.SetInt(Opt_UserLevel, 1);
    w->chkAllowChapDir->setChecked(false);
    // A name the engine refuses (too long): reported, not listed, no level raised.
    w->cboName->setEditText(QStringLiteral("a") + QString(70, 'b'));
    w->cboType->setCurrentIndex(0);
    DialogSeam::QueueButton(vbOK);  // the engine's report
    w->cmdAdd_Click();
    EXPECT_EQ(w->lstTables->count(), 0);
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_UserLevel), 1);
    w->cboName->setEditText(QStringLiteral("Seitenzahl"));
    EXPECT_EQ(w->cboType->currentIndex(), 1);  // preselected
    w->cmdAdd_Click();
    ASSERT_EQ(w->lstTables->count(), 1);
    EXPECT_EQ(w->lstTables->item(0)->text(), QStringLiteral("Seitenzahl  (Zahlenbereich)"));
    EXPECT_EQ(CurrentSession().Opts.Int(Opt_UserLevel), 3);
    EXPECT_TRUE(CurrentVocFile().Db.FieldNames(kVocTable).contains(QStringLiteral("Seitenzahl")));
    w->lstTables->setCurrentRow(0);
    DialogSeam::QueueButton(vbYes);
    w->cmdDelete_Click();
    EXPECT_EQ(w->lstTables->count(), 0);
    EXPECT_FALSE(CurrentVocFile().Db.FieldNames(kVocTable).contains(QStringLiteral("Seitenzahl")));
    w->cmdOK_Click();
    EXPECT_FALSE(CurrentVocFile().Db.IsOpen());
}

TEST_F(CatTablesTest, ListValuesAreRowKeysNotPositions) {
    NewTable(CurrentVocFile(), QStringLiteral("Kapitel"), kKindLink, 1, 2, false);
    for (const char* t : {"Eins", "Zwei", "Drei"})
        CurrentVocFile().Db.Execute(QStringLiteral("INSERT INTO \"Kapitel\" (\"Kapitel\") VALUES (?)"),
                                    {DbValue(QString::fromUtf8(t))});
    // A hole in the numbering and a row without text.
    CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM \"Kapitel\" WHERE \"Kapitel\" = 'Eins'"));
    CurrentVocFile().Db.Execute(QStringLiteral("INSERT INTO \"Kapitel\" (\"Kapitel\") VALUES (NULL)"));
    const std::vector<CatListItem> list = CatValueList(CurrentVocFile().Db, QStringLiteral("Kapitel"), kKindLink);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].text, QStringLiteral("Zwei"));
    const int32_t drei = list[1].nr;
    EXPECT_EQ(CatLinkForText(list, QStringLiteral("drei")), std::optional<int32_t>(drei));  // any letter case
    EXPECT_EQ(CatLinkForText(list, QStringLiteral("Vier")), std::nullopt);                  // keeps the old link
    EXPECT_EQ(CatTextForLink(list, drei), QStringLiteral("Drei"));
    EXPECT_EQ(CatTextForLink(list, 0), QString());
    EXPECT_EQ(CatTextForLink(list, 99), QString());
}
