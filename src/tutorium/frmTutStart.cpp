#include "tutorium/frmTutStart.h"

#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/StatusLine.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormRegistry.h"
#include "core/window/InputKeys.h"
#include "core/window/WindowPlacement.h"
#include "lesson/SysChart.h"
#include "lesson/SysEdit.h"
#include "lesson/SysSim.h"
#include "media/MergeDir.h"
#include "media/PictureFilePatterns.h"
#include "platform/Dialogs.h"
#include "platform/KeyDown.h"
#include "platform/PictureBox.h"
#include "platform/RegularFile.h"
#include "selection/frmSort.h"
#include "training/services/Lesson.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutStore.h"
#include "tutorium/frmCalendar.h"
#include "tutorium/TutorCharacters.h"
#include "tutorium/TutorPic.h"
#include "vocdb/FileOptions.h"
#include "vocdb/PersonalData.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/SortEngine.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

namespace {
const QString kOwnPrefix = QStringLiteral("*") + QChar(0xA0);
constexpr int32_t Opt_SelCount = 13015;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect r) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    l->setWordWrap(true);
    return l;
}

QLineEdit* MakeBox(QWidget* parent, const char* name, QRect r) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(r);
    return b;
}

int32_t RoundVal(const QString& text) { return int32_t(std::nearbyint(ValSng(text, 0))); }

// Plain picture files only, as GetTutorPicFile finds them: a link among them is not listed.
QStringList TutorFiles(const QString& folder) {
    if (folder.isEmpty()) return {};
    return QDir(folder).entryList({QStringLiteral("Tutor_*.*")}, QDir::Files | QDir::NoSymLinks,
                                  QDir::Name | QDir::IgnoreCase);
}

bool LibraryHasTutors() { return ProgramPictures().HasPackage(QStringLiteral("tut")); }
}  // namespace

namespace {
// The leading number of a box's text, or the fallback when the text starts with none.
float NumberOr(const QString& text, float fallback) {
    static const QRegularExpression kLeadingNumber(QStringLiteral("^\\s*[-+]?[0-9.,]*[0-9]"));
    return kLeadingNumber.match(text).hasMatch() ? ValSng(text, fallback) : fallback;
}
}  // namespace

float TutPreviewRefuse(const QString& refuseMin, const QString& refuseMax) {
    return (std::clamp(NumberOr(refuseMin, 25), 0.0f, 40.0f) + std::clamp(NumberOr(refuseMax, 25), 0.0f, 100.0f)) / 2;
}

float TutPreviewSize(const QString& size) { return std::clamp(NumberOr(size, 24), 5.0f, 250.0f); }

QString TutorPicName(const QString& fileName, bool own) {
    QString name = fileName.mid(6);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) name = name.left(dot);
    return own ? kOwnPrefix + name : name;
}

QString TutOwnPicFileName(const QString& answer, const QString& ext) {
    QString name = answer;
    if (!ext.isEmpty() && !name.endsWith(ext, Qt::CaseInsensitive)) name += ext;
    if (!IsSafeTutorPicName(name) || name.contains(u':')) return QString();
    return QStringLiteral("Tutor_") + name;
}

frmTutStart& frmTutStart::Default() {
    return DefaultWindow<frmTutStart>();
}

bool frmTutStart::Exists() { return WindowExists<frmTutStart>(); }

frmTutStart::~frmTutStart() {
    ForgetWindow(this);
}

