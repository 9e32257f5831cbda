// The file settings window: its controls and pages, loaded once.
#include "files/frmFileInfo.h"
#include "core/window/DefaultWindows.h"
#include "files/FileInfoOpen.h"

#include "core/hooks/MainState.h"
#include "core/settings/Session.h"
#include "vocdb/SelectionGlobals.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "platform/DriveList.h"
#include "platform/FolderList.h"
#include "platform/PictureBox.h"
#include "platform/fonts/ShowText.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/Styles.h"
#include "vocdb/VocDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QLabel* Label(const QString& text, QWidget* parent) {
    auto* l = new QLabel(LocText(text), parent);
    return l;
}

template <class W>
W* Named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// A list in a layout that never gets narrower than the given texts need, so the
// entries a learner of this program picks ("Standard", "Griechisch", "Hebräisch")
// stay whole; longer ones show whole in the opened list.
void KeepWhole(QComboBox* c, const QStringList& texts) {
    const QFontMetrics fm(c->font());
    int text = 0;
    for (const QString& t : texts) text = std::max(text, fm.horizontalAdvance(t));
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    c->setMinimumWidth(c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(text, fm.height()), c).width());
}

QString Indexed(const char* name, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i); }

}  // namespace

frmFileInfo& frmFileInfo::Default() {
    return DefaultWindow<frmFileInfo>(&frmFileInfo::Form_Load);
}

bool frmFileInfo::Exists() { return WindowExists<frmFileInfo>(); }

frmFileInfo::~frmFileInfo() {
    ForgetWindow(this);
}

frmFileInfo::frmFileInfo(OpenVocFile& file, Session& session, Selection& selection, MainState& mainState,
                         StyleTable& styles, QWidget* parent)
    : QWidget(parent),
      file_(file),
      session_(session),
      user_(session.User),
      selection_(selection),
      mainState_(mainState),
      styles_(styles) {
    setObjectName(QStringLiteral("frmFileInfo"));
    setWindowTitle(LocText(QStringLiteral("Einstellungen zur Vokabeldatei§fi0001§")));
    auto* top = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    head->addWidget(Label(QStringLiteral("Sprachordner:§fi004D§"), this), 0, 0);
    txtFolder = Named(new QLineEdit(this), QStringLiteral("txtFolder"));
    head->addWidget(txtFolder, 0, 1);
    head->addWidget(Label(QStringLiteral("Name:§fi004E§"), this), 1, 0);
    txtName = Named(new QLineEdit(this), QStringLiteral("txtName"));
    head->addWidget(txtName, 1, 1);
    optPrivate[1] =
        Named(new QRadioButton(LocText(QStringLiteral("Pri&vat§fi0002§")), this), QStringLiteral("optPrivate_1"));
    optPrivate[1]->setToolTip(LocText(QStringLiteral("Auf private Vokabeldateien haben nur Sie Zugriff.§fi0003§")));
    optPrivate[0] =
        Named(new QRadioButton(LocText(QStringLiteral("&Öffentlich§fi0004§")), this), QStringLiteral("optPrivate_0"));
    optPrivate[0]->setToolTip(
        LocText(QStringLiteral("Öffentliche Dateien stehen allen Anwendern auf diesem System zur Verfügung.§fi0005§")));
    head->addWidget(optPrivate[1], 0, 2);
    head->addWidget(optPrivate[0], 1, 2);
    head->setColumnStretch(1, 1);
    top->addLayout(head);

    tabInfo = Named(new QTabWidget(this), QStringLiteral("tabInfo"));
    tabInfo->addTab(BuildLangPage(), LocText(QStringLiteral("&Sprachen§fi0007§")));
    tabInfo->addTab(BuildCatPage(), LocText(QStringLiteral("&Zusatzkategorien§fi0008§")));
    tabInfo->addTab(BuildMediaPage(), LocText(QStringLiteral("&Media-Pfade§fi0009§")));
    tabInfo->addTab(BuildTrainPage(), LocText(QStringLiteral("&Trainingstypen / Lernstoff§fi000A§")));
    tabInfo->addTab(BuildSortPage(), LocText(QStringLiteral("Sortierung§fi000B§")));
    tabInfo->addTab(BuildInfoPage(), LocText(QStringLiteral("&Info§fi000C§")));
    tabInfo->addTab(BuildStatPage(), LocText(QStringLiteral("Statisti&k§fi000D§")));
    tabInfo->setMinimumHeight(329);
    for (int p = 0; p < 7; ++p) {
        // The background label of each page lies behind its controls.
        lblShpFileInfo[size_t(p)] = Named(new QLabel(tabInfo->widget(p)), Indexed("lblShpFileInfo", p));
        lblShpFileInfo[size_t(p)]->lower();
    }
    top->addWidget(tabInfo, 1);
    // Rebuilding the key lines of a large file takes a while after a change of
    // the table script; the bar shows how far it has got.
    auto* keys = new QHBoxLayout;
    lblKeyStatus =
        Named(new QLabel(LocText(QStringLiteral("Die Suchschlüssel der Vokabeln werden neu erstellt ...")), this),
              QStringLiteral("lblKeyStatus"));
    picKeyStatus = Named(new PictureBox(this), QStringLiteral("picKeyStatus"));
    picKeyStatus->setFixedHeight(18);
    picKeyStatus->SetForeColor(0x800000);
    keys->addWidget(lblKeyStatus);
    keys->addWidget(picKeyStatus, 1);
    lblKeyStatus->hide();
    picKeyStatus->hide();
    top->addLayout(keys);
    resize(620, 500);
}

