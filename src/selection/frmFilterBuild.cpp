// The controls of the selection window and the wiring of their events.
#include "selection/frmFilter.h"

#include "platform/KeyDown.h"
#include "platform/PictureBox.h"
#include "selection/SelLimit.h"
#include "selection/UprightButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {
// Width of the frames (6975 twips) and of the strip of upright buttons.
constexpr int kFrameWidth = 465;
constexpr int kStripWidth = 24;

void Place(QWidget* w, int left, int top, int width, int height) { w->setGeometry(left, top, width, height); }
// A place given in twips of the design.
void PlaceTw(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
}

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QFrame* Frame(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

QComboBox* Combo(QWidget* parent, const QString& name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    return c;
}

QLineEdit* Box(QWidget* parent, const QString& name, const QString& text) {
    auto* t = new QLineEdit(text, parent);
    t->setObjectName(name);
    return t;
}

}  // namespace

frmFilter::frmFilter(ChapterDirectory& chapters, Selection& selection, OpenVocFile& file, Session& session,
                     OptTable& lessonOpts, const StyleTable& styles, QWidget* parent)
    : QWidget(parent), chapters_(chapters), selection_(selection), file_(file), session_(session),
      lessonOpts_(lessonOpts), styles_(styles) {
    setObjectName("frmFilter");
    setWindowTitle(QStringLiteral("Vokabelauswahl"));
    resize(kStripWidth + 2 + kFrameWidth + 2, 560);
    setMouseTracking(true);

    const QSize upright(kStripWidth, 110);
    cmdCrit = MakeUprightButton(this, "cmdCrit", UprightPicture::Criteria, QStringLiteral("Filter"),
                                QStringLiteral("Vokabeln nach Kriterien auswählen"), upright);
    cmdChapDir = MakeUprightButton(this, "cmdChapDir", UprightPicture::Chapters, QStringLiteral("Kapitel"),
                                   QStringLiteral("Vokabeln aus dem Inhaltsverzeichnis auswählen"), upright);
    cmdTutor = MakeUprightButton(this, "cmdTutor", UprightPicture::Tutor, QStringLiteral("Tutorium"),
                                 QStringLiteral("Mit dem Tutorium lernen"), upright);
    connect(cmdCrit, &QPushButton::clicked, this, [this] { cmdCrit_Click(); });
    connect(cmdChapDir, &QPushButton::clicked, this, [this] { cmdChapDir_Click(); });
    connect(cmdTutor, &QPushButton::clicked, this, [this] { cmdTutor_Click(); });

    BuildDirFrame();
    BuildOptionsFrame();
    BuildCritFrame();
    BuildSelFrame();
    BuildChangeFrame();
    // The frames take the width the bottom frame's rows need, so that every text
    // of the counts row shows whole.
    frameWidth_ = std::max(kFrameWidth, f3dSel->minimumSizeHint().width());
    for (QWidget* frame : {static_cast<QWidget*>(f3dChapDir), static_cast<QWidget*>(f3dCrit),
                           static_cast<QWidget*>(f3dSel), static_cast<QWidget*>(f3dOptions)})
        frame->resize(frameWidth_, frame->height());
    resize(kStripWidth + 2 + frameWidth_ + 2, height());

    cmdCheat = new QPushButton(QStringLiteral("Werte erfinden"), this);
    cmdCheat->setObjectName("cmdCheat");
    cmdCheat->hide();
    connect(cmdCheat, &QPushButton::clicked, this, [this] { cmdCheat_Click(); });
}

QSize frmFilter::sizeHint() const {
    // In change mode the criteria frame takes the place of the upright buttons and is wider.
    const int width = ChangeModeOn() ? 2 + kChangeFrameWidth + 2 : kStripWidth + 2 + frameWidth_ + 2;
    return {width, std::max(height(), 300)};
}