frmTutStart::frmTutStart(TutCourse& course, Lesson& lesson, Selection& selection, SysEditState& sysEdit,
                         SysChartState& chart, Session& session, OpenVocFile& file, QWidget* parent)
    : QWidget(parent), Course(course), Unit(lesson), Sel(selection), SysEdit(sysEdit), Chart(chart), Sess(session),
      VocFile(file) {
    setObjectName("frmTutStart");
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    resize(sizeHint());
    lblTutorCapt = MakeLabel(this, "lblTutorCapt", QString(), {8, 6, 424, 28});
    QFont big = lblTutorCapt->font();
    big.setPointSize(13);
    big.setBold(true);
    lblTutorCapt->setFont(big);
    tabTutor = new QTabWidget(this);
    tabTutor->setObjectName("tabTutor");
    tabTutor->setGeometry(4, 40, 432, 516);

    auto* tab0 = new QWidget;
    lblSelected =
        MakeLabel(tab0, "lblSelected", LocText(QStringLiteral("Vokabelauswahl für das Tutorium:")), {8, 8, 410, 22});
    auto* lblFilterCapt =
        MakeLabel(tab0, "lblFilterCapt",
                  LocText(QStringLiteral("Hinweis: Wählen Sie bitte für ein Tutorium eine große Anzahl von Vokabeln "
                                         "aus: Der Lernstoff eines Tutoriums wird "
                                         "automatisch auf mehrere Wochen oder Monate verteilt.")),
                  {8, 34, 410, 54});
    Q_UNUSED(lblFilterCapt);
    optAllVocs = new QRadioButton(LocText(QStringLiteral("Alle &Vokabeln")), tab0);
    optAllVocs->setObjectName("optAllVocs");
    optAllVocs->setGeometry(8, 94, 300, 22);
    optAllVocs->setChecked(true);
    optApplyFilter = new QRadioButton(LocText(QStringLiteral("Letzte Vokabelaus&wahl")), tab0);
    optApplyFilter->setObjectName("optApplyFilter");
    optApplyFilter->setGeometry(8, 118, 300, 22);
    cmdFilter = new QPushButton(LocText(QStringLiteral("Vokabeln &neu auswählen")), tab0);
    cmdFilter->setObjectName("cmdFilter");
    cmdFilter->setGeometry(8, 146, 200, 26);
    MakeLabel(tab0, "lblSortTitle", LocText(QStringLiteral("Sortierung (= Abfolge der Lektionen):")),
              {8, 190, 410, 22});
    lblSortCapt = MakeLabel(tab0, "lblSortCapt", QString(), {8, 214, 410, 80});
    lblSortCapt->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    cmdSort = new QPushButton(LocText(QStringLiteral("Sortierung ändern")), tab0);
    cmdSort->setObjectName("cmdSort");
    cmdSort->setGeometry(8, 300, 200, 26);
    tabTutor->addTab(tab0, LocText(QStringLiteral("&Auswahl")));

    auto* tab1 = new QWidget;
    MakeLabel(tab1, "lblTutUnitSizeCapt",
              LocText(QStringLiteral("In einem Tutorium stellt der Tutor den Lernstoff für Sie automatisch zu "
                                     "Lektionen zusammen. Bitte geben Sie an, "
                                     "wie umfangreiche diese Lektionen jeweils sein sollen:")),
              {8, 4, 410, 50});
    MakeLabel(tab1, "lblTutUnitSize", LocText(QStringLiteral("&Lektionsumfang:")), {8, 58, 110, 22});
    cboTutUnitSize = new QComboBox(tab1);
    cboTutUnitSize->setObjectName("cboTutUnitSize");
    cboTutUnitSize->setGeometry(120, 58, 130, 22);
    txtTutUnitSize = MakeBox(tab1, "txtTutUnitSize", {256, 58, 50, 22});
    MakeLabel(tab1, "lblWords", LocText(QStringLiteral("&Vokabeln")), {310, 58, 80, 22});
    MakeLabel(tab1, "lblStrictCapt",
              LocText(QStringLiteral("Der Tutor wertet jede Lektion automatisch aus und sorgt dafür, dass Vokabeln, "
                                     "die schlecht bewertet werden, "
                                     "'zurückgestuft' und in Kürze wiederholt werden.")),
              {8, 88, 410, 50});
    MakeLabel(tab1, "lblStrict", LocText(QStringLiteral("Strenge des Tutors:")), {8, 136, 110, 34});
    cboStrict = new QComboBox(tab1);
    cboStrict->setObjectName("cboStrict");
    cboStrict->setGeometry(120, 142, 130, 22);
    txtAccept = MakeBox(tab1, "txtAccept", {256, 142, 50, 22});
    lblAcceptCapt = MakeLabel(tab1, "lblAcceptCapt", LocText(QStringLiteral("&Bewertungsgrenze")), {310, 142, 118, 22});
    lblRefuseCapt = MakeLabel(tab1, "lblRefuseCapt", LocText(QStringLiteral("&Zurückstufen:")), {8, 170, 110, 22});
    txtRefuseMin = MakeBox(tab1, "txtRefuseMin", {120, 170, 40, 22});
    lblTo = MakeLabel(tab1, "lblTo", LocText(QStringLiteral("bis")), {164, 170, 24, 22});
    txtRefuseMax = MakeBox(tab1, "txtRefuseMax", {190, 170, 40, 22});
    lblRefuseCapt2 =
        MakeLabel(tab1, "lblRefuseCapt2", LocText(QStringLiteral("&Prozent einer Lektion")), {236, 170, 180, 22});
    lblSysCapt = MakeLabel(
        tab1, "lblSysCapt",
        LocText(QStringLiteral(
            "Je nachdem, wie gründlich Sie die Vokabeln im Verlauf des Tutoriums lernen möchten, wählen Sie bitte ein "
            "Tutorsystem aus:")),
        {8, 202, 410, 50});
    lblTutSys = MakeLabel(tab1, "lblTutSys", LocText(QStringLiteral("Tut&orsystem:")), {8, 256, 110, 22});
    cboTutSys = new QComboBox(tab1);
    cboTutSys->setObjectName("cboTutSys");
    cboTutSys->setGeometry(120, 256, 296, 22);
    picBox = new PictureBox(tab1);
    picBox->setObjectName("picBox");
    picBox->setGeometry(8, 284, 410, 160);
    // Labels whose captions carry an access key lead to their control.
    const std::pair<const char*, QWidget*> buddies[] = {
        {"lblTutUnitSize", cboTutUnitSize}, {"lblWords", txtTutUnitSize}, {"lblTutSys", cboTutSys}};
    for (const auto& [label, control] : buddies)
        tab1->findChild<QLabel*>(QString::fromLatin1(label))->setBuddy(control);
    lblAcceptCapt->setBuddy(txtAccept);
    lblRefuseCapt->setBuddy(txtRefuseMin);
    lblRefuseCapt2->setBuddy(txtRefuseMax);
    cmdStandard = new QPushButton(LocText(QStringLiteral("&Standard")), tab1);
    cmdStandard->setObjectName("cmdStandard");
    cmdStandard->setToolTip(LocText(QStringLiteral("Standardeinstellungen setzen")));
    cmdStandard->setGeometry(318, 452, 100, 26);
    tabTutor->addTab(tab1, LocText(QStringLiteral("&Einstellungen")));

    auto* tab2 = new QWidget;
    lblTutPic = MakeLabel(tab2, "lblTutPic", QString(), {8, 4, 410, 36});
    cboTutPic = new QComboBox(tab2);
    cboTutPic->setObjectName("cboTutPic");
    cboTutPic->setGeometry(8, 44, 160, 22);
    lstTutPic = new QListWidget(tab2);
    lstTutPic->setObjectName("lstTutPic");
    lstTutPic->setGeometry(8, 70, 160, 140);
    lstTutPic->installEventFilter(this);
    imgTutPic = MakeLabel(tab2, "imgTutPic", QString(), {176, 44, 240, 200});
    imgTutPic->setProperty("Tag", QStringLiteral("2640,960,3600,3000"));
    cmdTutOwnPic = new QPushButton(LocText(QStringLiteral("Eigenes Bild einbinden")), tab2);
    cmdTutOwnPic->setObjectName("cmdTutOwnPic");
    cmdTutOwnPic->setGeometry(8, 218, 160, 26);
    MakeLabel(tab2, "lblSelectCharacter",
              LocText(QStringLiteral(
                  "Bitte wählen Sie eine Mischung aus mehreren Charaktereigenschaften, die Ihr Tutor haben soll!")),
              {8, 250, 410, 36});
    lstTrait = new QListWidget(tab2);
    lstTrait->setObjectName("lstTrait");
    lstTrait->setGeometry(8, 290, 410, 190);
    lblTutPic->setBuddy(lstTutPic);
    tabTutor->addTab(tab2, LocText(QStringLiteral("&Tutor")));

    cboTutUnitSize->addItems(LocText(QStringLiteral("Sehr groß#Groß#Mittel#Klein#Sehr klein")).split(QLatin1Char('#')));
    cboTutUnitSize->setCurrentIndex(2);
    const TutorTable& tutor = Program().Tables.Tutor;
    for (int32_t i = 1; i <= tutor.StrictCount && size_t(i) < tutor.StrictLevels.size(); ++i)
        cboStrict->addItem(LocBuiltinName(tutor.StrictLevels[size_t(i)].Name, 0));
    cboStrict->setCurrentIndex(tutor.StrictCount / 2);

    connect(cboTutUnitSize, &QComboBox::activated, this, [this] { cboTutUnitSize_Click(); });
    connect(cboStrict, &QComboBox::activated, this, [this] { cboStrict_Click(); });
    connect(cboTutSys, &QComboBox::activated, this, [this] { cboTutSys_Click(); });
    connect(cboTutPic, &QComboBox::activated, this, [this] { cboTutPic_Click(); });
    connect(lstTutPic, &QListWidget::currentRowChanged, this, [this] { lstTutPic_Click(); });
    connect(cmdStandard, &QPushButton::clicked, this, &frmTutStart::cmdStandard_Click);
    connect(cmdTutOwnPic, &QPushButton::clicked, this, &frmTutStart::cmdTutOwnPic_Click);
    connect(tabTutor, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 2 && lstTutPic->currentRow() >= 0) lstTutPic_Click();
    });
    connect(optAllVocs, &QRadioButton::toggled, this, [this](bool on) {
        if (!quiet_ && on) ShowSelCount(Sel, VocFile, optApplyFilter, lblSelected);
    });
    connect(optApplyFilter, &QRadioButton::toggled, this, [this](bool on) {
        if (quiet_ || !on) return;
        if (VocFile.Opts().Long(Opt_SelCount) != 0 && Sel.made) ShowSelCount(Sel, VocFile, optApplyFilter, lblSelected);
        else cmdFilter->click();
    });
    connect(cmdFilter, &QPushButton::clicked, this, [this] {
        MainHideTracked(this);
        if (QWidget* filter = FormByName(QStringLiteral("frmFilter"))) {
            CallFormMember(filter, "SetCaller", QStringLiteral("TutStart"));
            MainShowWithCmdGen(filter, "frmFilter");
        }
    });
    connect(cmdSort, &QPushButton::clicked, this, &frmTutStart::cmdSort_Click);
    // Typing a size or a strictness makes it an own setting; the number boxes step.
    struct BoxRule {
        QLineEdit* box;
        float min, max, def;
        QComboBox* clears;
    };
    const std::vector<BoxRule> rules = {{txtTutUnitSize, 5, 250, 25, cboTutUnitSize},
                                        {txtAccept, 0, 100, 80, cboStrict},
                                        {txtRefuseMin, 0, 40, 15, cboStrict},
                                        {txtRefuseMax, 0, 100, 30, cboStrict}};
    for (const BoxRule& r : rules) {
        connect(r.box, &QLineEdit::textEdited, this, [this, r] {
            if (quiet_) return;
            quiet_ = true;
            r.clears->setCurrentIndex(-1);
            quiet_ = false;
            if (r.box != txtAccept) ShowTutSys();
        });
        OnKeyDown(r.box, [this, r](int16_t& keyCode, int16_t shift) {
            if (SpinNumKeyChg(*r.box, keyCode, shift, r.min, r.max, 1, 10, r.def))
                emit r.box->textEdited(r.box->text());
        });
        connect(r.box, &QLineEdit::editingFinished, this, [this, r] {
            // A text that is no number becomes the box's default.
            if (std::isnan(NumberOr(r.box->text(), std::nanf("")))) r.box->setText(QString::number(r.def));
            ClampTextBox(*r.box, r.min, r.max, r.def);
            if (r.box == txtAccept && !txtAccept->text().endsWith(u'%')) txtAccept->setText(txtAccept->text() + u'%');
        });
    }
    LocForm(this);
    // At the right edge, from the top, at least 5400 twips high.
    if (MainWindow()) PlaceRightPanel(this, 5400);
    ApplyColors(this);
}

