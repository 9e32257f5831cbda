#pragma once
// The edit model's fixture: an empty option store and model, input mode off, and
// an entry parsed into parts 1 and 2 as the editor loads it. The fixture is the
// window the model talks to: it notes what it is asked.
#include "core/settings/OptStore.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditView.h"
#include "render/styles/Styles.h"
#include "editor/model/EntryLoad.h"
#include "editor/model/TextWriter.h"
#include "render/EditorState.h"
#include "support/NoWindowFrontend.h"
#include "support/ProgramOptions.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"
#include "vocdb/KeyText.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/ResultParts.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

class EditorModelFixture : public testing::Test, public NoWindowFrontend {
protected:
    void SetUp() override {
        ClearProgramOptions();
        ResetCurPart(view);
    }
    void TearDown() override { ResetCurPart(view); }

    // The entries the info panels were asked to scroll to, and the view's event
    // lock each time the scroll bars were to be copied to the controls.
    void SetAddScroll(int16_t part, int16_t entry) override { addScrolls.push_back(entry); }
    void ScrollBarsChanged() override { locksAtBars.push_back(view.EventLock); }
    std::vector<int16_t> addScrolls;
    std::vector<int16_t> locksAtBars;
    EditView view{*this, ProgramStyles(), CurrentVocFile().Opts()};

    // Loads the two stored columns as the editor does.
    void Load(const QString& part1, const QString& part2, bool inputMode = false) {
        view.chkEmpty = inputMode;
        ParseEntryForEdit(view.Parsed, part1, part2, inputMode, &view.Frames);
    }
    // A stored column with the given word lines and phrase lines (markup of each).
    static QString Column(const QStringList& words, const QStringList& phrases = {}) {
        QString m = QStringLiteral("\r\n<ent>");
        if (!words.isEmpty()) {
            m += QStringLiteral("\r\n <wrd>");
            for (const QString& w : words) m += QStringLiteral("\r\n  <lin>") + w + QStringLiteral("</lin>");
            m += QStringLiteral("\r\n </wrd>");
        }
        if (!phrases.isEmpty()) {
            m += QStringLiteral("\r\n <phr>");
            for (const QString& w : phrases) m += QStringLiteral("\r\n  <lin>") + w + QStringLiteral("</lin>");
            m += QStringLiteral("\r\n </phr>");
        }
        m += QStringLiteral("\r\n</ent>");
        return MakeKeyText(m, 1) + m;
    }
    const ParsedSlot& Slot(int p) const { return view.Parsed[size_t(p)]; }
    static std::string S(const QString& t) { return t.toStdString(); }
};
