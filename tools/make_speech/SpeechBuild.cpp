#include "SpeechBuild.h"

#include "SampleBuild.h"
#include "SampleSource.h"

#include "platform/fonts/UnicodeCodes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

#include <cstdio>
#include <set>

namespace {

// The voices espeak-ng offers, by their language names ("la", "grc", ...).
std::set<QString> InstalledVoices(const QString& espeak, QString& error) {
    QProcess p;
    p.start(espeak, {QStringLiteral("--voices")});
    std::set<QString> voices;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error = "the speech synthesiser " + espeak + " does not run: " + p.errorString();
        return voices;
    }
    // Lines: "Pty Language Age/Gender VoiceName File Other Languages".
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')).mid(1)) {
        const QStringList cols = line.simplified().split(QLatin1Char(' '));
        if (cols.size() >= 2) voices.insert(cols[1]);
    }
    return voices;
}

// Speaks text (Unicode) with a voice into a WAV file (mono, 22050 Hz, 16 bits).
// The text goes on standard input, so that nothing in it is read as an option.
bool Speak(const QString& espeak, const QString& voice, const QString& text, const QString& path, QString& error) {
    const QString temp = path + ".part";
    QProcess p;
    p.start(espeak, {QStringLiteral("-b"), QStringLiteral("1"), QStringLiteral("-v"), voice, QStringLiteral("-s"),
                     QStringLiteral("130"), QStringLiteral("-w"), temp, QStringLiteral("--stdin")});
    p.write(text.toUtf8() + "\n");
    p.closeWriteChannel();
    const bool ran = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!ran || QFileInfo(temp).size() <= 44) {
        QFile::remove(temp);
        error = "espeak-ng made no recording of \"" + text + "\" (" + path +
                "): " + QString::fromUtf8(p.readAllStandardError()).trimmed();
        return false;
    }
    QFile::remove(path);
    if (!QFile::rename(temp, path)) {
        error = path + ": the recording could not be stored";
        return false;
    }
    return true;
}

bool IsHebrewMark(QChar c) { return c.unicode() >= 0x0591 && c.unicode() <= 0x05C7 && c.isMark(); }

}  // namespace

QString SpeakableHebrew(const QString& text) {
    // The synthesiser's Hebrew voice reads the vowel points, a dagesh of bet, kaf and
    // pe, and holam on vav; other marks make it spell the word's letters by their
    // names. Each letter so keeps what the voice reads: the dagesh first, shin as
    // shin, sin as samekh, the hataf vowels as their full vowels, holam on another
    // letter as a following holam-vav; cantillation and the maqaf give way.
    const QString nfd = text.normalized(QString::NormalizationForm_D);
    QString out;
    for (qsizetype i = 0; i < nfd.size();) {
        QChar base = nfd[i++];
        QString marks;
        while (i < nfd.size() && IsHebrewMark(nfd[i])) marks += nfd[i++];
        if (base == QChar(0x05BE)) {  // maqaf
            out += QLatin1Char(' ');
            continue;
        }
        QString dagesh, rest;
        bool holam = false;
        for (QChar m : marks) {
            switch (m.unicode()) {
                case 0x05C1: break;                        // shin dot: shin is the voice's reading
                case 0x05C2: base = QChar(0x05E1); break;  // sin dot: read as samekh
                case 0x05BC:                               // dagesh
                    if (QStringLiteral("\u05D1\u05DB\u05DA\u05E4\u05E3").contains(base)) dagesh = m;
                    break;
                case 0x05B1: rest += QChar(0x05B6); break;  // hataf segol as segol
                case 0x05B3: rest += QChar(0x05B2); break;  // hataf qamats as hataf patah
                case 0x05B9:                                // holam
                    if (base == QChar(0x05D5)) rest += m;
                    else holam = true;
                    break;
                case 0x05B0:
                case 0x05B2:
                case 0x05B4:
                case 0x05B5:
                case 0x05B6:
                case 0x05B7:
                case 0x05B8:
                case 0x05BB: rest += m; break;
                default: break;  // cantillation, meteg, rafe
            }
        }
        out += base + dagesh + rest;
        if (holam) out += QStringLiteral("\u05D5\u05B9");
    }
    return out;
}

QString SpeechVoice(const QString& langCode) {
    if (langCode == QLatin1String("la")) return QStringLiteral("la");
    if (langCode == QLatin1String("gr")) return QStringLiteral("grc");
    if (langCode == QLatin1String("he")) return QStringLiteral("he");
    if (langCode == QLatin1String("de")) return QStringLiteral("de");
    return QString();
}

bool BuildSpeech(const QString& espeak, const QString& srcFolder, const QString& outFolder, QString& error) {
    if (espeak.isEmpty() || !QFileInfo(espeak).isExecutable()) {
        error =
            "the speech synthesiser espeak-ng is missing: install the Debian package espeak-ng "
            "(tools/setup.sh installs it)";
        return false;
    }
    QStringList sources;
    QDirIterator it(srcFolder, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) sources << it.next();
    sources.sort();
    if (sources.isEmpty()) {
        error = srcFolder + ": no sample sources";
        return false;
    }
    std::vector<SampleSound> sounds;
    for (const QString& path : sources) {
        SampleFile file;
        if (!ReadSampleSource(path, file, error) || !ListSampleSounds(file, sounds, error)) {
            error = path + ": " + error;
            return false;
        }
    }

    // Every language needs its voice before anything is spoken.
    const std::set<QString> voices = InstalledVoices(espeak, error);
    if (!error.isEmpty()) return false;
    std::set<QString> codes;
    for (const SampleSound& s : sounds) codes.insert(s.LangCode);
    for (const QString& code : codes) {
        const QString voice = SpeechVoice(code);
        if (voice.isEmpty() || !voices.count(voice)) {
            error = "espeak-ng has no voice for the language \"" + code + "\"" +
                    (voice.isEmpty() ? QString() : " (voice \"" + voice + "\")");
            return false;
        }
        if (!QDir().mkpath(outFolder + "/Media/" + code)) {
            error = outFolder + "/Media/" + code + ": the folder could not be made";
            return false;
        }
    }

    std::vector<WavListRecord> records;
    std::set<QString> done;
    size_t count = 0;
    for (const SampleSound& s : sounds) {
        ++count;
        if (!done.insert(s.LangCode + "/" + s.Name).second) continue;
        // Text of the glyph fonts back to Unicode letters with their points and accents.
        QString text = s.Codes;
        if (!s.FontName.isEmpty()) {
            FontSpec font;
            font.Name = s.FontName;
            font.Backwards = s.Backwards;
            text = UnicodeForCodes(font, s.Codes, CodeOrder::Reading);
        }
        if (s.LangCode == QLatin1String("he")) text = SpeakableHebrew(text);
        const QString path = outFolder + "/Media/" + s.LangCode + "/" + s.Name + ".wav";
        if (!Speak(espeak, SpeechVoice(s.LangCode), text.simplified(), path, error)) return false;
        records.push_back({s.LangCode, s.Name, s.Codes.simplified()});
        if (count % 100 == 0 || count == sounds.size())
            std::printf("make_speech: %zu of %zu recordings\n", count, sounds.size()), std::fflush(stdout);
    }

    QByteArray list;
    if (!WavListBytes(records, list, error)) return false;
    const QString listPath = outFolder + "/Data/Cfg/WavList.dat";
    QDir().mkpath(QFileInfo(listPath).absolutePath());
    QSaveFile f(listPath);
    if (!f.open(QIODevice::WriteOnly) || f.write(list) != list.size() || !f.commit()) {
        error = listPath + ": " + f.errorString();
        return false;
    }
    return true;
}