QWidget* frmFileInfo::BuildLangPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* g = new QGridLayout;
    const QStringList heads = {QString(),
                               LocText(QStringLiteral("Sprache")),
                               LocText(QStringLiteral("Schriftstil")),
                               LocText(QStringLiteral("Skript")),
                               LocText(QStringLiteral("Sonder\u00ADzeichen")),
                               LocText(QStringLiteral("IME")),
                               LocText(QStringLiteral("Ausrichtung"))};
    for (int c = 1; c < heads.size(); ++c) {
        auto* head = new QLabel(heads[c], page);
        head->setWordWrap(true);
        g->addWidget(head, 0, c, Qt::AlignBottom);
    }
    for (int k = 1; k <= 2; ++k) {
        g->addWidget(new QLabel(QStringLiteral("%1.").arg(k), page), k, 0);
        txtLang[size_t(k)] = Named(new QLineEdit(page), Indexed("txtLang", k));
        cboMainSty[size_t(k)] = Named(new QComboBox(page), Indexed("cboMainSty", k));
        cboMainCS[size_t(k)] = Named(new QComboBox(page), Indexed("cboMainCS", k));
        txtSpecialChar[size_t(k)] = Named(new QLineEdit(page), Indexed("txtSpecialChar", k));
        ShowMarksOnCircle(txtSpecialChar[size_t(k)]);
        cboIMESupport[size_t(k)] = Named(new QComboBox(page), Indexed("cboIMESupport", k));
        cboIMESupport[size_t(k)]->setToolTip(LocText(QStringLiteral(
            "Aktivieren Sie diese Funktion nur für Chinesisch, Japanisch oder Koreanisch, wenn Sie zur Eingabe IME "
            "(Input Method Editor) verwenden§fi0173§")));
        cboAlignMirror[size_t(k)] = Named(new QComboBox(page), Indexed("cboAlignMirror", k));
        cboAlignMirror[size_t(k)]->setToolTip(LocText(QStringLiteral(
            "Mit \"gespiegelt\" wird die in den Optionen eingestellte Ausrichtung (rechts-/linksbündig) für diese "
            "Sprache (z.B. Hebräisch) automatisch umgedreht§fi0174§")));
        cboHAPILang[size_t(k)] = Named(new QComboBox(page), Indexed("cboHAPILang", k));
        cboHAPILang[size_t(k)]->hide();
        g->addWidget(txtLang[size_t(k)], k, 1);
        g->addWidget(cboMainSty[size_t(k)], k, 2);
        g->addWidget(cboMainCS[size_t(k)], k, 3);
        g->addWidget(txtSpecialChar[size_t(k)], k, 4);
        g->addWidget(cboIMESupport[size_t(k)], k, 5);
        g->addWidget(cboAlignMirror[size_t(k)], k, 6);
        connect(txtLang[size_t(k)], &QLineEdit::textChanged, this, [this, k] { txtLang_Change(k); });
        connect(cboMainCS[size_t(k)], &QComboBox::currentIndexChanged, this, [this, k] { cboMainCS_Click(k); });
        connect(cboMainSty[size_t(k)], &QComboBox::currentIndexChanged, this, [this] { SpecialCharFont(); });
        txtLang[size_t(k)]->installEventFilter(this);
    }
    // The lists keep their usual entries whole and the language box a language's
    // name; the box of special characters gives up the room a narrow window lacks.
    const QStringList scripts = {QStringLiteral("Griechisch"), QStringLiteral("Hebräisch"), QStringLiteral("Western")};
    for (int k = 1; k <= 2; ++k) {
        KeepWhole(cboMainSty[size_t(k)],
                  scripts + QStringList{QStringLiteral("Standard")});  // styles named by language
        KeepWhole(cboMainCS[size_t(k)], scripts);
        KeepWhole(cboIMESupport[size_t(k)],
                  {LocText(QStringLiteral("Deaktiviert")), LocText(QStringLiteral("Aktiviert"))});
        KeepWhole(cboAlignMirror[size_t(k)],
                  {LocText(QStringLiteral("Normal")), LocText(QStringLiteral("Gespiegelt"))});
        txtLang[size_t(k)]->setMinimumWidth(
            txtLang[size_t(k)]->fontMetrics().horizontalAdvance(QStringLiteral("Griechisch")) + 16);
    }
    g->setColumnStretch(1, 2);
    g->setColumnStretch(4, 2);
    v->addLayout(g);
    auto* table = new QHBoxLayout;
    table->addWidget(Label(QStringLiteral("Skript der Vokabeltabelle:"), page));
    cboMainCS[0] = Named(new QComboBox(page), QStringLiteral("cboMainCS_0"));
    cboMainCS[0]->setToolTip(LocText(QStringLiteral(
        "Bitte stellen Sie hier ein, welches Skript für die Vokabeltabelle im Menü \"Bearbeiten / Vokabelliste\", "
        "Register \"Tabelle\" verwendet werden soll.§fi0154§")));
    KeepWhole(cboMainCS[0], scripts);
    table->addWidget(cboMainCS[0]);
    table->addStretch(1);
    v->addLayout(table);

    f3dSty = Named(new QGroupBox(page), QStringLiteral("f3dSty"));
    auto* sty = new QHBoxLayout(f3dSty);
    sty->addWidget(Label(QStringLiteral("Schriftstil-Voreinstellungen:§fi004F§"), f3dSty));
    cboStyFile = Named(new QComboBox(f3dSty), QStringLiteral("cboStyFile"));
    cboStyFile->setToolTip(LocText(QStringLiteral(
        "Schriftstil-Einstellungen aus dem Menü \"Bearbeiten / Schriftstile\", Register \"Datei\"§fi0051§")));
    sty->addWidget(cboStyFile, 1);
    connect(cboStyFile, &QComboBox::activated, this, [this] { cboStyFile_Click(); });
    v->addWidget(f3dSty);

    f3dIndex = Named(
        new QGroupBox(LocText(QStringLiteral("Index zur Verwendung der Vokabeldatei als Wörterbuch:§fi0013§")), page),
        QStringLiteral("f3dIndex"));
    auto* idx = new QHBoxLayout(f3dIndex);
    lblIndexStatus = Named(new QLabel(f3dIndex), QStringLiteral("lblIndexStatus"));
    lblStatus = Named(new QLabel(f3dIndex), QStringLiteral("lblStatus"));
    lblStatus->hide();
    cmdIndexCreate = Named(new QPushButton(LocText(QStringLiteral("Index neu erstellen§fi0010§")), f3dIndex),
                           QStringLiteral("cmdIndexCreate"));
    cmdIndexStop =
        Named(new QPushButton(LocText(QStringLiteral("Stop§fi0011§")), f3dIndex), QStringLiteral("cmdIndexStop"));
    cmdIndexStop->hide();
    idx->addWidget(lblIndexStatus, 1);
    idx->addWidget(lblStatus);
    idx->addWidget(cmdIndexCreate);
    idx->addWidget(cmdIndexStop);
    connect(cmdIndexCreate, &QPushButton::clicked, this, [this] { cmdIndexCreate_Click(); });
    connect(cmdIndexStop, &QPushButton::clicked, this, [this] { IndexStop = true; });
    v->addWidget(f3dIndex);
    v->addStretch(1);
    return page;
}

