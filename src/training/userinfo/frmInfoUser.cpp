#include "training/userinfo/frmInfoUser.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/TextHelpers.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/WindowPlacement.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "users/Digest.h"
#include "users/UserFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocDb.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int32_t kOptInfoStatTab = 82155, kOptInfoYAxis = 82156, kOptInfoGraphType = 82157, kOptInfoPeriod = 82158,
                  kOptInfoWeekly = 81150;

QLabel* Value(QGridLayout* grid, QWidget* parent, int row, const char* name, const QString& caption) {
    grid->addWidget(new QLabel(caption, parent), row, 0);
    auto* value = new QLabel(parent);
    value->setObjectName(name);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(value, row, 1);
    return value;
}

QLineEdit* Box(QWidget* parent, const char* name, bool password) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (password) box->setEchoMode(QLineEdit::Password);
    return box;
}

QString Count(int64_t n) { return FormatThousands(int32_t(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX))); }

QString Title() { return QStringLiteral("Glossamarunder"); }

}  // namespace

frmInfoUser& frmInfoUser::Default() { return DefaultWindow<frmInfoUser>(); }

bool frmInfoUser::Exists() { return WindowExists<frmInfoUser>(); }

frmInfoUser::~frmInfoUser() { ForgetWindow(this); }

frmInfoUser::frmInfoUser(Session& session, OpenVocFile& file, Selection& selection, QWidget* parent)
    : QWidget(parent), session_(session), file_(file), selection_(selection) {
    setObjectName("frmInfoUser");
    setWindowTitle(QStringLiteral("Anwender-Info"));
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 520);
    auto* outer = new QVBoxLayout(this);
    auto* head = new QHBoxLayout();
    lblName = new QLabel(this);
    lblName->setObjectName("lblName");
    QFont big = lblName->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    lblName->setFont(big);
    head->addWidget(lblName, 1);
    f3dPassword = new QGroupBox(this);
    f3dPassword->setObjectName("f3dPassword");
    auto* pw = new QGridLayout(f3dPassword);
    txtName = Box(f3dPassword, "txtName", false);
    txtOldPassword = Box(f3dPassword, "txtOldPassword", true);
    txtPassword = Box(f3dPassword, "txtPassword", true);
    txtPassword2 = Box(f3dPassword, "txtPassword2", true);
    lblOldPassword = new QLabel(QStringLiteral("&Bisheriges Passwort:"), f3dPassword);
    lblOldPassword->setObjectName("lblOldPassword");
    lblOldPassword->setBuddy(txtOldPassword);
    pw->addWidget(new QLabel(QStringLiteral("N&ame:"), f3dPassword), 0, 0);
    pw->addWidget(txtName, 0, 1);
    pw->addWidget(lblOldPassword, 1, 0);
    pw->addWidget(txtOldPassword, 1, 1);
    pw->addWidget(new QLabel(QStringLiteral("Neues Pa&sswort:"), f3dPassword), 2, 0);
    pw->addWidget(txtPassword, 2, 1);
    pw->addWidget(new QLabel(QStringLiteral("Neues Passwort:"), f3dPassword), 3, 0);
    pw->addWidget(txtPassword2, 3, 1);
    cmdChange = new QPushButton(QStringLiteral("&Ändern"), f3dPassword);
    cmdChange->setObjectName("cmdChange");
    pw->addWidget(cmdChange, 4, 1);
    head->addWidget(f3dPassword, 1);
    cmdChangeName = new QPushButton(QStringLiteral("Namen und Passwort ändern"), this);
    cmdChangeName->setObjectName("cmdChangeName");
    head->addWidget(cmdChangeName, 0, Qt::AlignTop);
    outer->addLayout(head);

    tabStatistic = new QTabWidget(this);
    tabStatistic->setObjectName("tabStatistic");
    auto* now = new QWidget();
    auto* g = new QGridLayout(now);
    int r = 0;
    lblFirstLogin = Value(g, now, r++, "lblFirstLogin", QStringLiteral("Beginn der Arbeit mit dem Glossamarunder:"));
    lblSit = Value(g, now, r++, "lblSit", QStringLiteral("Anzahl der Glossamarunder-Sitzungen:"));
    auto* heading = new QLabel(QStringLiteral("Trainingszeit und Punkte"), now);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    g->addWidget(heading, r++, 0, 1, 2);
    lblUnit = Value(g, now, r++, "lblUnit", QStringLiteral("Anzahl der durchgenommenen Lektionen:"));
    lblWordsAvg = Value(g, now, r++, "lblWordsAvg", QStringLiteral("Durchschnittliche Vokabelzahl pro Lektion:"));
    lblTime = Value(g, now, r++, "lblTime", QStringLiteral("Gesamte Trainingszeit (Stunden : Minuten):"));
    lblPoints = Value(g, now, r++, "lblPoints", QStringLiteral("Punktzahl fürs Vokabeltraining:"));
    lblVoc = Value(g, now, r++, "lblVoc", QStringLiteral("Anzahl der selbst eingegebenen Vokabeln:"));
    lblVocPoints = Value(g, now, r++, "lblVocPoints", QStringLiteral("Bonuspunkte für die Vokabeleingabe:"));
    lblPointsSum = Value(g, now, r++, "lblPointsSum", QStringLiteral("Gesamtpunktzahl für Training und Eingabe:"));
    auto* typeHead = new QLabel(QStringLiteral("Trainingstyp"), now);
    typeHead->setFont(bold);
    g->addWidget(typeHead, r, 0);
    cboTrainType = new QComboBox(now);
    cboTrainType->setObjectName("cboTrainType");
    g->addWidget(cboTrainType, r++, 1);
    lblUnit2 = Value(g, now, r++, "lblUnit2", QStringLiteral("Anzahl der durchgenommenen Lektionen:"));
    lblWordsAvg2 = Value(g, now, r++, "lblWordsAvg2", QStringLiteral("Durchschnittliche Vokabelzahl pro Lektion:"));
    lblTime2 = Value(g, now, r++, "lblTime2", QStringLiteral("Trainingszeit (Stunden : Minuten):"));
    auto* folderHead = new QLabel(QStringLiteral("Lernstand"), now);
    folderHead->setFont(bold);
    g->addWidget(folderHead, r, 0);
    cboFolder = new QComboBox(now);
    cboFolder->setObjectName("cboFolder");
    g->addWidget(cboFolder, r++, 1);
    lblnVoc = Value(g, now, r++, "lblnVoc", QStringLiteral("Gesamtzahl der verfügbaren Vokabeln:"));
    lblLearned = Value(g, now, r++, "lblLearned", QStringLiteral("Anzahl der gelernten Vokabeln:"));
    lblVal = Value(g, now, r++, "lblVal", QStringLiteral("Wertung der Vokabeln (Durchschnitt in Prozent):"));
    lblAge = Value(g, now, r++, "lblAge", QStringLiteral("Alter der Vokabeln (Durchschnitt in Tagen):"));
    lblUnits = Value(g, now, r++, "lblUnits", QStringLiteral("Zahl der Trainingslektionen pro Vokabel:"));
    g->setRowStretch(r, 1);
    tabStatistic->addTab(now, QStringLiteral("&Aktueller Stand"));

    auto* dev = new QWidget();
    auto* dl = new QGridLayout(dev);
    tabPeriod = new QTabBar(dev);
    tabPeriod->setObjectName("tabPeriod");
    for (const char* c : {"W&oche", "&Monat", "3 Mo&nate", "&Jahr"}) tabPeriod->addTab(QString::fromUtf8(c));
    tabGraphType = new QTabBar(dev);
    tabGraphType->setObjectName("tabGraphType");
    for (const char* c : {"&Tagesergebnisse", "&Gesamtergebnis (Y-Achse frei)", "Gesamtergebnis (&Y-Achse ab 0)"})
        tabGraphType->addTab(QString::fromUtf8(c));
    dl->addWidget(tabGraphType, 0, 0, 1, 2);
    dl->addWidget(tabPeriod, 1, 0);
    picDiagram = new PictureBox(dev);
    picDiagram->setObjectName("picDiagram_2");
    picDiagram->SetScaleMode(vbPixels);
    picDiagram->setFixedSize(8265 / 15, 4820 / 15);
    picDiagram->setMouseTracking(true);
    picDiagram->installEventFilter(this);
    dl->addWidget(picDiagram, 2, 0);
    auto* side = new QVBoxLayout();
    side->addWidget(new QLabel(QStringLiteral("Y-Achse"), dev));
    const char* captions[6] = {"&Punktzahl",        "&Lernzeit (Minuten)", "Lernstoff (&Vokabeln)",
                               "Gelernte Vokabeln", "&Wertungspunkte",     "Eingegebene Vo&kabeln"};
    for (int i = 0; i < 6; ++i) {
        optYAxis[size_t(i)] = new QRadioButton(QString::fromUtf8(captions[i]), dev);
        optYAxis[size_t(i)]->setObjectName(QStringLiteral("optYAxis_%1").arg(i));
        side->addWidget(optYAxis[size_t(i)]);
        connect(optYAxis[size_t(i)], &QRadioButton::toggled, this, [this](bool on) {
            if (on) DiaCalc();
        });
    }
    chkWeekly = new QCheckBox(QStringLiteral("Wochen &zusammenfassen"), dev);
    chkWeekly->setObjectName("chkWeekly");
    side->addWidget(chkWeekly);
    cmdCheat = new QPushButton(QStringLiteral("Werte er&finden"), dev);
    cmdCheat->setObjectName("cmdCheat");
    side->addWidget(cmdCheat);
    side->addStretch(1);
    dl->addLayout(side, 2, 1);
    tabStatistic->addTab(dev, QStringLiteral("&Entwicklung"));
    outer->addWidget(tabStatistic, 1);

    connect(cmdChangeName, &QPushButton::clicked, this, &frmInfoUser::cmdChangeName_Click);
    connect(cmdChange, &QPushButton::clicked, this, &frmInfoUser::cmdChange_Click);
    connect(cmdCheat, &QPushButton::clicked, this, &frmInfoUser::cmdCheat_Click);
    connect(cboTrainType, &QComboBox::currentIndexChanged, this, [this] { cboTrainType_Click(); });
    connect(cboFolder, &QComboBox::currentIndexChanged, this, [this] { cboFolder_Click(); });
    connect(tabPeriod, &QTabBar::currentChanged, this, [this] { DiaCalc(); });
    connect(tabGraphType, &QTabBar::currentChanged, this, [this](int tab) {
        chkWeekly->setVisible(tab == 0);
        DiaCalc();
    });
    connect(chkWeekly, &QCheckBox::toggled, this, [this] { DiaCalc(); });
    connect(tabStatistic, &QTabWidget::currentChanged, this, [this] {
        if (busyDepth_ > 0) return;
        DiaCalc();
    });
    for (QLineEdit* box : {txtName, txtOldPassword, txtPassword, txtPassword2}) box->installEventFilter(this);
    Form_Load();
}

