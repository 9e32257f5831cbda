#include "users/frmOptions.h"

#include "core/files/PathHelpers.h"
#include "core/settings/Session.h"
#include "core/window/DefaultWindows.h"
#include "core/window/WheelFocus.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/MusicKeys.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysFiles.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/InputKeys.h"
#include "core/window/ShortInfo.h"
#include "core/window/SysColors.h"
#include "core/window/WindowPlacement.h"
#include "media/Music.h"
#include "platform/ColorDialog.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/KeyDown.h"
#include "platform/RunTimeError.h"
#include "users/OptionsRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t kOptPosControlAbf = 72001, kOptPosControlCon = 72002, kOptPosQA = 72003, kOptPosRTF = 72004,
                  kOptPosMC = 72005, kOptPosBoxAbf = 72006, kOptPosBoxCon = 72007, kOptPosStatAbf = 72008,
                  kOptPosStatCon = 72009;
constexpr int32_t kOptHighlightImportant = 81175;  // window option: highlight the important options
constexpr int32_t kOptSlowScrollTime = 74005;
constexpr int kComboLetters = 10;  // letters a list asks room for
constexpr int kFieldWidth = 60;    // pixels of a number field: room for five digits

QColor ToQColor(int32_t colour) {
    const int32_t rgb = GetRgbColor(colour);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

void PaintLabel(QLabel* label, int32_t colour) {
    label->setProperty("BackColor", colour);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, ToQColor(colour));
    label->setPalette(pal);
}

int32_t LabelColor(const QLabel* label) { return label->property("BackColor").toInt(); }

// The marks of a list whose items can be ticked.
std::vector<MusicListItem> ListMarks(const QListWidget* list) {
    std::vector<MusicListItem> items;
    for (int i = 0; i < list->count(); ++i)
        items.push_back({list->item(i)->text(), list->item(i)->checkState() == Qt::Checked});
    return items;
}

void AddMarkedItem(QListWidget* list, const QString& text, bool marked) {
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(marked ? Qt::Checked : Qt::Unchecked);
}

}  // namespace

frmOptions& frmOptions::Default() {
    return DefaultWindow<frmOptions>();
}

bool frmOptions::Exists() { return WindowExists<frmOptions>(); }

frmOptions::~frmOptions() {
    ForgetWindow(this);
}

QCheckBox* frmOptions::Check(QWidget* parent, const char* name, const QString& caption, int32_t key) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    if (key) checks_.push_back({box, key});
    return box;
}

QComboBox* frmOptions::Combo(QWidget* parent, const char* name, const QString& list, std::vector<int32_t> keys) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    // A list asks for the room of a short entry, not of its longest one, so that
    // the pages fit a small screen; it grows into the room its column has, and
    // its opened list shows every entry whole.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(kComboLetters);
    combos_.push_back({box, list, std::move(keys)});
    return box;
}

QLineEdit* frmOptions::Field(QWidget* parent, const char* name, int32_t key, bool single) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaximumWidth(kFieldWidth);
    if (key) fields_.push_back({box, key, single});
    box->installEventFilter(this);
    OnKeyDown(box, [this, box](int16_t& keyCode, int16_t shift) { Field_KeyDown(box, keyCode, shift); });
    return box;
}

QLabel* frmOptions::ColorLabel(QWidget* parent, const char* name, std::vector<int32_t> keys) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::Box);
    label->setFixedSize(40, 20);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    colors_.push_back({label, std::move(keys)});
    return label;
}

