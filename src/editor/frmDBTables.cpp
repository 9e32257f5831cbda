#include "editor/frmDBTables.h"

#include "core/settings/Session.h"
#include "editor/EditFailure.h"

#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptKeys.h"
#include "core/text/LocText.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormTracking.h"
#include "editor/CatTables.h"
#include "editor/DialogShow.h"
#include "media/frmMedShow.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "platform/Twips.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <algorithm>

#include <QCheckBox>
#include <QMainWindow>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
QString L(const char* t) { return LocText(QString::fromUtf8(t)); }

template <class W>
W* Place(W* w, int left, int top, int width, int height) {
    w->setGeometry(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
    return w;
}

QString Description(int index) {
    switch (index) {
        case 0:
            return L("Dieser Typ eignet sich vor allem, um Vokabeln nach Kapiteln bzw. Lektionen zu ordnen.§dt100C§") +
                   " " +
                   L("Sie können jede Vokabel jedoch nur einem einzigen Element (z.B. einem Kapitel) "
                     "zuordnen.§dt100D§") +
                   " " +
                   L("(Um eine Vokabel gleichzeitig mehreren Elementen zuzuordnen, wählen Sie bitte den Typ "
                     "'Stichwortliste'!)§dt100E§");
        case 1:
            return FormatMsg(
                L("Dieser Typ eignet sich, wenn Sie zu jeder Vokabel einen präzisen Zahlenwert eingeben möchten ~1 "
                  "und diese Zahlenwerte anschließend bereichsweise zusammenfassen möchten ~2.§dt100F§"),
                {L("(z.B. die Seitenzahl eines Buches oder eine Häufigkeitsangabe)§dt1010§"),
                 L("(z.B. 'Seite 15-30' oder '100-199 Vorkommen bei Quintorell')§dt1011§")});
        case 2:
            return L("Dieser Typ eignet sich, wenn Sie zu jeder Vokabel einen präzisen Textwert eingeben möchten (z.B. "
                     "die "
                     "ersten zwei Buchstaben des Hauptstichwortes)§dt1012§") +
                   " " +
                   L("und diese Textwerte anschließend bereichsweise zusammenfassen möchten (z.B. 'Aa - Bz' oder 'Sc - "
                     "St').§dt1013§");
        case 3:
            return L("Dieser Typ eignet sich, wenn Sie jede Vokabel einem oder mehreren Stichwörtern zuordnen "
                     "möchten§dt1014§") +
                   " " +
                   L("(z.B. wenn Sie die Vokabel 'Klarinette' gleichzeitig unter den Stichwörtern 'Musik' und 'Hobby' "
                     "verzeichnen möchten).§dt1015§") +
                   " " +
                   L("Bei der Vokabelauswahl taucht dieselbe Vokabel dann gleichzeitig unter mehreren Stichwörtern "
                     "auf.§dt1016§");
        default: return {};
    }
}

QString FilePath(const OpenVocFile& file) { return file.File.Folder + file.File.Name + kVocExt; }
}  // namespace

frmDBTables* frmDBTables::Current() { return KeptWindow<frmDBTables>(); }

frmDBTables::~frmDBTables() {
    ForgetWindow(this);
}

frmDBTables* frmDBTables::Load(OpenVocFile& file, Session& session, Selection& selection) {
    auto* w = new frmDBTables(file, session, selection, static_cast<QWidget*>(MainWindow()));
    w->Form_Load();
    return w;
}

void frmDBTables::Open(OpenVocFile& file, Session& session, Selection& selection) {
    frmDBTables* w = Load(file, session, selection);
    KeepWindow(w);
    if (w->Form_Activate()) ShowEditorDialog(w, w->objectName());
    ForgetWindow(w);
    w->deleteLater();
}

