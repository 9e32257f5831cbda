#pragma once
// The lines of the selected entries that the content scan of the lesson settings
// read (EntryLines.h), kept in a compact form (a few bytes an entry, no texts) for
// the lesson start that follows: the start takes these entries' lines from here
// instead of reading and parsing their texts a second time, but only while the
// file, its language fields and the selection are still what the scan read.
#include "lesson/EntryLines.h"
#include "platform/db/DbDatabase.h"

#include <QString>
#include <cstdint>
#include <vector>

struct OpenVocFile;

class ScannedLines {
public:
    // Starts a scan of the selected numbers of file with the query the scan reads them by.
    void Begin(OpenVocFile& file, const std::vector<int32_t>& selected, const QString& query);
    // The lines of the next entry the scan read (numbers ascending).
    void Add(int32_t number, const TextLines& lang1, const TextLines& lang2);
    // The scan read every selected entry up to this number (all of them, or up to
    // where it stopped); without it nothing kept is used.
    void Finish(int64_t coveredUpTo);
    // True when a start reading these selected numbers by this query finds what the
    // scan read: the same open file unchanged, the same selection and query.
    bool Fits(OpenVocFile& file, const std::vector<int32_t>& selected, const QString& query) const;

    int64_t CoveredUpTo() const { return finished_ ? covered_ : 0; }
    size_t Count() const { return numbers_.size(); }
    int32_t Number(size_t k) const { return numbers_[k]; }
    // The lines of the k-th kept entry.
    void Lines(size_t k, TextLines& lang1, TextLines& lang2) const;

private:
    DbChangeStamp stamp_;
    QString query_;
    std::vector<int32_t> selected_;
    int64_t covered_ = 0;
    bool finished_ = false;
    std::vector<int32_t> numbers_;
    std::vector<uint32_t> starts_;  // where each entry's codes begin
    std::vector<uint8_t> codes_;
};
