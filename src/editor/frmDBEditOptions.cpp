// The editor's settings page and the exchange of its settings with the option
// store: the page's groups, the record of all settings read from and written to
// the controls (those of the window and those of the input page), and the storing
// of a changed setting.
#include "editor/EditInputPage.h"
#include "core/settings/Session.h"
#include "editor/frmDBEdit.h"

#include "core/text/LocText.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ControlHelpers.h"
#include "core/window/InputKeys.h"
#include "core/window/WrappedCheck.h"
#include "editor/model/EditOptKeys.h"
#include "editor/model/EditView.h"
#include "editor/model/InputLayout.h"
#include "platform/KeyDown.h"
#include "platform/RunTimeError.h"
#include "render/styles/Styles.h"
#include "vocdb/OpenVocFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString L(const char* text) { return LocText(QString::fromUtf8(text)); }

// Raises a counter for the length of a scope.
struct Raise {
    int& n;
    explicit Raise(int& c) : n(c) { ++n; }
    ~Raise() { --n; }
};

// A switch of the page; its caption wraps where the page is narrow (the editor at
// 800x600), so that no caption is cut off.
QCheckBox* Check(QWidget* parent, QBoxLayout* into, const char* name, const char* caption) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    into->addLayout(WrapCheckCaption(box, L(caption)));
    return box;
}

void SetCheck(QCheckBox* box, bool on) {
    if (box) box->setChecked(on);
}

bool Checked(const QCheckBox* box, bool otherwise) { return box ? IsChecked(box) : otherwise; }

// Selects the whole text when the box gets the focus (after the click has placed
// the caret).
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, [box] { SelectAllText(box); });
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void frmDBEdit::BuildSettingsPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageSettings"));
    auto* grid = new QGridLayout(page);
    auto group = [page](QGroupBox*& box, const char* name, const char* caption) {
        box = new QGroupBox(L(caption), page);
        box->setObjectName(QLatin1String(name));
        return new QVBoxLayout(box);
    };

    QVBoxLayout* rec = group(fraQuickRec, "fraQuickRec", "Audio-Schnellaufnahme");
    chkPlayBackRecording = Check(fraQuickRec, rec, "chkPlayBackRecording", "Aufnahme nach einer Sekunde wiedergeben");
    chkNoOverwriteCheck = Check(fraQuickRec, rec, "chkNoOverwriteCheck", "Überschreiben ohne Sicherheitsabfrage");

    QVBoxLayout* view = group(fraPreview, "fraPreview", "Vorschau");
    chkViewWithRigWro = Check(fraPreview, view, "chkViewWithRigWro", "Richtige / falsche Alternativen mit anzeigen");
    chkViewWithInf = Check(fraPreview, view, "chkViewWithInf", "Zusatzinformationen mit anzeigen");
    chkViewWithPuz = Check(fraPreview, view, "chkViewWithPuz", "Rätseltexte mit anzeigen");
    chkViewWithMed = Check(fraPreview, view, "chkViewWithMed", "Media-Symbole mit anzeigen");
    chkViewRefreshPerm = Check(fraPreview, view, "chkViewRefreshPerm", "Nach jedem Tastendruck aktualisieren");
    auto* sizes = new QHBoxLayout;
    auto sizeBox = [&](QLineEdit*& box, const char* name, const char* caption, const char* text) {
        auto* lbl = new QLabel(L(caption), fraPreview);
        box = new QLineEdit(QLatin1String(text), fraPreview);
        box->setObjectName(QLatin1String(name));
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        lbl->setBuddy(box);
        sizes->addWidget(lbl);
        sizes->addWidget(box);
    };
    sizeBox(txtExpMin, "txtExpMin", "Standard-S&chriftgröße:", "8 ");
    sizeBox(txtExpMax, "txtExpMax", "bis", "18 ");
    sizes->addStretch();
    view->addLayout(sizes);

    QVBoxLayout* other = group(fraOther, "fraOther", "Sonstiges");
    chkCompressSave =
        Check(fraOther, other, "chkCompressSave", "Vokabel-Datenbank beim Verlassen des Editors komprimieren");
    chkDelEmptyEntries =
        Check(fraOther, other, "chkDelEmptyEntries", "Leere Vokabeleinträge am Ende der Liste beim Verlassen löschen");
    chkAutoComma =
        Check(fraOther, other, "chkAutoComma", "Eingabe: Stichwörter automatisch bei Komma und Semikolon trennen");
    // Here the input page puts the immediate mode and the field arrangement.
    auto* gridSize = new QGridLayout;
    gridSize->addWidget(new QLabel(L("Schriftgröße der Vokabel- und Zusatztabellen:"), fraOther), 0, 0, 1, 2);
    cboDbgFontSize = new QComboBox(fraOther);
    cboDbgFontSize->setObjectName(QStringLiteral("cboDbgFontSize"));
    gridSize->addWidget(cboDbgFontSize, 1, 0);
    gridSize->setColumnStretch(1, 1);
    other->addLayout(gridSize);
    other->addStretch();

    QVBoxLayout* correct = group(fraAutoCorrect, "fraAutoCorrect", "Auto-Korrektur");
    chkCorrectSGreek = Check(fraAutoCorrect, correct, "chkCorrectSGreek", "Akzentkorrektur beim Zeichensatz SGreek");
    chkCorrectSHebrew = Check(fraAutoCorrect, correct, "chkCorrectSHebrew", "Autokorrektur beim Zeichensatz SHebrew");

    // The text modules' frame of the input page comes here.
    fraFuncKeys = new QWidget(page);
    fraFuncKeys->setObjectName(QStringLiteral("fraFuncKeys"));
    auto* funcKeys = new QVBoxLayout(fraFuncKeys);
    funcKeys->setContentsMargins(0, 0, 0, 0);

    grid->addWidget(fraQuickRec, 0, 0);
    grid->addWidget(fraPreview, 1, 0);
    grid->addWidget(fraAutoCorrect, 2, 0);
    grid->addWidget(fraOther, 0, 1, 2, 1);
    grid->addWidget(fraFuncKeys, 2, 1, 2, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    tabEdit->addTab(page, L("Einstellungen§de0009§"));

    // Every switch of the page is stored when the user changes it.
    for (QCheckBox* box : {chkPlayBackRecording, chkNoOverwriteCheck, chkCompressSave, chkDelEmptyEntries,
                           chkCorrectSGreek, chkCorrectSHebrew})
        connect(box, &QCheckBox::clicked, this, [this] { SettingChanged(false); });
    for (QCheckBox* box : {chkViewWithRigWro, chkViewWithInf, chkViewWithPuz, chkViewWithMed, chkViewRefreshPerm})
        connect(box, &QCheckBox::clicked, this, [this] { SettingChanged(true); });
    connect(chkAutoComma, &QCheckBox::clicked, this, [this] {
        if (auto* page = dynamic_cast<EditInputPage*>(inputPage_)) page->View().chkAutoComma = IsChecked(chkAutoComma);
        SettingChanged(false);
    });
    connect(cboDbgFontSize, &QComboBox::currentIndexChanged, this, [this](int) {
        if (EventLock > 0) return;
        SetGridFontSize();
        SettingChanged(false);
    });
    auto* select = new SelectOnFocus(this);
    for (QLineEdit* box : {txtExpMin, txtExpMax}) {
        box->installEventFilter(select);
        OnKeyDown(box, [box](int16_t& code, int16_t shift) { SpinSizeKey(*box, code, shift, 6, 80, 1, 3, 16); });
        connect(box, &QLineEdit::editingFinished, this, [this, box] { txtExp_Validate(box); });
    }
}