QWidget* frmFileInfo::BuildCatPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    lblCatInfo = Named(new QLabel(page), QStringLiteral("lblCatInfo"));
    lblCatInfo->setWordWrap(true);
    v->addWidget(lblCatInfo);
    auto* g = new QGridLayout;
    const auto& rows = ExampleCategories();
    for (int i = 0; i < kExampleCategories; ++i) {
        chkCategory[size_t(i)] = Named(new QCheckBox(rows[size_t(i)].Caption, page), Indexed("chkCategory", i));
        g->addWidget(chkCategory[size_t(i)], i % 4, i / 4);
        connect(chkCategory[size_t(i)], &QCheckBox::toggled, this, [this] { chkCategory_Click(); });
    }
    v->addLayout(g);
    lblWarning = Named(new QLabel(page), QStringLiteral("lblWarning"));
    lblWarning->setWordWrap(true);
    lblWarning->setStyleSheet(QStringLiteral("color: #a00000"));
    lblWarning->hide();
    v->addWidget(lblWarning);
    v->addStretch(1);
    lblTipp = Named(new QLabel(page), QStringLiteral("lblTipp"));
    lblTipp->setWordWrap(true);
    v->addWidget(lblTipp);
    return page;
}

QWidget* frmFileInfo::BuildMediaPage() {
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    const char* kinds[] = {"Audio§fi003D§", "Bild§fi003E§", "Video§fi003F§", "Text§fi0040§"};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(Label(QString::fromUtf8(kinds[i]), page), i, 0);
        txtMedFolder[size_t(i)] = Named(new QLineEdit(page), Indexed("txtMedFolder", i));
        cmdMedFolder[size_t(i)] = Named(new QPushButton(QStringLiteral("="), page), Indexed("cmdMedFolder", i));
        cmdMedFolder[size_t(i)]->setFixedWidth(28);
        g->addWidget(txtMedFolder[size_t(i)], i, 1);
        g->addWidget(cmdMedFolder[size_t(i)], i, 2);
        connect(cmdMedFolder[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdMedFolder_Click(i); });
        txtMedFolder[size_t(i)]->installEventFilter(this);
    }
    lblInfoMedPath = Named(new QLabel(page), QStringLiteral("lblInfoMedPath"));
    lblInfoMedPath->setWordWrap(true);
    g->addWidget(lblInfoMedPath, 4, 0, 1, 3);
    auto* lists = new QVBoxLayout;
    drvMultiMedia = Named(new DriveList(page), QStringLiteral("drvMultiMedia"));
    dirMultiMedia = Named(new FolderList(page), QStringLiteral("dirMultiMedia"));
    filMultiMedia = Named(new QListWidget(page), QStringLiteral("filMultiMedia"));
    lists->addWidget(drvMultiMedia);
    lists->addWidget(dirMultiMedia, 2);
    lists->addWidget(filMultiMedia, 1);
    g->addLayout(lists, 0, 3, 7, 1);
    connect(dirMultiMedia, &FolderList::Change, this, [this] {
        filMultiMedia->clear();
        const QDir dir(dirMultiMedia->Path());
        filMultiMedia->addItems(dir.entryList(QDir::Files, QDir::Name));
    });
    connect(drvMultiMedia, &DriveList::Change, this, [this] {
        if (FillGuard) return;
        try {
            dirMultiMedia->SetPath(drvMultiMedia->Drive());
        } catch (const RunTimeError&) {
            MsgBox(LocText(QStringLiteral("Laufwerksfehler!§fi1021§")), vbExclamation,
                   LocText(QStringLiteral("Fehler§fi1022§")));
            const bool old = FillGuard;
            FillGuard = true;
            try {
                drvMultiMedia->SetDrive(dirMultiMedia->Path());
            } catch (const RunTimeError&) {
                // The folder list's own drive is always among the drives.
            }
            FillGuard = old;
        }
    });
    lblPath = Label(QStringLiteral("Dateipfad:§fi0041§"), page);
    txtPath = Named(new QLineEdit(page), QStringLiteral("txtPath"));
    txtPath->setReadOnly(true);
    g->addWidget(lblPath, 5, 0);
    g->addWidget(txtPath, 5, 1, 1, 2);
    g->addWidget(Label(QStringLiteral("Standard-Sprachordner:§fi0028§"), page), 6, 0);
    txtStandardFolder = Named(new QLineEdit(page), QStringLiteral("txtStandardFolder"));
    g->addWidget(txtStandardFolder, 6, 1, 1, 2);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 2);
    g->setRowStretch(4, 1);
    return page;
}

