#include "vocdb/OpenVocFile.h"
#include "core/settings/Session.h"
#include "LexiconFiles.h"

#include "SampleBuild.h"
#include "SwordLex.h"

#include "core/settings/OptStore.h"
#include "dict/DictOptions.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <cstdio>

// The base names come from the program's own list, so the dictionary window
// selects exactly the files this tool writes.
const LexiconFile& GreekLexiconFile() {
    static const LexiconFile f{QStringLiteral("Griechisch"), ShippedDictVoc(QStringLiteral("Griechisch"))};
    return f;
}
const LexiconFile& HebrewLexiconFile() {
    static const LexiconFile f{QString::fromUtf8("Hebräisch"), ShippedDictVoc(QString::fromUtf8("Hebräisch"))};
    return f;
}
const LexiconFile& LatinLexiconFile() {
    static const LexiconFile f{QStringLiteral("Latein"), ShippedDictVoc(QStringLiteral("Latein"))};
    return f;
}

namespace {

// Gap brackets and the word-line separator have a meaning in the sample texts;
// plain text is Windows-1252, so letters outside it lose their accents.
QString Clean(QString t) {
    QString plain;
    for (const QChar c : t.normalized(QString::NormalizationForm_C)) {
        if (HasCode1252(c)) {
            plain += c;
            continue;
        }
        for (const QChar d : QString(c).normalized(QString::NormalizationForm_D))
            if (HasCode1252(d) && d.category() != QChar::Mark_NonSpacing) plain += d;
    }
    t = plain;
    t.replace(QLatin1Char('['), QLatin1Char('(')).replace(QLatin1Char(']'), QLatin1Char(')'));
    t.replace(QStringLiteral("; "), QStringLiteral(", "));
    return t.simplified();
}

bool Build(const QString& prg, const LexiconFile& file, SampleFile& source, QString& error) {
    source.Recordings = false;
    const QString target = prg + "Vokabeln/" + file.Folder + "/" + file.Name + ".vt2";
    QDir().mkpath(prg + "Vokabeln/" + file.Folder);
    QFile::remove(target);
    // Each file starts from empty options of the file and of the user.
    CurrentVocFile().Opts().Clear();
    CurrentSession().Opts.Clear();
    if (!BuildSampleFile(source, target, error)) {
        error = target + ": " + error;
        return false;
    }
    std::printf("%s: %d entries\n", qPrintable(target), int(source.Entries.size()));
    return true;
}

// The Greek or Hebrew lexicon; lemmas the glyph font cannot write are left out.
bool BuildLexicon(const QString& prg, const LexiconFile& file, bool greek, QString& error) {
    std::vector<LexEntry> lex;
    int sourceCount = 0;
    const QString module = QStringLiteral("/usr/share/sword/modules/lexdict/zld/") +
                           (greek ? QStringLiteral("strongsgreek") : QStringLiteral("strongshebrew"));
    if (!ReadSwordLexicon(module, greek, lex, sourceCount, error)) return false;
    SampleFile source;
    source.Lang1 = file.Folder;
    source.Lang2 = QStringLiteral("Englisch");
    source.Font = greek ? QStringLiteral("bwgrkl") : QStringLiteral("bwhebb");
    source.Id = greek ? QStringLiteral("Gri-Lex-20020202-020202-SWG") : QStringLiteral("Heb-Lex-20020202-020202-SWH");
    source.Content =
        greek ? QStringLiteral(
                    "Griechisch-englisches Lexikon: Grundformen mit englischer Bedeutung und kurzer Erklärung.")
              : QStringLiteral("Hebräisch-englisches Lexikon: Grundformen ohne Vokalzeichen mit englischer Bedeutung.");
    source.Copyright =
        QStringLiteral("Gemeinfrei (public domain), aus dem Debian-Paket ") +
        (greek ? QStringLiteral("sword-dict-strongs-greek") : QStringLiteral("sword-dict-strongs-hebrew"));
    SampleScript script;
    SampleScriptOf(source.Font, script);
    int skipped = 0;
    for (const LexEntry& e : lex) {
        SampleEntry entry;
        // The glyph fonts have the plain hyphen, and write stigma (a numeral) as
        // the sigma and tau it joins.
        QString lemma = e.Lemma;
        lemma.replace(QChar(0x2010), QLatin1Char('-'));
        lemma.replace(QChar(0x03DB), QStringLiteral("στ"));
        for (const QString& w : lemma.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QString codes, bad;
            if (EncodeSampleText(script, w, codes, bad)) entry.Words1 << w;
        }
        if (entry.Words1.isEmpty()) {
            std::printf("%s: no codes in the glyph font for %s\n", qPrintable(file.Name), qPrintable(e.Lemma));
            ++skipped;
            continue;
        }
        entry.Words2 << Clean(e.Gloss);
        entry.Comment2 = Clean(e.Info);
        source.Entries.push_back(entry);
    }
    if (skipped)
        std::printf("%s: %d lemmas without codes in the glyph font left out\n", qPrintable(file.Name), skipped);
    // The lexicon ships every entry of its source, or the build stops.
    if (int(source.Entries.size()) != sourceCount) {
        error = QStringLiteral("%1: %2 entries made of the %3 of %4")
                    .arg(file.Name)
                    .arg(source.Entries.size())
                    .arg(sourceCount)
                    .arg(module);
        return false;
    }
    return Build(prg, file, source, error);
}

}  // namespace

bool BuildLexiconFiles(const QString& prg, const std::vector<LatinArticle>& latin, QString& error) {
    if (!BuildLexicon(prg, GreekLexiconFile(), true, error) || !BuildLexicon(prg, HebrewLexiconFile(), false, error))
        return false;
    SampleFile source;
    source.Lang1 = QStringLiteral("Latein");
    source.Lang2 = QStringLiteral("Deutsch");
    source.Id = QStringLiteral("Lat-Lex-20020202-020202-FDL");
    source.Content =
        QStringLiteral("Lateinisch-deutsches Wörterbuch: Grundformen mit Formen, Wortart und Bedeutungen.");
    source.Copyright = QStringLiteral("GNU GPL 3 oder später, FreeDict, aus dem Debian-Paket dict-freedict-lat-deu");
    for (const LatinArticle& a : latin) {
        SampleEntry entry;
        entry.Words1 << Clean(a.Headword);
        for (const QStringList& sense : a.Senses) entry.Words2 << Clean(sense.join(QStringLiteral(", ")));
        QStringList info;
        if (!a.Grammar.isEmpty()) info << a.Grammar;
        if (!a.Forms.isEmpty()) info << a.Forms;
        entry.Comment2 = Clean(info.join(QStringLiteral(", ")));
        source.Entries.push_back(entry);
    }
    return Build(prg, LatinLexiconFile(), source, error);
}