void frmDBEdit::txtExp_Validate(QLineEdit* box) {
    if (EventLock > 0) return;
    box->setText(ValidateSizeBox(box->text()));
    PreviewOpt.txtExpMin = txtExpMin->text();
    PreviewOpt.txtExpMax = txtExpMax->text();
    CalcPreviewSizes(PreviewOpt, styles_);
    SettingChanged(true);
}

void frmDBEdit::SettingChanged(bool preview) {
    if (EventLock > 0) return;
    SaveEditOpt();
    auto* page = dynamic_cast<EditInputPage*>(inputPage_);
    if (preview && page) {
        // The previews are drawn again with the new choice.
        for (auto& kept : page->previewKept) kept.Text.clear();
        page->RefreshPreviews();
    }
}

EditOptions frmDBEdit::ReadOptControls() const {
    EditOptions o;
    const auto* page = dynamic_cast<const EditInputPage*>(inputPage_);
    o.chkPlayBackRecording = IsChecked(chkPlayBackRecording);
    o.chkNoOverwriteCheck = IsChecked(chkNoOverwriteCheck);
    o.chkShowImmediately = page ? IsChecked(page->chkShowImmediately) : session_.Opts.Bool(Opt_EdShowImmediately);
    o.cboLayoutVok = int16_t(page ? page->cboLayoutVok->currentIndex() : session_.Opts.Int(Opt_EdLayoutVok));
    o.chkInsertFont = page ? IsChecked(page->chkInsertFont) : session_.Opts.Bool(Opt_EdInsertFont);
    o.chkCorrectSGreek = IsChecked(chkCorrectSGreek);
    o.chkCorrectSHebrew = IsChecked(chkCorrectSHebrew);
    o.chkCompressSave = IsChecked(chkCompressSave);
    o.chkDelEmptyEntries = IsChecked(chkDelEmptyEntries);
    o.chkViewWithRigWro = IsChecked(chkViewWithRigWro);
    o.chkViewWithInf = IsChecked(chkViewWithInf);
    o.chkViewWithPuz = IsChecked(chkViewWithPuz);
    o.chkViewWithMed = IsChecked(chkViewWithMed);
    o.chkViewRefreshPerm = IsChecked(chkViewRefreshPerm);
    o.txtExpMin = txtExpMin->text();
    o.txtExpMax = txtExpMax->text();
    o.cboDbgFontSize = int16_t(cboDbgFontSize->currentIndex());
    o.chkApplyFilter = IsChecked(chkApplyFilter);
    o.chkEmpty = IsChecked(chkEmpty);
    o.chkAutoComma = IsChecked(chkAutoComma);
    if (page) {
        const auto panels = page->PanelSwitches();
        for (size_t i = 0; i < panels.size(); ++i) o.Panels[i] = Checked(panels[i], false);
        o.txtVokLines = page->txtVokLines->text();
        o.txtAddLines = page->txtAddLines->text();
        o.txtTabLines = page->txtTabLines->text();
        o.FontSizeFactor = page->FontSizeFactor;
        o.LineHeightFactor = page->LineHeightFactor;
    } else {
        // A page without these controls keeps what the store holds.
        for (int i = 0; i < 10; ++i) o.Panels[size_t(i)] = file_.Opts().Bool(Opt_FiEdVok1 + i);
        o.txtVokLines = QString::number(ClampInt(file_.Opts().Int(Opt_FiEdVokLines), 1, 9));
        o.txtAddLines = QString::number(ClampInt(file_.Opts().Int(Opt_FiEdAddLines), 1, 9));
        o.txtTabLines = QString::number(ClampInt(file_.Opts().Int(Opt_FiEdTabLines), 1, 9));
        o.FontSizeFactor = BoundedFactor(file_.Opts().Sng(Opt_FiEdFontFactor), kFontFactorMin, kFontFactorMax);
        o.LineHeightFactor = BoundedFactor(file_.Opts().Sng(Opt_FiEdLineFactor), kLineFactorMin, kLineFactorMax);
    }
    o.PreviewMinStep = PreviewOpt.PreviewMinStep;
    o.PreviewMaxStep = PreviewOpt.PreviewMaxStep;
    o.PreviewMidStep = PreviewOpt.PreviewMidStep;
    return o;
}