QWidget* frmFileInfo::BuildTrainPage() {
    auto* page = new QWidget;
    auto* h = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    left->addWidget(Label(QStringLiteral("Trainingstypen:§fi0042§"), page));
    lstTrainType = Named(new QListWidget(page), QStringLiteral("lstTrainType"));
    lstTrainType->setSelectionMode(QAbstractItemView::MultiSelection);
    left->addWidget(lstTrainType, 1);
    h->addLayout(left, 2);
    auto* right = new QGridLayout;
    right->addWidget(Label(QStringLiteral("Lernstoff, den die Datei zur Verfügung stellt:§fi0043§"), page), 0, 0, 1, 2);
    const char* labels[] = {"Vokabeln übersetzen:§fi0044§", "- Formen eintragen:§fi0045§",
                            "Sätze übersetzen:§fi0046§",    "- Lücken eintragen:§fi0047§",
                            "Vokabeln diktieren:§fi0027§",  "- Formen diktieren:§fi0026§",
                            "Sätze diktieren:§fi0025§",     "- Lücken diktieren:§fi0024§"};
    for (int i = 0; i < 8; ++i) {
        right->addWidget(Label(QString::fromUtf8(labels[i]), page), i + 1, 0);
        cboTrainCont[size_t(i)] = Named(new QComboBox(page), Indexed("cboTrainCont", i));
        right->addWidget(cboTrainCont[size_t(i)], i + 1, 1);
    }
    cmdSuggestion = Named(new QPushButton(LocText(QStringLiteral("Einstellungen vorschlagen§fi0016§")), page),
                          QStringLiteral("cmdSuggestion"));
    picStatus = Named(new PictureBox(page), QStringLiteral("picStatus"));
    picStatus->setFixedHeight(18);
    picStatus->hide();
    cmdStopSuggestion =
        Named(new QPushButton(LocText(QStringLiteral("Stop§fi001F§")), page), QStringLiteral("cmdStopSuggestion"));
    cmdStopSuggestion->hide();
    right->addWidget(cmdSuggestion, 9, 1);
    right->addWidget(picStatus, 10, 0);
    right->addWidget(cmdStopSuggestion, 10, 1);
    right->setRowStretch(11, 1);
    h->addLayout(right, 3);
    connect(cmdSuggestion, &QPushButton::clicked, this, [this] { cmdSuggestion_Click(); });
    connect(cmdStopSuggestion, &QPushButton::clicked, this, [this] { SuggestStop = true; });
    return page;
}

