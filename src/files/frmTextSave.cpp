#include "files/frmTextSave.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/StatusLine.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/InputKeys.h"
#include "files/TextLoad.h"
#include "files/TextSave.h"
#include "files/TextTemplate.h"
#include "media/FileInfo.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/KeyDown.h"
#include "platform/RunTimeError.h"
#include "platform/SaveWorkFile.h"
#include "render/presets/PresetLists.h"
#include "render/styles/Styles.h"
#include "selection/frmSort.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/PersonalData.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/SortEngine.h"
#include "vocdb/VocDb.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {
constexpr int32_t kOptFiSort = 15008;
constexpr int32_t kOptSort = 35033;
constexpr int32_t kOptFieldTemplate1 = 35041;
constexpr int32_t kOptFiLastSelCount = 13015;
constexpr int32_t kOptTxlFolder = 85045;
constexpr int32_t kOptTxsFolder = 85046;
constexpr int32_t kOptTxlStandard = 85047;
constexpr int32_t kOptTxsStandard = 85048;
const QString kStdMark = QString(QChar(160)) + QStringLiteral("(Standard)");
const QString kFilter = QStringLiteral("Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
// The import also reads lists that a spreadsheet saved as CSV.
const QString kImportFilter = QStringLiteral(
    "Text- und CSV-Dateien (*.txt;*.csv)|*.txt;*.csv|Textdateien (*.txt)|*.txt|CSV-Dateien (*.csv)|*.csv|"
    "Alle Dateien (*.*)|*.*");

// The file dialog of the export or import: text files (of filter), opened in the
// folder last used for that direction (optLastFolder) while it exists, else in the
// user's text folder, which is made when missing. The folder's key is one of the
// user's settings (userOpts).
FileDialogArgs TextFileDialogArgs(const QString& texts, const QString& title, const OptTable& userOpts,
                                  int32_t optLastFolder, const QString& filter = kFilter) {
    QDir().mkpath(ToFsPath(texts));
    FileDialogArgs a;
    a.title = LocText(title);
    a.filter = LocText(filter);
    a.defaultExt = QStringLiteral(".txt");
    a.initDir = texts;
    const QString last = userOpts.Str(optLastFolder);
    if (!last.isEmpty() && QFileInfo(ToFsPath(last)).isDir()) a.initDir = last;
    return a;
}

template <class W>
W* Place(W* w, const char* name, int x, int y, int width, int height) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(x, y, width, height);
    return w;
}
QLabel* Label(QWidget* p, const char* name, const QString& text, int x, int y, int w, int h = 20) {
    return Place(new QLabel(LocText(text), p), name, x, y, w, h);
}
QPushButton* Button(QWidget* p, const char* name, const QString& text, int x, int y, int w, int h = 26) {
    return Place(new QPushButton(LocText(text), p), name, x, y, w, h);
}
QCheckBox* Check(QWidget* p, const char* name, const QString& text, int x, int y, int w) {
    return Place(new QCheckBox(LocText(text), p), name, x, y, w, 22);
}
QRadioButton* Option(QWidget* p, const char* name, const QString& text, int x, int y, int w) {
    return Place(new QRadioButton(LocText(text), p), name, x, y, w, 22);
}
QComboBox* List(QWidget* p, const char* name, const QString& items, bool editable, int x, int y, int w) {
    auto* c = Place(new QComboBox(p), name, x, y, w, 24);
    c->setEditable(editable);
    if (!items.isEmpty()) c->addItems(LocText(items).split('#'));
    return c;
}
QString PresetPath(const UserRec& user, int16_t kind, const QString& name) {
    const QString file = name + PresetExt(kind);
    if (name.isEmpty() || name.contains('/') || name.contains('\\') || name == "." || name == "..") return QString();
    const QString personal = PresetPersonalFolder(user, kind) + file;
    if (QFileInfo::exists(ToFsPath(personal))) return personal;
    const QString shared = PresetSharedFolder(kind) + file;
    return QFileInfo::exists(ToFsPath(shared)) ? shared : QString();
}
QString BaseName(QString name, const QString& ext) {
    if (name.endsWith(kStdMark)) name.chop(kStdMark.size());
    if (name.endsWith(ext, Qt::CaseInsensitive)) name.chop(ext.size());
    return name;
}
}  // namespace

frmTextSave& frmTextSave::Default() { return DefaultWindow<frmTextSave>(); }

bool frmTextSave::Exists() { return WindowExists<frmTextSave>(); }

frmTextSave::~frmTextSave() { ForgetWindow(this); }

frmTextSave::frmTextSave(Session& session, OpenVocFile& file, const OptTable& lessonOpts, Selection& selection,
                         const StyleTable& styles)
    : session_(session), file_(file), lessonOpts_(lessonOpts), selection_(selection), styles_(styles) {
    setObjectName(QStringLiteral("frmTextSave"));
    // The help topic and short information follow the mode.
    if (!gHelpStateReaders.textImportMode)
        gHelpStateReaders.textImportMode = [] { return Exists() && Default().IsImport(); };
    BuildPages();
    LocForm(this);
    ApplyColors(this);
    TextTransferSettings s;
    SetSettings(s);
    setMinimumSize(470, 472);
    resize(470, 472);
}