void frmDBEdit::WriteOptControls(const EditOptions& o, bool onLoad) {
    auto* page = dynamic_cast<EditInputPage*>(inputPage_);
    SetCheck(chkPlayBackRecording, o.chkPlayBackRecording);
    SetCheck(chkNoOverwriteCheck, o.chkNoOverwriteCheck);
    if (page) {
        SetCheck(page->chkShowImmediately, o.chkShowImmediately);
        // The "OK" of the page is hidden while panel changes act at once.
        page->chkShowImmediately_Click();
        SetComboIndex(page->cboLayoutVok, o.cboLayoutVok);
        SetCheck(page->chkInsertFont, o.chkInsertFont);
    }
    SetCheck(chkCorrectSGreek, o.chkCorrectSGreek);
    SetCheck(chkCorrectSHebrew, o.chkCorrectSHebrew);
    SetCheck(chkCompressSave, o.chkCompressSave);
    SetCheck(chkDelEmptyEntries, o.chkDelEmptyEntries);
    SetCheck(chkViewWithRigWro, o.chkViewWithRigWro);
    SetCheck(chkViewWithInf, o.chkViewWithInf);
    SetCheck(chkViewWithPuz, o.chkViewWithPuz);
    SetCheck(chkViewWithMed, o.chkViewWithMed);
    SetCheck(chkViewRefreshPerm, o.chkViewRefreshPerm);
    SetComboIndex(cboDbgFontSize, o.cboDbgFontSize);
    SetCheck(chkApplyFilter, o.chkApplyFilter);
    SetCheck(chkEmpty, o.chkEmpty);
    SetCheck(chkAutoComma, o.chkAutoComma);
    if (page) {
        page->View().chkAutoComma = o.chkAutoComma;
        const auto panels = page->PanelSwitches();
        for (size_t i = 0; i < panels.size(); ++i) SetCheck(panels[i], o.Panels[i]);
    }
    if (onLoad) return;
    txtExpMin->setText(o.txtExpMin);
    txtExpMax->setText(o.txtExpMax);
    if (page) {
        page->txtVokLines->setText(o.txtVokLines);
        page->txtAddLines->setText(o.txtAddLines);
        page->txtTabLines->setText(o.txtTabLines);
        page->FontSizeFactor = o.FontSizeFactor;
        page->LineHeightFactor = o.LineHeightFactor;
    }
}

void frmDBEdit::LoadEditOpt(bool onLoad) {
    auto* page = dynamic_cast<EditInputPage*>(inputPage_);
    EditOptions o = ReadOptControls();
    {
        Raise lock(EventLock);
        int unused = 0;
        Raise busy(page ? page->BusyCount : unused);
        int16_t noPageLock = 0;
        ::LoadEditOpt(o, session_.Opts, file_.Opts(), onLoad, page ? page->View().EventLock : noPageLock, styles_);
        WriteOptControls(o, onLoad);
        PreviewOpt = o;
    }
    // The page arrangement comes last, with the new switches, counts and factors.
    if (!onLoad && page) {
        page->SetInputFontSize();
        page->cmdShow_Click();
    }
}

void frmDBEdit::SaveEditOpt() {
    std::optional<int32_t> current;
    try {
        if (List.Bound() && !List.Bof() && !List.Eof()) current = List.CurNr();
    } catch (...) {
        // No current entry to be read: the editor starts at the first one next time.
    }
    ::SaveEditOpt(ReadOptControls(), session_.Opts, file_.Opts(), current);
}