void frmInfoUser::Form_Load() {
    LocForm(this);
    PlaceCenterFull(this);
    ApplyColors(this);
    picDiagram->SetBackColor(SchemeColors()[clrEvalBack]);
    picDiagram->SetForeColor(SchemeColors()[clrEvalAxes]);
    ++busyDepth_;
    tabStatistic->setCurrentIndex(1);
    for (int t = 1; t <= 9; ++t) cboTrainType->addItem(TrainTypeName(t));
    cboTrainType->setCurrentIndex(0);
    --busyDepth_;
}

void frmInfoUser::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (loaded_ && gSkipActivate) return;
    loaded_ = true;
    Form_Activate();
}

void frmInfoUser::Form_Activate() {
    PlaceCenterFull(this);
    cmdCheat->setVisible(session_.TesterLevel >= 80);
    ShowChangeFrame(false);
    ++busyDepth_;
    OptionsSet();
    --busyDepth_;
    StatCalc();
    SetMouseNormal();
    QApplication::processEvents();
    Milestones();
    FailedLoginNotice();
}

void frmInfoUser::OptionsSet() {
    SetTabIfValid(tabStatistic, session_.Opts.Int(kOptInfoStatTab));
    const int y = session_.Opts.Int(kOptInfoYAxis);
    if (y >= 0 && y <= 5) optYAxis[size_t(y)]->setChecked(true);
    const int graph = session_.Opts.Int(kOptInfoGraphType), period = session_.Opts.Int(kOptInfoPeriod);
    if (graph >= 0 && graph < tabGraphType->count()) tabGraphType->setCurrentIndex(graph);
    if (period >= 0 && period < tabPeriod->count()) tabPeriod->setCurrentIndex(period);
    chkWeekly->setVisible(tabGraphType->currentIndex() == 0);
    SetCheckBox(chkWeekly, session_.Opts.Bool(kOptInfoWeekly));
}

