#include "training/puzzle/frmCrossword.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainState.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormRegistry.h"
#include "core/window/WindowPlacement.h"
#include "platform/FormProps.h"
#include "platform/CurrentPrinter.h"
#include "platform/PictureBox.h"
#include "platform/fonts/ShowText.h"
#include "render/SpecCharBar.h"
#include "render/draw/DrawVocText.h"
#include "render/draw/EntryLineDelegate.h"
#include "render/styles/Styles.h"
#include "training/puzzle/FittingCaption.h"
#include "training/puzzle/PuzzleBoard.h"
#include "training/puzzle/PuzzleOptions.h"
#include "training/puzzle/PuzzleRules.h"
#include "training/services/Lesson.h"
#include "training/services/QuickClicks.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {
template <typename T>
T* Named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// The direction pictures: an arrow along the direction's step (5 to 9: the same
// arrows turned for right-to-left words; 4 and 9: direction 1 of a hexagonal field).
QPixmap DirectionArrow(int index) {
    static const double kAngle[10] = {0, 90, 45, -45, 120, 180, 270, 225, 135, 300};
    QPixmap pm(22, 22);
    pm.fill(Qt::transparent);
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing);
    g.translate(11, 11);
    g.rotate(kAngle[index]);
    g.setPen(QPen(Qt::black, 2));
    g.drawLine(QPointF(-8, 0), QPointF(7, 0));
    g.setBrush(Qt::black);
    g.drawPolygon(QPolygonF({QPointF(8, 0), QPointF(2, -5), QPointF(2, 5)}));
    return pm;
}
}  // namespace

int frmCrossword::SearchMillis = 2500;

frmCrossword& frmCrossword::Default() {
    return DefaultWindow<frmCrossword>(&frmCrossword::Form_Load);
}

bool frmCrossword::Exists() { return WindowExists<frmCrossword>(); }

frmCrossword::~frmCrossword() {
    ShowPuzzleMenus(false);
    ForgetWindow(this);
}

frmCrossword::frmCrossword(Lesson& lesson, Session& session, Selection& selection, OpenVocFile& file,
                           MainState& mainState, StyleTable& styles, PrinterSource printer, QWidget* parent)
    : QWidget(parent), State(std::make_unique<PuzzleState>(lesson.Opts())), Prn(session.Printer), lesson_(lesson),
      session_(session), selection_(selection), file_(file), user_(session.User), mainState_(mainState),
      styles_(styles), printer_(std::move(printer)) {
    setObjectName(QStringLiteral("frmCrossword"));
    setWindowTitle(QStringLiteral("Kreuzworträtsel"));
    BuildControls();
    BuildMenus();
    BuildPrintPanel();
}

int16_t frmCrossword::TrainType() const { return lesson_.Opts().Int(Opt_TrainingType); }