void frmFilter::BuildDirFrame() {
    f3dChapDir = Frame(this, "f3dChapDir");
    Place(f3dChapDir, kStripWidth + 2, 0, kFrameWidth, 400);
    lblTitle = Label(f3dChapDir, "lblTitle", QStringLiteral("Kapitelauswahl"));
    QFont big = lblTitle->font();
    big.setPointSizeF(14);
    big.setBold(true);
    lblTitle->setFont(big);
    PlaceTw(lblTitle, 240, 300, 6735, 435);

    f3dFurtherFilter1 = Frame(f3dChapDir, "f3dFurtherFilter1");
    PlaceTw(f3dFurtherFilter1, 0, 0, 6975, 540);
    auto tw = [](QWidget* w, int l, int t, int wd, int h) { PlaceTw(w, l, t, wd, h); };
    QLabel* valCapt = Label(f3dFurtherFilter1, "lblValCapt", QStringLiteral("&Wertung:"));
    tw(valCapt, 360, 195, 1100, 255);
    txtValFrom = Box(f3dFurtherFilter1, "txtValFrom", QStringLiteral("0"));
    valCapt->setBuddy(txtValFrom);
    tw(txtValFrom, 1530, 135, 495, 345);
    tw(Label(f3dFurtherFilter1, "lblValBis", QStringLiteral("bis")), 2070, 210, 300, 255);
    txtValTo = Box(f3dFurtherFilter1, "txtValTo", QStringLiteral("100"));
    tw(txtValTo, 2370, 135, 495, 345);
    tw(Label(f3dFurtherFilter1, "lblValPct", QStringLiteral("%")), 2910, 210, 200, 255);
    QLabel* ageCapt = Label(f3dFurtherFilter1, "lblAgeCapt", QStringLiteral("A&lter:"));
    tw(ageCapt, 3180, 195, 1000, 255);
    txtAgeFrom = Box(f3dFurtherFilter1, "txtAgeFrom", QStringLiteral("0"));
    ageCapt->setBuddy(txtAgeFrom);
    tw(txtAgeFrom, 3960, 135, 615, 345);
    tw(Label(f3dFurtherFilter1, "lblAgeBis", QStringLiteral("bis")), 4620, 210, 300, 255);
    txtAgeTo = Box(f3dFurtherFilter1, "txtAgeTo", QStringLiteral("9999"));
    tw(txtAgeTo, 4920, 135, 615, 345);
    tw(Label(f3dFurtherFilter1, "lblAgeDays", QStringLiteral("Tage")), 5580, 210, 500, 255);
    cmdReset = new QPushButton(QStringLiteral("Reset"), f3dFurtherFilter1);
    cmdReset->setObjectName("cmdReset");
    tw(cmdReset, 6200, 90, 735, 405);
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    for (QLineEdit* box : {txtValFrom, txtValTo, txtAgeFrom, txtAgeTo}) {
        OnKeyDown(box, [this, box](int16_t& code, int16_t shift) { NumBoxKeyDown(box, code, shift); });
        // Leaving a box validates it also when its text did not change (the event
        // filter); editingFinished would come only after a change.
        box->installEventFilter(this);
    }

    f3dFurtherFilter2 = Frame(f3dChapDir, "f3dFurtherFilter2");
    PlaceTw(f3dFurtherFilter2, 0, 0, 6975, 540);
    QLabel* filterCapt = Label(f3dFurtherFilter2, "lblFilterCapt", QStringLiteral("&Filter:"));
    tw(filterCapt, 360, 195, 1100, 255);
    cboVal = Combo(f3dFurtherFilter2, "cboVal");
    filterCapt->setBuddy(cboVal);
    tw(cboVal, 1530, 120, 3480, 345);
    cboAge = Combo(f3dFurtherFilter2, "cboAge");
    tw(cboAge, 5070, 120, 1845, 345);
    connect(cboVal, &QComboBox::currentIndexChanged, this, [this] { cboVal_Click(); });
    connect(cboAge, &QComboBox::currentIndexChanged, this, [this] { cboVal_Click(); });

    f3dChapter = Frame(f3dChapDir, "f3dChapter");
    PlaceTw(f3dChapter, 0, 540, 6975, 480);
    for (int i = 0; i < 3; ++i) {
        cboChapter[size_t(i)] = Combo(f3dChapter, QStringLiteral("cboChapter_%1").arg(i));
        tw(cboChapter[size_t(i)], 120 + i * 2280, 60, 2200, 345);
        connect(cboChapter[size_t(i)], &QComboBox::currentIndexChanged, this, [this] { cboChapter_Click(); });
    }

    const std::array<const char*, 5> captions = {"Anzahl", "Gelernt", "Gelernt", "Wertung", "Alter"};
    for (int i = 0; i < 5; ++i) {
        lblColumn[size_t(i)] = Label(f3dChapDir, QString("lblColumn_%1").arg(i).toLatin1().constData(),
                                     QString::fromLatin1(captions[size_t(i)]));
        lblColumn[size_t(i)]->setAlignment(Qt::AlignCenter);
        lblColumn[size_t(i)]->resize(45, 16);
        lblColumn[size_t(i)]->hide();
    }

    picChapDir = new PictureBox(f3dChapDir);
    picChapDir->setObjectName("picChapDir");
    picChapDir->SetScaleMode(vbPixels);
    picChapDir->setMouseTracking(true);
    picChapDir->setFocusPolicy(Qt::StrongFocus);
    picChapDir->installEventFilter(this);
    vsbChapDir = new QScrollBar(Qt::Vertical, f3dChapDir);
    vsbChapDir->setObjectName("vsbChapDir");
    vsbChapDir->setMinimum(1);
    vsbChapDir->hide();
    connect(vsbChapDir, &QScrollBar::valueChanged, this, [this] { vsbChapDir_Change(); });
}

