// The selection window's frame: loading, activation, the stored settings and the
// hand-over by OK and Cancel.
#include "selection/ChapterDirectory.h"
#include "core/window/DefaultWindows.h"
#include "selection/frmFilter.h"
#include "selection/FilterColumnSync.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainWindow.h"
#include "core/hooks/StatusLine.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "core/window/SysColors.h"
#include "core/window/ErrorReport.h"
#include "core/window/WindowPlacement.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbNames.h"
#include "render/styles/Styles.h"
#include "selection/ChapDir.h"
#include "selection/ChapSel.h"
#include "selection/CritEval.h"
#include "selection/CritLanguage.h"
#include "selection/SelLimit.h"
#include "vocdb/LoadFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {
const QString kCallerMenu = QStringLiteral("MenuStep 4");
const QString kCallerEditor = QStringLiteral("DBEdit");

// The window a caller word names.
QString CallerFormName(const QString& word) {
    if (word == "TextLoad") return QStringLiteral("frmTextSave");
    return "frm" + word;
}
}  // namespace

frmFilter& frmFilter::Default() { return DefaultWindow<frmFilter>(&frmFilter::Form_Load); }

bool frmFilter::Exists() { return WindowExists<frmFilter>(); }

frmFilter& frmFilter::Open(const FilterCall& call) {
    if (frmFilter* kept = KeptWindow<frmFilter>()) {
        kept->call_ = call;
        return *kept;
    }
    return DefaultWindow<frmFilter>(
        [&call] {
            frmFilter* window = MakeWindow<frmFilter>();
            window->call_ = call;
            return window;
        },
        &frmFilter::Form_Load);
}

void frmFilter::SetCall(const QString& caller, const QString& returnTo) {
    call_.caller = caller;
    call_.returnTo = returnTo;
}

void frmFilter::SetCaller(const QString& caller) { call_.caller = caller; }

void frmFilter::CallForLesson() {
    call_.caller = kCallerMenu;
    call_.returnTo = QStringLiteral("MenuStep 2");
    call_.changeMode = false;
    call_.activated = false;
}

void frmFilter::ActivateUnlessDone() {
    if (!call_.activated) Form_Activate();
}

frmFilter::~frmFilter() {
    ForgetWindow(this);
}

int frmFilter::UserLevel() const { return std::clamp<int>(session_.Opts.Int(FilterOpt::UserLevel), 1, 3); }

int32_t frmFilter::ClientWidthTwips() const { return MainWindow() ? MainScaleWidth() : 0; }

