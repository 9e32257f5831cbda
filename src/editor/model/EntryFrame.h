#pragma once
// What a stored part holds beyond what the editor's boxes show: text between or
// around its lines, word and phrase parts in an order of their own (a file made
// elsewhere, an older version, a hand edit), and text around the result parts of
// additional information. Such a part is not written anew when it is saved: the
// lines and pages the learner edits go back in their places in the stored text,
// so that everything else stays as it was.
#include <QString>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// Where the lines of a stored part stand, when it holds more than its lines.
struct PartFrame {
    // The stored part from its first "<ent>" on; empty when the part holds nothing
    // but its lines in the writer's own layout (it is then written anew).
    QString Markup;
    // Per stored line (numbered from 1 in text order): [start of its tag, end of its
    // "</lin>") in Markup.
    std::vector<std::pair<qsizetype, qsizetype>> Lines;
    // Per model line (from 1): the number of the stored line it was read from, 0
    // for a new one. Inserting and removing lines keep it in step.
    std::vector<int32_t> ReadNo;

    bool Kept() const { return !Markup.isEmpty(); }
};
using EntryFrames = std::array<PartFrame, 3>;

// A stored line: its tag and content in the stored part, whether it is a phrase line.
struct StoredLine {
    qsizetype TagStart = -1;
    qsizetype ContentStart = -1;
    qsizetype ContentEnd = -1;  // where its "</lin>" stands
    bool Phrase = false;
};

// The frame of a stored part whose lines (in text order, every one closed) are
// given: empty when all that stands outside them is the writer's own layout
// (blanks, line breaks and the "<ent>", "<wrd>" and "<phr>" tags in their places)
// and every line tag is one the writer writes.
PartFrame ReadPartFrame(const QString& stored, const std::vector<StoredLine>& lines);

// The tag of a line of that kind: "<lin>" (0), "<lin.c>" (1), "<lin.f>" (3).
QLatin1String LineTag(int32_t kind);

// Whether the stored text outside the lines of a kept part holds what the learner
// should be told of: text beyond blanks, line breaks and the tags of the entry and
// its word and phrase parts, or a word part stored behind the phrase part (whose
// lines every reader takes for phrase lines).
bool FrameHoldsText(const PartFrame& frame);

// A model line as the writer stores it: the stored line it was read from (0: a
// new one), whether it is a phrase line, its kind, and its text behind its tag up
// to its "</lin>" (empty: it is left out).
struct WrittenLine {
    int32_t ReadNo = 0;
    bool Phrase = false;
    int32_t Kind = 0;
    QString Text;
};
// The part's markup from "<ent>" on: the frame with each stored line replaced by
// its written text (behind its stored tag while the line keeps its kind), and each
// new line put behind the line before it of the same word or phrase part (the
// first one in front of the next, or into that part's block).
QString WriteFramedLines(const PartFrame& frame, const std::vector<WrittenLine>& lines);

// Whether an additional text holds anything outside its result parts but blanks
// and line breaks.
bool HoldsTextOutsideResults(const QString& addText);
// The additional text with each result part replaced by the page of its kind and
// number (pages[kind][n - 1], empty: left out); pages beyond the stored ones follow
// the last stored part of their kind or of a kind before it.
QString WriteFramedResults(const QString& stored, const std::vector<std::vector<QString>>& pages);