void frmInfoUser::OptionsGet() {
    session_.Opts.SetInt(kOptInfoStatTab, int16_t(tabStatistic->currentIndex()));
    if (YAxisIndex() >= 0) session_.Opts.SetInt(kOptInfoYAxis, int16_t(YAxisIndex()));
    session_.Opts.SetInt(kOptInfoGraphType, int16_t(tabGraphType->currentIndex()));
    session_.Opts.SetInt(kOptInfoPeriod, int16_t(tabPeriod->currentIndex()));
    session_.Opts.SetBool(kOptInfoWeekly, IsChecked(chkWeekly));
}

int frmInfoUser::YAxisIndex() const {
    for (int i = 0; i < 6; ++i)
        if (optYAxis[size_t(i)]->isChecked()) return i;
    return -1;
}

void frmInfoUser::StatCalc() {
    const int noted = busyDepth_;
    SetMouseBusy();
    const bool fileOpen = !file_.File.Name.isEmpty();
    try {
        lblName->setText(session_.User.FullName);
        lblFirstLogin->setText(DateToText(std::floor(session_.User.CreatedAt)));
        lblSit->setText(Count(session_.User.Sessions));
        lblUnit->setText(Count(session_.User.StatLessons[0]));
        lblWordsAvg->setText(Quotient(session_.User.StatEntries[0], session_.User.StatLessons[0], 2));
        lblTime->setText(HoursMinutes(session_.User.StatTime[0]));
        lblVoc->setText(Count(session_.User.EnteredCount));
        lblPoints->setText(Count(session_.User.StatPoints[0]));
        lblVocPoints->setText(Count(session_.User.EntryBonus));
        lblPointsSum->setText(Count(int64_t(session_.User.StatPoints[0]) + session_.User.EntryBonus));
        cboTrainType_Click();
        if (tabStatistic->currentIndex() == 1) DiaCalc();
        QApplication::processEvents();
        // The scan loads every file's personal data into the open file's places.
        if (fileOpen) SaveFi(file_);
        folders_ = FolderStats(session_.User.TrainingPath, int32_t(std::floor(TodayDayNumber())));
        ++busyDepth_;
        cboFolder->clear();
        const int count = int(folders_.size()) - 1;
        if (count != 1) cboFolder->addItem(AllLanguagesName());
        for (int i = 1; i <= count; ++i) cboFolder->addItem(folders_[size_t(i)].folder);
        const int all = cboFolder->findText(AllLanguagesName());
        cboFolder->setCurrentIndex(all >= 0 ? all : 0);
        --busyDepth_;
        cboFolder_Click();
    } catch (const RunTimeError&) {
        busyDepth_ = noted;
    }
    if (fileOpen) LoadOrCreateFi(file_, selection_, session_.Opts);
    SetMouseNormal();
}