void frmFilter::Form_Load() {
    chapters_.Hits.clear();
    LocForm(this);
    if (MainWindow()) {
        if (call_.caller == kCallerEditor) CenterInMdi(this);
        else PlaceOffRight(this);
    }
    ApplyColors(this);
    cmdTutor->setStyleSheet(QStringLiteral("background-color: %1")
                                .arg(PictureBox::ToQColor(MapSysColor(SchemeColors()[clrChapButtons], true)).name()));
    picChapDir->SetBackColor(SchemeColors()[clrChapBack]);

    SetSuppress(true);
    QString list = LocText(QStringLiteral("Nicht anzeigen#Anzeigen"));
    FillComboList(cboStats[0], list, -1);
    for (int i = 1; i <= 4; ++i) {
        list =
            LocText(QStringLiteral("Nicht anzeigen#Als Zahl anzeigen#Als Farbe anzeigen#Als Zahl und Farbe anzeigen"));
        FillComboList(cboStats[size_t(i)], list, -1);
    }
    list = LocText(QStringLiteral("Nicht anzeigen#Grob einstellbar (Auswahlliste)#Genau einstellbar (Zahlen)"));
    FillComboList(cboFurtherFilter, list, -1);
    list = LocText(QStringLiteral(
        "(Wertung: alle)#Wertung:   0 %          (neue Vokabeln)#Wertung:   0 -   60 % (neu oder schlecht)#"
        "Wertung:   1 -   60 % (schlecht)#Wertung:   1 -   80 % (schlecht oder mittel)#"
        "Wertung: 60 -   80 % (mittel)#Wertung: 60 - 100 % (mittel oder gut)#Wertung: 80 - 100 % (gut)"));
    FillComboList(cboVal, list, 0);
    list = LocText(
        QStringLiteral("(Alter: alle)#Alter: 1 Tag#Alter: 3 Tage#Alter: 1 Woche#Alter: 2 Wochen#Alter: 4 Wochen#"
                       "Alter: 3 Monate#Alter: 6 Monate#Alter: 1 Jahr#Alter: 2 Jahre#Alter: 3 Jahre"));
    FillComboList(cboAge, list, 0);
    list = LocText(QStringLiteral(
        "y (= Normalfall: ganz neu auswählen)#x (letzte Auswahl unverändert beibehalten)#"
        "NOT y (diese Auswahl umdrehen)#NOT x (letzte Auswahl umdrehen)#x OR y (beide Auswahlen zusammenlegen)#"
        "x AND y (nur beiden Gemeinsames auswählen)#x EOR y (nur genau einmal ausgewählte Vokabeln)#"
        "NOT x OR NOT y (mind. einmal nicht ausgewählte)#NOT x AND NOT y (beide Male nicht ausgewählte)#"
        "NOT x EOR NOT y (nur genau einmal ausgewählte)#x OR NOT y#x AND NOT y#x EOR NOT y#NOT x OR y#"
        "NOT x AND y#NOT x EOR y"));
    FillComboList(cboBoole, list, 0);
    list = LimitListText();
    FillComboList(cboLimitCrit, list, 0);
    list = LocText(QStringLiteral("Kleine Schrift#Große Schrift"));
    FillComboList(cboDirStyleSizeAdd, list, 0);
    SetSuppress(false);
    selection_.dirReady = false;
    critReady_ = false;

    // The eight fixed criteria rows.
    const std::array<std::pair<const char*, int16_t>, 8> fixed = {{{"Bewertung", kCritValue},
                                                                   {"Letztes Lerndatum", kCritDate},
                                                                   {"Alter in Tagen", kCritAge},
                                                                   {"Lesezeichen", kCritBook},
                                                                   {"Sprache 1", kCritLang},
                                                                   {"Sprache 2", kCritLang},
                                                                   {"Eingabedatum", kCritEdited},
                                                                   {"Voc_Nr", kCritKey}}};
    crit_.Rows.resize(1);
    for (int i = 1; i <= 8; ++i) {
        lblField[size_t(i)]->setText(LocText(QString::fromUtf8(fixed[size_t(i - 1)].first)));
        txtVal[size_t(i)]->setProperty("Tag", int(fixed[size_t(i - 1)].second));
        crit_.AddRow(fixed[size_t(i - 1)].second, lblField[size_t(i)]->text(), txtVal[size_t(i)]->text());
    }
    critRows_ = 8;
    crit_.ApplyLimit = [this](Selection& sel) { ApplyLimit(file_, sel, ReadChapState()); };
}

void frmFilter::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The activation runs once the window stands on the screen; the step machine
    // runs it itself when the window was active already.
    activatePending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (activatePending_ && isVisible()) Form_Activate();
    });
}

