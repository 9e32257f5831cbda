// Every character that a solution of the three sample files holds can be typed on a
// German keyboard with the shipped keyboard maps: by a key (unshifted, shifted or with
// AltGr), by a dead key and a letter, or by the file's special-character bar. The
// walk finds a key sequence for each code of each line, in the font of its style.
#include "core/settings/ConfigTables.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "platform/Dialogs.h"
#include "platform/fonts/TypedCodes.h"
#include "render/PlainText.h"
#include "render/styles/Styles.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"
#include "vocdb/LoadFile.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"
#include "BuildPaths.h"
#include "vocdb/SelectionGlobals.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace {

// What a German keyboard types: the keys unshifted, shifted and with AltGr, and
// each dead key (^ ´ `) followed by a letter or the space.
QStringList GermanKeyboard() {
    QStringList typed;
    const QString keys = QStringLiteral(
        "^1234567890ß´qwertzuiopü+asdfghjklöä#<yxcvbnm,.- "
        "°!\"§$%&/()=?`QWERTZUIOPÜ*ASDFGHJKLÖÄ'>YXCVBNM;:_"
        "²³{[]}\\@€~|µ");
    for (QChar c : keys) typed << QString(c);
    const QString vowels = QStringLiteral("aeiouAEIOU");
    for (QChar v : vowels) {
        for (const QString& mark : {QStringLiteral("\u0302"), QStringLiteral("\u0301"), QStringLiteral("\u0300")})
            typed << (QString(v) + mark).normalized(QString::NormalizationForm_C);
    }
    typed << QStringLiteral("ý") << QStringLiteral("Ý");
    return typed;
}

// The text of a line as its solution holds it: style tags kept, every other tag
// and the media parts gone.
QString LineText(const QString& line) {
    static const QRegularExpression med(QStringLiteral("<med>.*?</med>"));
    static const QRegularExpression tags(QStringLiteral("<(?!sty )[^>]*>"));
    QString t = line;
    t.remove(med);
    t.remove(tags);
    return t;
}

const char* const kSamples[] = {"Latein/Grundwortschatz", "Griechisch/Grundwortschatz", "Hebräisch/Grundwortschatz"};

TEST(SampleTyping, EveryCharacterOfEverySolutionHasAKeySequence) {
    TempProgramFolder prg;
    std::filesystem::copy(GLOSSA_SOURCE_DIR "/data/Vokabeln", prg.file("Vokabeln").toStdString(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    DialogSeam::SetTestMode(true);
    ClearProgramOptions();
    const TestSession session;
    session.User().ShortName = QStringLiteral("anna");
    SetUserFolders(session.User());
    LoadProgramTable(LoadLangInfo, &ProgramTables::Langs);
    const QStringList keyboard = GermanKeyboard();
    for (const char* rel : kSamples) {
        SCOPED_TRACE(rel);
        const QFileInfo file(prg.file(QStringLiteral("Vokabeln/%1.vt2").arg(QString::fromUtf8(rel))));
        ASSERT_TRUE(LoadFile(file.absolutePath() + "/", file.fileName(), false, CurrentVocFile(), CurrentSession(),
                             CurrentSelection(), ProgramStyles()));
        const QString bar =
            CurrentVocFile().Opts().Str(Opt_SpecialChars1) + CurrentVocFile().Opts().Str(Opt_SpecialChars2);
        // Per font: the codes its keys type.
        std::map<QString, QString> typeable;
        auto codesOf = [&](const FontSpec& font) -> const QString& {
            const QString key = font.Name.toLower() + QString::number(font.Charset);
            auto it = typeable.find(key);
            if (it != typeable.end()) return it->second;
            QString codes = bar;
            for (const QString& t : keyboard)
                for (QChar c : t) codes += CodesForTypedChar(font, c);
            return typeable.emplace(key, codes).first->second;
        };
        std::map<QString, int> missing;  // "font: code" -> lines
        int lines = 0;
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT * FROM Voc ORDER BY Nr"));
        for (; !rs.Eof(); rs.MoveNext())
            for (int side = 0; side < 2; ++side) {
                const QString half = rs.Value(side).asText();
                for (qsizetype a = half.indexOf("<lin>"); a >= 0; a = half.indexOf("<lin>", a + 1)) {
                    const qsizetype e = half.indexOf("</lin>", a);
                    if (e < 0) break;
                    const StyledPlainText styled =
                        MakeStyledPlainText(ProgramStyles(), LineText(half.mid(a + 5, e - a - 5)));
                    const QString &plain = styled.text, &styles = styled.styles, &sets = styled.charsets;
                    ++lines;
                    for (qsizetype i = 0; i < plain.size(); ++i) {
                        int32_t st = i < styles.size() ? styles.at(i).unicode() : 1;
                        if (st < 1 || st > ProgramStyles().Count) st = 1;
                        FontSpec font;
                        font.Name = ProgramStyles().Styles[size_t(st)].FontName;
                        font.Charset = i < sets.size() ? sets.at(i).unicode() : 0;
                        if (!codesOf(font).contains(plain.at(i)))
                            ++missing[QStringLiteral("%1 %2 '%3'")
                                          .arg(font.Name)
                                          .arg(plain.at(i).unicode())
                                          .arg(plain.at(i))];
                    }
                }
            }
        rs.Close();
        EXPECT_GT(lines, 100);
        for (const auto& [what, count] : missing)
            ADD_FAILURE() << "no key sequence for " << what.toStdString() << " (" << count << " lines)";
        CloseVocFile(CurrentVocFile(), CurrentSelection());
    }
}

}  // namespace
