#include "dict/DictTakeOverPanel.h"

#include "core/hooks/StatusLine.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/window/InputKeys.h"
#include "dict/ChoiceLfg.h"
#include "dict/ChoiceSgml.h"
#include "dict/ChoiceVoc.h"
#include "dict/DictOptions.h"
#include "dict/DictSearch.h"
#include "render/styles/StyleSource.h"
#include "render/styles/Styles.h"
#include "dict/TakeOverWrite.h"
#include "dict/WritableVocFile.h"
#include "platform/Dialogs.h"
#include "platform/KeyDown.h"
#include "platform/db/DbDatabase.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocList.h"
#include "vocdb/VocDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QCheckBox* Check(QWidget* parent, const char* name, const QString& text) {
    auto* c = new QCheckBox(LocText(text), parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

// The open file for writing while fn runs (WritableVocFile). False when it could
// not be opened for writing (the opening told the user).
bool WithWritableFile(OpenVocFile& file, Selection& selection, const std::function<void()>& fn) {
    const WritableVocFile writable(file, selection);
    if (!writable.Writable()) return false;
    fn();
    return true;
}

}  // namespace

DictTakeOverPanel::DictTakeOverPanel(QWidget* window, QWidget* page, OpenVocFile& file, const UserRec& user,
                                     OptTable& userOpts, Selection& selection)
    : QObject(window), window_(window), file_(file), user_(user), userOpts_(userOpts), selection_(selection) {
    chkShowEnterToVoc = Check(window, "chkShowEnterToVoc", QStringLiteral("&Auswahl zur Vokabelübernahme§di002C§"));
    cmdEnterToVocHint = new QPushButton(LocText(QStringLiteral("Hinweis zur Vokabelübernahme§di002B§")), window);
    cmdEnterToVocHint->setObjectName(QStringLiteral("cmdEnterToVocHint"));
    lblChoice = new QLabel(LocText(QStringLiteral("In die &Vokabeldatei:§di002E§")), window);
    lblChoice->setObjectName(QStringLiteral("lblChoice"));
    // A caption too long for the column runs over two lines, so the number stays in sight.
    lblChoice->setWordWrap(true);
    lstChoice = new QListWidget(window);
    lstChoice->setObjectName(QStringLiteral("lstChoice"));
    lblChoice->setBuddy(lstChoice);
    cmdEnterToVoc = new QPushButton(LocText(QStringLiteral("Über&nehmen§di0008§")), window);
    cmdEnterToVoc->setObjectName(QStringLiteral("cmdEnterToVoc"));
    cmdEnterToVocAll = new QPushButton(LocText(QStringLiteral("Alle übern..§di0005§")), window);
    cmdEnterToVocAll->setObjectName(QStringLiteral("cmdEnterToVocAll"));
    cmdEnterToVocAll->setToolTip(
        LocText(QStringLiteral("Übernimmt die Wörterbuch-Einträge aller auffindbaren Wörter aus dem Textquellen-Feld "
                               "in die Vokabeldatei§di0006§")));
    cmdEnterToVocAll->hide();
    cmdEnterToVocAllCancel = new QPushButton(LocText(QStringLiteral("Stop§di0007§")), window);
    cmdEnterToVocAllCancel->setObjectName(QStringLiteral("cmdEnterToVocAllCancel"));
    cmdEnterToVocAllCancel->hide();

    // The check box (or the hint without an open file), the caption beside the
    // button, and the list below, which keeps two lines and its scroll bar for
    // long lines when the column is short.
    Box = new QVBoxLayout;
    QVBoxLayout* box = Box;
    auto* top = new QHBoxLayout;
    top->addWidget(chkShowEnterToVoc);
    top->addWidget(cmdEnterToVocHint);
    top->addStretch(1);
    box->addLayout(top);
    auto* caption = new QHBoxLayout;
    caption->addWidget(lblChoice, 1);
    caption->addWidget(cmdEnterToVoc, 0, Qt::AlignTop);
    box->addLayout(caption);
    box->addWidget(lstChoice, 1);
    lstChoice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    const int row = lstChoice->fontMetrics().height() + 2;
    lstChoice->setMinimumHeight(2 * row + 2 * lstChoice->frameWidth() +
                                lstChoice->horizontalScrollBar()->sizeHint().height());

    const char* meanNames[2] = {"chkMeanSent0", "chkMeanSent1"};
    const QString meanTexts[2] = {QStringLiteral("S&tichwörter automatisch vorschlagen"),
                                  QStringLiteral("&Phrasen automatisch vorschlagen")};
    auto* options = new QGridLayout(page);
    int r = 0;
    for (int k = 0; k < 2; ++k) {
        chkMeanSent[k] = Check(page, meanNames[k], meanTexts[k]);
        cboGroup[k] = new QComboBox(page);
        cboGroup[k]->setObjectName(QStringLiteral("cboGroup%1").arg(k));
        cboGroup[k]->addItems(
            {LocText(QStringLiteral("Aus der ersten Gruppe")), LocText(QStringLiteral("Aus jeder Gruppe"))});
        cboMax[k] = new QComboBox(page);
        cboMax[k]->setObjectName(QStringLiteral("cboMax%1").arg(k));
        cboMax[k]->addItem(LocText(QStringLiteral("Alle")));
        for (int n = 1; n <= 10; ++n) cboMax[k]->addItem(FormatMsg(LocText(QStringLiteral("Maximal ~1")), {n}));
        lblTogether[k] = new QLabel(LocText(QStringLiteral("Zusammen &höchstens:")), page);
        txtMax[k] = new QLineEdit(page);
        txtMax[k]->setObjectName(QStringLiteral("txtMax%1").arg(k));
        txtMax[k]->setMaximumWidth(txtMax[k]->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
        lblTogether[k]->setBuddy(txtMax[k]);
        options->addWidget(chkMeanSent[k], r++, 0, 1, 3);
        // Indented below their check box.
        options->addWidget(cboGroup[k], r, 1);
        options->addWidget(cboMax[k], r++, 2);
        options->addWidget(lblTogether[k], r, 1);
        options->addWidget(txtMax[k], r++, 2, Qt::AlignLeft);
    }
    chkPhraseSingle = Check(page, "chkPhraseSingle", QStringLiteral("&Jede Phrase als eigenen Vokabeleintrag§di0021§"));
    chkNoTwins = Check(page, "chkNoTwins", QStringLiteral("&Doppeltes Eintragen in die Datei verhindern§di001E§"));
    chkEnterAdd = Check(page, "chkEnterAdd", QStringLiteral("Zusatzinformationen mit übernehmen§di001B§"));
    chkEnterMedRef = Check(page, "chkEnterMedRef", QStringLiteral("Media-Verweise mit übernehmen§di001A§"));
    chkEnterMedFile = Check(page, "chkEnterMedFile", QStringLiteral("Media-Dateien kopieren§di0019§"));
    for (QCheckBox* c : {chkPhraseSingle, chkNoTwins, chkEnterAdd, chkEnterMedRef}) options->addWidget(c, r++, 0, 1, 3);
    options->addWidget(chkEnterMedFile, r++, 1, 1, 2);
    options->setColumnMinimumWidth(0, chkMeanSent[0]->style()->pixelMetric(QStyle::PM_IndicatorWidth));
    options->setColumnStretch(3, 1);
    options->setRowStretch(r, 1);

    connect(chkShowEnterToVoc, &QCheckBox::clicked, this, [this] {
        if (Relayout) Relayout();
        if (ListWanted()) MakeChoiceList(Last_, true);
    });
    connect(cmdEnterToVoc, &QPushButton::clicked, this, [this] { cmdEnterToVoc_Click(); });
    connect(cmdEnterToVocHint, &QPushButton::clicked, this, [this] { cmdEnterToVocHint_Click(); });
    connect(chkEnterMedRef, &QCheckBox::toggled, chkEnterMedFile, &QWidget::setVisible);
    for (int k = 0; k < 2; ++k) {
        connect(chkMeanSent[k], &QCheckBox::toggled, this, [this, k](bool on) {
            cboMax[k]->setEnabled(on);
            txtMax[k]->setEnabled(on);
            cboGroup[k]->setEnabled(on);
            OptionChanged();
        });
        connect(cboGroup[k], &QComboBox::currentIndexChanged, this, [this] { OptionChanged(); });
        connect(cboMax[k], &QComboBox::currentIndexChanged, this, [this] { OptionChanged(); });
        // Up/Down step by 1, Page Up/Down by 10, Ctrl+End and Ctrl+Home to the ends.
        OnKeyDown(txtMax[k], [box = txtMax[k]](int16_t& code, int16_t shift) {
            SpinNumKey(*box, code, shift, 1, 100, 1, 10, 10);
        });
        connect(txtMax[k], &QLineEdit::editingFinished, this, [this, k] {
            // Limited to 1 to 100 when the box is left.
            txtMax[k]->setText(QString::number(std::clamp(WholeNumber(txtMax[k]->text()), 1, 100)));
            OptionChanged();
        });
    }
}

void DictTakeOverPanel::RecountFile() {
    CountVocs(file_);
    LoadMaxVocNr(file_);
    // The selection window's chapters are counted again.
    selection_.dirReady = false;
    // The main window's status line shows the count.
    UpdateStatusLine();
}

void DictTakeOverPanel::ShowGroupControls(bool dictFiles) {
    for (int k = 0; k < 2; ++k) {
        cboGroup[k]->setVisible(dictFiles);
        cboMax[k]->setVisible(dictFiles);
    }
    chkPhraseSingle->setVisible(dictFiles);
}

void DictTakeOverPanel::OptionChanged() {
    if (EventLock == 0) MakeChoiceList(Last_, true);
}

ChoicePreselect DictTakeOverPanel::Preselect() const {
    ChoicePreselect p;
    for (int k = 0; k < 2; ++k) {
        p.MeanSent[k] = chkMeanSent[k]->isChecked();
        p.Group[k] = std::max(0, cboGroup[k]->currentIndex());
        p.Max[k] = std::max(0, cboMax[k]->currentIndex());
        p.Total[k] = txtMax[k]->text();
    }
    return p;
}

void DictTakeOverPanel::OptionsLoad() {
    ++EventLock;
    chkShowEnterToVoc->setChecked(userOpts_.Bool(Opt_DictShowEnterToVoc));
    for (int k = 0; k < 2; ++k) {
        chkMeanSent[k]->setChecked(userOpts_.Bool(Opt_DictMeanSent0 + k));
        cboGroup[k]->setCurrentIndex(std::clamp<int>(userOpts_.Int(Opt_DictGroup0 + k), -1, cboGroup[k]->count() - 1));
        cboMax[k]->setCurrentIndex(std::clamp<int>(userOpts_.Int(Opt_DictMax0 + k), -1, cboMax[k]->count() - 1));
        txtMax[k]->setText(QString::number(userOpts_.Int(Opt_DictTotal0 + k)));
        cboMax[k]->setEnabled(chkMeanSent[k]->isChecked());
        txtMax[k]->setEnabled(chkMeanSent[k]->isChecked());
        cboGroup[k]->setEnabled(chkMeanSent[k]->isChecked());
    }
    chkPhraseSingle->setChecked(userOpts_.Bool(Opt_DictPhraseSingle));
    chkNoTwins->setChecked(userOpts_.Bool(Opt_DictNoTwins));
    chkEnterAdd->setChecked(userOpts_.Bool(Opt_DictEnterAdd));
    chkEnterMedRef->setChecked(userOpts_.Bool(Opt_DictEnterMedRef));
    chkEnterMedFile->setChecked(userOpts_.Bool(Opt_DictEnterMedFileKey));
    chkEnterMedFile->setVisible(chkEnterMedRef->isChecked());
    --EventLock;
}

void DictTakeOverPanel::OptionsSave() {
    userOpts_.SetBool(Opt_DictShowEnterToVoc, chkShowEnterToVoc->isChecked());
    for (int k = 0; k < 2; ++k) {
        userOpts_.SetBool(Opt_DictMeanSent0 + k, chkMeanSent[k]->isChecked());
        userOpts_.SetInt(Opt_DictGroup0 + k, int16_t(cboGroup[k]->currentIndex()));
        userOpts_.SetInt(Opt_DictMax0 + k, int16_t(cboMax[k]->currentIndex()));
        userOpts_.SetInt(Opt_DictTotal0 + k, int16_t(WholeNumber(txtMax[k]->text())));
    }
    userOpts_.SetBool(Opt_DictPhraseSingle, chkPhraseSingle->isChecked());
    userOpts_.SetBool(Opt_DictNoTwins, chkNoTwins->isChecked());
    userOpts_.SetBool(Opt_DictEnterAdd, chkEnterAdd->isChecked());
    userOpts_.SetBool(Opt_DictEnterMedRef, chkEnterMedRef->isChecked());
    userOpts_.SetBool(Opt_DictEnterMedFileKey, chkEnterMedFile->isChecked());
}

bool DictTakeOverPanel::ListWanted() const { return !file_.File.Name.isEmpty() && chkShowEnterToVoc->isChecked(); }

void DictTakeOverPanel::ShowParts() {
    const bool open = !file_.File.Name.isEmpty();
    const bool list = ListWanted();
    chkShowEnterToVoc->setVisible(open);
    cmdEnterToVocHint->setVisible(!open);
    lblChoice->setVisible(list);
    lstChoice->setVisible(list);
    cmdEnterToVoc->setVisible(list);
}

QString DictTakeOverPanel::CaptionText(int32_t nr) {
    if (nr == 0) return LocText(QStringLiteral("In die &Vokabeldatei:§di002E§"));
    return FormatMsg(LocText(QStringLiteral("In die &Vokabeldatei: -> Nr. ~1")), {QLocale().toString(nr)});
}

void DictTakeOverPanel::ShowEnteredVocID(int32_t nr, bool) {
    if (Quiet) {
        // Shown with the list: a label's new text costs a layout of the window, and
        // its text is made then too, not for each word of a run.
        CaptionNr_ = nr;
        CaptionStale_ = true;
        return;
    }
    CaptionStale_ = false;
    lblChoice->setText(CaptionText(nr));
    // A longer caption may take a second line: the column is laid out for it now.
    if (Relayout) Relayout();
}

void DictTakeOverPanel::MakeChoiceList(const Shown& entry, bool reuse) {
    if (!reuse) {
        Last_ = entry;
        ShowEnteredVocID(0, false);
    }
    const Shown& e = Last_;
    if (file_.File.Name.isEmpty()) {
        if (Relayout) Relayout();
        return;
    }
    if (!chkShowEnterToVoc->isChecked() || e.Kind < 0) return;
    if ((e.Kind == 0 || e.Kind == 1) && e.EntryText.isEmpty()) return;
    if (e.Kind == 2 && e.ShownVoc[0].isEmpty() && e.ShownVoc[1].isEmpty()) return;
    Set_.ClearEntry();
    if (e.Kind == 0) {
        ExtractSgmlChoices(Set_, DropFinalPeriod(e.EntryText, e.FileName), e.FileName);
    } else if (e.Kind == 1) {
        QString text = e.EntryText;
        MakeChoiceLfg(Set_, text);
    } else {
        if (e.Styles)
            MakeChoiceVoc(Set_, e.ShownVoc, e.KeyCharset, StyleTableSource(*e.Styles, CurrentStyles().FileOptions()));
        else MakeChoiceVoc(Set_, e.ShownVoc, e.KeyCharset);
    }
    ListPreselect_ = Preselect();
    Ticks_ = ChoiceTicks(Set_, e.Kind, ListPreselect_);
    Separators_.resize(Ticks_.size());
    for (size_t i = 0; i < Ticks_.size(); ++i) {
        Separators_[i] = SeparatorLine(i);
        // Separator lines carry no tick.
        Ticks_[i] = Ticks_[i] && !Separators_[i];
    }
    ListStale_ = true;
    if (Quiet) return;
    ShowList();
}

bool DictTakeOverPanel::SeparatorLine(size_t i) const {
    if (Last_.Kind != 2) return i == Set_.HeadList.size();
    return i >= Set_.VocChoices.size() || Set_.VocChoices[i].Half == 0;
}

void DictTakeOverPanel::Clear() {
    Last_ = Shown();
    Set_.ClearEntry();
    Set_.VocChoices.clear();
    Separators_.clear();
    Ticks_.clear();
    ListStale_ = false;
    lstChoice->clear();
    ShowEnteredVocID(0, false);
}

void DictTakeOverPanel::ShowList() {
    if (CountsStale_ && !Quiet) {
        // The file's counts after a run, read once rather than after each entry.
        CountsStale_ = false;
        RecountFile();
    }
    if (CaptionStale_) {
        CaptionStale_ = false;
        lblChoice->setText(CaptionText(CaptionNr_));
    }
    if (!ListStale_) return;
    ListStale_ = false;
    lstChoice->clear();
    const Shown& e = Last_;
    const std::vector<ChoiceLine> lines = ChoiceListLines(Set_, e.Kind, ListPreselect_);
    for (size_t i = 0; i < lines.size() && i < Ticks_.size(); ++i) {
        // A line of a vocabulary file holds the keys of its halves, each shown in
        // the letters of its own code page, or of its glyph font, as the browse and
        // result lists show them.
        const VocChoiceRec* v = e.Kind == 2 && i < Set_.VocChoices.size() ? &Set_.VocChoices[i] : nullptr;
        const int half = v ? v->Half : 0;
        QString text = lines[i].Text;
        if (half >= 1 && half <= 3) {
            const auto shown = [&](int h) { return DictDisplayKey(v->HalfText[h], e.ShowCharset[h], e.GlyphFont[h]); };
            text = half == 3 ? shown(0) + QStringLiteral(" = ") + shown(1) : shown(half - 1);
        }
        auto* item = new QListWidgetItem(text, lstChoice);
        if (Separators_[i]) {
            item->setFlags(Qt::ItemIsEnabled);
            continue;
        }
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Ticks_[i] ? Qt::Checked : Qt::Unchecked);
    }
    lstChoice->setCurrentRow(-1);
    if (Relayout) Relayout();
}