void frmInfoUser::cboTrainType_Click() {
    if (busyDepth_ > 0) return;
    const size_t c = size_t(ClampLong(cboTrainType->currentIndex() + 1, 1, 9) + 4);
    lblUnit2->setText(Count(session_.User.StatLessons[c]));
    lblWordsAvg2->setText(Quotient(session_.User.StatEntries[c], session_.User.StatLessons[c], 2));
    lblTime2->setText(HoursMinutes(session_.User.StatTime[c]));
}

void frmInfoUser::cboFolder_Click() {
    const FolderStat* row = nullptr;
    if (cboFolder->currentIndex() >= 0)
        for (const FolderStat& f : folders_)
            if (f.folder.compare(cboFolder->currentText(), Qt::CaseInsensitive) == 0) {
                row = &f;
                break;
            }
    const QString none = QStringLiteral("--");
    if (!row) {
        lblnVoc->setText(QStringLiteral("0"));
        lblLearned->setText(QStringLiteral("0"));
        for (QLabel* l : {lblVal, lblAge, lblUnits}) l->setText(none);
        return;
    }
    lblnVoc->setText(Count(row->available));
    lblLearned->setText(Count(row->learned));
    if (row->learned < 1) {
        for (QLabel* l : {lblVal, lblAge, lblUnits}) l->setText(none);
        return;
    }
    lblVal->setText(Quotient(double(row->valueSum), row->learned, 0));
    lblAge->setText(Quotient(double(row->ageSum), row->learned, 0));
    lblUnits->setText(Quotient(double(row->lessonSum), row->learned, 2));
}

