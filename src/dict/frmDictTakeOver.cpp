// The dictionary window's take-over: its panel below the entry, the suggestions of
// the entry shown, and the media folders of a vocabulary file used as dictionary.
#include "dict/DictTakeOverPanel.h"
#include "dict/IndexBuild.h"
#include "dict/frmDict.h"

#include "core/settings/ConfigTables.h"
#include "core/settings/OptStore.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "media/MedFolders.h"
#include "platform/fonts/FontResolver.h"
#include "vocdb/FileOptions.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

void frmDict::TakeOverInit() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageTakeOver"));
    tabDict->addTab(page, LocText(QStringLiteral("Übernahme")));
    TakeOver = new DictTakeOverPanel(this, page, file_, user_, userOpts_, selection_);
    TakeOver->Relayout = [this] { UpdatePanels(); };
    // The focus goes back to the search field the search came from.
    TakeOver->AfterTakeOver = [this] {
        if (TakeOver->LastOutcome == DictTakeOverPanel::Outcome::Written) OwnFileWritten();
        FocusSearchField();
    };
    connect(TakeOver->cmdEnterToVocAll, &QPushButton::clicked, this, [this] { cmdEnterToVocAll_Click(); });
    // On the press, so the request is seen at the run's next pause.
    connect(TakeOver->cmdEnterToVocAllCancel, &QPushButton::pressed, this, [this] { TakeAllStop = true; });
}

void frmDict::OwnFileWritten() { IndexChecks.OwnFileWritten(); }

DictMediaSource frmDict::DictMediaOf(const QString& path) {
    return DictVoc.MediaOf(path, CurLangFolder, user_.MediaPath);
}

void frmDict::ChoicesOfVocEntry(const DictResultRec& r, const QString halves[2], std::shared_ptr<StyleTable> styles) {
    if (!TakeOver) return;
    DictTakeOverPanel::Shown s;
    s.Kind = 2;
    s.FileName = r.Path;
    // halves[0] is the file's language 1, whichever part was found: the languages go
    // with the halves in the file's order, so a hit of the second part is written
    // into the same columns as one of the first.
    const QString langs[2] = {r.Part == 1 ? r.Lang1 : r.Lang2, r.Part == 1 ? r.Lang2 : r.Lang1};
    s.Lang1 = langs[0];
    s.Lang2 = langs[1];
    // The lines are made as the dictionary's own keys are: in its styles and the
    // code page of each of its halves, not in those of the
    // learner's file, which would fold a German "ö" of a Greek or Hebrew file's
    // dictionary into "oe" and leave its glyph-font codes unread.
    for (int h = 0; h < 2; ++h) {
        s.KeyCharset[h] = r.PartCharset[h];
        s.ShowCharset[h] = r.PartShowCharset[h];
        s.GlyphFont[h] = r.PartGlyphFont[h];
    }
    s.Styles = std::move(styles);
    s.ShownVoc[0] = halves[0];
    s.ShownVoc[1] = halves[1];
    if (!file_.File.Name.isEmpty() && TakeOver->chkShowEnterToVoc->isChecked()) s.Media = DictMediaOf(r.Path);
    TakeOver->MakeChoiceList(s, false);
}

void frmDict::ChoicesOfDictEntry(int kind, const QString& entryText, const QString& fileName, const QString& lang1,
                                 const QString& lang2) {
    if (!TakeOver) return;
    DictTakeOverPanel::Shown s;
    s.Kind = kind;
    s.EntryText = entryText;
    s.FileName = fileName;
    s.Lang1 = lang1;
    s.Lang2 = lang2;
    TakeOver->MakeChoiceList(s, false);
}