QWidget* frmFileInfo::BuildSortPage() {
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    g->addWidget(Label(QStringLiteral("Sortierung der Vokabelliste:"), page), 0, 0, 1, 2);
    lblSetSort = Named(new QLabel(page), QStringLiteral("lblSetSort"));
    lblSetSort->setWordWrap(true);
    lblSetSort->setFrameShape(QFrame::StyledPanel);
    cmdSort = Named(new QPushButton(LocText(QStringLiteral("Ändern ...")), page), QStringLiteral("cmdSort"));
    g->addWidget(lblSetSort, 1, 0);
    g->addWidget(cmdSort, 1, 1, Qt::AlignTop);
    g->addWidget(Label(QStringLiteral("Sortierung im Tutorium:"), page), 2, 0, 1, 2);
    lblSetSortTut = Named(new QLabel(page), QStringLiteral("lblSetSortTut"));
    lblSetSortTut->setWordWrap(true);
    lblSetSortTut->setFrameShape(QFrame::StyledPanel);
    cmdSortTut = Named(new QPushButton(LocText(QStringLiteral("Ändern ...")), page), QStringLiteral("cmdSortTut"));
    g->addWidget(lblSetSortTut, 3, 0);
    g->addWidget(cmdSortTut, 3, 1, Qt::AlignTop);
    g->addWidget(Label(QStringLiteral("Sortierung der Kapitelauswahl:"), page), 4, 0, 1, 2);
    cboFilterSort = Named(new QComboBox(page), QStringLiteral("cboFilterSort"));
    g->addWidget(cboFilterSort, 5, 0, 1, 2);
    g->addWidget(Label(QStringLiteral("Ebenen der Kapitelauswahl:"), page), 6, 0, 1, 2);
    auto* levels = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        cboChapter[size_t(i)] = Named(new QComboBox(page), Indexed("cboChapter", i));
        levels->addWidget(cboChapter[size_t(i)]);
    }
    g->addLayout(levels, 7, 0, 1, 2);
    g->setRowStretch(8, 1);
    g->setColumnStretch(0, 1);
    connect(cmdSort, &QPushButton::clicked, this, [this] { cmdSort_Click(); });
    connect(cmdSortTut, &QPushButton::clicked, this, [this] { cmdSortTut_Click(); });
    return page;
}

