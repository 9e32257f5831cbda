#pragma once
// The plain source files of the shipped sample vocabulary files (data-src/Voc/):
// UTF-8 text, one statement a line. The format is described at the top of every
// source file:
//
//   # text                   a comment; blank lines are skipped
//   @lang1 Latein            a file setting: lang1, lang2 (language names), id
//                            (file identity), font (bwhebb or bwgrkl: language 1 is
//                            written in that legacy font), content, comment, author,
//                            copyright
//   @chapter Verben          the entries below belong to this chapter
//   amo, amare | lieben      an entry: language 1 | language 2; within a half "; "
//                            separates word lines (synonyms)
//   + carpe diem | Nutze den Tag!
//                            a phrase line of the entry above, both halves
//   [ ... ]                  a gap in a phrase or word line: the learner supplies it
#include <QString>
#include <QStringList>
#include <vector>

struct SamplePhrase {
    QString Lang1;
    QString Lang2;
};

struct SampleEntry {
    int Line = 0;     // line of the source file, for messages
    int Chapter = 0;  // 1-based index into SampleFile::Chapters, 0 when none
    QStringList Words1;
    QStringList Words2;
    std::vector<SamplePhrase> Phrases;
    QString Comment2;  // a comment line of language 2 (extra information), "" none
};

struct SampleFile {
    QString Lang1, Lang2, Id, Font, Content, Comment, Author, Copyright;
    QStringList Chapters;
    std::vector<SampleEntry> Entries;
    bool Recordings = true;  // every line links its recording (the sample files)
};

// Reads a source file. False with a message naming the file and line when the file
// cannot be read or a line does not follow the format.
bool ReadSampleSource(const QString& path, SampleFile& out, QString& error);

// The parts of a line text: plain text and gaps ("[...]"), in order. False when a
// bracket is unbalanced or nested.
struct SampleSegment {
    QString Text;
    bool Gap = false;
};
bool SplitGaps(const QString& text, std::vector<SampleSegment>& out);
