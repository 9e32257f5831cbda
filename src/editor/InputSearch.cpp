// The search panel of the input page: the search text with its special codes,
// where to search, and the walk through the entries; a hit is loaded and selected
// in its line box.
#include "editor/EditInputPage.h"

#include "core/text/LocText.h"
#include "core/window/ControlHelpers.h"
#include "editor/EditMedia.h"
#include "editor/SearchStop.h"
#include "editor/frmDBEdit.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditView.h"
#include "editor/model/EntrySearch.h"
#include "editor/model/SearchRanges.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EditorState.h"
#include "render/styles/Styles.h"
#include "vocdb/OpenVocFile.h"
#include "core/settings/OptKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QPushButton>

namespace {
QString L(const char* text) { return LocText(QString::fromUtf8(text)); }
}  // namespace

void EditInputPage::BuildSearchPanel() {
    f3dSearch = new QFrame(lblShpBorders);
    f3dSearch->setObjectName(QStringLiteral("f3dSearch"));
    f3dSearch->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(f3dSearch);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(6);
    auto* label = new QLabel(L("S&uchen:"), f3dSearch);
    txtSearch = new QLineEdit(f3dSearch);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    label->setBuddy(txtSearch);
    // Enter in the search text searches.
    connect(txtSearch, &QLineEdit::returnPressed, this, [this] { cmdSearch_Click(); });
    cboSearchFont = new QComboBox(f3dSearch);
    cboSearchFont->setObjectName(QStringLiteral("cboSearchFont"));
    // As wide as its first item "(Stil beliebig)": the search text keeps most of the
    // row, and the list opens as wide as its longest style name.
    {
        QStyleOptionComboBox opt;
        opt.initFrom(cboSearchFont);
        const QFontMetrics fm = cboSearchFont->fontMetrics();
        const QSize text(fm.horizontalAdvance(L("(Stil beliebig)")), fm.height());
        cboSearchFont->setFixedWidth(
            cboSearchFont->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, cboSearchFont).width());
    }
    cboSearchFont->setMinimumContentsLength(4);
    cboSearchFont->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboSpecialChar = new QComboBox(f3dSearch);
    cboSpecialChar->setObjectName(QStringLiteral("cboSpecialChar"));
    cboSpecialChar->addItems(SpecialCharItems());
    cmdSearch = new QPushButton(L("Suc&hen"), f3dSearch);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    lblSearchPos = new QLabel(f3dSearch);
    lblSearchPos->setObjectName(QStringLiteral("lblSearchPos"));
    chkCase = new QCheckBox(L("Groß- / Kleinschreibung beachten"), f3dSearch);
    chkCase->setObjectName(QStringLiteral("chkCase"));
    for (int k = 0; k < 2; ++k) {
        chkSearchLang[size_t(k)] = new QCheckBox(L(k == 0 ? "Sprache 1" : "Sprache 2"), f3dSearch);
        chkSearchLang[size_t(k)]->setObjectName(QStringLiteral("chkSearchLang%1").arg(k + 1));
        chkSearchLang[size_t(k)]->setChecked(true);
    }
    chkSearchWrd = new QCheckBox(L("Wörter"), f3dSearch);
    chkSearchWrd->setObjectName(QStringLiteral("chkSearchWrd"));
    chkSearchWrd->setChecked(true);
    chkSearchPhr = new QCheckBox(L("Sätze"), f3dSearch);
    chkSearchPhr->setObjectName(QStringLiteral("chkSearchPhr"));
    chkSearchPhr->setChecked(true);
    // Three rows beside the label, each with its own widths, so that every caption is
    // whole at 800x600: the search text with the style list and the button; the
    // special codes with the kinds of lines; the case switch with the languages.
    auto* find = new QHBoxLayout;
    find->addWidget(txtSearch, 1);
    find->addWidget(cboSearchFont);
    find->addWidget(cmdSearch);
    find->addWidget(lblSearchPos);
    auto* codes = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cboSpecialChar, chkSearchWrd, chkSearchPhr}) codes->addWidget(w);
    codes->addStretch(1);
    auto* where = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{chkCase, chkSearchLang[0], chkSearchLang[1]}) where->addWidget(w);
    where->addStretch(1);
    for (QHBoxLayout* row : {find, codes, where}) row->setSpacing(6);
    g->addWidget(label, 0, 0);
    g->addLayout(find, 0, 1);
    g->addLayout(codes, 1, 1);
    g->addLayout(where, 2, 1);
    f3dSearch->resize(f3dSearch->sizeHint());
    f3dSearch->hide();
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(cboSpecialChar, &QComboBox::activated, this, [this](int) { cboSpecialChar_Click(); });
}