void frmFilter::Form_Activate() {
    activatePending_ = false;
    call_.activated = true;
    const int32_t client = ClientWidthTwips();
    if (MainWindow()) {
        // The child window keeps the window's own width.
        const int32_t width = sizeHint().width() * 15;
        if (TwipsWidth(this) != width) MoveTwips(this, TwipsLeft(this), TwipsTop(this), width, TwipsHeight(this));
        if (call_.caller == kCallerEditor)
            MoveTwips(this, (client - TwipsWidth(this)) / 2.0, 0, TwipsWidth(this), MainScaleHeight());
        else if (selection_.filterSlide) PlaceOffRight(this);
        else MoveTwips(this, client - TwipsWidth(this), TwipsTop(this));
    }
    repaint();
    chapters_.Busy = false;
    helpLineX_ = helpLineY_ = 0;
    mouseUpSeen_ = false;
    if (call_.caller == kCallerEditor) {
        selection_.dirReady = false;
        critReady_ = false;
    }
    SetLevel(true);
    if (!CriteriaShown()) {
        SetFocusSafe(picChapDir);
        if (selection_.dirReady) {
            RefreshVsb(false, -1);
            ChapDirShow(false);
        } else {
            SetSuppress(true);
            chkOptions->setChecked(false);
            f3dOptions->hide();
            optionsOpen_ = false;
            SetSuppress(false);
            ChapDirInit();
        }
    } else {
        SetFocusSafe(txtVal[1]);
        if (!critReady_) SetupCritPanel();
        crit_.PrevCritCount = -1;
        CountNow(1);
    }
    if (MainWindow() && call_.caller != kCallerEditor) {
        if (selection_.filterSlide) SlideFormTo(this, client - TwipsWidth(this));
        else MoveTwips(this, client - TwipsWidth(this), TwipsTop(this));
    }
    // The main window's title picture gives way to the selection.
    QWidget* title = MainWindow() ? MainWindow()->findChild<QWidget*>(QStringLiteral("frmTitle")) : nullptr;
    if (title && title->isVisible()) HideFormTracked(title);
    selection_.shownCount = 0;
    UpdateStatusLine();
    SetMouseNormal();
    if (call_.caller != kCallerEditor) SuggestLevel();
}

void frmFilter::OptionsGet() {
    if (UserLevel() == 3) {
        for (int i = 0; i < 5; ++i)
            session_.Opts.SetInt(FilterOpt::Stat0 + i, int16_t(cboStats[size_t(i)]->currentIndex()));
        session_.Opts.SetInt(FilterOpt::ColorScale, int16_t(hsbColorScale->value()));
        session_.Opts.SetBool(FilterOpt::StatsLeft, IsChecked(chkStatsLeft));
        session_.Opts.SetBool(FilterOpt::ValFromLearned, IsChecked(chkValFromLearned));
        session_.Opts.SetBool(FilterOpt::HelpLine, IsChecked(chkChapUnderline));
        session_.Opts.SetBool(FilterOpt::ShowID, IsChecked(chkShowID));
        session_.Opts.SetInt(FilterOpt::RestrictMode, int16_t(cboFurtherFilter->currentIndex()));
        session_.Opts.SetBool(FilterOpt::CountAlways, IsChecked(chkFilterCount));
        session_.Opts.SetInt(FilterOpt::FontLarge, int16_t(cboDirStyleSizeAdd->currentIndex()));
    }
    session_.Opts.SetInt(FilterOpt::ModeDefault, CriteriaShown() ? 1 : 0);
    file_.Opts().SetInt(FilterOpt::FiVal, int16_t(cboVal->currentIndex()));
    file_.Opts().SetInt(FilterOpt::FiAge, int16_t(cboAge->currentIndex()));
    const std::array<QLineEdit*, 4> boxes = {txtValFrom, txtValTo, txtAgeFrom, txtAgeTo};
    for (int i = 0; i < 4; ++i)
        file_.Opts().SetInt(FilterOpt::FiValFrom + i,
                            int16_t(std::clamp(LeadingNumber(boxes[size_t(i)]->text()), -32768.0, 32767.0)));
    file_.Opts().SetInt(FilterOpt::FiLimitCrit, int16_t(cboLimitCrit->currentIndex()));
    const int32_t limit = int32_t(std::clamp(LeadingNumber(txtLimit->text()), 0.0, 2147483647.0));
    file_.Opts().SetLong(FilterOpt::FiLimit, limit);
    session_.Opts.SetLong(FilterOpt::LimitDefault, limit);
}

void frmFilter::SaveChapState() { ::SaveChapState(chapters_, file_.Opts()); }

ChapState& frmFilter::ReadChapState() {
    chap_.LimitRow = int16_t(cboLimitCrit->currentIndex());
    chap_.LimitText = txtLimit->text();
    chap_.Restriction = ChapState::NoRestriction;
    if (!f3dFurtherFilter1->isHidden()) chap_.Restriction = ChapState::ExactValues;
    else if (!f3dFurtherFilter2->isHidden()) chap_.Restriction = ChapState::Presets;
    chap_.ValFrom = txtValFrom->text();
    chap_.ValTo = txtValTo->text();
    chap_.AgeFrom = txtAgeFrom->text();
    chap_.AgeTo = txtAgeTo->text();
    chap_.ValPreset = int16_t(cboVal->currentIndex());
    chap_.AgePreset = int16_t(cboAge->currentIndex());
    chap_.ShowID = IsChecked(chkShowID);
    return chap_;
}