frmDBTables::frmDBTables(OpenVocFile& file, Session& session, Selection& selection, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      file_(file), session_(session), selection_(selection) {
    setObjectName(QStringLiteral("frmDBTables"));
    setWindowTitle(L("Zusatzkategorien erstellen / löschen§dt0001§"));
    setFixedSize(8505 / kTwipsPerPixel, 5925 / kTwipsPerPixel);
    auto* frame = Place(new QLabel(L("Neue Kategorie:§dt0003§"), this), 240, 40, 4695, 255);
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
    Place(new QLabel(L("Name:§dt0009§"), this), 480, 750, 855, 255);
    cboName = Place(new QComboBox(this), 1680, 720, 1575, 315);
    cboName->setObjectName(QStringLiteral("cboName"));
    cboName->setEditable(true);
    cboName->setInsertPolicy(QComboBox::NoInsert);
    cmdAdd = Place(new QPushButton(L("&Hinzufügen ->§dt0004§"), this), 3360, 720, 1335, 330);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->hide();
    Place(new QLabel(L("Typ:§dt0008§"), this), 480, 1110, 855, 255);
    cboType = Place(new QComboBox(this), 1680, 1080, 3015, 315);
    cboType->setObjectName(QStringLiteral("cboType"));
    lblDescriptionCapt = Place(new QLabel(L("Beschreibung:§dt0007§"), this), 480, 1470, 1095, 255);
    lblDescriptionCapt->hide();
    lblDescription = Place(new QLabel(this), 1680, 1470, 3015, 2175);
    // The caption is read whole in any font: the description moves right as far as it needs.
    if (lblDescriptionCapt->sizeHint().width() > lblDescriptionCapt->width()) {
        lblDescriptionCapt->resize(lblDescriptionCapt->sizeHint().width(), lblDescriptionCapt->height());
        const int left = std::max(lblDescription->x(), lblDescriptionCapt->geometry().right() + 6);
        lblDescription->setGeometry(left, lblDescription->y(), lblDescription->geometry().right() + 1 - left,
                                    lblDescription->height());
    }
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    chkShowNow =
        Place(new QCheckBox(L("Beim Bearbeiten gleich als &Spalte anzeigen§dt0006§"), this), 480, 3840, 4215, 255);
    chkShowNow->setChecked(true);
    chkAllowChapDir = Place(new QCheckBox(L("Für &Kapitelauswahl bereitstellen§dt0005§"), this), 480, 4200, 4215, 255);
    chkAllowChapDir->setChecked(true);
    auto* l1 = Place(new QLabel(L("Vorhandene Kategorien:§dt000B§"), this), 5160, 240, 3015, 255);
    l1->setFont(bold);
    lstTables = Place(new QListWidget(this), 5160, 720, 3015, 3375);
    lstTables->setObjectName(QStringLiteral("lstTables"));
    cmdDelete = Place(new QPushButton(L("Kategorie &löschen§dt000A§"), this), 5160, 4320, 1695, 375);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdDelete->hide();
    cmdOK = Place(new QPushButton(L("&OK§dt0002§"), this), 6960, 4320, 1215, 375);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setFont(bold);
    lblInfo = Place(new QLabel(this), 240, 4920, 7935, 975);
    lblInfo->setWordWrap(true);
    cboName->lineEdit()->installEventFilter(this);
    connect(cboName, &QComboBox::editTextChanged, this, [this](const QString&) { cboName_Change(); });
    connect(cboType, &QComboBox::currentIndexChanged, this, [this](int) { cboType_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, &frmDBTables::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmDBTables::cmdDelete_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmDBTables::cmdOK_Click);
    connect(lstTables, &QListWidget::currentRowChanged, this, [this](int row) { cmdDelete->setVisible(row >= 0); });
}

void frmDBTables::Form_Load() {
    LocForm(this);
    lblInfo->setText(
        L("Info: Zusatzkategorien geben Anwendern Ihrer Vokabeldatei die Möglichkeit, Vokabeln nach bestimmten "
          "Kriterien auszuwählen - z.B. nach Wortart, Lektionsnummer, Schwierigkeitsgrad usw.§dt1027§") +
        " " +
        L("In einer eigenen Tabelle listen Sie die verschiedenen Lektionsnamen, Wortarten usw. auf und "
          "verknüpfen dann jeden Vokabeleintrag mit einem oder mehreren Elementen der Tabelle.§dt1028§"));
    QString types = L("Eindeutige Zuordnung#Zahlenbereich#Textbereich#Stichwortliste§dt1029§");
    FillComboList(cboType, types, -1);
    QString names =
        L("Kapitel#Lektion#Wortart#Wortschatz#Stichwort#Seitenzahl#Häufigkeit#Schwierigkeit#Thema#Bearbeiter§dt102A§");
    FillComboList(cboName, names, -1);
    cboName->model()->sort(0);
}

bool frmDBTables::Form_Activate() {
    if (OpenVocDB(file_, FilePath(file_), true, selection_) < 0) {
        gSkipEditActivate = false;
        return false;
    }
    lstTables->clear();
    try {
        for (const QString& col : file_.Db.FieldNames(kVocTable)) {
            const int16_t t = GetFieldType(file_.Db, col);
            if (t == kKindLink) ListAddTable(StripLinkSuffix(col), t);
            else if (t >= 12 && t <= 14 && file_.Db.TableExists(col)) ListAddTable(col, t);
        }
    } catch (...) {
        // Only read: the list shows what could be read, and nothing is written.
    }
    cboName->setEditText(QString());
    cboType->setCurrentIndex(-1);
    return true;
}

void frmDBTables::ListAddTable(const QString& name, int16_t type) {
    if (name.isEmpty()) return;
    lstTables->addItem(CatListLine(name, type));
}

void frmDBTables::cboName_Change() {
    cmdAdd->setVisible(!cboName->currentText().isEmpty());
    const int pre = PreselectTypeIndex(cboName->currentText());
    if (pre >= 0) cboType->setCurrentIndex(pre);
}

void frmDBTables::cboType_Click() {
    const QString d = Description(cboType->currentIndex());
    lblDescription->setText(d);
    lblDescriptionCapt->setVisible(!d.isEmpty());
}

bool frmDBTables::eventFilter(QObject* watched, QEvent* event) {
    // Only the letters, digits and "_" of a name may be typed.
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const QString t = k->text();
        const bool control = t.isEmpty() || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Return ||
                             k->key() == Qt::Key_Enter || k->key() == Qt::Key_Delete || k->key() == Qt::Key_Left ||
                             k->key() == Qt::Key_Right;
        if (!control && !IsCatNameChar(t.at(0))) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmDBTables::cmdAdd_Click() {
    const QString name = cboName->currentText();
    const QString refusal = CheckNewCatName(file_.Db, name);
    if (!refusal.isEmpty()) {
        MsgBox(refusal, vbOKOnly);
        SetFocusSafe(cboName);
        return;
    }
    if (cboType->currentIndex() < 0) {
        MsgBox(L("Bitte geben Sie ein, welchen Typ diese Kategorie haben soll!§dt1020§"), vbOKOnly);
        SetFocusSafe(cboType);
        return;
    }
    const int16_t type = int16_t(11 + cboType->currentIndex());
    const int16_t view = IsChecked(chkShowNow) ? 2 : 1;
    int16_t chapter = 0;
    if (IsChecked(chkAllowChapDir)) {
        const QString fiChapter = file_.Opts().Str(Opt_FiChapter);
        const bool yesFirst =
            file_.Opts().Str(Opt_Chapter).isEmpty() &&
            (fiChapter.isEmpty() || (fiChapter.startsWith(QLatin1String("[*Group-")) && fiChapter.size() - 8 < 5));
        const int a = MsgBox(
            L("Möchten Sie, dass die Vokabeldatei bei der Kapitelauswahl nach dieser neuen Kategorie "
              "strukturiert wird?§dt1021§") +
                "\n\n" +
                L("(Diese Einstellung kann jederzeit geändert werden, indem Sie bei der Kapitelauswahl "
                  "unten rechts auf das 3-Stufen-Symbol klicken und dann die 'Ebenen' des "
                  "Inhaltsverzeichnisses einstellen.)§dt1022§"),
            vbYesNoCancel | (yesFirst ? vbDefaultButton1 : vbDefaultButton2), L("Zusatzkategorie erstellen§dt1023§"));
        if (a == vbCancel) return;
        if (a == vbYes) {
            file_.Opts().SetStr(Opt_FiChapter, QString());
            file_.Opts().SetStr(Opt_Chapter, QString());
            chapter = 2;
        } else {
            chapter = 1;
        }
    }
    SetMouseBusy();
    NewTable(file_, name, type, chapter, view, true);
    // Only a category that was really made is listed and raises the level.
    bool made = false;
    try {
        made = file_.Db.FieldNames(kVocTable).contains(type == kKindLink ? name + kLinkSuffix : name);
    } catch (...) {
        // Only read: NewTable reported its own failure, and a category not seen is not listed.
    }
    SavePropCount(file_);
    SaveFi(file_);
    CloseVocDB(true, file_);
    if (made) {
        ListAddTable(name, type);
        lstTables->setCurrentRow(-1);
    }
    if (!Reopen()) return;
    SetMouseNormal();
    if (made) session_.Opts.SetInt(Opt_UserLevel, 3);
}

bool frmDBTables::Reopen() {
    if (OpenVocDB(file_, FilePath(file_), true, selection_) < 0) {
        SetMouseNormal();
        cmdOK_Click();
        return false;
    }
    return true;
}

void frmDBTables::cmdDelete_Click() {
    QListWidgetItem* item = lstTables->currentItem();
    if (!item) return;
    const QString line = item->text();
    const int a = MsgBox(FormatMsg(L("Sind Sie sicher, dass Sie die Kategorie ~1 und die zugehörige Spalte in der "
                                     "Haupttabelle löschen möchten?§dt1024§"),
                                   {line}) +
                             "\n\n" + L("Dieser Vorgang kann nicht rückgängig gemacht werden!§dt1025§"),
                         vbYesNo | vbDefaultButton2, L("Sicherheitsabfrage§dt1026§"));
    if (a != vbYes) return;
    SetMouseBusy();
    DeleteTable(CatNameOfLine(line));
    SavePropCount(file_);
    SaveFi(file_);
    CloseVocDB(true, file_);
    delete lstTables->takeItem(lstTables->row(item));
    if (!Reopen()) return;
    SetMouseNormal();
}

void frmDBTables::DeleteTable(const QString& name) {
    try {
        DeleteCategory(file_, name);
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmDBTables.DeleteTable"), name);
    }
}

void frmDBTables::cmdOK_Click() {
    if (closing_) return;
    closing_ = true;
    SetMouseBusy();
    try {
        if (file_.Db.IsOpen()) {
            BuildJoinFrom(file_.Db, file_.Opts());
            SavePropCount(file_);
        }
        SaveFi(file_);
    } catch (...) {
        ReportCaught(QStringLiteral("frmDBTables.cmdOK_Click"), file_.File.Name);
    }
    CloseVocDB(true, file_);
    gSkipEditActivate = false;
    HideFormTracked(this);
    SetMouseNormal();
}

void frmDBTables::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        event->ignore();
        cmdOK_Click();
    }
}

void frmDBTables::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cmdOK_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}
