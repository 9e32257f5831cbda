#include "platform/WorkFileName.h"

#include "platform/db/DbCompanions.h"

#include <QFileInfo>
#include <QRandomGenerator>

const QLatin1String kWorkFileMark(".glossa-work");

namespace {

constexpr qsizetype kJobCode = 6;     // letters or digits of a job's work name
constexpr qsizetype kEngineCode = 8;  // hexadecimal digits of the engine's work name
const QLatin1String kPairKind("pair");
const QLatin1String kTempEnd(".tmp"), kPlayCopyEnd(".wav");
const QLatin1String kPlayCopyStart("glossa-rec-");
const char* const kEngineKinds[] = {"new", "compact"};

QString Prefix(const QString& target) {
    const QFileInfo fi(target);
    return fi.path() + QStringLiteral("/.") + fi.fileName() + QLatin1Char('.');
}

bool AllOf(QStringView text, bool (*each)(char16_t)) {
    for (const QChar c : text)
        if (!each(c.unicode())) return false;
    return true;
}

bool IsAsciiLetterOrDigit(char16_t c) { return (c >= u'0' && c <= u'9') || ((c | 0x20) >= u'a' && (c | 0x20) <= u'z'); }
bool IsLowerHex(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); }

// Splits "T.last" at its last dot: false when there is none or T is empty.
bool SplitLast(QStringView text, QStringView& head, QStringView& last) {
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    if (dot < 1) return false;
    head = text.left(dot);
    last = text.mid(dot + 1);
    return true;
}

}  // namespace

bool ParseWorkFileName(const QString& fileName, WorkFileParts* parts) {
    WorkFileParts p;
    QStringView name(fileName);
    // The extension after the mark, where one stands there.
    QStringView marked = name;
    for (const QLatin1String end : {kTempEnd, kPlayCopyEnd})
        if (marked.endsWith(end) && marked.chopped(end.size()).endsWith(kWorkFileMark)) marked.chop(end.size());
    if (name.startsWith(kPlayCopyStart) && marked.size() < name.size() && name.endsWith(kPlayCopyEnd)) {
        const QStringView code = marked.mid(kPlayCopyStart.size()).chopped(kWorkFileMark.size());
        if (code.size() != kJobCode || !AllOf(code, IsAsciiLetterOrDigit)) return false;
        p.kind = WorkFileParts::PlayCopy;
        p.code = code.toString();
        if (parts) *parts = std::move(p);
        return true;
    }
    if (marked.size() < name.size() && name.endsWith(kTempEnd)) {
        p.kind = WorkFileParts::Temp;
        p.target = name.chopped(kTempEnd.size() + kWorkFileMark.size()).toString();
        if (p.target.isEmpty()) return false;
        if (parts) *parts = std::move(p);
        return true;
    }
    for (const char* c : kDbCompanionEndings) {
        const QLatin1String ending(c);
        if (name.endsWith(ending)) {
            p.companion = ending;
            name.chop(ending.size());
            break;
        }
    }
    if (!name.startsWith(QLatin1Char('.')) || !name.endsWith(kWorkFileMark)) return false;
    name = name.mid(1, name.size() - 1 - kWorkFileMark.size());
    QStringView head, last;
    if (!SplitLast(name, head, last)) return false;
    bool ok = false;
    if (last == kPairKind) {
        p.kind = WorkFileParts::Pair;
        p.target = head.toString();
        ok = true;
    } else if (last.size() == kJobCode && AllOf(last, IsAsciiLetterOrDigit)) {
        p.kind = WorkFileParts::Job;
        p.target = head.toString();
        p.code = last.toString();
        ok = true;
    } else {
        for (const char* k : kEngineKinds) ok = ok || last == QLatin1String(k);
        QStringView target, code;
        ok = ok && SplitLast(head, target, code) && code.size() == kEngineCode && AllOf(code, IsLowerHex);
        if (ok) {
            p.kind = WorkFileParts::Engine;
            p.target = target.toString();
            p.code = code.toString();
            p.engine = last.toString();
        }
    }
    // Only the engine's work files have SQLite's companions.
    if (!ok || (!p.companion.isEmpty() && p.kind != WorkFileParts::Engine)) return false;
    if (parts) *parts = std::move(p);
    return true;
}

bool IsWorkFileName(const QString& fileName) {
    WorkFileParts p;
    return ParseWorkFileName(fileName, &p) && p.kind == WorkFileParts::Job;
}

QString NewWorkFileName(const QString& target) {
    static const char kLetters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString code;
    for (int i = 0; i < kJobCode; ++i) code += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
    return Prefix(target) + code + kWorkFileMark;
}

QString WorkFileTemplate(const QString& target) {
    return Prefix(target) + QString(kJobCode, QLatin1Char('X')) + kWorkFileMark;
}

QString EngineWorkFileName(const QString& target, const QString& engine, uint32_t code) {
    return Prefix(target) + QStringLiteral("%1.").arg(code, int(kEngineCode), 16, QLatin1Char('0')) + engine +
           kWorkFileMark;
}

QString PairWorkFileName(const QString& target) { return Prefix(target) + kPairKind + kWorkFileMark; }

QString TempWorkFileName(const QString& folder, const QString& base) {
    return folder + base + kWorkFileMark + kTempEnd;
}

QString PlayCopyTemplate(const QString& folder) {
    return folder + QLatin1Char('/') + kPlayCopyStart + QString(kJobCode, QLatin1Char('X')) + kWorkFileMark +
           kPlayCopyEnd;
}