void frmCrossword::BuildControls() {
    resize(900, 620);
    picCrossword = new PuzzleBoard(styles_, this);
    picCrossword->State = State.get();
    picCrossword->hide();
    picCrossword->installEventFilter(this);
    picCrossword->onPress = [this](int x, int y, Qt::MouseButton b, Qt::KeyboardModifiers m) {
        BoardPress(x, y, b, m);
    };
    picCrossword->onDrag = [this](int x, int y) { BoardDrag(x, y); };
    picCrossword->onRelease = [this](int x, int y) { BoardRelease(x, y); };

    // Creation panel.
    f3dCreate = Named(new QFrame(this), QStringLiteral("f3dCreate"));
    f3dCreate->setFrameShape(QFrame::StyledPanel);
    f3dCreate->setGeometry(0, 0, 470, 400);
    lblPlease = Named(new QLabel(QStringLiteral("Bitte wählen Sie die Form des Kreuzworträtsels:"), f3dCreate),
                      QStringLiteral("lblPlease"));
    lblPlease->setGeometry(16, 12, 440, 20);
    auto* shapes = new QButtonGroup(this);
    const char* shapeCaptions[3] = {"&Quadratisch", "&Sechseckig", "&Achteckig"};
    for (int i = 0; i < 3; ++i) {
        optType[size_t(i)] = Named(new QRadioButton(QString::fromUtf8(shapeCaptions[i]), f3dCreate),
                                   QStringLiteral("optType(%1)").arg(i));
        optType[size_t(i)]->setGeometry(24 + 140 * i, 40, 130, 22);
        shapes->addButton(optType[size_t(i)], i);
        connect(optType[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optType_Click(i);
        });
    }
    optType[0]->setChecked(true);
    chkOptionsShow =
        Named(new QCheckBox(QStringLiteral("&Optionen anzeigen"), f3dCreate), QStringLiteral("chkOptionsShow"));
    chkOptionsShow->setGeometry(16, 72, 300, 22);
    f3dOptions = Named(new QFrame(f3dCreate), QStringLiteral("f3dOptions"));
    f3dOptions->setGeometry(8, 98, 454, 250);
    f3dOptions->hide();
    connect(chkOptionsShow, &QCheckBox::toggled, f3dOptions, &QWidget::setVisible);
    optUseAll = Named(new QRadioButton(QStringLiteral("&Möglichst alle Vokabeln eintragen"), f3dOptions),
                      QStringLiteral("optUseAll"));
    optUseAll->setGeometry(8, 4, 420, 22);
    optFillField = Named(new QRadioButton(QStringLiteral("&Vorgegebenes Feld möglichst dicht füllen"), f3dOptions),
                         QStringLiteral("optFillField"));
    optFillField->setGeometry(8, 28, 420, 22);
    optUseAll->setChecked(true);
    connect(optUseAll, &QRadioButton::toggled, this, [this] { ShowManyWordsWarning(); });
    txtFieldSizeX = Named(new QLineEdit(QStringLiteral(" 25"), f3dOptions), QStringLiteral("txtFieldSizeX"));
    txtFieldSizeX->setGeometry(40, 54, 50, 22);
    txtFieldSizeY = Named(new QLineEdit(QStringLiteral(" 25"), f3dOptions), QStringLiteral("txtFieldSizeY"));
    txtFieldSizeY->setGeometry(110, 54, 50, 22);
    auto* times = new QLabel(QStringLiteral("x"), f3dOptions);
    times->setGeometry(96, 54, 10, 22);
    int y = 84;
    auto check = [&](QCheckBox*& box, const char* caption, const char* name) {
        box = Named(new QCheckBox(QString::fromUtf8(caption), f3dOptions), QString::fromLatin1(name));
        box->setGeometry(8, y, 430, 22);
        y += 26;
    };
    check(chkCapitals, "Alles in &Großbuchstaben schreiben", "chkCapitals");
    check(chkReverse, "&Wörter auch rückwärts eintragen", "chkReverse");
    check(chkStyleSens, "&Schriftstile der Vokabeln beachten", "chkStyleSens");
    check(chkAllowTwins, "Wörter dürfen n&ebeneinander liegen", "chkAllowTwins");
    check(chkCutComma, "Bei &Komma oder Semikolon abtrennen", "chkCutComma");
    lblWarning = Named(new QLabel(f3dCreate), QStringLiteral("lblWarning"));
    lblWarning->setWordWrap(true);
    lblWarning->setText(QStringLiteral("Hinweis: Sie haben sehr viele Vokabeln ausgewählt.") + QLatin1Char(' ') +
                        QStringLiteral("Wenn Sie vermeiden möchten, dass das Rätselfeld sehr groß (und die Schrift "
                                       "klein) wird, verwenden Sie bitte die Option 'Vorgegebenes Feld möglichst "
                                       "dicht füllen'."));
    // The note takes the lines its text needs below the options, and the panel
    // grows to hold it whole.
    const int noteHeight = std::max(44, lblWarning->heightForWidth(440));
    lblWarning->setGeometry(16, 352, 440, noteHeight);
    f3dCreate->resize(470, std::max(400, 352 + noteHeight + 6));
    lblWarning->hide();
    f3dCalculating = Named(new QFrame(f3dCreate), QStringLiteral("f3dCalculating"));
    f3dCalculating->setFrameShape(QFrame::StyledPanel);
    f3dCalculating->setGeometry(8, 98, 454, 250);
    f3dCalculating->setAutoFillBackground(true);
    lblCalculating = Named(new QLabel(f3dCalculating), QStringLiteral("lblCalculating"));
    lblCalculating->setGeometry(12, 12, 430, 80);
    lblCalculating->setWordWrap(true);
    picPreview = Named(new QLabel(f3dCalculating), QStringLiteral("picPreview"));
    picPreview->setGeometry(12, 96, 430, 146);
    picPreview->setAlignment(Qt::AlignCenter);
    f3dCalculating->hide();

    // Crossword strip.
    f3dCrossword = Named(new QFrame(this), QStringLiteral("f3dCrossword"));
    f3dCrossword->hide();
    for (int i = 0; i < 4; ++i) {
        picText[size_t(i)] = Named(new PictureBox(f3dCrossword), QStringLiteral("picText(%1)").arg(i));
        picText[size_t(i)]->SetScaleMode(vbPixels);
        picText[size_t(i)]->installEventFilter(this);
        picText[size_t(i)]->setMouseTracking(true);
        vsbText[size_t(i)] = Named(new QScrollBar(Qt::Vertical, f3dCrossword), QStringLiteral("vsbText(%1)").arg(i));
        vsbText[size_t(i)]->setFixedWidth(16);
        vsbText[size_t(i)]->hide();
        // Dragging the thumb redraws as it moves; the renderer setting up the bar
        // causes no second drawing.
        connect(vsbText[size_t(i)], &QScrollBar::valueChanged, this, [this, i] { vsbText_Change(i); });
        lblWordsLeft[size_t(i)] =
            Named(new QLabel(QStringLiteral("25 Wörter"), f3dCrossword), QStringLiteral("lblWordsLeft(%1)").arg(i));
        lblWordsLeft[size_t(i)]->resize(160, 18);
    }
    for (int i = 0; i < 10; ++i) {
        imgDirec[size_t(i)] = Named(new QLabel(f3dCrossword), QStringLiteral("imgDirec(%1)").arg(i));
        imgDirec[size_t(i)]->setPixmap(DirectionArrow(i));
        imgDirec[size_t(i)]->resize(22, 22);
        imgDirec[size_t(i)]->hide();
    }
    picSpecialChar = Named(new PictureBox(f3dCrossword), QStringLiteral("picSpecialChar"));
    picSpecialChar->SetScaleMode(vbPixels);
    picSpecialChar->resize(200, 24);
    picSpecialChar->installEventFilter(this);
    picSpecialChar->hide();

    // Word-search strip.
    f3dSearchPuzzle = Named(new QFrame(this), QStringLiteral("f3dSearchPuzzle"));
    f3dSearchPuzzle->hide();
    lblToFind = Named(new QLabel(QStringLiteral("Gesucht:"), f3dSearchPuzzle), QStringLiteral("lblToFind"));
    lblToFind->setGeometry(8, 8, 160, 18);
    lstToFind = Named(new QListWidget(f3dSearchPuzzle), QStringLiteral("lstToFind"));
    lstToFind->setGeometry(8, 28, 160, 150);
    lstToFind->setFocusPolicy(Qt::NoFocus);
    connect(lstToFind, &QListWidget::itemClicked, this, [this] { lstToFind_Click(); });
    lblFound = Named(new QLabel(QStringLiteral("Gefunden:"), f3dSearchPuzzle), QStringLiteral("lblFound"));
    lblFound->setGeometry(8, 230, 160, 18);
    lstFound = Named(new QListWidget(f3dSearchPuzzle), QStringLiteral("lstFound"));
    lstFound->setGeometry(8, 250, 160, 150);
    lstFound->setFocusPolicy(Qt::NoFocus);
    connect(lstFound, &QListWidget::itemClicked, this, [this] { lstFound_Click(); });
    for (QListWidget* l : {lstToFind, lstFound}) l->setItemDelegate(new EntryLineDelegate(l));
    cmdAutoFind = Named(new QPushButton(QStringLiteral("&Vorsagen"), f3dSearchPuzzle), QStringLiteral("cmdAutoFind"));
    cmdAutoFind->setGeometry(8, 190, 160, 26);
    cmdAutoFind->setFocusPolicy(Qt::NoFocus);
    connect(cmdAutoFind, &QPushButton::clicked, this, [this] { cmdAutoFind_Click(); });
    cmdBackToSearch =
        Named(new QPushButton(QStringLiteral("&Zurücknehmen"), f3dSearchPuzzle), QStringLiteral("cmdBackToSearch"));
    cmdBackToSearch->setGeometry(8, 190, 160, 26);
    cmdBackToSearch->setFocusPolicy(Qt::NoFocus);
    cmdBackToSearch->hide();
    connect(cmdBackToSearch, &QPushButton::clicked, this, [this] { cmdBackToSearch_Click(); });
}