void frmTextSave::BuildPages() {
    lblSaveHead = Label(this, "lblSaveHead",
                        QStringLiteral("Bitte geben Sie ein, wie die Textdatei aufgebaut sein soll und "
                                       "klicken Sie auf Weiter (>), um die Datei zu speichern."),
                        8, 4, 454, 34);
    lblLoadHead = Label(this, "lblLoadHead",
                        QStringLiteral("Bitte geben Sie den Aufbau der Textdatei an. Klicken Sie "
                                       "anschließend auf Weiter (>), um die Datei zu laden."),
                        8, 4, 454, 34);
    lblSaveHead->setWordWrap(true);
    lblLoadHead->setWordWrap(true);
    tabText = Place(new QTabWidget(this), "tabText", 8, 40, 454, 370);
    auto page = [this](const QString& caption) {
        auto* w = new QWidget;
        tabText->addTab(w, LocText(caption));
        return w;
    };
    // Page 0: the entries and their order.
    QWidget* p0 = page(QStringLiteral("Aus&wahl"));
    lblSelected = Label(p0, "lblSelected", QStringLiteral("Vokabelauswahl"), 12, 10, 420);
    auto* sel = Place(new QGroupBox(p0), "f3dSelection", 12, 34, 420, 110);
    optApplyFilter = Option(sel, "optApplyFilter", QStringLiteral("&Letzte Vokabelauswahl"), 12, 10, 300);
    optAllVocs = Option(sel, "optAllVocs", QStringLiteral("Alle Voka&beln"), 12, 36, 300);
    optApplyFilter->setChecked(true);
    cmdFilter = Button(sel, "cmdFilter", QStringLiteral("Vokabeln &neu auswählen"), 12, 70, 220);
    auto* sort = Place(new QGroupBox(p0), "f3dSort", 12, 152, 420, 130);
    Label(sort, "lblSortTitle", QStringLiteral("Sortiert nach:"), 12, 8, 200);
    lblSortCapt = Label(sort, "lblSortCapt", QString(), 24, 30, 380, 56);
    lblSortCapt->setWordWrap(true);
    lblSortCapt->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    cmdSort = Button(sort, "cmdSort", QStringLiteral("Sortierung ändern"), 12, 92, 220);

    // Page 1: the template.
    QWidget* p1 = page(QStringLiteral("&Aufbau"));
    lblFirstText = Label(p1, "lblFirstText", QStringLiteral("Tite&l:"), 8, 4, 200);
    txtFirst = Place(new QPlainTextEdit(p1), "txtFirst", 8, 24, 430, 44);
    lblFirstText->setBuddy(txtFirst);
    Label(p1, "lblCont", QStringLiteral("&Hauptteil:"), 8, 72, 120)
        ->setBuddy(txtCont = Place(new QPlainTextEdit(p1), "txtCont", 8, 92, 430, 86));
    Label(p1, "lblContInsert", QStringLiteral("Element e&infügen:"), 130, 72, 120)
        ->setBuddy(cboCont = List(p1, "cboCont", QString(), false, 252, 68, 186));
    Label(p1, "lblLastText", QStringLiteral("Abschließender Te&xt:"), 8, 182, 200)
        ->setBuddy(txtLast = Place(new QPlainTextEdit(p1), "txtLast", 8, 202, 430, 44));
    cmdTipp = Button(p1, "cmdTipp", QStringLiteral("&Tipp anzeigen"), 8, 254, 150);
    cmdStandard = Button(p1, "cmdStandard", QStringLiteral("&Standardeinstellungen"), 238, 254, 200);
    for (QPlainTextEdit* t : {txtFirst, txtCont, txtLast}) t->setTabChangesFocus(true);
    lblCodesNote =
        Label(p1, "lblCodesNote",
              QStringLiteral("Hinweis: Hebräisch und Griechisch in Sonderschriften stehen in der Textdatei als "
                             "Zeichen dieser Schriften (Windows-1252), so wie das Programm sie speichert und wieder "
                             "einliest. Andere Programme zeigen sie nur in diesen Schriften richtig an."),
              8, 286, 430, 56);
    lblCodesNote->setWordWrap(true);
    lblCodesNote->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    // Page 2: the settings.
    QWidget* p2 = page(QStringLiteral("&Einstellungen"));
    lblNumCapt = Label(p2, "lblNumCapt", QStringLiteral("Nummerierung starten bei:"), 8, 6, 180);
    txtNum = Place(new QLineEdit(p2), "txtNum", 190, 4, 80, 22);
    lblGapStyle = Label(p2, "lblGapStyle", QStringLiteral("Inhalt der Lücken:"), 8, 32, 180);
    cboGapStyle =
        List(p2, "cboGapStyle", QStringLiteral("Text eintragen#Unterstrich ___#Punkte ..."), false, 190, 30, 160);
    chkGapLen = Check(p2, "chkGapLen", QStringLiteral("L&ücken: Anzahl der Unterstriche oder Punkte = Buchstabenzahl"),
                      8, 56, 430);
    const QString brackets =
        QStringLiteral("Runde Klammern (...)#Eckige Klammern [...]#Spitze Klammern <...>#Geschweifte Klammern {...}");
    chkGapMark = Check(p2, "chkGapMark", QStringLiteral("Markierung der &Lücken:"), 8, 82, 200);
    cboGapMarkStyle = List(p2, "cboGapMarkStyle", brackets, true, 230, 80, 200);
    chkShowMed = Check(p2, "chkShowMed", QStringLiteral("&Media-Verweise:"), 8, 108, 200);
    cboMedStyle =
        List(p2, "cboMedStyle", QStringLiteral("Dateinamen#Dateinamen mit Kurzpfad#Dateinamen mit vollem Pfad"), false,
             230, 106, 200);
    chkMedMark = Check(p2, "chkMedMark", QStringLiteral("Markierung der Media-&Verweise:"), 8, 134, 220);
    cboMedMarkStyle = List(p2, "cboMedMarkStyle", brackets, true, 230, 132, 200);
    chkShowAdd[0] = Check(p2, "chkShowAdd_0", QStringLiteral("&Zusatzinformationen:"), 8, 160, 200);
    f3dShowAdd = Place(new QGroupBox(p2), "f3dShowAdd", 220, 156, 220, 80);
    chkShowAdd[1] = Check(f3dShowAdd, "chkShowAdd_1", QStringLiteral("&Richtige Alternativen"), 8, 4, 200);
    chkShowAdd[2] = Check(f3dShowAdd, "chkShowAdd_2", QStringLiteral("&Falsche Alternativen"), 8, 28, 200);
    chkShowAdd[3] = Check(f3dShowAdd, "chkShowAdd_3", QStringLiteral("&Info-Texte"), 8, 52, 200);
    chkUseSep =
        Check(p2, "chkUseSep", QStringLiteral("Stichwörter sind durch &Kommata und Semikola getrennt"), 8, 6, 430);
    f3dLoadMode = Place(new QGroupBox(p2), "f3dLoadMode", 8, 30, 430, 54);
    optOverwrite =
        Option(f3dLoadMode, "optOverwrite", QStringLiteral("In &bestehende Vokabeln hineinschreiben"), 8, 4, 410);
    optAppend =
        Option(f3dLoadMode, "optAppend", QStringLiteral("&Neue Vokabeln an bestehende Liste anhängen"), 8, 28, 410);
    optAppend->setChecked(true);
    lblWarning = Label(p2, "lblWarning",
                       QStringLiteral("WARNUNG: Die Einstellung 'In bestehende Vokabeln hineinschreiben' "
                                      "überschreibt bestehende Vokabeleinträge. Sie sollten diese Option "
                                      "nur wählen, wenn Sie ihre Funktionsweise genau kennen!"),
                       8, 88, 430, 44);
    lblWarning->setWordWrap(true);
    lblPreview = Label(p2, "lblPreview", QStringLiteral("Länge der Vorschau:"), 8, 250, 180);
    txtPreviewChar = Place(new QLineEdit(p2), "txtPreviewChar", 190, 248, 80, 22);
    lblPreviewChar = Label(p2, "lblPreviewChar", QStringLiteral("Zeichen"), 276, 250, 80);

    // Page 3: saved settings.
    QWidget* p3 = page(QStringLiteral("&Datei"));
    Label(p3, "lblAvailable", QStringLiteral("&Verfügbare Einstellungen laden:"), 8, 6, 300)
        ->setBuddy(lstTx = Place(new QListWidget(p3), "lstTx", 8, 28, 290, 120));
    cmdLoadTx = Button(p3, "cmdLoadTx", QStringLiteral("&Laden"), 306, 28, 132);
    cmdStandardSet = Button(p3, "cmdStandardSet", QStringLiteral("Standard festlegen"), 306, 60, 132);
    cmdStandardSet->setToolTip(
        LocText(QStringLiteral("Legt die zuletzt angeklickte Datei als Standardeinstellung fest")));
    cmdStandardSet->hide();
    Label(p3, "lblPrlFile", QStringLiteral("Einstellungen zum Aufbau der Textdatei abspeichern"), 8, 156, 430);
    Label(p3, "lblPrlFileName", QStringLiteral("&Name und Beschreibung der Einstellungen:"), 8, 178, 430)
        ->setBuddy(txtTxFile = Place(new QLineEdit(p3), "txtTxFile", 8, 200, 290, 24));
    txtFileDescription = Place(new QLineEdit(p3), "txtFileDescription", 8, 230, 430, 24);
    txtFileDescription->setToolTip(
        LocText(QStringLiteral("Geben Sie hier eine kurze Zusammenfassung der aktuellen Einstellungen ein")));
    cmdSaveTx = Button(p3, "cmdSaveTx", QStringLiteral("S&peichern"), 306, 198, 132);

    // Outside the pages.
    cmdPreview =
        Button(this, "cmdPreview", QStringLiteral("V&orschau der Textdatei auf dem Bildschirm anzeigen"), 8, 416, 340);
    lblStatusCapt = Label(this, "lblStatusCapt", QStringLiteral("Vokabeln"), 8, 446, 300);
    lblStatus = Label(this, "lblStatus", QString(), 310, 446, 150);
    lblStatusCapt->hide();
    lblStatus->hide();

    // Input handling of the boxes.
    connect(txtNum, &QLineEdit::editingFinished, this, [this] { ClampTextBox(*txtNum, -1e9f, 1e9f, 1); });
    connect(txtPreviewChar, &QLineEdit::editingFinished, this,
            [this] { ClampTextBox(*txtPreviewChar, 100, 20000, 1000); });
    OnKeyDown(txtNum,
              [this](int16_t& code, int16_t shift) { SpinNumKey(*txtNum, code, shift, -1e9f, 1e9f, 1, 10, 1); });
    OnKeyDown(txtPreviewChar, [this](int16_t& code, int16_t shift) {
        SpinNumKey(*txtPreviewChar, code, shift, 100, 20000, 100, 1000, 1000);
    });
    connect(txtTxFile, &QLineEdit::textEdited, this, [this](const QString& t) {
        QString clean = t;
        for (QChar c : QStringLiteral("\"?\\/:*<>|")) clean.remove(c);
        if (clean != t) txtTxFile->setText(clean);
    });
    connect(txtFileDescription, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!t.contains('"')) return;
        const int pos = txtFileDescription->cursorPosition();
        txtFileDescription->setText(QString(t).replace('"', '\''));
        txtFileDescription->setCursorPosition(pos);
    });
    OnKeyDown(lstTx, [this](int16_t& code, int16_t shift) {
        if (code != vbKeyDelete || shift != 0 || !lstTx->currentItem()) return;
        const QString name = BaseName(lstTx->currentItem()->text(), Ext());
        txtTxFile->setText(name);
        FileListKillElement(session_.User, session_.Opts, Kind(), name, lstTx, cmdStandardSet);
        code = 0;
    });

    connect(cboCont, &QComboBox::activated, this, &frmTextSave::InsertElement);
    for (QCheckBox* c :
         {chkGapMark, chkShowMed, chkMedMark, chkShowAdd[0], chkShowAdd[1], chkShowAdd[2], chkShowAdd[3]})
        connect(c, &QCheckBox::toggled, this, [this] { UpdateMarkControls(); });
    connect(cboGapStyle, &QComboBox::activated, this, [this](int i) { chkGapLen->setVisible(i == 1 || i == 2); });
    connect(optAppend, &QRadioButton::toggled, this, [this] { ApplyMode(); });
    connect(optAllVocs, &QRadioButton::clicked, this, [this] { ShowSelCountNow(); });
    connect(optApplyFilter, &QRadioButton::clicked, this, [this] {
        if (file_.Opts().Long(kOptFiLastSelCount) > 0 && selection_.made) ShowSelCountNow();
        else cmdFilter->click();
    });
    connect(cmdFilter, &QPushButton::clicked, this, [this] {
        CloseForm();
        if (QWidget* filter = FormByName(QStringLiteral("frmFilter"))) {
            const QString word = import_ ? QStringLiteral("TextLoad") : QStringLiteral("TextSave");
            CallFormMember(filter, "SetCall", word, word);
            MainShowWithCmdGen(filter, QStringLiteral("frmFilter"));
        }
    });
    connect(cmdSort, &QPushButton::clicked, this, [this] {
        SortChangeOp(file_.Opts().Str(kOptFiSort), file_.Opts().Str(kOptSort), file_.Opts().Str(kOptFieldTemplate1),
                     file_.Opts(), kOptFiSort, lblSortCapt, true, file_);
    });
    connect(cmdTipp, &QPushButton::clicked, this, &frmTextSave::ShowTip);
    connect(cmdStandard, &QPushButton::clicked, this, [this] {
        const int answer =
            MsgBox(LocText(QStringLiteral("Möchten Sie die Einstellungen auf Standardwerte zurücksetzen?")) + "\n\n" +
                       LocText(QStringLiteral("(Tipp: Im Register 'Datei' können Sie eigene Einstellungen "
                                              "abspeichern und in späteren Sitzungen wieder laden.)")),
                   vbYesNoCancel | vbQuestion, LocText(QStringLiteral("Standardeinstellungen")));
        if (answer == vbYes) LoadStandardTx();
    });
    connect(cmdPreview, &QPushButton::clicked, this, [this] { TextSaveSub(true); });
    connect(cmdLoadTx, &QPushButton::clicked, this, [this] {
        if (lstTx->currentItem()) LoadTx(lstTx->currentItem()->text());
    });
    connect(lstTx, &QListWidget::itemClicked, this, [this] { lstTx_Click(); });
    connect(lstTx, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { LoadTx(item->text()); });
    connect(cmdStandardSet, &QPushButton::clicked, this, &frmTextSave::cmdStandardSet_Click);
    connect(cmdSaveTx, &QPushButton::clicked, this, &frmTextSave::cmdSaveTx_Click);
}

