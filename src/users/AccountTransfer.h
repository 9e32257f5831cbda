#pragma once
// Carrying a learner's account from one computer to another: the eight groups of
// folders, the head of an account's user file as the account window shows it,
// the size display, the check of the remote folder and the copy of the ticked
// groups in either direction.
#include <QString>
#include <QtGlobal>
#include <QStringList>
#include <array>
#include <cstdint>

class QLabel;

constexpr int kAccountGroupCount = 8;

// Group g (1 to 8): its caption and its folders relative to an account folder.
struct AccountGroup {
    QString caption;
    QStringList folders;
};
const std::array<AccountGroup, kAccountGroupCount + 1>& AccountGroups();

// The size display of a byte count in KB: 1 to 1023 bytes count as a whole KB,
// then rounded to whole KB with the thousands separator ("1.024").
QString SizeDisplay(int64_t bytes);

// What the window shows of an account, read from the start of Data/User.dat.
struct AccountHead {
    QString fullName;
    double createdAt = 0;
    double lastUseAt = 0;
    int32_t sessions = 0;
};
// The account folder's user file is read no further than the items shown and
// never beyond its first 64 KB; false when the folder holds no readable user file
// (missing, a link, no regular file, cut, binary or too large to hold the items).
bool ReadAccountHead(const QString& accountFolder, AccountHead& head);
// "'Name' (3 Sitzungen)", with non-breaking blanks in the sessions text.
QString AccountNameLine(const AccountHead& head);

// The text that refuses a remote folder, or "" when it may be used: it must not
// be the users folder or the user's own folder, lie inside either, or hold them.
QString CheckRemoteFolder(const QString& remote, const QString& userFolder, const QString& usersRoot);

// The program's own files stay below 2 GB (positions in them are Longs): a larger
// file in an account to import is copied only when the learner wants it.
constexpr qint64 kLargestOwnFile = (qint64(1) << 31) - 1;

// Copies what lies directly in Data/ and the ticked groups (ticked[1..8]) from the
// source account folder to the target account folder; overwrite replaces every
// existing file, else only older ones without asking; a file larger than askAbove
// (when above 0) is copied only when the learner says so. A group folder reached
// through a link on either side (or a link in its place) is neither followed nor
// written through: it is left out and named in one message at the end. True when
// the learner cancelled. *copied receives the number of folders copied (Data/
// and the groups' folders), 0 when every one was left out.
bool CopyAccountGroups(const QString& source, const QString& target,
                       const std::array<bool, kAccountGroupCount + 1>& ticked, bool overwrite, QLabel* status,
                       qint64 askAbove = 0, int* copied = nullptr);
