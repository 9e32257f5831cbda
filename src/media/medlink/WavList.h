#pragma once
// The voice-recording list "WavList.dat": per language, the recording of each word
// or sentence, sorted by text without regard to case. Read within its bounds: the
// head, the offset table and one record at a time; a record outside the bounds or
// longer than 1024 bytes reads as empty. A record's language code and file name
// name a folder and a file only when they consist of letters, digits, "-" and "_".
#include <QString>
#include <QStringList>
#include <cstdint>
#include <set>

struct WavListRec {
    QString lang, file, text;
};

struct WavFindResult {
    QStringList rows;   // at most 12: "Haus", "Haus [2]", ...
    QString foundFile;  // file name with ".wav" of the chosen hit, "" when none
    QString foundLang;
};

class WavList {
public:
    // Reads the head and record 0; false (and nothing loaded) without a list.
    bool Load(const QString& path);
    bool Loaded() const { return loaded_; }
    int32_t Count() const { return n_; }
    // The language codes of record 0, in their order.
    const QStringList& Codes() const { return codes_; }
    // Record n (n = 0: the whole record as lang); empty texts outside the bounds.
    WavListRec Read(int32_t n) const;
    // Searches for text ("Haus [2]" skips the first qualifying "Haus") among the
    // records of the checked languages that are words or sentences as asked.
    WavFindResult Find(const QString& text, const std::set<QString>& checkedLangs, bool words,
                       bool sentences) const;

private:
    QString path_;
    bool loaded_ = false;
    int32_t n_ = 0, t_ = 0, b_ = 0, x_ = 0;
    int64_t size_ = 0;
    QStringList codes_;
};

// True when a file name (without extension) names a sentence recording.
bool IsSentenceRecording(const QString& file);
// True for a language code or file name that may name a folder or file.
bool IsSafeWavName(const QString& name);
// The caption of a language code ("de" gives "Deutsch"); the code itself when unknown.
QString WavLangCaption(const QString& code);

// Option 85033: per language "$" code "$" flag ("1" checked, "0" not), the folder
// and a character 0.
struct WavLangState {
    bool known = false;  // the option names the language
    bool checked = false;
    QString folder;
};
WavLangState ParseWavFindLang(const QString& option, const QString& code);
QString MakeWavFindLangs(const QStringList& codes, const QList<bool>& checked, const QStringList& folders);
