#pragma once
// A fixed world for the composer tests: a fresh option store and entry model, a
// small style table (base style "0", italic "i", bold "b", right-to-left "H"),
// an entry work of its own (empty gap table) and a seeded random generator.
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/Random.h"
#include "render/EntryWork.h"
#include "render/RunRec.h"
#include "render/composer/ChoicePieces.h"
#include "render/composer/Composer.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"
#include "support/ProgramOptions.h"
#include "training/services/Lesson.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"
#include "vocdb/OpenVocFile.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace composetest {

inline StyleRec MakeStyle(const char* shortcut, bool italic = false, bool backwards = false) {
    StyleRec s;
    s.StyleName = QString::fromLatin1(shortcut);
    s.Shortcut = QString::fromLatin1(shortcut);
    s.FontName = QStringLiteral("Arial");
    s.Size = 12;
    s.Italic = italic;
    s.Backwards = backwards;
    return s;
}

class ComposeTest : public testing::Test {
protected:
    void SetUp() override {
        ClearProgramOptions();
        StyleTable& t = *styles_;
        t.Styles.assign(8, StyleRec{});
        t.Styles[1] = MakeStyle("0");
        t.Styles[2] = MakeStyle("i", true);
        t.Styles[3] = MakeStyle("b");
        t.Styles[4] = MakeStyle("H", false, true);
        t.Styles[5] = MakeStyle("W");  // first text-kind style
        t.Count = 5;
        t.Add1 = 5;
        t.Back = true;
        Randomize(12345);
    }

    // Parses the markup into the slot and composes it.
    void Compose(const QString& markup, const QString& tpl, int16_t gapMode = 0, int16_t endMark = 0,
                 int16_t gapScope = 0, int32_t slot = 1, const QString& infFill = QString()) {
        work.Parsed.GapCounter = 0;
        ParseVocText(work.Parsed, slot, markup, false, infFill);
        ComposeVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentLesson().Opts(), CurrentSession().Opts, work,
                       work.Parsed, work.Gaps, slot, tpl, gapMode, int16_t(slot == 2 ? 2 : 1), endMark, gapScope);
    }

    const RunRec& R(int32_t n, int32_t slot = 1) const { return work.Runs[size_t(slot)][size_t(n)]; }

    // The texts of the slot's runs.
    QStringList Texts(int32_t slot = 1) const {
        QStringList out;
        for (int32_t i = 1; i <= work.RunCount[size_t(slot)]; ++i) out << work.Runs[size_t(slot)][size_t(i)].text;
        return out;
    }
    // The kinds of the slot's runs.
    QList<int> Kinds(int32_t slot = 1) const {
        QList<int> out;
        for (int32_t i = 1; i <= work.RunCount[size_t(slot)]; ++i) out << work.Runs[size_t(slot)][size_t(i)].kind;
        return out;
    }

    KeptStyleTable styles_;
    EntryWork work;  // the entry parsed, the gap table and the runs composed, new for each test
};

// A template around section 0 and optional sections 1 to 4, trailer and options.
inline QString Tpl(const QString& s0, const QString& s1 = QString(), const QString& s2 = QString(),
                   const QString& s3 = QString(), const QString& s4 = QString(),
                   const QString& trailer = QStringLiteral("1023<a><b>"),
                   const QString& options = QStringLiteral("000010")) {
    return s0 + "<+>" + s1 + "<+>" + s2 + "<+>" + s3 + "<+>" + s4 + "<+>" + trailer + "<+>" + options;
}

inline QString Entry(const QString& words, const QString& phrases = QString()) {
    QString t = "key\r\n<ent><wrd>" + words + "</wrd>";
    if (!phrases.isEmpty()) t += "<phr>" + phrases + "</phr>";
    return t + "</ent>";
}

}  // namespace composetest