frmOptions::frmOptions(Session& session, QWidget* parent)
    : OkCancelDialog(parent,
                     Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session) {
    setObjectName("frmOptions");
    setWindowTitle(QStringLiteral("Optionen zum Vokabeltraining"));
    setWindowModality(Qt::ApplicationModal);
    auto* outer = new QVBoxLayout(this);
    tabOpt = new QTabWidget(this);
    tabOpt->setObjectName("tabOpt");
    const std::pair<QWidget* (frmOptions::*)(), const char*> tabs[] = {
        {&frmOptions::BuildLayoutTab, "&Layout"},        {&frmOptions::BuildDisplayTab, "&Anzeige"},
        {&frmOptions::BuildControlTab, "&Steuerung"},    {&frmOptions::BuildMediaTab, "Media"},
        {&frmOptions::BuildFunctionsTab, "&Funktionen"}, {&frmOptions::BuildMusicTab, "Musik"}};
    int n = 0;
    for (auto [build, caption] : tabs) {
        QWidget* page = (this->*build)();
        lblShpOpt[size_t(n)] = new QLabel(page);
        lblShpOpt[size_t(n)]->setObjectName(QStringLiteral("lblShpOpt_%1").arg(n));
        lblShpOpt[size_t(n)]->lower();
        // A page wider or higher than a small screen allows scrolls inside its tab,
        // so that the dialog with its buttons fits an 800x600 screen.
        auto* scroll = new QScrollArea(tabOpt);
        scroll->setObjectName(QStringLiteral("scrOpt_%1").arg(n));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(page);
        tabOpt->addTab(scroll, QString::fromUtf8(caption));
        ++n;
    }
    outer->addWidget(tabOpt);
    WheelOnlyWhenFocused(tabOpt);

    auto* bottom = new QHBoxLayout();
    chkHighlight = new QCheckBox(QStringLiteral("Wichtige Optionen farblich hervorheben"), this);
    chkHighlight->setObjectName("chkHighlight");
    bottom->addWidget(chkHighlight);
    bottom->addStretch(1);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdPrefs = new QPushButton(QStringLiteral("Zurücksetzen"), this);
    cmdPrefs->setObjectName("cmdPrefs");
    // Escape cancels; the tab "Anzeige" has the letter A.
    cmdCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdCancel->setObjectName("cmdCancel");
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdPrefs);
    bottom->addWidget(cmdCancel);
    outer->addLayout(bottom);

    imgHint = new QLabel(this);
    imgHint->setObjectName("imgHint");
    imgHint->setFixedSize(16, 16);
    WatchHintImage();

    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
    connect(cmdPrefs, &QPushButton::clicked, this, &frmOptions::cmdPrefs_Click);
    connect(cmdMusicAdd, &QPushButton::clicked, this, &frmOptions::cmdMusicAdd_Click);
    connect(chkHighlight, &QCheckBox::toggled, this, [this] { ShowHighlight(); });
    connect(tabOpt, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab >= 0 && tab < 6) PlaceTabBack(lblShpOpt[size_t(tab)], tabOpt);
    });

    // The dependency rules.
    for (QCheckBox* box : {chkInputOn, chkSysChange, chkShowBox, chkBreakOn})
        connect(box, &QCheckBox::toggled, this, [this] { ShowDependencies(); });
    connect(chkSysChange, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) SetCheckBox(chkSysChangeSave, false);
    });
    connect(chkSysChangeShow, &QCheckBox::toggled, this, [this](bool on) {
        if (on) SetCheckBox(chkBoxAnim, false);
    });
    connect(chkBoxAnim, &QCheckBox::toggled, this, [this](bool on) {
        if (on) SetCheckBox(chkSysChangeShow, false);
    });
    connect(chkMusicTrain, &QCheckBox::toggled, this, [this] { ShowMusicTypes(); });
    connect(cboPosQA, &QComboBox::currentIndexChanged, this, [this] { FillPosRTF(); });
    connect(cboPosMC, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        txtMCSizeH->setVisible(index <= 1);
        txtMCSizeV->setVisible(index >= 2);
    });
    connect(cboPosControl, &QComboBox::currentIndexChanged, this, [this] { FillPosBoxStat(); });
    connect(cboPosBox, &QComboBox::activated, this, [this] { PosPicked(true); });
    connect(cboPosStat, &QComboBox::activated, this, [this] { PosPicked(false); });
    for (QComboBox* box : {cboStyleQA, cboStyleRTF, cboStyleMC, cboStyleBox, cboStyleStat})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { ShowColorLabels(); });
    for (int i = 0; i < 2; ++i) {
        QLineEdit* min = txtExpMin[size_t(i)];
        QLineEdit* max = txtExpMax[size_t(i)];
        connect(updExpMinUp[size_t(i)], &QToolButton::clicked, this,
                [this, min] { ExpSpin(min, true, kExpMinFallback); });
        connect(updExpMinDown[size_t(i)], &QToolButton::clicked, this,
                [this, min] { ExpSpin(min, false, kExpMinFallback); });
        connect(updExpMaxUp[size_t(i)], &QToolButton::clicked, this,
                [this, max] { ExpSpin(max, true, kExpMaxFallback); });
        connect(updExpMaxDown[size_t(i)], &QToolButton::clicked, this,
                [this, max] { ExpSpin(max, false, kExpMaxFallback); });
    }
    for (QLineEdit* box : {txtAutoSaveUnitMin, txtBreakMin, txtBreakSec})
        connect(box, &QLineEdit::textChanged, this, [this] { UpdateUnitCaptions(); });
    // A caption whose access key has no control to lead to shows its text plainly.
    for (QLabel* label : findChildren<QLabel*>())
        if (!label->buddy() && label->text().contains(QLatin1Char('&')))
            label->setText(label->text().remove(QRegularExpression(QStringLiteral("&(?!&)"))));
    resize(780, 560);
}

