#pragma once
// The entry search of the input page: the search text turned into tokens (with the
// wildcards "^a", "^t", "^?", "^#", "^$" and "^^"), the scan of one stored entry
// text from a position, with its tags stepped over and the parts the scope leaves
// out skipped, and the walk through the entries of table Voc in key order from the
// caret, wrapping around once. The pattern is matched by this code over the stored
// markup; it never becomes SQL.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct OpenVocFile;
struct ParsedEntry;
struct StyleTable;

// Token kinds: 0 a character, 1 paragraph mark, 2 tab, 3 any character, 4 digit,
// 5 letter, 6 "<", 7 ">".
struct SearchToken {
    QChar Char;
    uint8_t Kind = 0;
};
std::vector<SearchToken> ParsePattern(const QString& text);

// What the scan searches: the search panel's switches.
struct SearchScope {
    bool Case = false;
    bool Wrd = true;
    bool Phr = true;
    bool Med = false;
    bool Add = false;
};

struct ScanHit {
    int32_t Start = 0;   // 1-based position of the hit in the text; 0 none
    int32_t Length = 0;  // characters the hit takes in a box (a letter with its marks: all its codes)
};
// Scans the text from position p (1-based), whose style tags name styles of the
// table. With firstPos the first turn does not accept a match (so the search
// starts after the caret's own hit).
ScanHit ScanEntryText(const QString& text, int32_t p, const std::vector<SearchToken>& tokens, const SearchScope& scope,
                      bool firstPos, const StyleTable& styles);
// The same for the many texts of one search: what the search text and the styles
// give (the styles in legacy glyph fonts, the readings of the search text in them)
// is made once, and where the search text begins with a plain character, a text is
// passed over without its tables when that character is nowhere in it, and tried
// only where it stands.
class EntryScanner {
public:
    EntryScanner(const std::vector<SearchToken>& tokens, const SearchScope& scope, const StyleTable& styles);
    ~EntryScanner();
    EntryScanner(const EntryScanner&) = delete;
    EntryScanner& operator=(const EntryScanner&) = delete;
    ScanHit Scan(const QString& text, int32_t p, bool firstPos) const;

private:
    struct Prepared;
    std::unique_ptr<Prepared> prep_;
};
// The number of characters the stretch [from, to) of an entry text shows in a box.
int32_t CountBoxChars(const QString& text, int32_t from, int32_t to);

// Where the search starts: the focus of the input page.
struct SearchContext {
    int16_t LastPart = 0;       // 0 none, 1 or 2 a language part, 3 a category box
    int16_t BoxKind = 0;        // 0 line box, 1 info box, 3 media box
    int16_t Line = 0;           // line box: the model line; info box: the page
    int16_t Kind = 0;           // info box: the result kind
    int16_t InfoEntry = 0;      // info box: the entry shown
    int16_t MedLayer = 0;       // media box: the layer shown
    int16_t MedKind = 0;        // media box: the slot's media kind
    int32_t SelStart = 0;       // remembered selection in the box
    bool SelInTextBox = false;  // the selection is in the cell box
    bool InputMode = false;     // chkEmpty
    // The entry as the editor holds it, whose lines and info entries the place
    // above names (null: an empty entry).
    const ParsedEntry* Entry = nullptr;
};

enum class SearchStatus {
    Nothing,         // no usable list, no entry, or no language chosen: says nothing
    EmptyPattern,    // "Bitte geben Sie einen Suchtext ein!"
    NoCurrentEntry,  // "Kein aktueller Vokabeleintrag!"
    NotFound,        // "Der gesuchte Text konnte nicht gefunden werden!"
    Found,
    Stopped,         // the learner stopped the walk: says nothing
};

struct SearchRequest {
    QString Pattern;
    SearchScope Scope;
    bool Lang1 = true;
    bool Lang2 = true;
    // Key of the entry list's current record; none: the walk starts at the first entry.
    std::optional<int32_t> StartNr;
    SearchContext Context;
    // The entry list holds the key (a filtered list); unset: every entry.
    std::function<bool(int32_t nr)> InList;
    // Called with the key of each entry the walk reaches; false stops the walk.
    std::function<bool(int32_t nr)> Progress;
};

struct SearchResult {
    SearchStatus Status = SearchStatus::Nothing;
    int32_t Nr = 0;       // the hit's entry
    int16_t Part = 0;     // 1 or 2
    int16_t BoxLine = 0;  // the line box that shows it
    int32_t Offset = 0;   // selection start in that box
    int32_t Length = 0;   // selection length
};

// One search over the entries of the open vocabulary file (its language columns
// named by its options), whose entries name the styles of the table styles.
SearchResult RunEntrySearch(OpenVocFile& file, const StyleTable& styles, const SearchRequest& request);
// The progress label while the walk reaches an entry: "Nr" and the key with a
// leading blank ("Nr 17").
QString SearchPosLabel(int32_t nr);
// The message of a status, localised ("" for Nothing and Found).
QString SearchMessage(SearchStatus status);
// The text position where the scan of the part's stored text starts for the caret.
int32_t SearchStartPos(const QString& text, int16_t part, const SearchContext& context);