void frmTutStart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isMinimized()) return;
    tabTutor->resize(tabTutor->width(), std::max(300, height() - tabTutor->y() + 1));
    const int page = tabTutor->height() - tabTutor->tabBar()->sizeHint().height() - 4;
    // The preview takes the height down to the "Standard" button at the tab's bottom.
    cmdStandard->move(cmdStandard->x(), std::max(picBox->y() + 98, page - 8 - cmdStandard->height()));
    picBox->resize(picBox->width(), std::clamp(cmdStandard->y() - 8 - picBox->y(), 90, 300));
    // The Tutor tab: the traits reach down to the tab's bottom; the picture keeps
    // 16 pixels above the traits' caption.
    lstTrait->resize(lstTrait->width(), std::max(8, page - 8 - lstTrait->y()));
    if (const QLabel* caption = findChild<QLabel*>(QStringLiteral("lblSelectCharacter")))
        imgTutPic->setProperty("Tag",
                               QStringLiteral("2640,960,3600,%1").arg(std::max(caption->y() - 64 - 16, 16) * 15));
    if (tabTutor->currentIndex() == 2 && lstTutPic->currentRow() >= 0) lstTutPic_Click();
    ShowTutSys();
}

QString frmTutStart::OwnGroupName() const {
    return QStringLiteral("- ") + LocText(QStringLiteral("Eigene Bilder")) + QStringLiteral(" -");
}