TextTransferSettings frmTextSave::Settings() const {
    TextTransferSettings s;
    s.FileDescription = txtFileDescription->text();
    s.First = txtFirst->toPlainText().replace('\n', QStringLiteral("\r\n"));
    s.Cont = txtCont->toPlainText().replace('\n', QStringLiteral("\r\n"));
    s.Last = txtLast->toPlainText().replace('\n', QStringLiteral("\r\n"));
    s.Append = optAppend->isChecked();
    s.UseSep = chkUseSep->isChecked();
    s.Num = txtNum->text();
    s.GapStyle = int16_t(cboGapStyle->currentIndex());
    s.GapLen = chkGapLen->isChecked();
    s.PreviewChar = txtPreviewChar->text();
    s.GapMark = chkGapMark->isChecked();
    auto markIndex = [](const QComboBox* c) {
        const int i = c->currentIndex();
        return int16_t(i >= 0 && c->itemText(i) == c->currentText() ? i : -1);
    };
    s.GapMarkStyle = markIndex(cboGapMarkStyle);
    s.GapMarkTyped = cboGapMarkStyle->currentText();
    s.ShowMed = chkShowMed->isChecked();
    s.MedStyle = int16_t(cboMedStyle->currentIndex());
    s.MedMark = chkMedMark->isChecked();
    s.MedMarkStyle = markIndex(cboMedMarkStyle);
    s.MedMarkTyped = cboMedMarkStyle->currentText();
    for (size_t i = 0; i < 4; ++i) s.ShowAdd[i] = chkShowAdd[i]->isChecked();
    return s;
}