void frmFilter::BuildOptionsFrame() {
    f3dOptions = Frame(f3dChapDir, "f3dOptions");
    f3dOptions->setFrameShape(QFrame::Panel);
    f3dOptions->setAutoFillBackground(true);
    PlaceTw(f3dOptions, 0, 0, 6975, 5955);
    auto tw = [](QWidget* w, int l, int t, int wd, int h) { PlaceTw(w, l, t, wd, h); };
    tw(Label(f3dOptions, "lblStatCapt", QStringLiteral("Spalten der Statistik:")), 240, 240, 3255, 255);
    tw(Label(f3dOptions, "lblKindCapt", QStringLiteral("Art der Anzeige:")), 3720, 240, 2415, 255);
    const std::array<const char*, 5> rows = {
        "Anzahl der Vokabeln:", "Anzahl der gelernten Vokabeln (absolut):",
        "Anzahl der gelernten Vokabeln (in Prozent):", "Durchschnittliche Bewertung:", "Alter der gelernten Vokabeln:"};
    for (int i = 0; i < 5; ++i) {
        tw(Label(f3dOptions, QString("lblStat_%1").arg(i).toLatin1().constData(), QString::fromUtf8(rows[size_t(i)])),
           240, 600 + 360 * i, 3455, 255);
        cboStats[size_t(i)] = Combo(f3dOptions, QStringLiteral("cboStats_%1").arg(i));
        tw(cboStats[size_t(i)], 3720, 540 + 360 * i, 3015, 330);
    }
    tw(Label(f3dOptions, "lblMoreCapt", QStringLiteral("Weitere Einstellungen:")), 240, 2640, 3255, 255);
    auto check = [&](const char* name, const QString& text, int top) {
        auto* c = new QCheckBox(text, f3dOptions);
        c->setObjectName(QString::fromLatin1(name));
        tw(c, 240, top, 6615, 285);
        return c;
    };
    chkStatsLeft = check("chkStatsLeft", QStringLiteral("Statistik links und Kapitelnamen rechts anzeigen"), 3000);
    chkValFromLearned =
        check("chkValFromLearned",
              QStringLiteral("'Durchschnittliche Bewertung' bezieht sich nur auf gelernte Vokabeln"), 3360);
    chkChapUnderline = check("chkChapUnderline", QStringLiteral("Hilfslinie unter dem Mauszeiger anzeigen"), 3720);
    chkShowID = check("chkShowID", QStringLiteral("Kapitelnummer statt des Kapitelnamens anzeigen"), 4080);
    tw(Label(f3dOptions, "lblSizeCapt", QStringLiteral("Schriftgröße des Inhaltsverzeichnisses:")), 240, 4500, 3455,
       255);
    cboDirStyleSizeAdd = Combo(f3dOptions, "cboDirStyleSizeAdd");
    tw(cboDirStyleSizeAdd, 3720, 4440, 3015, 330);
    tw(Label(f3dOptions, "lblRestrictCapt", QStringLiteral("Einschränkung des Inhaltsverzeichnisses:")), 240, 4860,
       3455, 255);
    cboFurtherFilter = Combo(f3dOptions, "cboFurtherFilter");
    tw(cboFurtherFilter, 3720, 4800, 3015, 330);
    connect(cboFurtherFilter, &QComboBox::currentIndexChanged, this, [this] { cboFurtherFilter_Click(); });
    tw(Label(f3dOptions, "lblScaleCapt", QStringLiteral("Strenge der Farbskala:")), 240, 5220, 2600, 255);
    tw(Label(f3dOptions, "lblScaleLow", QStringLiteral("niedrig")), 2880, 5220, 735, 255);
    hsbColorScale = new QScrollBar(Qt::Horizontal, f3dOptions);
    hsbColorScale->setObjectName("hsbColorScale");
    hsbColorScale->setRange(0, 10);
    hsbColorScale->setValue(5);
    hsbColorScale->setPageStep(1);
    tw(hsbColorScale, 3720, 5190, 2415, 255);
    connect(hsbColorScale, &QScrollBar::valueChanged, this, [this] { DrawColorScale(); });
    tw(Label(f3dOptions, "lblScaleHigh", QStringLiteral("hoch")), 6240, 5220, 700, 255);
    tw(Label(f3dOptions, "lblColScCapt", QString::fromUtf8("Farben für Wertung 0 - 100%:")), 240, 5580, 2600, 255);
    tw(Label(f3dOptions, "lblColSc0", QStringLiteral("0%")), 2880, 5580, 735, 255);
    picColSc = new PictureBox(f3dOptions);
    picColSc->setObjectName("picColSc");
    picColSc->SetScaleMode(vbPixels);
    tw(picColSc, 3720, 5520, 2415, 315);
    tw(Label(f3dOptions, "lblColSc100", QStringLiteral("100%")), 6240, 5580, 700, 255);
    f3dOptions->hide();
}