void frmInfoUser::Milestones() {
    const int32_t m = MilestoneToCongratulate(session_.User.Sessions, session_.User.LastMilestone);
    if (m == 0) return;
    MsgBox(MilestoneText(m, session_.User.Sessions), vbOKOnly, Title());
    session_.User.LastMilestone = m;
    SaveUser(session_.User, &session_);
}

void frmInfoUser::FailedLoginNotice() {
    const double f = session_.User.FailedLoginAt;
    if (f <= 0) return;
    const QString text = FailedLoginText(f, NowDayNumber());
    if (!text.isEmpty()) MsgBox(text, vbOKOnly, Title());
    session_.User.FailedLoginAt = -f;
}

void frmInfoUser::ShowChangeFrame(bool shown) {
    f3dPassword->setVisible(shown);
    cmdChange->setVisible(shown);
    lblName->setVisible(!shown);
    // The current password is asked for before a stored one is changed or removed.
    const bool hasPassword = !session_.User.PasswordDigest.isEmpty();
    lblOldPassword->setVisible(shown && hasPassword);
    txtOldPassword->setVisible(shown && hasPassword);
    cmdChangeName->setText(shown ? QStringLiteral("... doch nicht ändern")
                                 : QStringLiteral("Namen und Passwort ändern"));
    if (!shown) {
        for (QLineEdit* box : {txtName, txtOldPassword, txtPassword, txtPassword2}) box->clear();
        lblName->setText(session_.User.FullName);
    } else if (isVisible()) {
        SetFocusSafe(txtName);
    }
}

void frmInfoUser::cmdChangeName_Click() {
    if (!txtName->isHidden() && f3dPassword->isVisible()) {
        ShowChangeFrame(false);
        return;
    }
    ShowChangeFrame(true);
    txtName->setText(session_.User.FullName);
    txtPassword->clear();
    txtPassword2->clear();
    txtOldPassword->clear();
}

void frmInfoUser::cmdChange_Click() {
    if (!f3dPassword->isVisible()) return;
    if (txtName->text().isEmpty() && txtPassword->text().isEmpty() && txtPassword2->text().isEmpty()) return;
    const QString caption = LocText(QStringLiteral("Namen und Passwort ändern"));
    if (txtPassword->text() != txtPassword2->text()) {
        MsgBox(LocText(QStringLiteral("Die beiden Passwort-Felder stimmen nicht überein! Bitte geben Sie zweimal "
                                      "dasselbe Passwort ein.")),
               vbOKOnly, LocText(QStringLiteral("Passwort")));
        SetFocusSafe(txtPassword);
        return;
    }
    const QString typed = txtPassword->text();
    const bool hasPassword = !session_.User.PasswordDigest.isEmpty();
    bool changePassword = !PasswordMatches(session_.User.PasswordDigest, typed);
    if (changePassword && hasPassword && !PasswordMatches(session_.User.PasswordDigest, txtOldPassword->text())) {
        MsgBox(LocText(QStringLiteral("Das bisherige Passwort ist nicht richtig.")), vbOKOnly,
               LocText(QStringLiteral("Passwort")));
        SetFocusSafe(txtOldPassword);
        return;
    }
    auto keepOld = [&]() {
        return MsgBox(LocText(QStringLiteral("Möchten Sie Ihr altes Passwort behalten?")), vbYesNo | vbDefaultButton2,
                      caption) == vbYes;
    };
    if (changePassword && typed.isEmpty()) {
        if (MsgBox(LocText(QStringLiteral("Möchten Sie wirklich den Passwortschutz für Ihre Lernergebnisse aufheben?")),
                   vbYesNo | vbDefaultButton2, caption) != vbYes) {
            if (!keepOld()) {
                ShowChangeFrame(true);
                return;
            }
            changePassword = false;
        }
    } else if (changePassword) {
        const QString warning =
            LocText(QStringLiteral("WARNUNG: Wenn Sie Ihr Passwort vergessen, können Sie nicht mehr auf Ihre "
                                   "Lernergebnisse zugreifen.")) +
            " \n\n" + LocText(QStringLiteral("Möchten Sie Ihre Lernergebnisse wirklich mit diesem Passwort schützen?"));
        if (MsgBox(warning, vbYesNo | vbDefaultButton2, caption) != vbYes) {
            if (!hasPassword) {
                txtPassword->clear();
                txtPassword2->clear();
                return;
            }
            if (!keepOld()) {
                ShowChangeFrame(true);
                return;
            }
            changePassword = false;
        }
    }
    if (changePassword) session_.User.PasswordDigest = MakePasswordDigest(typed);
    if (!txtName->text().isEmpty()) session_.User.FullName = txtName->text();
    SaveUser(session_.User, &session_);
    ShowChangeFrame(false);
}