QWidget* frmFileInfo::BuildInfoPage() {
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    g->addWidget(Label(QStringLiteral("Autor:"), page), 0, 0);
    txtAuthor = Named(new QLineEdit(page), QStringLiteral("txtAuthor"));
    g->addWidget(txtAuthor, 0, 1);
    g->addWidget(Label(QStringLiteral("Copyright:"), page), 1, 0);
    txtCopyright = Named(new QLineEdit(page), QStringLiteral("txtCopyright"));
    g->addWidget(txtCopyright, 1, 1);
    chkEnterAuthor =
        Named(new QCheckBox(
                  LocText(QStringLiteral(
                      "Anwender-Kürzel bei der Vokabeleingabe in die Zusatzkategorie 'Bearbeiter' eintragen§fi000E§")),
                  page),
              QStringLiteral("chkEnterAuthor"));
    chkEnterAuthor->setToolTip(
        LocText(QStringLiteral("Aktivieren Sie diese Option, wenn diese Vokabeldatei von mehreren Anwender erweitert "
                               "und bearbeitet wird§fi000F§")));
    g->addWidget(chkEnterAuthor, 2, 0, 1, 2);
    g->addWidget(Label(QStringLiteral("Inhalt:"), page), 3, 0);
    txtContent = Named(new QLineEdit(page), QStringLiteral("txtContent"));
    g->addWidget(txtContent, 3, 1);
    g->addWidget(Label(QStringLiteral("Kommentar:"), page), 4, 0, Qt::AlignTop);
    txtComm = Named(new QPlainTextEdit(page), QStringLiteral("txtComm"));
    g->addWidget(txtComm, 4, 1);
    g->addWidget(Label(QStringLiteral("Abkürzungen:"), page), 5, 0, Qt::AlignTop);
    rtfAbbrev = Named(new RichTextBox(page), QStringLiteral("rtfAbbrev"));
    g->addWidget(rtfAbbrev, 5, 1);
    g->addWidget(Label(QStringLiteral("Erstellt:"), page), 6, 0);
    lblDateTime = Named(new QLabel(page), QStringLiteral("lblDateTime"));
    g->addWidget(lblDateTime, 6, 1);
    g->setRowStretch(4, 1);
    g->setRowStretch(5, 2);
    return page;
}