void DictTakeOverPanel::cmdEnterToVocHint_Click() {
    const QString text =
        LocText(
            QStringLiteral("Sie können Vokabeln aus dem Wörterbuch in Vokabeldateien übernehmen, um sie anschließend "
                           "trainieren, drucken oder weiterbearbeiten zu können.§di100F§")) +
        " " + LocText(QStringLiteral("Gehen Sie dazu folgendermaßen vor:§di1010§")) + "\r\n\r\n" +
        LocText(QStringLiteral("1. Schließen Sie das Wörterbuchfenster;§di1011§")) + "\r\n" +
        LocText(QStringLiteral("2. Öffnen oder erstellen Sie die Vokabeldatei, in die Sie die Vokabeln übernehmen "
                               "möchten;§di1012§")) +
        "\r\n" +
        LocText(QStringLiteral("3. Rufen Sie die Funktion 'Bearbeiten / Vokabelliste und Kapitel' auf;§di1013§")) +
        "\r\n" + LocText(QStringLiteral("4. Öffnen Sie von dort aus wieder das Wörterbuch.§di1014§")) + "\r\n\r\n" +
        LocText(
            QStringLiteral("Bitte beachten Sie, dass die Funktionen zur Vokabelübernahme nicht zur Verfügung stehen, "
                           "wenn Sie das Wörterbuch von einer anderen Stelle des Programms aufgerufen haben.§di1015§"));
    MsgBox(text, vbOKOnly, LocText(QStringLiteral("Hinweis zur Vokabelübernahme§di1016§")));
}

