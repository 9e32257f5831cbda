#pragma once
// The state of one linking of media files to an entry part, shared between the
// vocabulary editor and the media dialog, and the rules of the dialog that need
// no window: the kinds with their extensions, the full path of a link, the
// proposal for a new file's name and folder, and what OK makes of each kind.
//
// Links come from entries, which may come from downloaded files: a link names a
// file only inside its kind's media folder. A link holding ":", a leading "\\" or
// "/", ".." or a symbolic link out of the folder counts as missing and is never
// read, deleted, overwritten or copied. Full paths that the user picked in the
// dialog, and the dialog's own work files, are trusted for the time of one showing.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

struct OpenVocFile;

constexpr int kMedKinds = 5;  // 0 audio, 1 picture, 2 video, 3 text, 4 transcription
using MedLinks = std::array<QString, kMedKinds>;

// One linking of media files to an entry part: what the editor hands in, what the
// dialog has chosen so far, and the links it hands back. The media dialog holds one.
struct MedLinkState {
    MedLinks Old;           // the part's links as the editor hands them in
    MedLinks New;           // the file now chosen per kind
    MedLinks ExtFile;       // full path of the file last picked per kind
    MedLinks BrowseFolder;  // folder last shown per kind (0..3)
    MedLinks Result;        // the links handed back to the editor
    QString BaseName;       // six digits of the entry number and the part letter
    int16_t StartKind = 0;  // the tab shown first
    QString PartRtf;        // rich text of the editor's input box of the part
};

// The extensions of a kind, in order ("wav", "mid", "mp3" for audio).
QStringList MedKindExtensions(int kind);
// True when the extension (without dot, any case) belongs to the kind.
bool MedExtAllowed(int kind, const QString& ext);
// The message for a file of another extension.
QString MedKindMessage(int kind);
// The extension a copy without one gets (".wav", ".bmp", ".avi", ".rtf").
QString MedKindDefaultExt(int kind);
// The file-list pattern of a kind ("*.wav;*.mid;*.mp3"), of all kinds 0..3 for -1.
QString MedKindPattern(int kind);

// The base of generated names: the last six digits of the entry number and the
// part's letter ("000001a").
QString MedBaseNameOf(int32_t entryNr, QChar partLetter);

// Sets the inputs of a linking as the editor does before showing the dialog.
void PrepMedDialog(MedLinkState& state, const MedLinks& links, int32_t entryNr, QChar partLetter, int16_t startKind,
                   const QString& partRtf);

// The kind's media folder of the file, ending in a separator. userMediaRoot is the
// signed-in user's media folder, below which a private file's own folder lies.
QString MedKindFolder(const OpenVocFile& file, const QString& userMediaRoot, int kind);
// A full path the user picked or the dialog made is trusted for this showing.
void TrustMedPath(const QString& fullPath);
void ForgetTrustedMedPaths();
// The full path of a link: the kind's media folder for "", a trusted full path
// itself, else the file inside the kind's folder; "" for a link that may not be
// followed.
QString MedFilePath(const OpenVocFile& file, const QString& userMediaRoot, const QString& name, int kind);
// The text from its first "." on; "" without one.
QString GetDotExt(const QString& text);
// True when the path lies inside the folder (after links are resolved, where they exist).
bool PathInsideFolder(const QString& path, const QString& folder);
// The link of a full path: the part after the kind's media folder when it lies there.
QString MakeRelativeLink(const OpenVocFile& file, const QString& userMediaRoot, const QString& fullPath, int kind);

// The choice of a kind on OK.
enum class MedChoice { None, Keep, Copy, Refer };

// What OK does with one kind, with the dialog's state; files are touched here.
struct MedTakeOver {
    int kind = 0;
    MedChoice choice = MedChoice::None;
    bool overwrite = false;  // the keep choice offers to overwrite the previous file
    QString copyFolder;      // save as: folder and name boxes
    QString copyName;
    // The text kind: the box's content and whether it may be written.
    bool textToWrite = false;
    QString rtf;        // the box as rich text
    QString plainText;  // the box as plain text
};
// The link of the kind after OK, in the file's media folders. Failures show their message and keep the old link.
// Text of the text kind that could not be written (its file lies outside the media
// folder, is no text file or cannot be written) is told with the reason and sets
// textNotSaved, so that the dialog keeps it for another try.
QString TakeOverKind(const OpenVocFile& file, const QString& userMediaRoot, const MedLinkState& state,
                     const MedTakeOver& t, bool* textNotSaved = nullptr);
// Deletes a file inside a media folder; "*" in the path is left alone. Shows the
// message when it cannot be deleted.
void DeleteMedFile(const QString& path);
// Copies a file (written beside the target and renamed over it); false after the
// message when the copy failed.
bool CopyMedFile(const QString& source, const QString& target);