// Completes the validation of the box that has the focus, as when it is left.
void frmFilter::FinishFocusedInput() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus)) return;
    if (focus == txtLimit) txtLimit_Validate();
    else if (focus == txtValFrom || focus == txtValTo || focus == txtAgeFrom || focus == txtAgeTo)
        NumBoxValidate(static_cast<QLineEdit*>(focus));
    else
        for (int16_t i = 1; i <= critRows_; ++i)
            if (focus == txtVal[size_t(i)]) txtVal_Validate(i);
}

void frmFilter::cmdOK_Click() {
    FinishFocusedInput();
    selection_.filterSlide = true;
    {
        MouseBusyScope busy;
        OptionsGet();
        if (call_.caller != kCallerEditor) file_.Opts().SetInt(FilterOpt::Mode, CriteriaShown() ? 1 : 0);
        else file_.Opts().SetInt(FilterOpt::Mode, int16_t(file_.Opts().Int(FilterOpt::Mode) & 1));
        if (!CriteriaShown()) {
            // A failed selection is reported by the engine; the previous selection
            // stays and so does the window.
            if (!ChapSelToVocSel(chapters_, file_, selection_, false, ReadChapState())) return;
            SaveFi(file_);
        } else {
            FilterRead(ReadCritState());
            WriteCritTexts();
            if (!EvalCriteria(styles_, file_, selection_, crit_, true)) return;
            // The editor lists the entries whose Filter is set: it follows the flags.
            if (call_.caller == kCallerEditor && !call_.changeMode) SyncVocFilterColumn(file_);
            file_.Opts().SetBool(FilterOpt::EdOnlySelected, true);
        }
    }
    const int32_t count = file_.List.CountSelectedListed();
    file_.Opts().SetLong(FilterOpt::LastSelCount, count);
    if (call_.caller == kCallerMenu && count == 0) {
        bool anyMarked = false;
        for (int32_t r = 1; r <= chapters_.Count && !anyMarked; ++r) anyMarked = chapters_.Rows[size_t(r)].Marked;
        const int row = cboLimitCrit->currentIndex();
        QString text;
        if (CriteriaShown())
            text = LocText(
                QStringLiteral("Bitte wählen Sie zuerst Vokabeln aus, indem Sie passende Filterkriterien eingeben!"));
        else if (row == kLimitBookmarked && anyMarked)
            text = LocText(QStringLiteral("Diese Auswahl enthält keine Vokabeln mit Lesezeichen.")) + "\n\n" +
                   LocText(QStringLiteral(
                       "Ändern Sie ggf. die Einstellung 'Alle mit Lesezeichen', um Vokabeln auszuwählen."));
        else if (row == kLimitNotBookmarked && anyMarked)
            text = LocText(QStringLiteral("Diese Auswahl enthält keine Vokabeln ohne Lesezeichen.")) + "\n\n" +
                   LocText(QStringLiteral(
                       "Ändern Sie ggf. die Einstellung 'Alle ohne Lesezeichen', um Vokabeln auszuwählen."));
        else
            text = LocText(QStringLiteral("Bitte wählen Sie zuerst Vokabeln aus, indem Sie mit der Maus eine oder "
                                          "mehrere Kapitel im Inhaltsverzeichnis markieren!")) +
                   "\n\n" +
                   LocText(QStringLiteral("Wenn die Kapitel Unterkapitel haben, können Sie diese anzeigen lassen, "
                                          "indem Sie auf die Buchsymbole klicken."));
        MsgBox(text, vbOKOnly);
        return;
    }
    selection_.shownCount = count;
    UpdateStatusLine();
    HideSelWindow();
    selection_.made = true;
    if (call_.caller == kCallerMenu) {
        lessonOpts_.SetBool(FilterOpt::UnitIsTut, false);
        MainSetMenuStep(true, 4);
        return;
    }
    // The other callers' windows: shown again with their choice of the selection.
    if (QWidget* caller = FormByName(CallerFormName(call_.caller))) {
        SetCallerSelOption(caller);
        if (MainWindow()) MainShowWithCmdGen(caller, CallerFormName(call_.caller));
        else caller->show();
    }
}