void frmInfoUser::cmdCheat_Click() {
    if (session_.TesterLevel < 80) return;
    if (MsgBox(LocText(QStringLiteral("Diese Funktion überschreibt Ihre Lernstatistik mit erfundenen Werten. Möchten "
                                      "Sie das wirklich?")),
               vbYesNo | vbDefaultButton2 | vbQuestion, Title()) != vbYes)
        return;
    InventValues(session_.User, int32_t(std::floor(TodayDayNumber())));
    SaveUser(session_.User, &session_);
    DiaCalc();
}

void frmInfoUser::DiaCalc() {
    if (busyDepth_ > 0 || !isVisible()) return;
    const int noted = busyDepth_;
    try {
        DiaPresets presets;
        SetDiaAxes(presets);
        FitDiaToPic(presets, kUserDiaKind, picDiagram);
        picDiagram->Cls();
        ++busyDepth_;
        const int width = picDiagram->Image().width(), height = picDiagram->Image().height();
        dia_ = CalcUserDiagram(presets, session_.User, width, height, tabPeriod->currentIndex(),
                               tabGraphType->currentIndex(), YAxisIndex(), IsChecked(chkWeekly),
                               int32_t(std::floor(TodayDayNumber())));
        DrawDiaXAxis(kUserDiaKind, picDiagram, dia_.xAxis, dia_.x0, dia_.y0);
        DrawDiaYAxis(picDiagram, dia_.yAxis, dia_.xAxis, dia_.x0, dia_.y0, dia_.baseline);
        --busyDepth_;
        DiaDraw();
        DrawDiaYAxis(picDiagram, dia_.yAxis, dia_.xAxis, dia_.x0, dia_.y0, dia_.baseline);
        picDiagram->Refresh();
    } catch (const RunTimeError& e) {
        busyDepth_ = noted;
        ReportError(1, e.number(), QStringLiteral("frmInfoUser.DiaCalc"),
                    LocText(QStringLiteral("Fehler bei der Berechnung der Statistik")));
        SetMouseNormal();
    }
}

void frmInfoUser::DiaDraw() {
    if (busyDepth_ > 0) return;
    QPainter p(&picDiagram->Image());
    const QColor colour = PictureBox::ToQColor(SchemeColors()[clrStatBars]);
    for (const UserDiaShape& s : dia_.shapes) {
        if (s.bar) {
            p.fillRect(QRect(QPoint(std::min(s.x1, s.x2), std::min(s.y1, s.y2)),
                             QPoint(std::max(s.x1, s.x2), std::max(s.y1, s.y2))),
                       colour);
        } else {
            p.setPen(QPen(colour, 3));
            p.drawLine(s.x1, s.y1, s.x2, s.y2);
        }
    }
}

void frmInfoUser::cmdOK_Click() {
    OptionsGet();
    unloadByCode_ = true;
    HideFormTracked(this);
    UnloadFormSafe(this);
    MainShowMenu(1, 4);
}

void frmInfoUser::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible()) DiaCalc();
}

void frmInfoUser::keyPressEvent(QKeyEvent* event) {
    int key = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) key = 13;
    else if (event->key() == Qt::Key_Escape) key = 27;
    if (key != 0) {
        MainGenKey(key, false);
        if (key == 0) return;
    }
    QWidget::keyPressEvent(event);
}

void frmInfoUser::closeEvent(QCloseEvent* event) {
    if (unloadByCode_ || !event->spontaneous()) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    cmdOK_Click();
}

bool frmInfoUser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picDiagram && event->type() == QEvent::MouseMove) {
        const int x = int(std::lround(static_cast<QMouseEvent*>(event)->position().x()));
        picDiagram->SetToolTipText(
            UserDiaTooltip(dia_, x, tabGraphType->currentIndex(), YAxisIndex(), IsChecked(chkWeekly)));
    } else if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, [box] { SelectAllText(box); });
    }
    return QWidget::eventFilter(watched, event);
}
