#pragma once
// Writing one taken-over entry into the open vocabulary file: the two parts are
// completed to stored entry texts (key text first), put into the columns whose
// languages match, refused when an entry with one of the texts exists already,
// written into the empty last row or a new one, and the media files they refer to
// are copied into the file's media folders. One transaction per entry: a failure
// rolls the row back and deletes the files this take-over copied.
#include "dict/TakeOverCompose.h"

#include <functional>

class DbDatabase;
struct OpenVocFile;

struct EnterToVocContext {
    QString DictLang[2];    // the dictionary's languages of text 0 and text 1
    bool NoTwins = true;    // refuse an entry one of whose texts exists already
    QString UserShortName;  // stamped when the file asks for the editor stamp
    QString UserMediaPath;  // the user's media folder, below which a private file's own lies
    // A media file could not be copied: true goes on without the reference (and
    // without asking again), false drops the whole entry.
    std::function<bool(const QString& source, const QString& target)> AskCopyFailure;
};

struct EnterToVocResult {
    bool Written = false;
    int32_t Nr = 0;  // the row written, or the twin found
    bool Twin = false;
    bool Empty = false;            // one language has no line: nothing to write
    int32_t RefusedMedia = 0;      // references that may not be followed, left out
    int32_t DroppedMedia = 0;      // references left out after a failed copy
    int32_t UnreachableMedia = 0;  // references not copied that the learner's file cannot reach, left out
};

// The take is changed in place (placeholders resolved). Raises RunTimeError on a
// failure of the database or the file system after it has rolled back the row and
// deleted the files it copied. The entry goes into the file's database, its change
// stamp into the file's options.
EnterToVocResult EnterToVoc(OpenVocFile& file, TakeText& take, const EnterToVocContext& ctx);

// The stored form of a part: CR LF "<ent>" part CR LF "</ent>", its key text in front.
QString StoredEntryText(const QString& part);

// The highest Nr of a row in which columns[0] holds texts[0] or columns[1] holds
// texts[1], exactly; 0 when none. The file is left as it is (no index is made).
int32_t FindTwin(DbDatabase& db, const QString columns[2], const QString texts[2]);