void frmTextSave::SetSettings(const TextTransferSettings& s) {
    txtFileDescription->setText(s.FileDescription);
    txtFirst->setPlainText(QString(s.First).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtCont->setPlainText(QString(s.Cont).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtLast->setPlainText(QString(s.Last).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    (s.Append ? optAppend : optOverwrite)->setChecked(true);
    chkUseSep->setChecked(s.UseSep);
    txtNum->setText(s.Num);
    cboGapStyle->setCurrentIndex(s.GapStyle);
    chkGapLen->setChecked(s.GapLen);
    chkGapLen->setVisible(!import_ && (s.GapStyle == 1 || s.GapStyle == 2));
    txtPreviewChar->setText(s.PreviewChar);
    chkGapMark->setChecked(s.GapMark);
    auto setMark = [](QComboBox* c, int16_t index, const QString& typed) {
        c->setCurrentIndex(index);
        if (index < 0) c->setEditText(typed);
    };
    setMark(cboGapMarkStyle, s.GapMarkStyle, s.GapMarkTyped);
    chkShowMed->setChecked(s.ShowMed);
    cboMedStyle->setCurrentIndex(s.MedStyle);
    chkMedMark->setChecked(s.MedMark);
    setMark(cboMedMarkStyle, s.MedMarkStyle, s.MedMarkTyped);
    for (size_t i = 0; i < 4; ++i) chkShowAdd[i]->setChecked(s.ShowAdd[i]);
    UpdateMarkControls();
    ApplyMode();
}

void frmTextSave::UpdateMarkControls() {
    cboGapMarkStyle->setVisible(!chkGapMark->isHidden() && chkGapMark->isChecked());
    cboMedStyle->setVisible(!chkShowMed->isHidden() && chkShowMed->isChecked());
    cboMedMarkStyle->setVisible(!chkMedMark->isHidden() && chkMedMark->isChecked());
    f3dShowAdd->setVisible(!chkShowAdd[0]->isHidden() && chkShowAdd[0]->isChecked());
}

void frmTextSave::ApplyMode() {
    const bool imp = import_;
    setWindowTitle(LocText(imp ? QStringLiteral("Vokabeln aus einer Textdatei einlesen")
                               : QStringLiteral("Vokabeln als Textdatei speichern")));
    lblFirstText->setText(LocText(imp ? QStringLiteral("&Vorlaufender Text:") : QStringLiteral("Tite&l:")));
    txtFirst->setToolTip(
        LocText(imp ? QStringLiteral("Text unmittelbar vor dem Hauptteil. Kein Text = Hauptteil beginnt am Dateianfang")
                    : QStringLiteral("Text am Beginn der Datei")));
    txtLast->setToolTip(LocText(
        imp ? QStringLiteral("Text signalisiert Ende des Hauptteils. Kein Text = Hauptteil endet mit dem Dateiende")
            : QStringLiteral("Text am Ende der Datei")));
    // The selection page serves the export and the overwriting import.
    tabText->setTabVisible(0, !imp || optOverwrite->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(lblLoadHead), static_cast<QWidget*>(cmdTipp),
                       static_cast<QWidget*>(f3dLoadMode), static_cast<QWidget*>(chkUseSep)})
        w->setVisible(imp);
    for (QWidget* w :
         {static_cast<QWidget*>(lblSaveHead), static_cast<QWidget*>(lblCodesNote), static_cast<QWidget*>(lblNumCapt),
          static_cast<QWidget*>(txtNum), static_cast<QWidget*>(lblGapStyle), static_cast<QWidget*>(cboGapStyle),
          static_cast<QWidget*>(cmdPreview), static_cast<QWidget*>(lblPreview), static_cast<QWidget*>(txtPreviewChar),
          static_cast<QWidget*>(lblPreviewChar)})
        w->setVisible(!imp);
    if (imp) chkGapLen->hide();
    // In the import the marks stand below the load mode and its warning.
    const int shift = imp ? 50 : 0;
    for (QWidget* w :
         {static_cast<QWidget*>(chkGapMark), static_cast<QWidget*>(cboGapMarkStyle), static_cast<QWidget*>(chkShowMed),
          static_cast<QWidget*>(cboMedStyle), static_cast<QWidget*>(chkMedMark), static_cast<QWidget*>(cboMedMarkStyle),
          static_cast<QWidget*>(chkShowAdd[0]), static_cast<QWidget*>(f3dShowAdd)}) {
        const int base = w->property("baseY").isValid() ? w->property("baseY").toInt() : w->y();
        w->setProperty("baseY", base);
        w->move(w->x(), base + shift);
    }
    lblWarning->setVisible(imp && optOverwrite->isChecked());
    UpdateMarkControls();
}

void frmTextSave::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmTextSave::Form_Activate() {
    if (running_) return;
    const QStringList items = BuildTemplateElems(file_, import_, elems_);
    cboCont->clear();
    cboCont->addItems(items);
    cboCont->setCurrentIndex(-1);
    // An overwrite choice does not survive an activation.
    if (import_) optAppend->setChecked(true);
    ApplyMode();
    if (session_.FirstTextSave) {
        session_.FirstTextSave = false;
        LoadStandardTx();
    }
    if (txtCont->toPlainText().isEmpty()) txtCont->setPlainText(BuiltInCont(file_.Opts()));
    // The window outlives the open file: a main part written for another file's
    // languages would name elements this file does not have and export empty columns.
    const QStringList langs = OpenLanguageNames(file_.Opts());
    if (contLangs_.size() == 2 && contLangs_ != langs)
        txtCont->setPlainText(ContForOpenLanguages(txtCont->toPlainText(), contLangs_[0], contLangs_[1], file_.Opts()));
    contLangs_ = langs;
    FillPresetList(session_.User, session_.Opts, Kind(), lstTx, cmdStandardSet);
    ShowSortCapt(file_.Opts().Str(kOptFiSort), lblSortCapt, true, file_);
    ShowSelCountNow();
    tabText->setCurrentIndex(1);
    QApplication::restoreOverrideCursor();
}

void frmTextSave::ShowSelCountNow() { ShowSelCount(selection_, file_, optApplyFilter, lblSelected); }

void frmTextSave::InsertElement(int index) {
    if (index < 0) return;
    const QString item = cboCont->itemText(index);
    if (item != SeparatorLine()) {
        const QString text =
            item == QLatin1String("<TAB>") || item == QLatin1String("<ENTER>") ? item : "[" + item + "]";
        txtCont->insertPlainText(text);
    }
    cboCont->setCurrentIndex(-1);
    if (txtCont->isVisible() && txtCont->isEnabled()) txtCont->setFocus();
}

void frmTextSave::ShowTip() {
    const QString five(5, ' ');
    const QString nl = QStringLiteral("\r\n");
    const QString text =
        LocText(QStringLiteral(
            "Verwenden Sie im Hauptteil geschweifte Klammern {...}, um Elemente einzulesen, die entweder")) +
        nl + nl + five + "- " + LocText(QStringLiteral("mehrfach hintereinander auftreten oder")) + nl + five + "- " +
        LocText(QStringLiteral("nicht zwingend auftreten.")) + nl + nl +
        LocText(QStringLiteral("Beispiel: mit dem Hauptteil")) + " " + nl + nl + five +
        LocText(QStringLiteral("[Englisch: Stichwörter]<TAB>[Englisch: Satz]<ENTER>")) + " " + nl + nl +
        LocText(QStringLiteral(
            "erwartet das Programm im Anschluss an die englischen Stichwörter immer genau EINEN englischen "
            "Satz. Wenn Sie statt dessen als Hauptteil")) +
        " " + nl + nl + five + LocText(QStringLiteral("[Englisch: Stichwörter]{<TAB>[Englisch: Satz]}<ENTER>")) + " " +
        nl + nl +
        LocText(QStringLiteral(
            "eingeben, liest das Programm im Anschluss an die Stichwörter auch MEHRERE Sätze (oder KEINEN "
            "Satz), je nachdem, wie häufig es auf <TAB> stößt, bevor es zu <ENTER> gelangt.")) +
        " ";
    MsgBox(text, vbOKCancel | vbExclamation, LocText(QStringLiteral("Tipp zur Eingabe des Hauptteils")));
}

bool frmTextSave::LoadTx(const QString& name) {
    const QString base = BaseName(name, Ext());
    const QString path = PresetPath(session_.User, Kind(), base);
    if (path.isEmpty()) return true;
    TextTransferSettings s = Settings();
    // Nothing of a damaged file is taken (it is named): the window keeps what it shows.
    if (!LoadTxFile(path, s, import_, file_.Opts())) return true;
    SetSettings(s);
    return false;
}

void frmTextSave::LoadStandardTx() {
    const int32_t opt = import_ ? kOptTxlStandard : kOptTxsStandard;
    const QString standard = session_.Opts.Str(opt);
    if (!standard.isEmpty()) {
        if (!LoadTx(standard)) return;
        session_.Opts.SetStr(opt, QString());
    }
    txtFirst->clear();
    txtCont->setPlainText(BuiltInCont(file_.Opts()));
    txtLast->clear();
}

void frmTextSave::lstTx_Click() {
    QListWidgetItem* item = lstTx->currentItem();
    cmdStandardSet->setVisible(item != nullptr);
    if (!item) return;
    const QString name = BaseName(item->text(), Ext());
    txtTxFile->setText(name);
    const QString path = PresetPath(session_.User, Kind(), name);
    const QString description = path.isEmpty() ? QString() : ReadTxDescription(ToFsPath(path));
    lstTx->setToolTip(description.isEmpty()
                          ? name + " " + LocText(QStringLiteral("(keine genauere Beschreibung vorhanden)"))
                          : name + ": " + description);
}

void frmTextSave::cmdStandardSet_Click() {
    QListWidgetItem* item = lstTx->currentItem();
    if (!item) {
        MsgBox(LocText(QStringLiteral(
                   "Bitte klicken Sie zuerst einen Eintrag in der Liste der verfügbaren Einstellungen an!")),
               vbExclamation);
        return;
    }
    session_.Opts.SetStr(import_ ? kOptTxlStandard : kOptTxsStandard,
                         item->text().endsWith(kStdMark) ? QString() : BaseName(item->text(), Ext()));
    FillPresetList(session_.User, session_.Opts, Kind(), lstTx, cmdStandardSet);
}

void frmTextSave::cmdSaveTx_Click() {
    const QString name = MakeFileNameText(BaseName(txtTxFile->text(), Ext()), 40);
    if (name.isEmpty()) {
        MsgBox(LocText(QStringLiteral("Bitte geben Sie einen Namen für die Einstellungen ein!")), vbExclamation);
        txtTxFile->setFocus();
        return;
    }
    const QString folder = PresetPersonalFolder(session_.User, Kind());
    const QString path = folder + name + Ext();
    if (QFile::exists(ToFsPath(path)) &&
        MsgBox(FormatMsg(LocText(QStringLiteral("Möchten Sie die Datei ~1 wirklich überschreiben?")), {name + Ext()}),
               vbYesNo | vbQuestion | vbDefaultButton2, LocText(QStringLiteral("Einstellungen speichern"))) != vbYes)
        return;
    try {
        QDir().mkpath(ToFsPath(folder));
        WriteTxFile(ToFsPath(path), Settings(), import_, file_.Opts());
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmTextSave.cmdSaveTx_Click"), path);
        return;
    }
    AddPresetToList(session_.Opts, Kind(), name, lstTx);
}

void frmTextSave::ShowLayoutError(const LayoutError& err) {
    MsgBox(err.Message, vbOKOnly, LocText(QStringLiteral("Aufbaufehler im Hauptteil")));
    if (err.SelStart < 0 || !txtCont->isVisible()) return;
    tabText->setCurrentIndex(1);
    QTextCursor c = txtCont->textCursor();
    const int len = int(txtCont->toPlainText().size());
    // The box shows line ends as one character; the template counts CR LF as two.
    const QString cont = Settings().Cont;
    auto boxPos = [&](int p) { return std::clamp(p - int(cont.left(p).count(QStringLiteral("\r\n"))), 0, len); };
    c.setPosition(boxPos(err.SelStart));
    c.setPosition(boxPos(err.SelStart + err.SelLength), QTextCursor::KeepAnchor);
    txtCont->setTextCursor(c);
    txtCont->setFocus();
}

void frmTextSave::SetRunning(bool on) {
    running_ = on;
    stop_ = false;
    for (QWidget* w : {static_cast<QWidget*>(tabText), static_cast<QWidget*>(cmdPreview)}) w->setEnabled(!on);
    lblStatusCapt->setVisible(on);
    lblStatus->setVisible(on);
    if (!on) {
        lblStatus->setText(QStringLiteral("0"));
        lblStatusCapt->clear();
    }
}

bool frmTextSave::Progress(int32_t count) {
    lblStatus->setText(" " + QString::number(count));
    lblStatus->repaint();
    QApplication::processEvents();
    return stop_;
}

void frmTextSave::TextSaveSub(bool preview) {
    if (running_) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SortSelection(file_, selection_, optAllVocs->isChecked(), file_.Opts().Str(kOptFiSort));
    QApplication::restoreOverrideCursor();
    if (selection_.count < 1) {
        MsgBox(LocText(QStringLiteral("Es sind keine Vokabeln geladen oder ausgewählt!")), vbOKOnly);
        if (tabText->isTabVisible(0)) tabText->setCurrentIndex(0);
        return;
    }
    TextExportJob job;
    job.Settings = Settings();
    QStringList problems;
    GetMarks(job.Settings, &problems);
    for (const QString& p : problems) MsgBox(p, vbOKOnly);
    LayoutError err;
    if (!CheckExportTemplate(job.Settings.Cont, err)) {
        ShowLayoutError(err);
        return;
    }
    QString path;
    if (!preview) {
        FileDialogArgs args = TextFileDialogArgs(session_.User.TextsPath, QStringLiteral("Textdatei exportieren"),
                                                 session_.Opts, kOptTxsFolder);
        // The open file's name is offered, so the learner need not make one up.
        args.fileName = MakeFileNameText(file_.File.Name, 255) + QStringLiteral(".txt");
        path = ShowSaveDialog(args);
        if (path.isEmpty()) return;
        session_.Opts.SetStr(kOptTxsFolder, QFileInfo(path).absolutePath());
    }
    for (int32_t k = 1; k <= selection_.count; ++k) job.Entries.push_back(selection_.list[k]);
    job.Progress = [this](int32_t left) { return Progress(left); };
    SetRunning(true);
    lblStatusCapt->setText(LocText(preview ? QStringLiteral("Vokabeln ins Vorschaufenster schreiben:")
                                           : QStringLiteral("Vokabeln in die Textdatei schreiben:")));
    const int32_t previewLength = int32_t(std::clamp(LeadingNumber(job.Settings.PreviewChar), 100.0, 20000.0));
    TextOut out(preview ? previewLength : 0);
    QString result;
    try {
        RunTextExport(file_, lessonOpts_, session_.Opts, styles_, elems_, job, out);
        if (!preview) {
            SaveWorkFile file(ToFsPath(path));
            if (!file.open(QIODevice::WriteOnly) || file.write(out.Bytes()) != out.Bytes().size() || !file.commit())
                throw RunTimeError(75, path);
            result =
                selection_.count == 1
                    ? FormatMsg(LocText(QStringLiteral("1 Vokabel wurde erfolgreich in die Datei ~1 exportiert!")),
                                {path})
                    : FormatMsg(LocText(QStringLiteral("~1 Vokabeln wurden erfolgreich in die Datei ~2 exportiert!")),
                                {QString::number(selection_.count), path});
            if (out.Unmapped() > 0)
                result +=
                    "\r\n\r\n" + FormatMsg(LocText(QStringLiteral("~1 Zeichen ohne Entsprechung im Zeichensatz der "
                                                                  "Textdatei wurden als \"?\" geschrieben.")),
                                           {QString::number(out.Unmapped())});
        }
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmTextSave.TextSaveSub"), path);
    }
    SetRunning(false);
    if (preview) {
        ShowTextReport(out.PreviewText());
        return;
    }
    if (!result.isEmpty()) MsgBox(result, vbOKOnly, windowTitle());
    CloseForm();
    MainShowMenu(3, 4);
}

void frmTextSave::TextLoadSub() {
    if (running_) return;
    TextImportJob job;
    job.Settings = Settings();
    QStringList problems;
    GetMarks(job.Settings, &problems);
    for (const QString& p : problems) MsgBox(p, vbOKOnly);
    LayoutError err;
    if (!PrepareImportTemplate(elems_, job.Settings.Cont, job.Items, err)) {
        ShowLayoutError(err);
        return;
    }
    if (!job.Settings.Append) {
        SortSelection(file_, selection_, optAllVocs->isChecked(), file_.Opts().Str(kOptFiSort));
        for (int32_t k = 1; k <= selection_.count; ++k) job.OverwriteList.push_back(selection_.list[k]);
    }
    const FileDialogArgs a = TextFileDialogArgs(session_.User.TextsPath, QStringLiteral("Textdatei importieren"),
                                                session_.Opts, kOptTxlFolder, kImportFilter);
    for (;;) {
        job.Path = ShowOpenDialog(a);
        if (job.Path.isEmpty()) return;
        const FileRefusal why = CheckImportFile(ToFsPath(job.Path));
        if (why == FileRefusal::None) break;
        MsgBox(ImportFileRefusalText(why), vbExclamation, LocText(QStringLiteral("Fehler")));
    }
    session_.Opts.SetStr(kOptTxlFolder, QFileInfo(job.Path).absolutePath());
    const QString displayPath = job.Path;
    job.Path = ToFsPath(job.Path);
    if (file_.Opts().Bool(Opt_EnterAuthor)) job.EditorShortName = session_.User.StoredShortName;
    job.Progress = [this](int32_t count) { return Progress(count); };

    const QString vocPath = file_.File.Folder + file_.File.Name + kVocExt;
    CloseVocDB(true, file_);
    if (OpenVocDB(file_, vocPath, true, selection_) < 0 || file_.Mode != 2) {
        if (!file_.Db.IsOpen()) OpenVocDB(file_, vocPath, false, selection_);
        return;
    }
    SetRunning(true);
    lblStatusCapt->setText(LocText(QStringLiteral("Vokabeln aus der Textdatei isolieren:")));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TextImportResult r = RunTextImport(file_, job, styles_);
    QApplication::restoreOverrideCursor();
    SetRunning(false);
    if (r.outcome == TextImportResult::Imported) SetFiChangeTime(file_.Opts());
    if (r.outcome == TextImportResult::Failed)
        ReportError(1, 13, QStringLiteral("frmTextSave.TextLoadSub"),
                    LocText(QStringLiteral("Fehler beim Einlesen der Datei")) + " " + r.detail);
    const bool close = r.outcome == TextImportResult::Imported;
    const QString result = TextImportMessage(r, displayPath);
    // A file that is no text is refused with its reason, as a warning.
    const int resultStyle = r.outcome == TextImportResult::Refused ? vbExclamation : vbOKOnly;
    CountVocs(file_);
    SavePropCount(file_);
    SaveFi(file_);
    // The status line counts the imported entries while their message is shown.
    UpdateStatusLine();
    if (!result.isEmpty()) MsgBox(result, resultStyle, windowTitle());
    CloseVocDB(true, file_);
    OpenVocDB(file_, vocPath, false, selection_);
    if (close) {
        CloseForm();
        MainShowMenu(3, 4);
    }
}

void frmTextSave::cmdOK_Click() {
    if (running_) return;  // a second start while one runs is refused
    if (QWidget* f = focusWidget())
        if (auto* box = qobject_cast<QLineEdit*>(f)) emit box->editingFinished();
    if (import_) TextLoadSub();
    else TextSaveSub(false);
}

void frmTextSave::cmdCancel_Click() {
    if (running_) {
        stop_ = true;
        return;
    }
    if (QWidget* f = focusWidget())
        if (auto* box = qobject_cast<QLineEdit*>(f)) emit box->editingFinished();
    CloseForm();
    MainShowMenu(3, 4);
}

void frmTextSave::CloseForm() {
    closingByProgram_ = true;
    HideFormTracked(this);
    closingByProgram_ = false;
}

void frmTextSave::ChooseApplyFilter() { optApplyFilter->setChecked(true); }
void frmTextSave::ChooseAllVocs() { optAllVocs->setChecked(true); }

void frmTextSave::closeEvent(QCloseEvent* event) {
    if (closingByProgram_) return;
    event->ignore();
    cmdCancel_Click();
}

void frmTextSave::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}