bool DictTakeOverPanel::TakeOver(QString& message) {
    const Shown& e = Last_;
    std::vector<bool> ticks;
    if (ListStale_) {
        // Not shown yet: the lines as preselected.
        ticks = Ticks_;
    } else {
        for (int i = 0; i < lstChoice->count(); ++i) ticks.push_back(lstChoice->item(i)->checkState() == Qt::Checked);
    }
    TakeOverOptions opt;
    opt.PhraseSingle = chkPhraseSingle->isChecked();
    opt.EnterAdd = chkEnterAdd->isChecked();
    opt.EnterMedRef = chkEnterMedRef->isChecked();
    opt.EnterMedFile = chkEnterMedRef->isChecked() && chkEnterMedFile->isChecked();
    std::vector<TakeText> takes;
    if (e.Kind == 0 || e.Kind == 1) {
        const size_t heads = Set_.HeadList.size();
        const std::vector<bool> headTicks(ticks.begin(), ticks.begin() + std::min(ticks.size(), heads));
        std::vector<bool> choiceTicks;
        for (size_t i = heads + 1; i < ticks.size(); ++i) choiceTicks.push_back(ticks[i]);
        // Groups are numbered from 0, so the first group is taken over too.
        for (int32_t g = 0; g < std::max(1, Set_.GroupCount); ++g)
            for (TakeText& t : EnterChoiceToVoc(Set_, headTicks, choiceTicks, g, opt)) takes.push_back(std::move(t));
    } else if (e.Kind == 2) {
        takes.push_back(EnterVocLinesToVoc(Set_, ticks, e.ShownVoc, opt, e.Media));
    }
    EnterToVocContext ctx;
    ctx.DictLang[0] = e.Lang1;
    ctx.DictLang[1] = e.Lang2;
    ctx.NoTwins = chkNoTwins->isChecked();
    ctx.UserShortName = user_.ShortName;
    ctx.UserMediaPath = user_.MediaPath;
    ctx.AskCopyFailure = [](const QString& source, const QString& target) {
        const QString text =
            FormatMsg(LocText(QStringLiteral("Die Media-Datei ~1 konnte nicht nach ~2 kopiert werden. Mögliche "
                                             "Ursachen:§di1001§")),
                      {source, target}) +
            "\r\n- " +
            LocText(
                QStringLiteral("Die Media-Pfade der Wörterbuchdatei (Quelldatei) sind falsch eingestellt;§di1002§")) +
            "\r\n- " +
            LocText(QStringLiteral("Die Media-Pfade der Vokabeldatei (Zieldatei) sind auf ein ungültiges Verzeichnis "
                                   "eingestellt;§di1004§")) +
            "\r\n\r\n" +
            LocText(QStringLiteral("Möchten Sie den Vokabeleintrag auch ohne Media-Verweis übernehmen?§di1005§")) +
            "\r\n\r\n" +
            LocText(QStringLiteral(
                "Hinweis: Deaktivieren Sie ggf. die Option 'Media-Dateien kopieren', um nur die Verweise "
                "auf Media-Dateien zu übernehmen (nicht die Dateien selbst)!§di1006§"));
        return MsgBox(text, vbYesNo | vbDefaultButton2, LocText(QStringLiteral("Media-Datei kopieren§di1007§"))) ==
               vbYes;
    };
    int32_t refused = 0, unreachable = 0;
    bool written = false, twin = false, empty = takes.empty();
    TwinNr_ = 0;
    const auto write = [&] {
        for (TakeText& t : takes) {
            const EnterToVocResult r = EnterToVoc(file_, t, ctx);
            refused += r.RefusedMedia;
            unreachable += r.UnreachableMedia;
            if (r.Written || r.Twin) ShowEnteredVocID(r.Nr, r.Written);
            if (r.Written) {
                written = true;
                VocEntered = true;
            }
            if (r.Twin) {
                twin = true;
                TwinNr_ = r.Nr;
            }
            empty = empty || r.Empty;
        }
        if (written && Quiet) {
            CountsStale_ = true;
        } else if (written) {
            RecountFile();
        }
    };
    // A run over many words holds the file open for writing for all of them.
    bool opened = false;
    if (!Running_) {
        opened = WithWritableFile(file_, selection_, write);
    } else {
        // A refused opening is not tried again for each further word of the run.
        if (!RunFile_) RunFile_ = std::make_unique<WritableVocFile>(file_, selection_);
        if (RunFile_->Writable()) {
            write();
            opened = true;
        }
    }
    if (opened && refused > 0)
        message = FormatMsg(
            LocText(QStringLiteral("~1 Media-Verweis(e) mit unzulässigem Pfad wurde(n) nicht übernommen.")), {refused});
    if (opened && unreachable > 0)
        message +=
            (message.isEmpty() ? QString() : QStringLiteral("\r\n")) +
            FormatMsg(
                LocText(QStringLiteral("~1 Media-Verweis(e) wurde(n) nicht übernommen: Die Vokabeldatei findet "
                                       "die Datei nicht in ihrem Media-Ordner (Option 'Media-Dateien kopieren').")),
                {unreachable});
    if (written) LastOutcome = Outcome::Written;
    else if (twin) LastOutcome = Outcome::Twin;
    else if (opened && empty) LastOutcome = Outcome::NothingChosen;
    return written;
}