void SyncVocFilterColumn(OpenVocFile& file) {
    if (!file.Db.IsOpen() || file.Db.ReadOnly()) return;
    const QString update = "UPDATE " + DbQuoteName(kVocTable) + " SET " + DbQuoteName(QStringLiteral("Filter")) +
                           " = ? WHERE " + DbQuoteName(gKeyField) + " = ?";
    std::vector<std::pair<int32_t, int>> changes;
    try {
        file.Db.ReadRows("SELECT " + DbQuoteName(gKeyField) + ", " + DbQuoteName(QStringLiteral("Filter")) + " FROM " +
                             DbQuoteName(kVocTable),
                         {}, [&](const std::vector<DbValue>& row) {
                             if (!row[0].isNumber()) return;
                             const int32_t n = int32_t(row[0].asDouble());
                             const int want = file.List.Sel(n) != 0 ? 1 : 0;
                             const int have = row[1].isNumber() ? int(row[1].asDouble()) : -1;
                             if (have != want) changes.push_back({n, want});
                         });
        file.Db.BeginTrans();
        try {
            for (const auto& [n, want] : changes) file.Db.Execute(update, {DbValue(want), DbValue(n)});
            file.Db.CommitTrans();
        } catch (...) {
            file.Db.Rollback();
            throw;
        }
    } catch (const RunTimeError& e) {
        ReportError(1, e.number(), QStringLiteral("frmFilter.cmdOK_Click"), QString());
    }
}

void frmFilter::SetCallerSelOption(QWidget* caller) {
    // The calling window chooses "Letzte Vokabelauswahl" when the selection holds
    // entries, else "Alle Vokabeln" (its members optApplyFilter and optAllVocs).
    const bool some = file_.Opts().Long(FilterOpt::LastSelCount) > 0;
    if (call_.caller == "PrintList") {
        CallFormMember(caller, "EnableCalcPages");
    }
    CallFormMember(caller, some ? "ChooseApplyFilter" : "ChooseAllVocs");
}

void frmFilter::cmdCancel_Click() {
    FinishFocusedInput();
    CloseForm();
    if (call_.returnTo == "MenuStep 2") {
        CloseVocFile(file_, selection_);
        MainSetMenuStep(true, 2);
        return;
    }
    if (QWidget* caller = FormByName(CallerFormName(call_.returnTo))) {
        if (MainWindow()) MainShowWithCmdGen(caller, CallerFormName(call_.returnTo));
        else caller->show();
    }
}

void frmFilter::CloseForm() { HideSelWindow(); }

void frmFilter::HideSelWindow() {
    file_.Opts().SetLong(FilterOpt::LastSelCount, CountSelVocs(file_));
    critReady_ = false;
    const bool slide = selection_.filterSlide && call_.caller != kCallerEditor &&
                       call_.caller != "TutStart" && MainWindow() && isVisible();
    if (slide) {
        const int32_t client = ClientWidthTwips();
        try {
            SlideFormTo(this, client);
        } catch (...) {
            // A window that cannot slide is moved in place below.
        }
        MoveTwips(this, std::max(32000, client), TwipsTop(this));
    }
    HideFormTracked(this);
    picChapDir->Cls();
    if (slide) QApplication::processEvents();
    SetMouseNormal();
}

void frmFilter::keyPressEvent(QKeyEvent* event) {
    int key = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) key = 13;
    else if (event->key() == Qt::Key_Escape) key = 27;
    if (key != 0 && MainWindow()) {
        MainGenKey(key, false);
        if (key == 0) return;
    }
    QWidget::keyPressEvent(event);
}

void frmFilter::closeEvent(QCloseEvent* event) {
    // Closing by any other means than the program's own code is Cancel.
    event->ignore();
    cmdCancel_Click();
}