void EditInputPage::FillSearchFonts() {
    const QSignalBlocker block(cboSearchFont);
    cboSearchFont->clear();
    cboSearchFont->addItem(L("(Stil beliebig)"));
    for (int32_t s = 1; s < styles_.Add1 && s <= styles_.Count && s < int32_t(styles_.Styles.size()); ++s)
        cboSearchFont->addItem(styles_.Styles[size_t(s)].StyleName);
    cboSearchFont->setCurrentIndex(0);
}

void EditInputPage::Activated() {
    RefreshTypingAids();
    FillSearchFonts();
    // The language check boxes carry the languages' names.
    for (int k = 0; k < 2; ++k) {
        const QString name = file_.Opts().Str(k == 0 ? Opt_LangName1 : Opt_LangName2);
        chkSearchLang[size_t(k)]->setText(name.isEmpty() ? L(k == 0 ? "Sprache 1" : "Sprache 2") : name);
    }
    // The previews are drawn anew at the next load.
    for (int16_t p = 1; p <= 2; ++p) {
        previewKept[size_t(p)] = PreviewKept();
        if (panels[size_t(p)].picView) panels[size_t(p)].picView->Cls();
    }
}

void EditInputPage::cboSpecialChar_Click() {
    const int16_t item = int16_t(cboSpecialChar->currentIndex());
    if (item <= 0) return;
    QString text = txtSearch->text();
    int32_t start = txtSearch->hasSelectedText() ? txtSearch->selectionStart() : txtSearch->cursorPosition();
    int32_t length = int32_t(txtSearch->selectedText().size());
    InsertSpecialCode(item, text, start, length);
    txtSearch->setText(text);
    if (txtSearch->isVisible() && txtSearch->isEnabled()) txtSearch->setFocus();
    txtSearch->setCursorPosition(start);
    cboSpecialChar->setCurrentIndex(0);
}

void EditInputPage::cmdSearch_Click() {
    ValidateFocused();
    SearchRequest r;
    r.Pattern = txtSearch->text();
    r.Scope.Case = IsChecked(chkCase);
    r.Scope.Wrd = IsChecked(chkSearchWrd);
    r.Scope.Phr = IsChecked(chkSearchPhr);
    r.Lang1 = IsChecked(chkSearchLang[0]);
    r.Lang2 = IsChecked(chkSearchLang[1]);
    if (editor_.CurVocNr >= 0) r.StartNr = editor_.CurVocNr;
    SearchContext& c = r.Context;
    c.LastPart = view_.LastEditPart;
    c.BoxKind = view_.CurBoxKind;
    c.Line = view_.EditLine;
    c.Kind = view_.CurKind;
    c.InputMode = view_.chkEmpty;
    c.Entry = &view_.Parsed;
    // The search starts at the selection's start (after a hit, the hit's) and never
    // takes a match right there, so that it goes on to the next hit, also one that
    // overlaps the last.
    if (c.BoxKind == 3) {
        // A media slot: its layer, its kind and the caret in its name.
        int slot = -1;
        const EditMedia* media = media_;
        if (QLineEdit* box = media ? media->LastSlotBox(slot) : nullptr) {
            c.MedLayer = view_.CurMedLayer;
            c.MedKind = int16_t(slot);
            c.SelStart = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
        }
    } else if (QLineEdit* cell = ActiveCell(); cell && activeInCell_) {
        // The caret stands in the separator cell in front of the box.
        c.SelInTextBox = true;
        c.SelStart = cell->hasSelectedText() ? cell->selectionStart() : cell->cursorPosition();
    } else if (RichTextBox* box = RichBox(active_)) {
        c.SelStart = box->SelStart();
    }
    // An info box: the info entry its panel shows.
    if (c.BoxKind == 1 && (view_.CurPanel == 1 || view_.CurPanel == 2))
        c.InfoEntry = InfoOrder(view_.Parsed, view_.EditPart, view_.hsbAdd[size_t(view_.CurPanel)].Value);
    // A filtered list: only its entries are searched (the hit is shown in the list).
    QSet<int32_t> listed;
    for (int32_t row = 0; row < editor_.List.Count(); ++row) listed.insert(editor_.List.NrAt(row));
    r.InList = [&listed](int32_t nr) { return listed.contains(nr); };
    SearchResult hit;
    {
        SearchStop stop(lblSearchPos, cmdSearch);
        r.Progress = [&stop](int32_t nr) { return stop.Reached(nr); };
        hit = RunEntrySearch(file_, styles_, r);
    }
    const QString message = SearchMessage(hit.Status);
    if (!message.isEmpty()) {
        MsgBox(message, vbOKOnly);
        return;
    }
    if (hit.Status != SearchStatus::Found || !listed.contains(hit.Nr)) return;
    // The list moves to the entry, which is loaded; the hit is selected in its box.
    if (hit.Nr != editor_.CurVocNr) editor_.ShowVocNr(hit.Nr);
    FocusLine(hit.Part, hit.BoxLine);
    if (RichTextBox* box = RichBox(active_)) {
        box->setSelStart(hit.Offset);
        box->setSelLength(hit.Length);
    }
}