QWidget* frmFileInfo::BuildStatPage() {
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    auto* bold = [](QLabel* l) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    }(Label(QStringLiteral("Umfang:§fi003A§"), page));
    g->addWidget(bold, 0, 0);
    g->addWidget(Label(QStringLiteral("Vokabeln:§fi0039§"), page), 1, 0);
    lblVoc = Named(new QLabel(page), QStringLiteral("lblVoc"));
    g->addWidget(lblVoc, 1, 1, Qt::AlignRight);
    g->addWidget(Label(QStringLiteral("Schriftstile:§fi0038§"), page), 2, 0);
    lblStyles = Named(new QLabel(page), QStringLiteral("lblStyles"));
    g->addWidget(lblStyles, 2, 1, Qt::AlignRight);
    cboTableEntries = Named(new QComboBox(page), QStringLiteral("cboTableEntries"));
    lblTableEntriesCapt = Named(new QLabel(page), QStringLiteral("lblTableEntriesCapt"));
    lblTableEntries = Named(new QLabel(page), QStringLiteral("lblTableEntries"));
    auto* entriesRow = new QHBoxLayout;
    entriesRow->addWidget(cboTableEntries);
    entriesRow->addWidget(lblTableEntriesCapt);
    g->addLayout(entriesRow, 3, 0);
    g->addWidget(lblTableEntries, 3, 1, Qt::AlignRight);
    auto* textHead = Label(QStringLiteral("Textmenge:§fi0037§"), page);
    QFont f = textHead->font();
    f.setBold(true);
    textHead->setFont(f);
    g->addWidget(textHead, 5, 0);
    g->addWidget(Label(QStringLiteral("Zeichen gesamt§fi0036§"), page), 5, 1, Qt::AlignRight);
    g->addWidget(Label(QStringLiteral("Längster Eintrag§fi0033§"), page), 5, 2, Qt::AlignRight);
    for (int k = 1; k <= 2; ++k) {
        lblStatLang[size_t(k)] = Named(new QLabel(page), Indexed("lblStatLang", k));
        lblVocSumLen[size_t(k)] = Named(new QLabel(page), Indexed("lblVocSumLen", k));
        lblVocMaxLen[size_t(k)] = Named(new QLabel(page), Indexed("lblVocMaxLen", k));
        g->addWidget(lblStatLang[size_t(k)], 5 + k, 0);
        g->addWidget(lblVocSumLen[size_t(k)], 5 + k, 1, Qt::AlignRight);
        g->addWidget(lblVocMaxLen[size_t(k)], 5 + k, 2, Qt::AlignRight);
    }
    cboTableChars = Named(new QComboBox(page), QStringLiteral("cboTableChars"));
    lblTableCharsCapt = Named(new QLabel(page), QStringLiteral("lblTableCharsCapt"));
    lblTableChars = Named(new QLabel(page), QStringLiteral("lblTableChars"));
    lblMaxLenTable = Named(new QLabel(page), QStringLiteral("lblMaxLenTable"));
    auto* charsRow = new QHBoxLayout;
    charsRow->addWidget(cboTableChars);
    charsRow->addWidget(lblTableCharsCapt);
    g->addLayout(charsRow, 8, 0);
    g->addWidget(lblTableChars, 8, 1, Qt::AlignRight);
    g->addWidget(lblMaxLenTable, 8, 2, Qt::AlignRight);
    g->addWidget(Label(QStringLiteral("Gesamt:"), page), 9, 0);
    lblChars = Named(new QLabel(page), QStringLiteral("lblChars"));
    g->addWidget(lblChars, 9, 1, Qt::AlignRight);
    g->setRowStretch(10, 1);
    g->setColumnStretch(0, 2);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    connect(cboTableEntries, &QComboBox::currentIndexChanged, this, [this] { cboTableEntries_Click(); });
    connect(cboTableChars, &QComboBox::currentIndexChanged, this, [this] { cboTableChars_Click(); });
    return page;
}