DictTakeOverPanel::~DictTakeOverPanel() = default;

void DictTakeOverPanel::BeginRun() {
    RunFile_.reset();
    Running_ = true;
}

void DictTakeOverPanel::EndRun() {
    Running_ = false;
    RunFile_.reset();
}

bool DictTakeOverPanel::cmdEnterToVoc_Click() {
    if (file_.File.Name.isEmpty()) {
        MsgBox(LocText(QStringLiteral("Bitte öffnen Sie zuerst eine Vokabeldatei!§di1008§")), vbOKOnly);
        return false;
    }
    bool written = false;
    QString message;
    LastOutcome = Outcome::NotDone;
    try {
        written = TakeOver(message);
    } catch (const std::exception& ex) {
        // The entry was rolled back and its copied files deleted; the user learns why.
        message = LocText(QStringLiteral("Der Eintrag konnte nicht in die Vokabeldatei übernommen werden: ")) +
                  QString::fromLocal8Bit(ex.what());
    }
    // Nothing written: the user learns why (a run over all words counts the cases).
    if (!Quiet && message.isEmpty() && LastOutcome == Outcome::NothingChosen)
        message =
            LocText(QStringLiteral("Es wurde nichts übernommen: Bitte haken Sie in der Liste für jede der "
                                   "beiden Sprachen mindestens eine Zeile an."));
    else if (!Quiet && message.isEmpty() && LastOutcome == Outcome::Twin)
        message = FormatMsg(LocText(QStringLiteral("Es wurde nichts übernommen: Dieser Eintrag ist in der Vokabeldatei "
                                                   "bereits vorhanden (Nr. ~1).")),
                            {QLocale().toString(TwinNr_)});
    if (!message.isEmpty()) MsgBox(message, vbOKOnly);
    if (AfterTakeOver) AfterTakeOver();
    return written;
}
