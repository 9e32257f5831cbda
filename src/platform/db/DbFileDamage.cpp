#include "platform/db/DbFileDamage.h"

#include "platform/db/DbConnection.h"

#include <QFile>

#include <cstdint>

namespace {

uint32_t BigEndian(const QByteArray& head, int at) {
    const auto b = [&](int i) { return uint32_t(uint8_t(head[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

}  // namespace

DbFileDamage DbDamageOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return DbFileDamage::NoDatabase;
    if (f.size() == 0) return DbFileDamage::Empty;
    const QByteArray head = f.read(100);
    // Files of the original Windows engine begin with this signature after four bytes.
    if (head.mid(4, 15) == QByteArrayLiteral("Standard Jet DB")) return DbFileDamage::OldEngine;
    if (!head.startsWith(QByteArrayLiteral("SQLite format 3"))) return DbFileDamage::NoDatabase;
    if (head.size() < 100) return DbFileDamage::CutShort;
    // Bytes 16 and 17 hold the page size (1 for 65536); the file is whole pages.
    uint32_t pageSize = uint32_t(uint8_t(head[16])) << 8 | uint8_t(head[17]);
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return DbFileDamage::Inside;
    if (f.size() % pageSize != 0) return DbFileDamage::CutShort;
    // Bytes 28 to 31 hold the file's page count, valid when bytes 92 to 95 repeat the
    // change counter of bytes 24 to 27: a file cut at a page boundary has fewer pages.
    const uint32_t pages = BigEndian(head, 28);
    if (pages != 0 && BigEndian(head, 92) == BigEndian(head, 24) && qint64(pages) * pageSize > f.size())
        return DbFileDamage::CutShort;
    if (int32_t(BigEndian(head, 68)) != kDbApplicationId) return DbFileDamage::OtherProgram;
    if (int32_t(BigEndian(head, 60)) > kDbFormatVersion) return DbFileDamage::NewerLayout;
    return DbFileDamage::Inside;
}
