#include "lesson/ScannedLines.h"

#include "vocdb/OpenVocFile.h"

namespace {

// A text is its entry mark, then the codes of its words lines, an end mark, the codes
// of its sentence lines and an end mark; a line's code holds its two flags.
constexpr uint8_t kFormBit = 1;
constexpr uint8_t kGapBit = 2;
constexpr uint8_t kEndOfPart = 0xFF;

void Put(std::vector<uint8_t>& codes, const TextLines& t) {
    codes.push_back(t.hasEntry ? 1 : 0);
    for (const auto* part : {&t.voc, &t.sent}) {
        for (const TextLine& l : *part) codes.push_back(uint8_t((l.form ? kFormBit : 0) | (l.gap ? kGapBit : 0)));
        codes.push_back(kEndOfPart);
    }
}

size_t Get(const std::vector<uint8_t>& codes, size_t at, TextLines& t) {
    t.hasEntry = codes[at++] != 0;
    for (auto* part : {&t.voc, &t.sent}) {
        part->clear();
        for (; codes[at] != kEndOfPart; ++at) part->push_back({(codes[at] & kFormBit) != 0, (codes[at] & kGapBit) != 0});
        ++at;
    }
    return at;
}

}  // namespace

void ScannedLines::Begin(OpenVocFile& file, const std::vector<int32_t>& selected, const QString& query) {
    stamp_ = file.Db.ChangeStamp();
    query_ = query;
    selected_ = selected;
    covered_ = 0;
    finished_ = false;
    numbers_.clear();
    starts_.clear();
    codes_.clear();
}

void ScannedLines::Add(int32_t number, const TextLines& lang1, const TextLines& lang2) {
    numbers_.push_back(number);
    starts_.push_back(uint32_t(codes_.size()));
    Put(codes_, lang1);
    Put(codes_, lang2);
}

void ScannedLines::Finish(int64_t coveredUpTo) {
    covered_ = coveredUpTo;
    finished_ = true;
}

bool ScannedLines::Fits(OpenVocFile& file, const std::vector<int32_t>& selected, const QString& query) const {
    return finished_ && query == query_ && selected == selected_ && file.Db.IsOpen() &&
           file.Db.ChangeStamp().Same(stamp_);
}

void ScannedLines::Lines(size_t k, TextLines& lang1, TextLines& lang2) const {
    Get(codes_, Get(codes_, starts_[k], lang1), lang2);
}