void frmOptions::Form_Load() {
    LocForm(this);
    CenterOnMain(this);
    ApplyColors(this);
    PlaceHintImg(this, imgHint);
    PlaceTabBack(lblShpOpt[size_t(std::max(0, tabOpt->currentIndex()))], tabOpt);
    ++fillDepth_;
    for (ComboBind& bind : combos_) {
        QString list = bind.list;
        if (!list.isEmpty()) FillComboList(bind.box, list, -1);
    }
    for (QComboBox* box : cboAudioPlayMode) SetComboIndex(box, 0);
    SetComboIndex(cboFrmMedShowPos, 0);
    --fillDepth_;
    FillPosRTF();
    FillPosBoxStat();
    lstMusicTrainType->clear();
    for (int t = 1; t <= 9; ++t) AddMarkedItem(lstMusicTrainType, TrainTypeName(t), false);
}

void frmOptions::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    Form_Activate();
}

void frmOptions::Form_Activate() {
    // Back from the short information: the edited values stay.
    if (gSkipActivate) return;
    CenterOnMain(this);
    PlaceTabBack(lblShpOpt[size_t(std::max(0, tabOpt->currentIndex()))], tabOpt);
    LoadOptTrain(session_.Opts, session_.Systems.Change, true);
    OptionsSet();
    ShowHighlight();
    SetMouseNormal();
    SetDlgHelpTopic(this);
}