void frmCrossword::BuildMenus() {
    mnuUnit = Named(new QMenu(QStringLiteral("Le&ktion"), this), QStringLiteral("mnuUnit"));
    mnuCancel = mnuUnit->addAction(QStringLiteral("&Abbrechen"));
    mnuCancel->setObjectName(QStringLiteral("mnuCancel"));
    connect(mnuCancel, &QAction::triggered, this, [this] { mnuCancel_Click(); });
    mnuMistakes = Named(new QMenu(QStringLiteral("&Fehler"), this), QStringLiteral("mnuMistakes"));
    mnuShowMistakes = mnuMistakes->addAction(QStringLiteral("&Anzeigen"));
    mnuShowMistakes->setObjectName(QStringLiteral("mnuShowMistakes"));
    mnuShowMistakes->setCheckable(true);
    connect(mnuShowMistakes, &QAction::triggered, this, [this] { mnuShowMistakes_Click(); });
    mnuTakeBackWrong = mnuMistakes->addAction(QStringLiteral("Falsche Markierungen &zurücknehmen"));
    mnuTakeBackWrong->setObjectName(QStringLiteral("mnuTakeBackWrong"));
    connect(mnuTakeBackWrong, &QAction::triggered, this, [this] { mnuTakeBackWrong_Click(); });

    mnuFont = Named(new QMenu(QStringLiteral("&Schrift"), this), QStringLiteral("mnuFont"));
    const char* sizes[4] = {"&8 Punkte", "1&0 Punkte", "1&2 Punkte", "1&4 Punkte"};
    for (int i = 0; i < 4; ++i) {
        mnuFontSize[size_t(i)] = mnuFont->addAction(QString::fromUtf8(sizes[i]));
        mnuFontSize[size_t(i)]->setObjectName(QStringLiteral("mnuFontSize(%1)").arg(i));
        mnuFontSize[size_t(i)]->setCheckable(true);
        connect(mnuFontSize[size_t(i)], &QAction::triggered, this, [this, i] { mnuFontSize_Click(i); });
    }
    mnuText = Named(new QMenu(QStringLiteral("&Textfelder"), this), QStringLiteral("mnuText"));
    const char* places[4] = {"Am &linken Rand", "Am &rechten Rand", "Am &oberen Rand", "Am &unteren Rand"};
    for (int i = 0; i < 4; ++i) {
        mnuTextPos[size_t(i)] = mnuText->addAction(QString::fromUtf8(places[i]));
        mnuTextPos[size_t(i)]->setObjectName(QStringLiteral("mnuTextPos(%1)").arg(i));
        mnuTextPos[size_t(i)]->setCheckable(true);
        connect(mnuTextPos[size_t(i)], &QAction::triggered, this, [this, i] { mnuTextPos_Click(i); });
    }
    mnuText->addSeparator();
    const char* shares[5] = {"&10% des Bildschirms", "1&5% des Bildschirms", "&20% des Bildschirms",
                             "25% des &Bildschirms", "&40% des Bildschirms"};
    for (int i = 0; i < 5; ++i) {
        mnuTextSize[size_t(i)] = mnuText->addAction(QString::fromUtf8(shares[i]));
        mnuTextSize[size_t(i)]->setObjectName(QStringLiteral("mnuTextSize(%1)").arg(i));
        mnuTextSize[size_t(i)]->setCheckable(true);
        connect(mnuTextSize[size_t(i)], &QAction::triggered, this, [this, i] { mnuTextSize_Click(i); });
    }
    mnuSettings = Named(new QMenu(QStringLiteral("&Einstellungen"), this), QStringLiteral("mnuSettings"));
    mnuOptions = mnuSettings->addAction(QStringLiteral("&Optionen"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    connect(mnuOptions, &QAction::triggered, this, [this] { mnuOptions_Click(); });
}

void frmCrossword::ShowPuzzleMenus(bool on) {
    if (!MainWindow() || !mnuMistakes) return;
    QMenuBar* bar = MainWindow()->menuBar();
    const QList<QAction*> own = {mnuUnit->menuAction(), mnuMistakes->menuAction(), mnuFont->menuAction(),
                                 mnuText->menuAction(), mnuSettings->menuAction()};
    if (on) mainMenus_.Show(bar, own);
    else mainMenus_.Hide(bar, own);
}

void frmCrossword::Form_Load() {
    FitToMdi(this);
    ApplyColors(this);
    S().LitX.assign(11, 0);
    S().LitY.assign(11, 0);
}

void frmCrossword::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmCrossword::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmCrossword::closeEvent(QCloseEvent* event) {
    if (unloading_ || !event->spontaneous()) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    mnuCancel_Click();
}

void frmCrossword::Form_Activate() {
    FitToMdi(this);
    if (Activated) return;
    Activated = true;
    Ending = false;
    LoadCrwdOptions();
    // The window outlives a lesson: one ended from the print panel must not open
    // the next lesson on that panel.
    if (f3dPrint) f3dPrint->hide();
    if (lesson_.UnitResumed && Generated) {
        f3dCreate->hide();
        picPreview->clear();
        PreparePlayScreen();
        CalcState = QStringLiteral("StartMe!");
        StartPlay();
        return;
    }
    f3dCreate->show();
    f3dCalculating->hide();
    f3dCrossword->hide();
    f3dSearchPuzzle->hide();
    picCrossword->hide();
    ShowManyWordsWarning();
    Form_Resize();
}

void frmCrossword::Form_Resize() {
    if (isVisible() && !isMinimized() && width() >= 33 && height() >= 33) ArrangePlayScreen();
    if (Generated && picCrossword->isVisible() && !Busy) {
        Busy = true;
        LayoutBoard();
        S().PanelWord.fill(0);
        RefreshBoard();
        Busy = false;
    }
    f3dCreate->move(std::max(0, (width() - f3dCreate->width()) / 2), std::max(0, (height() - f3dCreate->height()) / 2));
    // The print panel lies over the whole board.
    if (f3dPrint && f3dPrint->isVisible()) f3dPrint->setGeometry(0, 0, width(), height());
}

void frmCrossword::optType_Click(int index) { ShapeChoice = int16_t(index + 1); }

void frmCrossword::ShowManyWordsWarning() {
    lblWarning->setVisible(lesson_.Opts().Long(Opt_UnitCount) >= 76 && optUseAll->isChecked());
}

// ---- Window options

namespace {
QString NumberBoxText(int v) { return v >= 0 ? QStringLiteral(" %1").arg(v) : QString::number(v); }
// A field-size box read as a whole number by the leading-number rule; a text
// that does not begin with a number gives the box's value on error, 25.
int16_t FieldSizeValue(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?\\s*(\\d|\\.\\d)"));
    if (!number.match(text).hasMatch()) return 25;
    return int16_t(std::clamp(std::nearbyint(LeadingNumber(text)), -32768.0, 32767.0));
}
}  // namespace

void frmCrossword::LoadCrwdOptions() {
    const int16_t type = TrainType();
    int o = 0;
    if (type == kTrainingWordSearch) {
        setWindowTitle(LocText(QStringLiteral("Suchrätsel")));
        lblPlease->setText(LocText(QStringLiteral("Bitte wählen Sie die Form des Suchrätsels:")));
        mnuShowMistakes->setText(LocText(QStringLiteral("&Verhindern")));
        o = 1;
    } else if (type == kTrainingCrossword) {
        setWindowTitle(LocText(QStringLiteral("Kreuzworträtsel")));
        lblPlease->setText(LocText(QStringLiteral("Bitte wählen Sie die Form des Kreuzworträtsels:")));
        mnuShowMistakes->setText(LocText(QStringLiteral("&Anzeigen")));
    }
    const int shape = std::clamp<int>(session_.Opts.Int(Opt_CrossShape + o), 0, 2);
    optType[size_t(shape)]->setChecked(true);
    optType_Click(shape);
    chkOptionsShow->setChecked(session_.Opts.Bool(Opt_CrossOptionsShow + o));
    f3dOptions->setVisible(chkOptionsShow->isChecked());
    optUseAll->setChecked(session_.Opts.Bool(Opt_CrossUseAll + o));
    optFillField->setChecked(session_.Opts.Bool(Opt_CrossFillField + o));
    txtFieldSizeX->setText(NumberBoxText(session_.Opts.Int(Opt_CrossFieldSizeX + o)));
    txtFieldSizeY->setText(NumberBoxText(session_.Opts.Int(Opt_CrossFieldSizeY + o)));
    chkCapitals->setChecked(session_.Opts.Bool(Opt_CrossCapitals + o));
    chkReverse->setChecked(session_.Opts.Bool(Opt_CrossReverse + o));
    chkStyleSens->setChecked(session_.Opts.Bool(Opt_CrossStyleSens + o));
    chkAllowTwins->setChecked(session_.Opts.Bool(Opt_CrossAllowTwins + o));
    chkCutComma->setChecked(session_.Opts.Bool(Opt_CrossCutComma + o));
    mnuShowMistakes->setChecked(session_.Opts.Bool(Opt_CrossShowMistakes + o));
    const int pos = std::clamp<int>(session_.Opts.Int(Opt_CrossTextPos + o), 0, 3);
    const int list = std::clamp<int>(session_.Opts.Int(Opt_CrossListFontSize), 0, 3);
    for (int i = 0; i < 4; ++i) {
        mnuTextPos[size_t(i)]->setChecked(i == pos);
        mnuFontSize[size_t(i)]->setChecked(i == list);
    }
    const int share = std::clamp<int>(session_.Opts.Int(Opt_CrossTextSize + o), 0, 4);
    for (int i = 0; i < 5; ++i) mnuTextSize[size_t(i)]->setChecked(i == share);
    LoadPrintOptions();
    ShowManyWordsWarning();
}

void frmCrossword::SaveCrwdOptions() {
    const int o = TrainType() == kTrainingWordSearch ? 1 : 0;
    session_.Opts.SetInt(Opt_CrossShape + o, int16_t(ShapeChoice - 1));
    session_.Opts.SetBool(Opt_CrossOptionsShow + o, chkOptionsShow->isChecked());
    session_.Opts.SetBool(Opt_CrossUseAll + o, optUseAll->isChecked());
    session_.Opts.SetBool(Opt_CrossFillField + o, optFillField->isChecked());
    // A field size that is no number is stored as the box's value on error and
    // the saving goes on, so the settings after it are never lost.
    session_.Opts.SetInt(Opt_CrossFieldSizeX + o, FieldSizeValue(txtFieldSizeX->text()));
    session_.Opts.SetInt(Opt_CrossFieldSizeY + o, FieldSizeValue(txtFieldSizeY->text()));
    session_.Opts.SetBool(Opt_CrossReverse + o, chkReverse->isChecked());
    if (!SpecialFontWords) {
        session_.Opts.SetBool(Opt_CrossCapitals + o, chkCapitals->isChecked());
        session_.Opts.SetBool(Opt_CrossStyleSens + o, chkStyleSens->isChecked());
    }
    session_.Opts.SetBool(Opt_CrossAllowTwins + o, chkAllowTwins->isChecked());
    session_.Opts.SetBool(Opt_CrossCutComma + o, chkCutComma->isChecked());
    session_.Opts.SetBool(Opt_CrossShowMistakes + o, mnuShowMistakes->isChecked());
    int pos = 3, share = 1, list = 1;
    for (int i = 0; i < 4; ++i)
        if (mnuTextPos[size_t(i)]->isChecked()) pos = i;
    for (int i = 0; i < 5; ++i)
        if (mnuTextSize[size_t(i)]->isChecked()) share = i;
    for (int i = 0; i < 4; ++i)
        if (mnuFontSize[size_t(i)]->isChecked()) list = i;
    session_.Opts.SetInt(Opt_CrossTextPos + o, int16_t(pos));
    session_.Opts.SetInt(Opt_CrossTextSize + o, int16_t(share));
    session_.Opts.SetInt(Opt_CrossListFontSize, int16_t(list));
    SavePrintOptions();
}

void frmCrossword::mnuTextPos_Click(int index) {
    for (int i = 0; i < 4; ++i) mnuTextPos[size_t(i)]->setChecked(i == index);
    Form_Resize();
}

void frmCrossword::mnuTextSize_Click(int index) {
    for (int i = 0; i < 5; ++i) mnuTextSize[size_t(i)]->setChecked(i == index);
    Form_Resize();
}

void frmCrossword::mnuFontSize_Click(int index) {
    for (int i = 0; i < 4; ++i) mnuFontSize[size_t(i)]->setChecked(i == index);
    SetListFontSize();
}

void frmCrossword::mnuOptions_Click() {
    // The lesson waits while the options dialog is open; the window takes the
    // options it stores back and is laid out anew.
    PauseTimers();
    QWidget* options = FormByName(QStringLiteral("frmOptions"));
    if (options && !options->isVisible()) {
        SaveCrwdOptions();
        MainShowWithCmdGen(options, QStringLiteral("frmOptions"));
        LoadCrwdOptions();
    }
    ResumeTimers();
    Form_Resize();
}

// ---- Play screen layout

void frmCrossword::SetListFontSize() {
    static const int kPoints[4] = {8, 10, 12, 14};
    int points = 10;
    for (int i = 0; i < 4; ++i)
        if (mnuFontSize[size_t(i)]->isChecked()) points = kPoints[i];
    listFont_.Size = points;
    if (listFont_.Name.isEmpty()) listFont_.Name = QStringLiteral("Arial");
    for (QListWidget* l : {lstToFind, lstFound}) {
        SetShowFont(l, listFont_);
        for (int i = 0; i < l->count(); ++i) ShowText(l->item(i), listFont_, ListItemCodes(l->item(i)));
    }
    ArrangePlayScreen();
}

void frmCrossword::ArrangePlayScreen() {
    const int16_t type = TrainType();
    if (type != kTrainingWordSearch && type != kTrainingCrossword) return;
    const int SW = width(), SH = height();
    static const int kShare[5] = {10, 15, 20, 25, 40};
    int P = 15, pos = 3;
    for (int i = 0; i < 5; ++i)
        if (mnuTextSize[size_t(i)]->isChecked()) P = kShare[i];
    for (int i = 0; i < 4; ++i)
        if (mnuTextPos[size_t(i)]->isChecked()) pos = i;
    auto R = [](double v) { return int(std::nearbyint(v)); };
    if (type == kTrainingWordSearch) {
        const int W = R(SW / 100.0 * P);
        QFrame* F = f3dSearchPuzzle;
        if (pos == 0) {
            F->setGeometry(0, 0, W, SH);
            picCrossword->setGeometry(F->x() + F->width() - 1, 8, SW - (F->x() + F->width() - 1) - 8, SH - 8);
        } else {
            F->setGeometry(SW - W, 0, W, SH);
            picCrossword->setGeometry(8, 8, F->x() - 8 + 1, SH - 8);
        }
        const int Wl = R(F->width() - 16.0);
        const int Hl = R((F->height() - lstToFind->y() - 70) / 2.0);
        if (Hl > 16 && Wl > 0) {
            lstToFind->resize(Wl, Hl);
            lstFound->resize(Wl, Hl);
            lstFound->move(lstFound->x(), F->height() - lstFound->height() - 1);
            lblFound->setGeometry(lblFound->x(), lstFound->y() - 18, Wl, lblFound->height());
            const int top = (lstToFind->y() + lstToFind->height() + lblFound->y() - cmdAutoFind->height()) / 2;
            cmdAutoFind->setGeometry(cmdAutoFind->x(), top, Wl, cmdAutoFind->height());
            cmdBackToSearch->setGeometry(cmdBackToSearch->x(), top, Wl, cmdAutoFind->height());
        }
        return;
    }
    const PuzzleState& s = S();
    const int n = 2 + (s.DirUsed[2] ? 1 : 0) + (s.DirUsed[3] ? 1 : 0);
    const bool special = !AnswerSpecChars(1).isEmpty() || !AnswerSpecChars(2).isEmpty();
    QFrame* F = f3dCrossword;
    const int SH_ = picSpecialChar->height();
    int Wp = 0, Hp = 0;
    auto placePanel = [&](int i, int x, int y, int labelRoom, int textCut, int widthCut) {
        for (int k : {i, i + 5}) imgDirec[size_t(k)]->move(x + 8, y);
        if (i == 1)
            for (int k : {4, 9}) imgDirec[size_t(k)]->move(x + 8, y);
        if (Wp - 32 - labelRoom > 2) {
            lblWordsLeft[size_t(i)]->setGeometry(x + 32, y + 4, Wp - 32 - labelRoom, lblWordsLeft[size_t(i)]->height());
            RefitCaption(lblWordsLeft[size_t(i)]);
        }
        if (Hp - 24 - textCut > 2 && Wp - widthCut > 2) {
            picText[size_t(i)]->setGeometry(x, y + 24, Wp - widthCut, Hp - 24 - textCut);
            QScrollBar* v = vsbText[size_t(i)];
            v->setGeometry(picText[size_t(i)]->x() + picText[size_t(i)]->width() - v->width(), picText[size_t(i)]->y(),
                           v->width(), picText[size_t(i)]->height());
            v->raise();
        }
    };
    if (pos == 0 || pos == 1) {
        const int W = R(SW / 100.0 * P);
        if (pos == 0) {
            F->setGeometry(0, 0, W, SH);
            picCrossword->setGeometry(F->x() + F->width() - 1, 8, SW - (F->x() + F->width() - 1) - 8, SH - 16);
        } else {
            F->setGeometry(SW - W, 0, W, SH);
            picCrossword->setGeometry(8, 8, std::max(0, F->x() - 16), SH - 16);
        }
        if (special) {
            picSpecialChar->setGeometry(8, F->height() - SH_ - 2, std::max(W - 16, 2), SH_);
            Hp = R((F->height() - SH_ - 8 - 2) / double(n));
        } else {
            Hp = R((F->height() - 8 - 2) / double(n));
        }
        Wp = R(F->width() - 16.0);
        for (int i = 0; i < n; ++i) placePanel(i, 8, 8 + Hp * i, 0, 6, 0);
    } else {
        const int Hs = R(SH / 100.0 * P);
        if (pos == 2) {
            F->setGeometry(0, 0, SW, Hs);
            picCrossword->setGeometry(8, F->y() + F->height() - 1, SW - 16, SH - (F->y() + F->height() - 1) - 8);
        } else {
            F->setGeometry(0, SH - Hs, SW, Hs);
            picCrossword->setGeometry(8, 8, SW - 16, F->y() - 8 + 1);
        }
        Wp = R((F->width() - 8 - 2) / double(n));
        Hp = R(F->height() - 8.0);
        if (special) {
            const int Rr = Hp - SH_ - 8 - 24 - 1;
            if (Rr > 0 && (Wp - 6) / double(Rr) < 8.0) {
                picSpecialChar->setGeometry(8, F->height() - SH_ - 2, std::max(R(F->width() - 16.0), 2), SH_);
                Hp = R(F->height() - SH_ - 8.0 - 8.0);
            } else {
                Wp = R((F->width() - 8 - 2) / double(n + 1));
                // A column too narrow for the bar leaves it where it was.
                if (Wp - 6 > 0)
                    picSpecialChar->setGeometry(8 + Wp * n, pos == 2 ? F->height() - SH_ - 2 : 8 + 24, Wp - 6, SH_);
            }
        }
        for (int i = 0; i < n; ++i) placePanel(i, 8 + Wp * i, 8, 6, 1, 6);
    }
    picSpecialChar->setVisible(special && f3dCrossword->isVisible());
    // The bar's characters are drawn anew for its new size, so none stays cut.
    if (picSpecialChar->isVisible()) DrawAnswerSpecChars();
}

// The bar offers the special characters of the languages the words are written
// in: a Hebrew or Greek puzzle asked from German offers no German umlauts.
QString frmCrossword::AnswerSpecChars(int lang) const {
    return PuzzleWrittenIn(SideCount, lang) ? file_.Opts().Str(Opt_SpecialChars1 + lang - 1) : QString();
}

// A narrow strip draws the characters smaller rather than leave some out: from
// 10 points down to 6, the first size that shows them all.
void frmCrossword::DrawAnswerSpecChars() {
    const QString chars1 = AnswerSpecChars(1), chars2 = AnswerSpecChars(2);
    for (int points = 10; points >= 6; --points) {
        FontSpec font;
        font.Name = QStringLiteral("Arial");
        font.Size = points;
        SetShowFont(picSpecialChar, font);
        DrawSpecChars(*picSpecialChar, chars1, chars2, file_.Opts().Int(Opt_MainSty0 + 1),
                      file_.Opts().Int(Opt_MainSty0 + 2), file_.Opts().Int(Opt_CharSet0 + 1),
                      file_.Opts().Int(Opt_CharSet0 + 2), specCellWidth_, styles_);
        if (GetTag(picSpecialChar).size() >= chars1.size() + chars2.size() || !picSpecialChar->isVisible()) break;
    }
}

// The crossword word through the cursor in a direction.
int32_t CursorWordOfDirection(const PuzzleState& s, int dir) {
    for (int k = 1; k <= s.CursorWordCount; ++k) {
        const int32_t w = s.CursorWords[size_t(k)];
        if (w >= 1 && w < int32_t(s.Words.size()) && s.Words[size_t(w)].Direction == dir) return w;
    }
    return 0;
}

int32_t frmCrossword::WordOfDirection(int dir) const { return CursorWordOfDirection(*State, dir); }

bool frmCrossword::eventFilter(QObject* watched, QEvent* event) {
    // The number boxes of the panels select their whole text on focus.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched)) SelectAllText(box);
    if (IsClickPress(event)) {
        if (watched == picSpecialChar) {
            const auto* me = static_cast<QMouseEvent*>(event);
            const QString code = SpecCharAt(*picSpecialChar, me->position().x());
            if (!code.isEmpty() && !Busy && Generated) TypeCode(code[0], true);
            picCrossword->setFocus();
            return true;
        }
        for (int i = 0; i < 4; ++i)
            if (watched == picText[size_t(i)]) {
                const auto* me = static_cast<QMouseEvent*>(event);
                const int button = me->button() == Qt::RightButton ? 2 : me->button() == Qt::MiddleButton ? 4 : 1;
                picText_MouseDown(i, button, me->position().x(), me->position().y());
                picText_Click(i);
                return true;
            }
    }
    if (event->type() == QEvent::MouseMove)
        for (int i = 0; i < 4; ++i)
            if (watched == picText[size_t(i)]) {
                const auto* me = static_cast<QMouseEvent*>(event);
                picText_MouseMove(i, me->position().x(), me->position().y());
                return false;
            }
    if (watched == picCrossword && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (BoardKey(k->key(), k->modifiers(), k->text())) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmCrossword::keyPressEvent(QKeyEvent* event) {
    if (picCrossword->isVisible() && BoardKey(event->key(), event->modifiers(), event->text())) return;
    QWidget::keyPressEvent(event);
}
