#pragma once
// The export of selected entries of a source vocabulary file into a target file:
// the twin search, the additional categories (created in the target, read, matched
// and appended) and the entries with their category links and the learner's
// results. The target is the open vocabulary file (open for writing); the
// source is a second database opened read-only. The selection list (list and
// count of the selection) names the source entries in their order of transfer; a number made
// negative marks a twin of the current target. The additional categories of the
// source are in the engine's list (Cats).
#include "platform/db/DbDatabase.h"
#include "vocdb/CatList.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocList.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The choices of the export window that the steps read.
struct ExportChoices {
    bool NoDoubleVoc = true;  // "Vokabeln: Doppelte vermeiden"
    bool NoDoubleCat = true;  // "Zusatzkategorien: Doppelte vermeiden"
    bool WithResults = true;  // "Lernergebnisse mit übertragen"
    int16_t CatChoice = 0;    // 0 all rows, 1 only rows used by exported entries, 2 none
    int16_t StyleChoice = 2;  // 0 source's styles, 1 target's, 2 both merged, -1 none chosen
};

// One row of a source category table as the export sees it.
struct ExportCatEntry {
    bool Present = false;  // the source table has a row of this number
    bool Mark = false;
    int32_t TargetNr = 0;           // Nr of the equal or the written row in the target; 0 none
    QString Key;                    // comparison text of the row
    std::array<DbValue, 3> Values;  // text, then Min and Max (or Alias) as read
};

// The twin key of an entry's two language texts: lengths and first characters
// packed into one number, 0 when either text is Null.
int32_t TwinKey(const DbValue& text1, const DbValue& text2);

// The comparison text of a category row of the kind (11 to 14).
QString CategoryRowKey(int16_t kind, const DbValue& text, const DbValue& second, const DbValue& third);

// Fills cats with the source's additional categories (columns of Voc of kinds
// 11 to 14, in column order); names that are no allowed table names are left out.
void BuildExportCatList(DbDatabase& source, CatList& cats);

// The two language columns of table Voc of a database in column order; fewer than
// two names when the file has no such columns (an old or broken file).
std::vector<QString> LanguageColumns(DbDatabase& db);

struct ExportSourceRow;
struct ExportSourceRows;

class ExportEngine {
public:
    // The selection whose entries are exported (its list is trimmed and marked on
    // the way) and the open file they are written into.
    ExportEngine(Selection& selection, OpenVocFile& target) : sel_(selection), target_(target) {}

    ExportChoices Choices;
    bool Cancel = false;
    // Status text and progress (0 to 100) of the running step; both may yield to
    // the event loop, where the cancel button sets Cancel.
    std::function<void(const QString& status)> OnStatus;
    std::function<void(float percent)> OnProgress;

    QString SourcePath;
    std::array<QString, 2> SourceCols, TargetCols;
    // The learner's records of the source entries, by source entry number.
    std::vector<VocListEntry> SavedList;
    // The source's additional categories that the run transfers (BuildExportCatList).
    CatList Cats;

    // Copies the current user's personal list of the open file into SavedList.
    void SaveSourceList();

    // Step 2: twins of the selected entries in the target are marked negative.
    void FindTwins(const QString& targetName, DbDatabase& source);
    // Step 3: categories of the source that the target lacks are created in it.
    // chapterDone is the run's flag that a chapter-level category was created.
    void CreateTargetCategories(const QString& targetName, bool& chapterDone);
    // Steps 4 to 8 and the finish (entry count and file options of the target).
    void ExportCategoriesAndEntries(const QString& targetName, DbDatabase& source);

    // The selection the engine exports.
    Selection& Sel() const { return sel_; }

    // Drops the source's rows read for the targets of a run (the next step reads
    // them again).
    void ForgetSource() { source_.reset(); }

    // Number of entries written into the last target.
    int32_t Written() const { return written_; }

private:
    void Status(const QString& targetName, const QString& text);
    void Progress(int64_t unit, int64_t units);
    void ReadCategoryRows(DbDatabase& source);
    void FilterUsedRows(DbDatabase& source);
    void MatchTargetRows();
    void AppendCategoryRows();
    void CopyEntries(DbDatabase& source);
    // The same for a target whose key is no counter (an old or odd file).
    void CopyEntriesByRecordset(const ExportSourceRows& src);
    // The learner's record of the source entry goes with the new entry nr.
    void KeepResults(int32_t nr, int32_t sourceNr);
    // The source's rows, read on the first call of a run; the selection list then
    // loses the numbers that no entry of the source has. For a list in number order
    // only the query is made: each step walks the rows (WalkSelection).
    const ExportSourceRows& Source(DbDatabase& source);
    void DropMissing(const ExportSourceRows& src);
    // All rows of the source with their texts, in number order.
    void ReadSourceRows(DbDatabase& source, ExportSourceRows& rows) const;
    // Reads the source's rows in number order beside the selection list, which is in
    // that order too: visit(j, row) for each place j of the list whose entry is read
    // (the row and its texts are valid during the call). The numbers of the list
    // without an entry are left out of it on the way.
    void WalkSelection(DbDatabase& source, const std::function<void(int32_t j, const ExportSourceRow& row)>& visit);
    void CopyEntry(DbRecordset& target, const ExportSourceRow& entry, int32_t sourceNr);

    Selection& sel_;
    OpenVocFile& target_;
    std::vector<ExportCatEntry> catRows_;  // 1-based, element 0 unused
    int32_t catTotal_ = 0;
    int32_t written_ = 0;
    std::shared_ptr<ExportSourceRows> source_;  // read once per run: the source does not change
};