void frmOptions::OptionsSet() {
    for (const CheckBind& bind : checks_) SetCheckBox(bind.box, session_.Opts.Bool(bind.key));
    ShowMusicTypes();
    for (int t = 1; t <= 9 && t <= lstMusicTrainType->count(); ++t)
        lstMusicTrainType->item(t - 1)->setCheckState(session_.Opts.Bool(Opt_MusicTrainType0 + t) ? Qt::Checked
                                                                                                  : Qt::Unchecked);

    SetComboIndex(cboPosControl, session_.Opts.Int(kOptPosControlAbf));
    SetComboIndex(cboPosQA, session_.Opts.Int(kOptPosQA));
    FillPosRTF();
    SetComboIndex(cboPosRTF, session_.Opts.Int(kOptPosRTF));
    SetComboIndex(cboPosMC, session_.Opts.Int(kOptPosMC));
    ++fillDepth_;
    SetComboIndex(cboPosBox, session_.Opts.Int(kOptPosBoxAbf));
    FillPosBoxStat();
    SetComboIndex(cboPosStat, session_.Opts.Int(kOptPosStatAbf));
    --fillDepth_;
    FillPosBoxStat();

    for (const ComboBind& bind : combos_)
        if (!bind.keys.empty()) SetComboIndex(bind.box, session_.Opts.Int(bind.keys.front()));
    SetComboIndex(cboMCLayout, MCLayoutIndexToShow(session_.Opts));

    for (const FieldBind& bind : fields_)
        bind.box->setText(OptNumText(bind.single ? session_.Opts.Sng(bind.key) : float(session_.Opts.Int(bind.key))));
    txtSysChangeGoal->setText(OptNumText(float(session_.Opts.Int(Opt_SysChangeGoal))) + QLatin1Char('%'));
    txtSlowScrollTime->setText(SlowScrollToText(session_.Opts.Sng(kOptSlowScrollTime)));

    for (const ColorBind& bind : colors_) PaintLabel(bind.label, session_.Opts.Long(bind.keys.front()));
    ShowColorLabels();
    FillMusicLists();
    ShowDependencies();
    UpdateUnitCaptions();
    SetCheckBox(chkHighlight, session_.Opts.Bool(kOptHighlightImportant));
}

void frmOptions::OptionsGet() {
    for (const CheckBind& bind : checks_) session_.Opts.SetBool(bind.key, IsChecked(bind.box));
    for (int t = 1; t <= 9 && t <= lstMusicTrainType->count(); ++t)
        session_.Opts.SetBool(Opt_MusicTrainType0 + t, lstMusicTrainType->item(t - 1)->checkState() == Qt::Checked);

    const std::pair<QComboBox*, std::vector<int32_t>> positions[] = {
        {cboPosControl, {kOptPosControlAbf, kOptPosControlCon}},
        {cboPosQA, {kOptPosQA}},
        {cboPosRTF, {kOptPosRTF}},
        {cboPosMC, {kOptPosMC}},
        {cboPosBox, {kOptPosBoxAbf, kOptPosBoxCon}},
        {cboPosStat, {kOptPosStatAbf, kOptPosStatCon}}};
    for (const auto& [box, keys] : positions)
        for (int32_t key : keys) session_.Opts.SetInt(key, int16_t(box->currentIndex()));
    for (const ComboBind& bind : combos_)
        for (int32_t key : bind.keys) session_.Opts.SetInt(key, int16_t(bind.box->currentIndex()));
    MCLayoutToStore(session_.Opts, int16_t(cboMCLayout->currentIndex()));

    for (const FieldBind& bind : fields_) {
        const OptFieldRule* rule = FindOptFieldRule(bind.box->objectName());
        if (bind.single) {
            float fallback = rule ? rule->fallback : session_.Opts.Sng(bind.key);
            if (bind.box == txtExpMin[0] || bind.box == txtExpMin[1]) fallback = kExpMinFallback;
            if (bind.box == txtExpMax[0] || bind.box == txtExpMax[1]) fallback = kExpMaxFallback;
            session_.Opts.SetSng(bind.key, OptTextToSng(bind.box->text(), fallback));
        } else {
            session_.Opts.SetInt(
                bind.key, OptTextToInt(bind.box->text(), rule ? int16_t(rule->fallback) : session_.Opts.Int(bind.key)));
        }
    }
    session_.Opts.SetInt(Opt_SysChangeGoal,
                         OptTextToInt(txtSysChangeGoal->text(), session_.Opts.Int(Opt_SysChangeGoal)));
    session_.Opts.SetSng(kOptSlowScrollTime, SlowScrollFromText(txtSlowScrollTime->text()));

    for (const ColorBind& bind : colors_)
        for (int32_t key : bind.keys) session_.Opts.SetLong(key, LabelColor(bind.label));
    TakeMusic();
    CalcSysChangeFactor(session_.Systems.Change, session_.Opts.Int(Opt_SysChangeGoal));
    session_.Opts.SetBool(kOptHighlightImportant, IsChecked(chkHighlight));
}