void frmFilter::BuildCritFrame() {
    f3dCrit = Frame(this, "f3dCrit");
    Place(f3dCrit, kStripWidth + 2, 0, kFrameWidth, 400);
    f3dCrit->hide();
    auto* lblBoole =
        Label(f3dCrit, "lblBoole", QString::fromUtf8("Verknüpfung der vorigen Auswahl (x) mit dieser Auswahl (y):"));
    Place(lblBoole, 8, 6, 440, 16);
    cboBoole = Combo(f3dCrit, "cboBoole");
    Place(cboBoole, 8, 24, 330, 24);
    connect(cboBoole, &QComboBox::currentIndexChanged, this, [this] { cboBoole_Click(); });
    cmdApply = new QPushButton(QStringLiteral("--> x"), f3dCrit);
    cmdApply->setObjectName("cmdApply");
    Place(cmdApply, 346, 24, 60, 24);
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    auto* lblFieldCapt = Label(f3dCrit, "lblFieldCapt", QStringLiteral("Feld"));
    Place(lblFieldCapt, 8, 56, 120, 16);
    auto* lblValCapt = Label(f3dCrit, "lblCritValCapt", QStringLiteral("Kriterium"));
    Place(lblValCapt, 136, 56, 120, 16);
    lblChangeCapt = Label(f3dCrit, "lblChangeCapt", QStringLiteral("Neuer Wert"));
    Place(lblChangeCapt, 420, 56, 40, 16);
    lblChangeCapt->hide();
    lblLinHor = Frame(f3dCrit, "lblLinHor");
    lblLinHor->setFrameShape(QFrame::HLine);
    Place(lblLinHor, 8, 72, 416, 2);
    lblLinVert = Frame(f3dCrit, "lblLinVert");
    lblLinVert->setFrameShape(QFrame::VLine);
    Place(lblLinVert, 130, 74, 2, 100);
    critRows_ = 0;
    for (int i = 1; i <= 8; ++i) AddCritRow(false);
    critRows_ = 8;
    cmdResetFilter = new QPushButton(QString::fromUtf8("Alle Zeilen zurücksetzen"), f3dCrit);
    cmdResetFilter->setObjectName("cmdResetFilter");
    connect(cmdResetFilter, &QPushButton::clicked, this, [this] { cmdResetFilter_Click(); });
    cmdRangeRefresh = new QPushButton(QStringLiteral("Werte aktualisieren"), f3dCrit);
    cmdRangeRefresh->setObjectName("cmdRangeRefresh");
    connect(cmdRangeRefresh, &QPushButton::clicked, this, [this] { cmdRangeRefresh_Click(); });
    lblFilterHelp = Label(f3dCrit, "lblFilterHelp", QString());
    lblFilterHelp->setWordWrap(true);
    lblFilterHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void frmFilter::BuildSelFrame() {
    f3dSel = Frame(this, "f3dSel");
    f3dSel->setFrameShape(QFrame::StyledPanel);
    Place(f3dSel, kStripWidth + 2, 400, kFrameWidth, 64);
    lblSelCapt = Label(f3dSel, "lblSelCapt", QStringLiteral("Auswahl:"));
    lblSel = Label(f3dSel, "lblSel", QStringLiteral("0"));
    lblSel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSelCapt2 = Label(f3dSel, "lblSelCapt2", QStringLiteral("Vokabeln"));
    lblLimit = Label(f3dSel, "lblLimit", QStringLiteral("da&von:"));
    cboLimitCrit = Combo(f3dSel, "cboLimitCrit");
    // The list's lines of dashes would make the box as wide as the row: it takes
    // what the counts leave, but never less than its longest row shows whole.
    cboLimitCrit->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboLimitCrit->setMinimumContentsLength(6);
    {
        int widest = 0;
        for (const QString& row : LimitListText().split(QLatin1Char('#')))
            if (!row.startsWith(QLatin1Char('-')))
                widest = std::max(widest, cboLimitCrit->fontMetrics().horizontalAdvance(row));
        QStyleOptionComboBox opt;
        opt.initFrom(cboLimitCrit);
        opt.editable = false;
        cboLimitCrit->setMinimumWidth(cboLimitCrit->style()
                                          ->sizeFromContents(QStyle::CT_ComboBox, &opt,
                                                             QSize(widest, cboLimitCrit->fontMetrics().height()),
                                                             cboLimitCrit)
                                          .width());
    }
    lblLimit->setBuddy(cboLimitCrit);
    connect(cboLimitCrit, &QComboBox::currentIndexChanged, this, [this] { cboLimitCrit_Click(); });
    txtLimit = Box(f3dSel, "txtLimit", QStringLiteral("25"));
    txtLimit->installEventFilter(this);
    OnKeyDown(txtLimit, [this](int16_t& code, int16_t shift) { txtLimit_KeyDown(code, shift); });
    connect(txtLimit, &QLineEdit::textChanged, this, [this] { txtLimit_Change(); });
    connect(txtLimit, &QLineEdit::textEdited, this, [this] { txtLimit_KeyPress(); });
    connect(txtLimit, &QLineEdit::editingFinished, this, [this] {
        if (txtLimit->isModified()) txtLimit_Validate();
        txtLimit->setModified(false);
    });
    lblLimitCapt = Label(f3dSel, "lblLimitCapt", QStringLiteral("Vo&kabeln"));
    lblLimitCapt->setBuddy(txtLimit);
    // The count and the limit show every digit of the largest file's count.
    const QString widest = QStringLiteral("99999999");
    lblSel->setMinimumWidth(lblSel->fontMetrics().horizontalAdvance(widest));
    QStyleOptionFrame opt;
    opt.initFrom(txtLimit);
    txtLimit->setFixedWidth(txtLimit->style()
                                ->sizeFromContents(QStyle::CT_LineEdit, &opt,
                                                   QSize(txtLimit->fontMetrics().horizontalAdvance(widest), 0),
                                                   txtLimit)
                                .width());

    cmdSelAll = new QPushButton(QStringLiteral("&alles"), f3dSel);
    cmdSelAll->setObjectName("cmdSelAll");
    cmdSelAll->setToolTip(QString::fromUtf8("alles auswählen"));
    connect(cmdSelAll, &QPushButton::clicked, this, [this] { cmdSelAll_Click(); });
    cmdSelNothing = new QPushButton(QStringLiteral("ni&chts"), f3dSel);
    cmdSelNothing->setObjectName("cmdSelNothing");
    cmdSelNothing->setToolTip(QString::fromUtf8("Auswahl löschen"));
    connect(cmdSelNothing, &QPushButton::clicked, this, [this] { cmdSelNothing_Click(); });
    cmdFilterCount = new QPushButton(QString::fromUtf8("Jetzt zählen"), f3dSel);
    cmdFilterCount->setObjectName("cmdFilterCount");
    connect(cmdFilterCount, &QPushButton::clicked, this, [this] { cmdFilterCount_Click(); });
    chkFilterCount = new QCheckBox(QString::fromUtf8("Dauernd zählen"), f3dSel);
    chkFilterCount->setObjectName("chkFilterCount");
    connect(chkFilterCount, &QCheckBox::toggled, this, [this] { chkFilterCount_Click(); });
    chkOptions = new QCheckBox(QStringLiteral("&Optionen"), f3dSel);
    chkOptions->setObjectName("chkOptions");
    connect(chkOptions, &QCheckBox::toggled, this, [this] { chkOptions_Click(); });

    auto* rows = new QVBoxLayout(f3dSel);
    rows->setContentsMargins(8, 4, 4, 4);
    rows->setSpacing(2);
    auto* counts = new QHBoxLayout;
    counts->setSpacing(4);
    counts->addWidget(lblSelCapt);
    counts->addWidget(lblSel);
    counts->addWidget(lblSelCapt2);
    counts->addSpacing(4);
    counts->addWidget(lblLimit);
    counts->addWidget(cboLimitCrit, 1);
    counts->addWidget(txtLimit);
    counts->addWidget(lblLimitCapt);
    rows->addLayout(counts);
    auto* commands = new QHBoxLayout;
    commands->setSpacing(4);
    for (QWidget* w : {static_cast<QWidget*>(cmdSelAll), static_cast<QWidget*>(cmdSelNothing),
                       static_cast<QWidget*>(cmdFilterCount), static_cast<QWidget*>(chkFilterCount)})
        commands->addWidget(w);
    commands->addStretch(1);
    commands->addWidget(chkOptions);
    rows->addLayout(commands);
}

void frmFilter::AddCritRow(bool changeVisible) {
    const int16_t i = int16_t(critRows_ + 1);
    critRows_ = i;
    if (size_t(i) < txtVal.size()) {
        txtChange[size_t(i)]->setVisible(changeVisible);
        return;
    }
    constexpr int kRowTop = 78, kRowStep = 20;
    const int top = kRowTop + (i - 1) * kRowStep;
    auto* label = Label(f3dCrit, QString("lblField_%1").arg(i).toLatin1().constData(), QString());
    Place(label, 8, top + 2, 120, 16);
    auto* box = Box(f3dCrit, QStringLiteral("txtVal_%1").arg(i), QStringLiteral("*"));
    Place(box, 136, top, 180, 19);
    auto* range = Label(f3dCrit, QString("lblRange_%1").arg(i).toLatin1().constData(), QString());
    Place(range, 322, top + 2, 92, 16);
    auto* change = Box(f3dCrit, QStringLiteral("txtChange_%1").arg(i), QStringLiteral("*"));
    Place(change, 420, top, 40, 19);
    change->setVisible(changeVisible);
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(box), static_cast<QWidget*>(range)})
        w->setVisible(true);
    lblField.push_back(label);
    txtVal.push_back(box);
    lblRange.push_back(range);
    txtChange.push_back(change);
    box->installEventFilter(this);
    OnKeyDown(box, [this, i](int16_t& code, int16_t) { txtVal_KeyDown(i, code); });
    change->installEventFilter(this);
    OnKeyDown(change, [this, i](int16_t& code, int16_t) { txtChange_KeyDown(i, code); });
    connect(box, &QLineEdit::editingFinished, this, [this, i] {
        if (txtVal[size_t(i)]->isModified()) txtVal_Validate(i);
        txtVal[size_t(i)]->setModified(false);
    });
    // Tab order: labels and value boxes row by row, then the range labels, then the
    // change boxes.
    for (size_t r = 2; r < txtVal.size(); ++r) setTabOrder(txtVal[r - 1], txtVal[r]);
    setTabOrder(txtVal.back(), txtChange[1]);
    for (size_t r = 2; r < txtChange.size(); ++r) setTabOrder(txtChange[r - 1], txtChange[r]);
}