void frmTutStart::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmTutStart::Form_Activate() {
    quiet_ = true;
    lblTutorCapt->setText(Course.IsNew ? LocText(QStringLiteral("Tutorium beginnen: 1. Einstellungen"))
                                       : LocText(QStringLiteral("Einstellungen für das Tutorium")));
    ShowSortCapt(VocFile.Opts().Str(Opt_FiSortTut), lblSortCapt, true, VocFile);
    const int keepSys = cboTutSys->currentIndex();
    cboTutSys->clear();
    cboTutSys->addItems(SysListRows(Sess.Systems, 1));
    cboTutSys->setCurrentIndex(keepSys);
    const TutRec& t = Course.Rec;
    if (Course.IsNew) Course.Rec.TutorPic.clear();
    FillTutorPics();
    lstTrait->clear();
    const TutorCharacterTable& characters = TutorCharacters();
    for (int32_t i = 1; i <= characters.CharacterCount && size_t(i) < characters.Characters.size(); ++i) {
        auto* item = new QListWidgetItem(characters.Characters[size_t(i)].Name, lstTrait);
        const bool on = !Course.IsNew && size_t(i) < t.Traits.size() && t.Traits[size_t(i)];
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    tabTutor->setCurrentIndex(1);
    if (Course.IsNew) {
        LoadTutOpt();
    } else {
        SetComboIndex(cboTutSys, SysNoToList(1, int16_t(t.SysNo)));
        optApplyFilter->setChecked(true);
    }
    ShowSelCount(Sel, VocFile, optApplyFilter, lblSelected);
    if (!Course.IsNew) {
        SetComboIndex(cboTutUnitSize, t.SizePreset - 1);
        SetComboIndex(cboStrict, t.Strictness - 1);
    }
    quiet_ = false;
    cboTutUnitSize_Click();
    cboStrict_Click();
    if (!Course.IsNew) {
        quiet_ = true;
        txtTutUnitSize->setText(QString::number(t.UnitSize));
        txtAccept->setText(QString::number(t.RatingLimit) + u'%');
        txtRefuseMin->setText(QString::number(t.RefuseMin[1]));
        txtRefuseMax->setText(QString::number(t.RefuseMax[1]));
        quiet_ = false;
    }
    SetLevel();
}

void frmTutStart::cmdSort_Click() {
    // The window steps aside while the sort dialog is open; showing it again
    // runs its activation, which fills it anew.
    MainHideTracked(this);
    const OptTable& fileOpts = VocFile.Opts();
    SortChangeOp(fileOpts.Str(Opt_FiSortTut), fileOpts.Str(Opt_Sort), fileOpts.Str(Opt_FieldTemplate1), VocFile.Opts(),
                 Opt_FiSortTut, lblSortCapt, true, VocFile);
    MainShowWithCmdGen(this, "frmTutStart");
}

void frmTutStart::SetLevel() {
    const int32_t level = Sess.Opts.Int(Opt_UserLevel);
    for (QWidget* w : std::initializer_list<QWidget*>{lblSysCapt, lblTutSys, cboTutSys, picBox})
        w->setVisible(level > 1);
    for (QWidget* w : std::initializer_list<QWidget*>{txtAccept, lblAcceptCapt, lblRefuseCapt, txtRefuseMin, lblTo,
                                                      txtRefuseMax, lblRefuseCapt2})
        w->setVisible(level > 2);
    if (level <= 2) {
        if (cboStrict->currentIndex() < 0 && cboStrict->count() > 2) {
            quiet_ = true;
            cboStrict->setCurrentIndex(2);
            quiet_ = false;
        }
        cboStrict_Click();
    }
    ShowTutSys();
}

void frmTutStart::cboTutUnitSize_Click() {
    if (quiet_ || cboTutUnitSize->currentIndex() < 0) return;
    quiet_ = true;
    txtTutUnitSize->setText(
        QString::number(Program().Tables.Tutor.UnitSizes[size_t(cboTutUnitSize->currentIndex() + 1)]));
    quiet_ = false;
    ShowTutSys();
}

void frmTutStart::cboStrict_Click() {
    const TutorTable& tutor = Program().Tables.Tutor;
    if (quiet_ || cboStrict->currentIndex() < 0 || tutor.StrictCount < 1) return;
    const int32_t level = ClampLong(cboStrict->currentIndex() + 1, 1, tutor.StrictCount);
    const TutStrictRec& s = tutor.StrictLevels[size_t(level)];
    quiet_ = true;
    txtAccept->setText(QString::number(s.AcceptPct) + u'%');
    txtRefuseMin->setText(QString::number(s.RefuseMin[2]));
    txtRefuseMax->setText(QString::number(s.RefuseMax[2]));
    quiet_ = false;
    ShowTutSys();
}

void frmTutStart::cboTutSys_Click() {
    if (quiet_) return;
    int row = cboTutSys->currentIndex();
    if (row < 0) return;
    if (IsSysListSep(1, int16_t(row))) {
        quiet_ = true;
        cboTutSys->setCurrentIndex(row + 1);
        quiet_ = false;
        row += 1;
    }
    const int16_t s = SysListToNo(1, int16_t(row));
    Unit.Opts().SetInt(Opt_UnitLearnSys, s);
    SysEdit.EditNo[1] = s;
    ShowTutSys();
}

void frmTutStart::ShowTutSys() {
    if (showing_ || !picBox->isVisibleTo(this) || cboTutSys->currentIndex() < 0) return;
    showing_ = true;
    const int16_t s = SysListToNo(1, int16_t(cboTutSys->currentIndex()));
    SysRec& tutorSys = Unit.UnitSys[1];
    if (s >= 1 && size_t(s) < Sess.Systems.Rows[1].size()) tutorSys = Sess.Systems.Rows[1][size_t(s)];
    PreviewRefuse = TutPreviewRefuse(txtRefuseMin->text(), txtRefuseMax->text());
    PreviewSize = TutPreviewSize(txtTutUnitSize->text());
    const SysSimResult sim = SimulateSys(tutorSys, 1, PreviewRefuse, PreviewSize);
    DrawSysChart(Chart, tutorSys, 1, picBox, false);
    for (int b = 1; b <= tutorSys.BoxCount && b < 17; ++b)
        DrawSysBoxCards(Chart, Sess.Opts, 1, picBox, b, int32_t(sim.boxAvg[size_t(b)] + 0.5f));
    ShowSimTip(1, picBox, PreviewRefuse, PreviewSize);
    showing_ = false;
}

void frmTutStart::cmdStandard_Click() {
    if (MsgBox(LocText(QStringLiteral("Möchten Sie die Tutoriums-Einstellungen in diesem Register auf Standardwerte "
                                      "zurücksetzen?")),
               vbYesNoCancel, LocText(QStringLiteral("Standardeinstellungen"))) != vbYes)
        return;
    SetComboIndex(cboTutUnitSize, 2);
    cboTutUnitSize_Click();
    SetComboIndex(cboStrict, 2);
    cboStrict_Click();
    SetComboIndex(cboTutSys, 9);
    cboTutSys_Click();
}

void frmTutStart::LoadTutOpt() {
    SetComboIndex(cboTutUnitSize, Sess.Opts.Int(Opt_TutStartSizeIdx));
    if (Sess.Opts.Int(Opt_TutStartSize) > 0) txtTutUnitSize->setText(QString::number(Sess.Opts.Int(Opt_TutStartSize)));
    SetComboIndex(cboStrict, Sess.Opts.Int(Opt_TutStartStrictIdx));
    if (Sess.Opts.Int(Opt_TutStartAccept) > 0) {
        txtAccept->setText(QString::number(Sess.Opts.Int(Opt_TutStartAccept)) + u'%');
        txtRefuseMin->setText(QString::number(Sess.Opts.Int(Opt_TutStartRefuseMin)));
        txtRefuseMax->setText(QString::number(Sess.Opts.Int(Opt_TutStartRefuseMax)));
    }
    SetComboIndex(cboTutSys, Sess.Opts.Int(Opt_TutStartSysRow));
    SetComboIndex(cboTutPic, Sess.Opts.Int(Opt_TutStartPicGroupIdx));
    if (cboTutPic->currentIndex() >= 0) cboTutPic_Click();
    const int pic = Sess.Opts.Int(Opt_TutStartPicIdx);
    if (pic >= 0 && pic < lstTutPic->count()) lstTutPic->setCurrentRow(pic);
}

void frmTutStart::SaveTutOpt() {
    Sess.Opts.SetInt(Opt_TutStartSizeIdx, int16_t(cboTutUnitSize->currentIndex()));
    Sess.Opts.SetInt(Opt_TutStartSize, int16_t(RoundVal(txtTutUnitSize->text())));
    Sess.Opts.SetInt(Opt_TutStartStrictIdx, int16_t(cboStrict->currentIndex()));
    Sess.Opts.SetInt(Opt_TutStartAccept, int16_t(RoundVal(txtAccept->text())));
    Sess.Opts.SetInt(Opt_TutStartRefuseMin, int16_t(RoundVal(txtRefuseMin->text())));
    Sess.Opts.SetInt(Opt_TutStartRefuseMax, int16_t(RoundVal(txtRefuseMax->text())));
    Sess.Opts.SetInt(Opt_TutStartSysRow, int16_t(cboTutSys->currentIndex()));
    Sess.Opts.SetInt(Opt_TutStartPicGroupIdx, int16_t(cboTutPic->currentIndex()));
    Sess.Opts.SetInt(Opt_TutStartPicIdx, int16_t(lstTutPic->currentRow()));
}

void frmTutStart::cmdCalendar_Click() {
    for (QLineEdit* box : {txtTutUnitSize, txtAccept, txtRefuseMin, txtRefuseMax})
        if (box->hasFocus()) emit box->editingFinished();
    ShowSelCount(Sel, VocFile, optApplyFilter, lblSelected);
    const int32_t count = optApplyFilter->isChecked() ? VocFile.Opts().Long(Opt_SelCount) : VocFile.Count;
    if (count < 1) return;
    TutRec& t = Course.Rec;
    t.SizePreset = int16_t(cboTutUnitSize->currentIndex() + 1);
    const TutorTable& tutor = Program().Tables.Tutor;
    t.Strictness =
        tutor.StrictCount > 0 ? int16_t(ClampLong(cboStrict->currentIndex(), 0, tutor.StrictCount - 1) + 1) : 0;
    t.UnitSize = RoundVal(txtTutUnitSize->text());
    t.RatingLimit = int16_t(RoundVal(txtAccept->text()));
    t.RefuseMin[1] = RoundVal(txtRefuseMin->text());
    t.RefuseMax[1] = RoundVal(txtRefuseMax->text());
    if (t.Strictness >= 1) {
        t.RefuseMin[0] = tutor.StrictLevels[size_t(t.Strictness)].RefuseMin[1];
        t.RefuseMax[0] = tutor.StrictLevels[size_t(t.Strictness)].RefuseMax[1];
    } else {
        t.RefuseMin[0] = t.RefuseMin[1];
        t.RefuseMax[0] = std::min(2 * t.RefuseMax[1], 100);
    }
    t.SysNo = ClampLong(SysListToNo(1, int16_t(std::max(cboTutSys->currentIndex(), 0))), 1,
                        std::max(Sess.Systems.Count[1], 1));
    if (size_t(t.SysNo) < Sess.Systems.Rows[1].size()) Unit.UnitSys[1] = Sess.Systems.Rows[1][size_t(t.SysNo)];
    const int32_t characters = TutorCharacters().CharacterCount;
    t.Traits.assign(size_t(characters) + 1, false);
    t.TraitCount = int16_t(characters);
    for (int i = 0; i < lstTrait->count(); ++i)
        t.Traits[size_t(i + 1)] = lstTrait->item(i)->checkState() == Qt::Checked;
    // The picture is stored with the record at the calendar's OK (SaveTutorium): a
    // change cancelled there keeps the old one.
    VocFile.Opts().SetLong(Opt_TutRemarkSignIn, Sess.StartCount - 1);
    if (Course.IsNew) {
        // A new course takes the place of whatever group 1 held, a damaged one too.
        Course.LoadFailed = false;
        t.BasePos = 0;
        t.UsedCount = 0;
        std::fill(t.UsedPos.begin(), t.UsedPos.end(), 0);
        t.Points = 0;
        t.UnitNo = 1;
    }
    const bool all = optAllVocs->isChecked();
    SortSelection(VocFile, Sel, all, VocFile.Opts().Str(Opt_FiSortTut));
    VocFile.Opts().SetLong(Opt_SelCount, Sel.count);
    UpdateStatusLine();
    LoadMaxVocNr(VocFile);
    // On a tutor change every state changed here is kept, so that the calendar's
    // Cancel can put it back.
    Course.ChangedStates.clear();
    const auto setState = [this](int32_t nr, int32_t state) {
        const int32_t before = VocFile.List.SysPos(nr);
        if (before == state) return;
        if (!Course.IsNew) Course.ChangedStates.emplace_back(nr, before);
        VocFile.List.SetSysPos(nr, state);
    };
    if (!all || Course.IsNew)
        for (int32_t nr = 1; nr <= VocFile.MaxVocNr; ++nr)
            if (Course.IsNew || VocFile.List.Sel(nr) == 0) setState(nr, 0);
    int32_t rank = 0;
    for (int32_t i = 1; i <= Sel.count; ++i) {
        const int32_t nr = Sel.list[i];
        if (Course.IsNew || VocFile.List.SysPos(nr) < kTutBoxFactor) setState(nr, ++rank);
    }
    Course.CalendarInitPending = true;
    SaveTutOpt();
    Unload();
    QCoreApplication::processEvents();
    Course.CalendarChangeMode = false;
    if (QWidget* cal = FormByName(QStringLiteral("frmCalendar"))) MainShowWithCmdGen(cal, "frmCalendar");
}

void frmTutStart::cmdBack_Click() {
    if (Course.BeingStarted) {
        quiet_ = true;
        optAllVocs->setChecked(true);
        quiet_ = false;
        VocFile.Opts().SetBool(Opt_FiTutRunning, false);
        SaveFi(VocFile);
        Unload();
        MainShowMenu(1, 4);
        return;
    }
    Course.ComposePending = true;
    Unload();
    QCoreApplication::processEvents();
    if (QWidget* unit = FormByName(QStringLiteral("frmTutUnit"))) MainShowWithCmdGen(unit, "frmTutUnit");
}

void frmTutStart::FillTutorPics() {
    const bool lib = LibraryHasTutors();
    const QStringList common = TutorFiles(Program().Paths.Pic), own = TutorFiles(Sess.User.PicPath);
    cboTutPic->clear();
    lstTutPic->clear();
    imgTutPic->clear();
    if (!lib && common.isEmpty() && own.isEmpty()) {
        lblTutPic->setText(LocText(QStringLiteral("Bitte bestimmen Sie den Charakter Ihres Tutors:")));
        for (QWidget* w : std::initializer_list<QWidget*>{cboTutPic, lstTutPic, imgTutPic}) w->hide();
        Course.Rec.TutorPic.clear();
        return;
    }
    lblTutPic->setText(
        LocText(QStringLiteral("Bitte geben Sie Ihrem T&utor ein Gesicht und bestimmen Sie seinen Charakter:")));
    for (QWidget* w : std::initializer_list<QWidget*>{cboTutPic, lstTutPic, imgTutPic}) w->show();
    QString wantGroup, wantPic;
    QStringList groups;
    if (lib)
        for (const MergeDirEntry& e : ProgramPictures().Dir) {
            const int at = e.Caption.indexOf(QLatin1String(": "));
            if (e.Package != QLatin1String("tut") || at < 1) continue;
            const QString group = e.Caption.left(at);
            if (e.Name == Course.Rec.TutorPic.toLower())
                wantGroup = group.toLower(), wantPic = e.Caption.mid(at + 2).toLower();
            if (!groups.contains(group, Qt::CaseInsensitive)) groups << group;
        }
    if (!common.isEmpty() || !own.isEmpty()) {
        groups << OwnGroupName();
        for (const QString& f : common)
            if (u'$' + TutorPicName(f, false) == Course.Rec.TutorPic)
                wantGroup = OwnGroupName().toLower(), wantPic = TutorPicName(f, false).toLower();
        for (const QString& f : own)
            if (u'$' + TutorPicName(f, true) == Course.Rec.TutorPic)
                wantGroup = OwnGroupName().toLower(), wantPic = TutorPicName(f, true).toLower();
    }
    groups.sort(Qt::CaseInsensitive);
    cboTutPic->addItems(groups);
    if (groups.isEmpty()) return;
    if (wantGroup.isEmpty()) {
        cboTutPic->setCurrentIndex(0);
        cboTutPic_Click();
        return;
    }
    for (int i = 0; i < groups.size(); ++i)
        if (groups[i].toLower() == wantGroup) {
            cboTutPic->setCurrentIndex(i);
            cboTutPic_Click();
            for (int k = 0; k < lstTutPic->count(); ++k)
                if (lstTutPic->item(k)->text().toLower() == wantPic) lstTutPic->setCurrentRow(k);
            break;
        }
}

void frmTutStart::cboTutPic_Click() {
    const QSignalBlocker block(lstTutPic);
    lstTutPic->clear();
    const QString group = cboTutPic->currentText();
    QStringList names;
    if (group == OwnGroupName()) {
        for (const QString& f : TutorFiles(Program().Paths.Pic)) names << TutorPicName(f, false);
        for (const QString& f : TutorFiles(Sess.User.PicPath)) names << TutorPicName(f, true);
    } else {
        for (const MergeDirEntry& e : ProgramPictures().Dir) {
            if (e.Package == QLatin1String("tut") &&
                e.Caption.startsWith(group + QStringLiteral(": "), Qt::CaseInsensitive))
                names << e.Caption.mid(group.size() + 2);
        }
        names.sort(Qt::CaseInsensitive);
    }
    lstTutPic->addItems(names);
    lstTutPic->setCurrentRow(-1);
    imgTutPic->clear();
}

void frmTutStart::lstTutPic_Click() {
    if (tabTutor->currentIndex() != 2 || lstTutPic->currentRow() < 0) return;
    const QString pic = lstTutPic->currentItem()->text();
    QString ref;
    if (cboTutPic->currentText() == OwnGroupName()) {
        ref = u'$' + pic;
    } else {
        const int32_t i = FindTutor(QStringLiteral("tut"), QString(),
                                    (cboTutPic->currentText() + QStringLiteral(": ") + pic).toLower());
        if (i > 0) ref = ProgramPictures().Dir[size_t(i)].Name;
    }
    Course.Rec.TutorPic = ShowTutorPicRef(ref, Sess.User, imgTutPic) ? ref : QString();
}

bool frmTutStart::TakeInOwnPic(const QString& source, const QString& name) {
    const QFileInfo info(source);
    const QString ext = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString target = TutOwnPicFileName(name, ext);
    if (target.isEmpty()) {
        MsgBox(LocText(QStringLiteral("Dieser Name kann nicht als Dateiname verwendet werden.")),
               vbOKOnly | vbExclamation, LocText(QStringLiteral("Fehler")));
        return false;
    }
    QDir().mkpath(Sess.User.PicPath);
    const QString path = QDir(Sess.User.PicPath).filePath(target);
    // A link, a pipe or a folder under the name is no picture of the program's to
    // replace.
    if (!IsPlainFilePlace(path)) {
        MsgBox(FormatMsg(LocText(QStringLiteral("An der Stelle von \"~1\" steht keine gewöhnliche Datei. Sie wird "
                                                "nicht ersetzt.")),
                         {path}),
               vbOKOnly | vbExclamation, LocText(QStringLiteral("Fehler")));
        return false;
    }
    // Copied beside the picture of that name first and moved over it only when whole:
    // a failed copy keeps the old picture.
    if (!CopyFileReplacing(source, path)) {
        MsgBox(LocText(QStringLiteral("Datei nicht gefunden!")), vbOKOnly | vbExclamation,
               LocText(QStringLiteral("Fehler")));
        return false;
    }
    return true;
}

void frmTutStart::cmdTutOwnPic_Click() {
    if (Sess.User.PicPath.isEmpty()) return;
    QDir().mkpath(Sess.User.PicPath);
    FileDialogArgs args;
    args.title = LocText(QStringLiteral("Bilddatei einbinden"));
    args.filter = FormatMsg(LocText(QStringLiteral("Bilddateien|~1|Alle Dateien|*.*")), {PictureFilePatterns()});
    args.defaultExt = QStringLiteral(".txt");
    const QString folder = Sess.Opts.Str(Opt_TutOwnPicFolder);
    if (!folder.isEmpty() && QDir(folder).exists()) args.initDir = folder;
    const QString source = ShowOpenDialog(args);
    if (source.isEmpty()) return;
    if (!QFileInfo::exists(source)) {
        MsgBox(LocText(QStringLiteral("Datei nicht gefunden!")), vbOKOnly | vbExclamation,
               LocText(QStringLiteral("Fehler")));
        return;
    }
    const QFileInfo info(source);
    Sess.Opts.SetStr(Opt_TutOwnPicFolder, info.absolutePath() + u'/');
    const QString answer =
        InputBox(LocText(QStringLiteral("Unter welchem Namen soll dieses Bild gespeichert und angezeigt werden?")),
                 LocText(QStringLiteral("Bild benennen")), info.completeBaseName());
    if (!answer.isEmpty()) TakeInOwnPic(source, answer);
    FillTutorPics();
}

void frmTutStart::DeleteOwnPic() {
    if (lstTutPic->currentRow() < 0) return;
    const QString name = lstTutPic->currentItem()->text();
    if (cboTutPic->currentText() != OwnGroupName()) {
        MsgBox(LocText(QStringLiteral("Sie können nur eigene Bilddateien löschen!")), vbOKOnly);
        return;
    }
    if (!name.startsWith(kOwnPrefix)) {
        MsgBox(FormatMsg(LocText(QStringLiteral("Sie können nur mit * gekennzeichnete Bilddateien löschen, die sich in "
                                                "Ihrem persönlichen Ordner ~1 befinden!")),
                         {Sess.User.PicPath}),
               vbOKOnly);
        return;
    }
    const QString path = GetTutorPicFile(name, Sess.User);
    if (path.contains(u'*')) return;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        MsgBox(LocText(QStringLiteral("Datei nicht gefunden!")), vbOKOnly);
        return;
    }
    // Only a regular file inside the user's picture folder is ever deleted.
    const QString folder = QFileInfo(Sess.User.PicPath).canonicalFilePath();
    if (!info.isFile() || info.isSymLink() || folder.isEmpty() || info.canonicalPath() != folder) return;
    if (MsgBox(FormatMsg(LocText(QStringLiteral("Möchten Sie Bilddatei '~1' wirklich löschen?")), {name}),
               vbYesNoCancel | vbDefaultButton3, LocText(QStringLiteral("Warnung"))) != vbYes)
        return;
    QFile::remove(info.canonicalFilePath());
    FillTutorPics();
}

bool frmTutStart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstTutPic && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            DeleteOwnPic();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmTutStart::Unload() {
    unloadByCode_ = true;
    MainHideTracked(this);
    close();
}

void frmTutStart::closeEvent(QCloseEvent* event) {
    if (unloadByCode_) {
        event->accept();
        return;
    }
    // The window's own way out; when that unloaded it, this closing goes on.
    cmdBack_Click();
    if (unloadByCode_) event->accept();
    else event->ignore();
}

void frmTutStart::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    MainGenKey(key, false);
    if (key) QWidget::keyPressEvent(event);
}