void frmOptions::cmdOK_Click() {
    ValidateFocused();
    OptionsGet();
    SaveOptTrain(session_.Opts, true);
    HideFormTracked(this);
}

void frmOptions::cmdCancel_Click() {
    ValidateFocused();
    LoadOptTrain(session_.Opts, session_.Systems.Change, true);
    HideFormTracked(this);
}

void frmOptions::cmdPrefs_Click() {
    const QString text =
        LocText(QStringLiteral("Diese Funktion setzt alle Optionen auf ihren Grundzustand zurück.")) + " " +
        LocText(QStringLiteral("Alle eventuellen Änderungen, die Sie eingestellt haben, gehen dabei verloren.")) + " " +
        LocText(QStringLiteral("Möchten Sie die Funktion wirklich ausführen?"));
    if (MsgBox(text, vbYesNoCancel | vbDefaultButton3, LocText(QStringLiteral("Warnung"))) != vbYes) return;
    LoadOptTrain(session_.Opts, session_.Systems.Change, false);
    OptionsSet();
}

void frmOptions::FillPosRTF() {
    const QStringList items = PosRTFItems(cboPosQA->currentIndex());
    if (items.isEmpty()) return;
    const int remembered = cboPosRTF->currentIndex();
    ++fillDepth_;
    cboPosRTF->clear();
    cboPosRTF->addItems(items);
    --fillDepth_;
    SetComboIndex(cboPosRTF, remembered);
}

void frmOptions::FillPosBoxStat() {
    const int b = cboPosBox->currentIndex();
    const int s = cboPosStat->currentIndex();
    ++fillDepth_;
    const int control = cboPosControl->currentIndex();
    cboPosBox->clear();
    cboPosBox->addItems(PosBoxItems(control));
    cboPosStat->clear();
    cboPosStat->addItems(PosStatItems(control, b));
    SetComboIndex(cboPosBox, b);
    SetComboIndex(cboPosStat, s);
    --fillDepth_;
}

void frmOptions::PosPicked(bool pickedBox) {
    if (fillDepth_ > 0) return;
    const int other = PosConflictFix(pickedBox, cboPosBox->currentIndex(), cboPosStat->currentIndex());
    if (other >= 0) {
        ++fillDepth_;
        SetComboIndex(pickedBox ? cboPosStat : cboPosBox, other);
        --fillDepth_;
    }
    FillPosBoxStat();
}

void frmOptions::ShowColorLabels() {
    lblColQA->setVisible(cboStyleQA->currentIndex() > 1);
    lblColMC->setVisible(cboStyleMC->currentIndex() > 1);
    lblColBox->setVisible(cboStyleBox->currentIndex() > 1);
    lblColStat->setVisible(cboStyleStat->currentIndex() > 1);
    lblColRTF->setVisible(cboStyleRTF->currentIndex() == 1);
    bool any = false;
    for (const ColorBind& bind : colors_) any = any || !bind.label->isHidden();
    lblColClick->setVisible(any);
    lblColHead->setVisible(any);
}

void frmOptions::PickColor(QLabel* label) {
    int32_t colour = GetRgbColor(LabelColor(label));
    if (ShowColorDialog(colour)) PaintLabel(label, colour);
}

void frmOptions::ShowHighlight() {
    // Checked means highlighted, as the caption says: the tagged controls then get
    // the highlight colours, else the ordinary button colours.
    const bool on = IsChecked(chkHighlight);
    const QColor back = ToQColor(MapSysColor(on ? kSysHighlight : kSysButtonFace, false));
    const QColor fore = ToQColor(MapSysColor(on ? kSysHighlightText : kSysButtonText, false));
    const QString sheet =
        on ? QStringLiteral("background-color: %1; color: %2;").arg(back.name(), fore.name()) : QString();
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property("Tag").toString().toLower() == QLatin1String("highlight")) w->setStyleSheet(sheet);
}

