#include "dict/DictLongEntry.h"

#include "core/text/LocText.h"
#include "platform/RegularFile.h"
#include "platform/Win1252.h"

#include <unistd.h>
#include <algorithm>

namespace {

constexpr int32_t kScanBlock = 1 << 16;

}  // namespace

QString ReadDictText(int fd, int32_t length, int32_t position, int32_t n) {
    if (position < 1 || position > length || n <= 0) return {};
    n = std::min(n, length - position + 1);
    QByteArray bytes(n, '\0');
    if (!ReadFileRange(fd, qint64(position) - 1, n, bytes.data())) return {};
    return DecodeCp1252(bytes.constData(), n);
}

int32_t FindDictTag(int fd, int32_t length, int32_t position, const QString& tag) {
    const int32_t overlap = int32_t(tag.size()) - 1;
    for (int32_t at = std::max(position, 1); at <= length;) {
        const QString block = ReadDictText(fd, length, at, kScanBlock);
        if (block.isEmpty()) return 0;
        const qsizetype hit = block.indexOf(tag);
        if (hit >= 0) return at + int32_t(hit);
        if (at + int32_t(block.size()) > length) return 0;
        // A tag may straddle the block's end.
        at += std::max<int32_t>(1, int32_t(block.size()) - overlap);
    }
    return 0;
}

int32_t FindDictTagBefore(int fd, int32_t length, int32_t position, const QString& tag) {
    const int32_t overlap = int32_t(tag.size()) - 1;
    for (int32_t end = std::min(position, length + 1); end > 1;) {
        const int32_t from = std::max(1, end - kScanBlock);
        const QString block = ReadDictText(fd, length, from, end - from);
        if (block.isEmpty()) return 0;
        const qsizetype hit = block.lastIndexOf(tag);
        if (hit >= 0 && hit + tag.size() <= block.size()) return from + int32_t(hit);
        if (from == 1) return 0;
        end = std::min(end - 1, from + overlap);
    }
    return 0;
}

QString CutLongEntry(const QString& text, const QString& endTag) {
    QString head = text.left(kDictMaxEntryBytes);
    // A tag or an entity cut in two is left out.
    if (head.lastIndexOf(QLatin1Char('<')) > head.lastIndexOf(QLatin1Char('>')))
        head.truncate(head.lastIndexOf(QLatin1Char('<')));
    if (head.lastIndexOf(QLatin1Char('&')) > head.lastIndexOf(QLatin1Char(';')))
        head.truncate(head.lastIndexOf(QLatin1Char('&')));
    return head + QStringLiteral(" [...] (") +
           FormatMsg(LocText(QStringLiteral("Eintrag nach ~1 KB gekürzt")), {kDictMaxEntryBytes / 1024}) +
           QStringLiteral(")") + endTag;
}
