#include "SampleSource.h"

#include <QFile>
#include <QStringDecoder>

namespace {

QStringList SplitWords(const QString& half) {
    QStringList words;
    for (const QString& w : half.split(QLatin1Char(';'))) words << w.trimmed();
    return words;
}

// Splits "a | b" into its two trimmed halves; false unless there is exactly one "|".
bool SplitHalves(const QString& text, QString& one, QString& two) {
    const QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() != 2) return false;
    one = parts[0].trimmed();
    two = parts[1].trimmed();
    return !one.isEmpty() && !two.isEmpty();
}

}  // namespace

bool SplitGaps(const QString& text, std::vector<SampleSegment>& out) {
    out.clear();
    QString current;
    bool inGap = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('[') || c == QLatin1Char(']')) {
            if ((c == QLatin1Char('[')) == inGap) return false;
            if (inGap && current.trimmed().isEmpty()) return false;
            if (!current.isEmpty()) out.push_back({current, inGap});
            current.clear();
            inGap = !inGap;
        } else {
            current += c;
        }
    }
    if (inGap) return false;
    if (!current.isEmpty()) out.push_back({current, false});
    return true;
}

bool ReadSampleSource(const QString& path, SampleFile& out, QString& error) {
    out = SampleFile();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": cannot be read";
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString all = utf8(file.readAll());
    if (utf8.hasError()) {
        error = path + ": not UTF-8";
        return false;
    }
    const QStringList lines = all.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const QString where = QStringLiteral("%1:%2: ").arg(path).arg(i + 1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('@'))) {
            const qsizetype blank = line.indexOf(QLatin1Char(' '));
            const QString key = line.mid(1, blank < 0 ? -1 : blank - 1);
            const QString value = blank < 0 ? QString() : line.mid(blank + 1).trimmed();
            QString* field = nullptr;
            if (key == "lang1") field = &out.Lang1;
            else if (key == "lang2") field = &out.Lang2;
            else if (key == "id") field = &out.Id;
            else if (key == "font") field = &out.Font;
            else if (key == "content") field = &out.Content;
            else if (key == "comment") field = &out.Comment;
            else if (key == "author") field = &out.Author;
            else if (key == "copyright") field = &out.Copyright;
            if (key == "chapter" && !value.isEmpty()) {
                out.Chapters << value;
                continue;
            }
            if (!field || value.isEmpty()) {
                error = where + "unknown or empty setting \"" + key + "\"";
                return false;
            }
            *field = value;
            continue;
        }
        QString one, two;
        std::vector<SampleSegment> segments;
        if (line.startsWith(QLatin1Char('+'))) {
            if (out.Entries.empty() || !SplitHalves(line.mid(1), one, two) || !SplitGaps(one, segments) ||
                !SplitGaps(two, segments)) {
                error = where + "a phrase needs an entry above it and the form \"+ phrase | translation\"";
                return false;
            }
            out.Entries.back().Phrases.push_back({one, two});
            continue;
        }
        SampleEntry entry;
        entry.Line = i + 1;
        entry.Chapter = int(out.Chapters.size());
        if (!SplitHalves(line, one, two)) {
            error = where + "an entry has the form \"words | meanings\"";
            return false;
        }
        entry.Words1 = SplitWords(one);
        entry.Words2 = SplitWords(two);
        for (const QString& w : entry.Words1 + entry.Words2) {
            if (w.isEmpty() || !SplitGaps(w, segments)) {
                error = where + "an empty word line or an unbalanced gap bracket";
                return false;
            }
        }
        out.Entries.push_back(entry);
    }
    if (out.Lang1.isEmpty() || out.Lang2.isEmpty() || out.Id.isEmpty()) {
        error = path + ": @lang1, @lang2 and @id are needed";
        return false;
    }
    return true;
}