void frmFileInfo::Form_Load() {
    LocForm(this);
    lblCatInfo->setText(LocText(QStringLiteral(
        "Mit Zusatzkategorien können Sie Vokabeln nach Kapiteln, Wortarten, Schwierigkeitsgrad, Häufigkeit etc. "
        "ordnen. "
        "Bitte geben Sie an, welche Zusatzinformationen Sie zu Ihren Vokabeln eingeben möchten:§fi102B§")));
    lblWarning->setText(LocText(
        QStringLiteral("Hinweis: Bitte beachten Sie, dass die Zusatzkategorien 'Kapitel' und 'Lektion' - vom Namen "
                       "abgesehen - dasselbe "
                       "sind. Es wird empfohlen, nur eine dieser beiden Zusatzkategorien zu verwenden.§fi102C§")));
    lblTipp->setText(LocText(QStringLiteral(
        "Tipp: Bewegen Sie den Mauszeiger über eine Zusatzkategorie, um nähere Erläuterungen und Beispiele zu "
        "erhalten!§fi102D§")));
    const QString tips[] = {
        QStringLiteral("Kapitel: Jede Vokabel wird genau einem Kapitel zugeordnet. Kapitelnamen können Unterkapitel "
                       "beinhalten, z.B. 'Natur\\Tierwelt\\Fische'§fi102E§"),
        QStringLiteral("Lektion: Jede Vokabel wird genau einer Lektion zugeordnet. Lektionsnamen können Unterlektionen "
                       "beinhalten, z.B. 'Lektion 1\\Abschnitt 3'§fi102F§"),
        QStringLiteral("Wortart: z.B. Substantive / Verben / Adjektive und Adverbien / Sonstiges§fi1030§"),
        QStringLiteral("Wortschatz: z.B. Grund- / Aufbau- / Spezialwortschatz§fi1031§"),
        QStringLiteral("Freie Stichwort-Liste: z.B. 'Beruf', 'Hobby', 'Musik', 'Technik', ... Jede Vokabel kann zu "
                       "mehreren Stichwörtern gehören.§fi1032§"),
        QStringLiteral("Seitenzahl: Hier geben Sie eine exakte Seitenzahl für jede Vokabel ein und erstellen "
                       "nachträglich Seitenbereiche (z.B. 'Seite 15-30')§fi1033§"),
        QStringLiteral(
            "Häufigkeit: Hier geben Sie für jede Vokabel eine exakte Zahl ein, z.B. wie oft ein Wort im Werk "
            "Ciceros vorkommt, und bilden nachträglich Gruppen (z.B. '100- bis 150-mal')§fi1034§")};
    for (int i = 0; i < kExampleCategories; ++i) chkCategory[size_t(i)]->setToolTip(LocText(tips[i]));
    FramePos();
    ApplyColors(this);
    FillGuard = true;
    tabInfo->setCurrentIndex(0);
    FillGuard = false;
    for (int k = 1; k <= 2; ++k) {
        cboHAPILang[size_t(k)]->addItem(LocText(QStringLiteral("(Deaktiviert)§fi1036§")));
        QString ime = LocText(QStringLiteral("Deaktiviert#Aktiviert§fi1038§"));
        FillComboList(cboIMESupport[size_t(k)], ime, -1);
        QString mirror = LocText(QStringLiteral("Normal#Gespiegelt§fi1039§"));
        FillComboList(cboAlignMirror[size_t(k)], mirror, -1);
    }
    QString sorts =
        LocText(QStringLiteral("Nach Datensatznummer (empfohlen)#Nach aktueller Sortierung der Vokabelliste im "
                               "Menü 'Bearbeiten'#Nach Zufallsgenerator§fi1037§"));
    FillComboList(cboFilterSort, sorts, -1);
    const char* types[] = {"Ansehen",         "Superlearning", "Trainieren", "Zuordnen",       "Diktat",
                           "Multiple Choice", "Memo",          "Suchrätsel", "Kreuzworträtsel"};
    for (const char* t : types) lstTrainType->addItem(LocText(QString::fromUtf8(t)));
    connect(tabInfo, &QTabWidget::currentChanged, this, [this] { tabInfo_Click(); });
    for (QRadioButton* b : optPrivate)
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) optPrivate_Click();
        });
    connect(txtFolder, &QLineEdit::textChanged, this, [this] {
        if (FillGuard) return;
        MedFolderDefault();
        MedPathInfo();
    });
    connect(txtName, &QLineEdit::textChanged, this, [this] {
        if (!FillGuard) MedPathInfo();
    });
    for (QLineEdit* box : {txtFolder, txtName}) box->installEventFilter(this);
    txtComm->installEventFilter(this);
}