void frmOptions::ShowMusicTypes() {
    const bool on = IsChecked(chkMusicTrain);
    lstMusicTrainType->setVisible(on);
    lblMusicTrainType->setVisible(on);
}

void frmOptions::ShowDependencies() {
    const bool input = IsChecked(chkInputOn);
    for (QWidget* w : std::initializer_list<QWidget*>{chkInputMarkPerm, chkInputMarkShEnter, chkShowSpecialChar,
                                                      chkAnswerLinesShow, cboRateStyle, chkRateCapitals, chkRateAccents,
                                                      chkRateLimitUse, txtRateLimit, chkRatePart, cboAbfMisMode})
        w->setEnabled(input);
    const bool adapt = IsChecked(chkSysChange);
    for (QWidget* w : std::initializer_list<QWidget*>{chkSysChangeShow, chkSysChangeSave, txtSysChangeGoal})
        w->setEnabled(adapt);
    const bool box = IsChecked(chkShowBox);
    for (QWidget* w : std::initializer_list<QWidget*>{chkBoxAnim, txtBoxAnimLen, lblBoxAnimUnit}) w->setEnabled(box);
    chkBreakGong->setEnabled(IsChecked(chkBreakOn));
}

void frmOptions::FillMusicLists() {
    for (QListWidget* list : lstMusic) list->clear();
    const BackgroundMusic& music = ProgramMusic();
    for (int32_t i = 1; i <= music.Count && i < int32_t(music.Tracks.size()); ++i) {
        const MusicRec& entry = music.Tracks[size_t(i)];
        AddMarkedItem(lstMusic[entry.UserFolder ? 1 : 0], entry.DisplayName, entry.Selected);
    }
    for (QListWidget* list : lstMusic) SetListIndex(list, -1);
}

void frmOptions::TakeMusic() {
    BackgroundMusic& music = ProgramMusic();
    session_.Opts.SetStr(Opt_MusicTitlesTrain, TakeMusicMarks(music, ListMarks(lstMusic[0]), false));
    session_.Opts.SetStr(Opt_MusicTitlesBreak, TakeMusicMarks(music, ListMarks(lstMusic[1]), true));
    const int16_t situation = music.Situation;
    if (!music.Current.FileName.isEmpty()) {
        for (int32_t i = 1; i <= music.Count && i < int32_t(music.Tracks.size()); ++i) {
            const MusicRec& entry = music.Tracks[size_t(i)];
            if (entry.UserFolder == music.Current.UserFolder && entry.FileName == music.Current.FileName &&
                !entry.Selected) {
                music.Play(kMusicStop);
                break;
            }
        }
    }
    music.Play(situation);
}

