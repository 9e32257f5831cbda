#include "dict/DictOptions.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace {
const QChar kRec(1);
const QChar kItem(0);
}  // namespace

QStringList ReadFolderRecord(const QString& text, const QString& folder) {
    const QString key = kRec + folder.toUpper() + kItem;
    const qsizetype at = text.indexOf(key);
    if (at < 0) return {};
    const qsizetype from = at + key.size();
    qsizetype end = text.indexOf(kRec, from);
    if (end < 0) end = text.size();
    QStringList items = text.mid(from, end - from).split(kItem);
    items.removeLast();  // the text behind the last Chr(0)
    return items;
}

QString SaveFolderRecord(const QString& text, const QString& folder, const QStringList& items) {
    QString out = text;
    const QString key = kRec + folder.toUpper() + kItem;
    for (qsizetype at = out.indexOf(key); at >= 0; at = out.indexOf(key)) {
        qsizetype end = out.indexOf(kRec, at + 1);
        if (end < 0) end = out.size();
        out.remove(at, end - at);
    }
    if (!out.endsWith(kRec)) out += kRec;
    // The record itself starts with the Chr(1) that ends the text.
    out += folder.toUpper() + kItem;
    for (const QString& item : items) out += item + kItem;
    return out + kRec;
}

bool ReadFolderFont(const QString& text, const QString& folder, FolderFont& font) {
    const QString key = "/" + folder + ":";
    const qsizetype at = text.indexOf(key);
    if (at < 0) return false;
    const qsizetype from = at + key.size();
    qsizetype end = text.indexOf('/', from);
    if (end < 0) end = text.size();
    const QStringList parts = text.mid(from, end - from).split(':');
    font.Font = parts.value(0);
    font.CharSet = int16_t(parts.value(1).toInt());
    font.RtfSearch = parts.value(2) != "0";
    return true;
}

QString FolderFontGet(QString text, const QString& folder, const FolderFont& font) {
    if (text.isEmpty()) text = "/";
    const QString key = "/" + folder + ":";
    for (qsizetype p = text.indexOf(key); p >= 0; p = text.indexOf(key)) {
        const qsizetype slash = text.indexOf('/', p + 1);
        if (slash < 0) {
            text.truncate(p + 1);
            break;
        }
        text.remove(p, slash - p);
    }
    if (!text.endsWith('/')) text += '/';
    return text + folder + ":" + font.Font + ":" + QString::number(font.CharSet) + ":" + (font.RtfSearch ? "1" : "0") +
           "/";
}

FolderFont DefaultFolderFont(const QString& folder, int16_t langCharSet) {
    const QString f = folder.toLower();
    if (f == "hebräisch" || f == "althebräisch") return {"Bwhebb", 0, true};
    if (f == "griechisch" || f == "altgriechisch") return {"Bwgrkl", 0, true};
    return {"Arial", langCharSet, langCharSet != 0};
}

QStringList OrderDictList(QStringList present, const QStringList& savedOrder) {
    QStringList out;
    for (const QString& item : savedOrder) {
        const qsizetype at = present.indexOf(item);
        if (at < 0) continue;
        out << item;
        present.removeAt(at);
    }
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(present.begin(), present.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return out + present;
}

QString ShippedDictVoc(const QString& folder) {
    const QString f = folder.toLower();
    if (f == "latein") return QStringLiteral("Lexikon Latein-Deutsch");
    if (f == "griechisch") return QStringLiteral("Lexikon Griechisch-Englisch");
    if (f == "hebräisch") return QStringLiteral("Lexikon Hebräisch-Englisch");
    return {};
}
