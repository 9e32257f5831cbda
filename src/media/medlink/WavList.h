#pragma once
// The voice-recording list "WavList.dat": per language, the recording of each word
// or sentence, sorted by text without regard to case. The list is read once, whole
// and within its bounds, and searched in memory: a search never goes back to the
// file, so even a list of millions of records answers at once. A record outside
// the bounds or longer than 1024 bytes reads as empty. A record's language code and
// file name name a folder and a file only when they consist of letters, digits, "-"
// and "_".
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <set>
#include <vector>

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
    // Reads the whole list; false (and nothing loaded) without a list or with a
    // head or count the file cannot hold.
    bool Load(const QString& path);
    bool Loaded() const { return loaded_; }
    int32_t Count() const { return n_; }
    // The language codes of record 0, in their order.
    const QStringList& Codes() const { return codes_; }
    // Record n (n = 0: the whole record as lang); empty texts outside the bounds.
    WavListRec Read(int32_t n) const;
    // Searches for text ("Haus [2]" skips the first qualifying "Haus") among the
    // records of the checked languages that are words or sentences as asked.
    WavFindResult Find(const QString& text, const std::set<QString>& checkedLangs, bool words, bool sentences) const;

private:
    // Where record n lies in bytes_, found once at loading; length 0 for a record out
    // of bounds. lang indexes langs_ (-1: a code or file name that may not name a
    // folder or file, so the record is never offered).
    struct RecPlace {
        uint32_t start = 0;
        uint16_t length = 0;
        uint16_t textAt = 0;  // the text's offset inside the record
        int32_t lang = -1;
        bool sentence = false;
    };
    QByteArrayView TextBytes(int32_t n) const;
    QString Text(int32_t n) const;

    bool loaded_ = false;
    int32_t n_ = 0;
    QByteArray bytes_;
    std::vector<RecPlace> recs_;
    QList<QByteArray> langs_;  // the distinct safe language codes of the records
    QHash<QByteArray, int32_t> langIndex_;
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