void frmOptions::cmdMusicAdd_Click() {
    FileDialogArgs args;
    args.title = LocText(QStringLiteral("Musikstück importieren"));
    args.filter = QStringLiteral("Unterstützte Formate (*.mid; *.wav; *.mp3)|*.mid;*.wav;*.mp3|Alle Dateien (*.*)|*.*");
    args.filterIndex = 1;
    args.defaultExt = QStringLiteral(".mid");
    const QString lastFolder = session_.Opts.Str(Opt_MusicImportFolder);
    if (!lastFolder.isEmpty() && DirExists(lastFolder)) args.initDir = ToFsPath(lastFolder);
    const QString path = ShowOpenDialog(args);
    if (path.isEmpty()) return;
    // The chosen file is taken by its bare name only; a link, a name that the
    // program's paths would read as a folder, or anything but a readable regular
    // file is not imported.
    const QFileInfo source(path);
    const QString name = source.fileName();
    if (name.isEmpty()) return;
    if (source.isSymLink() || !source.isFile() || !source.isReadable() || name.contains(QLatin1Char('\\')) ||
        name == QLatin1String("..") || name == QLatin1String(".")) {
        MsgBox(LocText(QStringLiteral("Datei konnte nicht gefunden werden!")), vbOKOnly);
        return;
    }
    session_.Opts.SetStr(Opt_MusicImportFolder, source.absolutePath() + QLatin1Char('/'));
    if (session_.User.MidPath.isEmpty()) {
        ReportError(0, errPathNotFound, QStringLiteral("frmOptions.cmdMusicAdd_Click"), path);
        return;
    }
    CreateFolderPath(session_.User.MidPath, false);
    if (!CopyFileReplacing(source.absoluteFilePath(), JoinPath(session_.User.MidPath, name))) {
        ReportError(0, errPathNotFound, QStringLiteral("frmOptions.cmdMusicAdd_Click"), path);
        return;
    }
    MusicRec entry;
    entry.FileName = name;
    entry.UserFolder = true;
    entry.Selected = true;
    BackgroundMusic& music = ProgramMusic();
    music.AddTrack(entry);
    music.LoadInfo(music.Count, session_.User);
    music.MakeNames(music.Count);
    AddMarkedItem(lstMusic[1], music.Tracks[size_t(music.Count)].DisplayName, true);
}

void frmOptions::Field_KeyDown(QLineEdit* box, int16_t& keyCode, int16_t shift) {
    const QString name = box->objectName();
    if (const OptFieldRule* rule = FindOptFieldRule(name)) {
        SpinNumKey(*box, keyCode, shift, rule->keyMin, rule->keyMax, rule->smallStep, rule->largeStep, rule->fallback);
    } else if (box == txtExpMin[0] || box == txtExpMin[1]) {
        SpinSizeKey(*box, keyCode, shift, 6, 80, 1, 3, kExpMinFallback);
    } else if (box == txtExpMax[0] || box == txtExpMax[1]) {
        SpinSizeKey(*box, keyCode, shift, 6, 80, 1, 3, kExpMaxFallback);
    }
}

void frmOptions::Field_Validate(QLineEdit* box) {
    const QString name = box->objectName();
    if (const OptFieldRule* rule = FindOptFieldRule(name)) {
        ClampTextBox(*box, rule->leaveMin, rule->leaveMax, rule->fallback);
    } else if (box == txtExpMin[0] || box == txtExpMin[1]) {
        box->setText(SnapFontSizeText(box->text(), kExpMinFallback));
    } else if (box == txtExpMax[0] || box == txtExpMax[1]) {
        box->setText(SnapFontSizeText(box->text(), kExpMaxFallback));
    } else if (box == txtSysChangeGoal) {
        box->setText(SysChangeGoalText(box->text(), session_.Opts.Int(Opt_SysChangeGoal)));
    }
}

void frmOptions::ValidateFocused() {
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) Field_Validate(box);
}

void frmOptions::ExpSpin(QLineEdit* box, bool up, float fallback) {
    box->setText(StepFontSizeText(box->text(), up, fallback));
}

void frmOptions::UpdateUnitCaptions() {
    lblAutoSaveUnit->setText(LocText(UnitCaptionFor(QStringLiteral("txtAutoSaveUnitMin"), txtAutoSaveUnitMin->text())));
    lblBreakMinUnit->setText(LocText(UnitCaptionFor(QStringLiteral("txtBreakMin"), txtBreakMin->text())));
    lblBreakSecUnit->setText(LocText(UnitCaptionFor(QStringLiteral("txtBreakSec"), txtBreakSec->text())));
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event) {
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, box, [box] { SelectAllText(box); });
        } else if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Field_Validate(box);
        }
    } else if (auto* label = qobject_cast<QLabel*>(watched)) {
        if (event->type() == QEvent::MouseButtonRelease && label != imgHint) {
            for (const ColorBind& bind : colors_)
                if (bind.label == label) PickColor(label);
            return true;
        }
    }
    return OkCancelDialog::eventFilter(watched, event);
}