bool frmFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picChapDir) {
        // Only mouse events are taken as such; the box gets every other event too.
        auto* me = dynamic_cast<QMouseEvent*>(event);
        if (!me) return QWidget::eventFilter(watched, event);
        auto shiftOf = [](Qt::KeyboardModifiers m) {
            return (m & Qt::ShiftModifier ? 1 : 0) + (m & Qt::ControlModifier ? 2 : 0) + (m & Qt::AltModifier ? 4 : 0);
        };
        auto buttonOf = [](Qt::MouseButtons b) {
            return (b & Qt::LeftButton ? 1 : 0) + (b & Qt::RightButton ? 2 : 0) + (b & Qt::MiddleButton ? 4 : 0);
        };
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                picChapDir_MouseDown(buttonOf(me->button()), shiftOf(me->modifiers()), me->position().x(),
                                     me->position().y());
                return true;
            case QEvent::MouseMove:
                picChapDir_MouseMove(buttonOf(me->buttons()), shiftOf(me->modifiers()), me->position().x(),
                                     me->position().y());
                return true;
            case QEvent::MouseButtonRelease: picChapDir_MouseUp(); return true;
            default: return QWidget::eventFilter(watched, event);
        }
    }
    if (event->type() == QEvent::FocusOut &&
        (watched == txtValFrom || watched == txtValTo || watched == txtAgeFrom || watched == txtAgeTo)) {
        // Another window or a popup taking the focus, or the window being hidden,
        // does not leave the box.
        auto* box = static_cast<QLineEdit*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (box->isVisible() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            NumBoxValidate(box);
    }
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtLimit) QTimer::singleShot(0, txtLimit, [this] { txtLimit->selectAll(); });
        for (int16_t i = 1; size_t(i) < txtVal.size(); ++i) {
            if (watched == txtVal[size_t(i)]) txtVal_GotFocus(i);
            if (watched == txtChange[size_t(i)]) txtChange_GotFocus(i);
        }
    }
    return QWidget::eventFilter(watched, event);
}
