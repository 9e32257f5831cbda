#include "dict/frmDict.h"

#include "core/files/StartPaths.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/MarkupUtils.h"
#include "core/text/StartTables.h"
#include "core/text/ValueHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/ShortInfo.h"
#include "dict/DictCatalogue.h"
#include "dict/DictFileSearch.h"
#include "dict/DictOptions.h"
#include "dict/DictResultLine.h"
#include "dict/DictSources.h"
#include "dict/DictVocEntry.h"
#include "dict/SearchTermKey.h"
#include "dict/VocIndexChecks.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/ProgramFonts.h"
#include "platform/richtext/MirroredAlignment.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RtfWriter.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryParser.h"
#include "vocdb/FileOptions.h"
#include "vocdb/KeyText.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QStyle>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>

namespace {

const QStringList kFontSizes = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36"};
constexpr int kHistoryMax = 101;

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(LocText(text), parent);
    l->setObjectName(name);
    return l;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(LocText(text), parent);
    b->setObjectName(name);
    return b;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& text) {
    auto* c = new QCheckBox(LocText(text), parent);
    c->setObjectName(name);
    return c;
}

}  // namespace

frmDict& frmDict::Default() {
    return DefaultWindow<frmDict>();
}

bool frmDict::Exists() { return WindowExists<frmDict>(); }

frmDict::~frmDict() {
    // The event router watches child boxes that are deleted after this destructor:
    // it goes first, so no event of theirs reaches a window already taken apart.
    delete findChild<QObject*>(QStringLiteral("dictEvents"), Qt::FindDirectChildrenOnly);
    DictVoc.Close();
    ForgetWindow(this);
}

frmDict::frmDict(UserRec& user, OptTable& userOpts, OpenVocFile& file, Selection& selection, StyleTable& styles,
                 QWidget* parent)
    : QWidget(parent), user_(user), userOpts_(userOpts), file_(file), selection_(selection), styles_(styles),
      DictVoc(file, selection, user), IndexChecks(file, user) {
    setObjectName("frmDict");
    setWindowTitle(LocText(QStringLiteral("Wörterbuch")));
    setMinimumSize(480, 320);
    resize(780, 540);

    lblFolder = Label(this, "lblFolder", QStringLiteral("&Sprachordner:"));
    cboFolder = new QComboBox(this);
    cboFolder->setObjectName("cboFolder");
    lblFolder->setBuddy(cboFolder);
    lblSearch = Label(this, "lblSearch", QStringLiteral("S&uchbegriff:"));
    cboSearch = new QComboBox(this);
    cboSearch->setObjectName("cboSearch");
    cboSearch->setEditable(true);
    cboSearch->setInsertPolicy(QComboBox::NoInsert);
    lblSearch->setBuddy(cboSearch);
    cmdSearch = Button(this, "cmdSearch", QStringLiteral("Such&en"));
    cmdSearch->setDefault(true);
    cmdOK = Button(this, "cmdOK", QStringLiteral("Schl&ießen"));

    tabDict = new QTabWidget(this);
    tabDict->setObjectName("tabDict");
    lstResult = new QListWidget;
    lstResult->setObjectName("lstResult");
    tabDict->addTab(lstResult, LocText(QStringLiteral("Suchergebnisse")));
    auto* pageDict = new QWidget;
    lstDict = new QListWidget(pageDict);
    lstDict->setObjectName("lstDict");
    lstDict->setSelectionMode(QAbstractItemView::MultiSelection);
    cmdUp = Button(pageDict, "cmdUp", QStringLiteral("Aufwärts"));
    cmdDown = Button(pageDict, "cmdDown", QStringLiteral("Abwärts"));
    tabDict->addTab(pageDict, LocText(QStringLiteral("Wörterbücher")));
    auto* pageOpt = new QWidget;
    chkCapitals = Check(pageOpt, "chkCapitals", QStringLiteral("&Groß- / Kleinschreibung beachten"));
    chkApprox = Check(pageOpt, "chkApprox", QStringLiteral("Auch Näherungen anzeigen"));
    chkMedSymbol = Check(pageOpt, "chkMedSymbol", QStringLiteral("Vertonungs-Symbole anzeigen"));
    Label(pageOpt, "lblRTFFontSize", QStringLiteral("Schriftgröße:"));
    cboRTFFontSize = new QComboBox(pageOpt);
    cboRTFFontSize->setObjectName("cboRTFFontSize");
    cboRTFFontSize->addItems(kFontSizes);
    chkRtfSearch = Check(pageOpt, "chkRtfSearch", QStringLiteral("Eigene Schrift im Suchfeld"));
    cboFontName = new QComboBox(pageOpt);
    cboFontName->setObjectName("cboFontName");
    cboFontName->setEditable(true);
    // The installed fonts, the program's generated ones under the names the texts use.
    for (const QString& family : QFontDatabase::families()) {
        const QString name = LegacyFontName(family);
        if (cboFontName->findText(name, Qt::MatchFixedString) < 0) cboFontName->addItem(name);
    }
    for (int i = cboFontName->count() - 1; i >= 0; --i)
        if (cboFontName->itemText(i).toLower() == QLatin1String("arial")) {
            cboFontName->setCurrentIndex(i);
            break;
        }
    cboCharset = new QComboBox(pageOpt);
    cboCharset->setObjectName("cboCharset");
    for (const CharsetRow& c : Charsets())
        if (!c.Name.isEmpty()) cboCharset->addItem(c.Name, int(c.Number));
    if (cboCharset->count() == 0) cboCharset->addItem("Western", 0);
    tabDict->addTab(pageOpt, LocText(QStringLiteral("Optionen")));
    TakeOverInit();

    lblEntry = Label(this, "lblEntry", QStringLiteral("Wörterbucheintrag:"));
    // A source name too long for the column runs over two lines, so "(Nr. …)" stays whole.
    lblEntry->setWordWrap(true);
    for (int i = 1; i <= 2; ++i) {
        rtfText[i] = new RichTextBox(this);
        rtfText[i]->setObjectName(QString("rtfText%1").arg(i));
        rtfText[i]->setReadOnly(true);
    }
    lblScroll = Label(this, "lblScroll", QStringLiteral("Blättern:"));
    lstScroll = new QListWidget(this);
    lstScroll->setObjectName("lstScroll");

    f3dIndex = new QFrame(this);
    f3dIndex->setObjectName("f3dIndex");
    f3dIndex->setFrameShape(QFrame::StyledPanel);
    f3dIndex->setAutoFillBackground(true);
    lblIndexInfo = Label(f3dIndex, "lblIndexInfo", QStringLiteral("Alphabetischer Index wird erstellt:"));
    lblIndexFile = Label(f3dIndex, "lblIndexFile", QString());
    lblStatus = Label(f3dIndex, "lblStatus", QString());
    cmdIndexStop = Button(f3dIndex, "cmdIndexStop", QStringLiteral("Stop"));
    f3dIndex->hide();
    lblMsg = Label(this, "lblMsg", QString());
    // The info symbol in the top right corner opens the window's short information.
    imgHint = new QLabel(this);
    imgHint->setObjectName("imgHint");
    imgHint->installEventFilter(this);

    connect(cmdSearch, &QPushButton::clicked, this, &frmDict::cmdSearch_Click);
    connect(cboSearch->lineEdit(), &QLineEdit::returnPressed, this, &frmDict::cmdSearch_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmDict::cmdOK_Click);
    // A click on another row shows it through the change of the current row; only a
    // click on the row already shown shows it again, so each click builds it once.
    lstResult->viewport()->installEventFilter(this);
    connect(lstResult, &QListWidget::itemClicked, this, [this] {
        if (lstResult->currentRow() == RowBeforePress) lstResult_Click();
    });
    connect(lstResult, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) lstResult_Click();
    });
    connect(lstScroll, &QListWidget::itemClicked, this, [this] { lstScroll_Click(); });
    connect(cboFolder, &QComboBox::activated, this, [this] { cboFolder_Click(); });
    connect(cmdIndexStop, &QPushButton::clicked, this, [this] { IndexChecks.StopRequested = true; });
    connect(cmdUp, &QPushButton::clicked, this, [this] {
        const int r = lstDict->currentRow();
        if (r <= 0) return;
        const bool selected = lstDict->item(r)->isSelected();
        QListWidgetItem* it = lstDict->takeItem(r);
        lstDict->insertItem(r - 1, it);
        it->setSelected(selected);
        lstDict->setCurrentRow(r - 1, QItemSelectionModel::NoUpdate);
    });
    connect(cmdDown, &QPushButton::clicked, this, [this] {
        const int r = lstDict->currentRow();
        if (r < 0 || r >= lstDict->count() - 1) return;
        const bool selected = lstDict->item(r)->isSelected();
        QListWidgetItem* it = lstDict->takeItem(r);
        lstDict->insertItem(r + 1, it);
        it->setSelected(selected);
        lstDict->setCurrentRow(r + 1, QItemSelectionModel::NoUpdate);
    });
    auto fontChanged = [this] {
        if (!FolderLoading) FolderFontGet();
        QFont f = cboSearch->font();
        f.setFamily(chkRtfSearch->isChecked() ? cboFontName->currentText() : font().family());
        cboSearch->setFont(f);
    };
    connect(chkRtfSearch, &QCheckBox::toggled, this, fontChanged);
    connect(cboFontName, &QComboBox::currentTextChanged, this, fontChanged);
    connect(cboCharset, &QComboBox::currentIndexChanged, this, fontChanged);
    IndexChecks.Build = [this](bool privateIdx, bool rebuild, IndexInfo& info, const bool* stop) {
        const int32_t rc = DictVoc.BuildIndex(privateIdx, rebuild, lblStatus, info, stop, [this] { IndexCreatePre(); });
        if (Indexing) IndexCreatePost();
        return rc;
    };
    TextSourceSetup();
    BuildLayout();
    UpdatePanels();
}

void frmDict::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    IndexChecks.ForgetAll();
    FolderLoading = true;
    FillFolders();
    OptionsLoad();
    TakeOver->OptionsLoad();
    FolderLoading = false;
    cboFolder_Click();
}

void frmDict::closeEvent(QCloseEvent* e) {
    // Closing only hides the window (cmdOK_Click): its search history, the answers
    // about old indexes and the text source stay until the program ends.
    e->ignore();
    cmdOK_Click();
}

bool frmDict::eventFilter(QObject* watched, QEvent* e) {
    // The special characters are drawn for the bar's width, and the browse list
    // holds the rows that fit.
    if (watched == picSpecialChar && e->type() == QEvent::Resize && !picSpecialChar->isHidden()) SpecialCharsDraw();
    if (watched == lstScroll && e->type() == QEvent::Resize) RefillBrowseListForSize();
    if (watched == lstResult->viewport() && e->type() == QEvent::MouseButtonPress)
        RowBeforePress = lstResult->currentRow();
    if (watched == imgHint && e->type() == QEvent::MouseButtonRelease) {
        gSkipActivate = true;
        ShowShortInfo(false);
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void frmDict::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        cmdOK_Click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmDict::cmdOK_Click() {
    if (TakeAllRunning) {
        // The take-over of all words stops after the word in work and reports.
        TakeAllStop = true;
        return;
    }
    if (Indexing) {
        // A build is running: its Stop button ends it first.
        IndexChecks.StopRequested = true;
        return;
    }
    OptionsSave();
    TakeOver->OptionsSave();
    DictVoc.Close();
    HideFormTracked(this);
}

void frmDict::FillFolders() {
    cboFolder->clear();
    cboFolder->addItem(LocText(QStringLiteral("* nur Wörterbücher *")));
    cboFolder->addItems(DictLanguageFolders(user_.VocPath));
    // Each time the window is shown it turns to the folder of the open file (the last
    // item of that name), also when it was last left on another one; without an open
    // file of a listed folder, to the first folder when there are no dictionary files.
    int at = -1;
    for (int i = cboFolder->count() - 1; i >= 1 && at < 0 && !file_.File.LangFolder.isEmpty(); --i)
        if (cboFolder->itemText(i).compare(file_.File.LangFolder, Qt::CaseInsensitive) == 0) at = i;
    if (at < 0 && cboFolder->count() > 1 && !DictFilesPresent()) at = 1;
    cboFolder->setCurrentIndex(std::max(at, 0));
}

void frmDict::OptionsLoad() {
    chkAbbrev->setChecked(userOpts_.Bool(Opt_DictAbbrev));
    // The text source gets its explanation when it is switched on, not at every
    // showing: what the learner pasted stays while the window is hidden.
    const bool sourceWasOn = chkTextSource->isChecked();
    chkTextSource->setChecked(userOpts_.Bool(Opt_DictTextSource));
    if (chkTextSource->isChecked() && !sourceWasOn) TextSourceInit();
    chkCapitals->setChecked(userOpts_.Bool(Opt_DictCapitals));
    chkApprox->setChecked(userOpts_.Bool(Opt_DictApprox));
    chkMedSymbol->setChecked(userOpts_.Bool(Opt_DictMedSymbol));
    cboMedPlay->setCurrentIndex(std::clamp<int>(userOpts_.Int(Opt_DictMedPlay), -1, cboMedPlay->count() - 1));
    cboRTFFontSize->setCurrentIndex(
        std::clamp<int>(userOpts_.Int(Opt_DictRtfFontSize), -1, cboRTFFontSize->count() - 1));
}

void frmDict::OptionsSave() {
    userOpts_.SetBool(Opt_DictAbbrev, chkAbbrev->isChecked());
    userOpts_.SetBool(Opt_DictTextSource, chkTextSource->isChecked());
    userOpts_.SetBool(Opt_DictCapitals, chkCapitals->isChecked());
    userOpts_.SetBool(Opt_DictApprox, chkApprox->isChecked());
    userOpts_.SetBool(Opt_DictMedSymbol, chkMedSymbol->isChecked());
    userOpts_.SetInt(Opt_DictMedPlay, int16_t(cboMedPlay->currentIndex()));
    userOpts_.SetInt(Opt_DictRtfFontSize, int16_t(cboRTFFontSize->currentIndex()));
    QStringList order, selected;
    for (int i = 0; i < lstDict->count(); ++i) {
        const QString text = lstDict->item(i)->text();
        order << text;
        if (lstDict->item(i)->isSelected()) selected << text.mid(1).toUpper();
    }
    userOpts_.SetStr(Opt_DictOrder, SaveFolderRecord(userOpts_.Str(Opt_DictOrder), CurLangFolder, order));
    userOpts_.SetStr(Opt_DictSelection, SaveFolderRecord(userOpts_.Str(Opt_DictSelection), CurLangFolder, selected));
}

void frmDict::FolderFontGet() {
    FolderFont f;
    f.Font = cboFontName->currentText();
    f.CharSet = int16_t(cboCharset->currentData().toInt());
    f.RtfSearch = chkRtfSearch->isChecked();
    userOpts_.SetStr(Opt_DictFolderFonts,
                     ::FolderFontGet(userOpts_.Str(Opt_DictFolderFonts), cboFolder->currentText(), f));
}

void frmDict::cboFolder_Click() {
    if (!FolderLoading && isVisible() && lstDict->count() > 0) OptionsSave();
    FolderFont f;
    if (!ReadFolderFont(userOpts_.Str(Opt_DictFolderFonts), cboFolder->currentText(), f))
        f = DefaultFolderFont(cboFolder->currentText(), 0);
    FolderLoading = true;
    cboFontName->setCurrentText(f.Font);
    const int cs = cboCharset->findData(int(f.CharSet));
    cboCharset->setCurrentIndex(std::max(cs, 0));
    chkRtfSearch->setChecked(f.RtfSearch);
    // A folder whose language has a field of its own starts with that field in use,
    // so the caret stands where a word of the language is typed; the plain field
    // is in use once the learner types or picks a term there.
    SearchInRtf = f.RtfSearch;
    FolderLoading = false;
    QFont sf = cboSearch->font();
    sf.setFamily(f.RtfSearch ? f.Font : font().family());
    cboSearch->setFont(sf);
    LoadDictList();
}

void frmDict::LoadDictList() {
    lstDict->clear();
    lstResult->clear();
    DictResults.clear();
    ResultListPending = false;
    lstScroll->clear();
    BrowseLines.clear();
    DictRows.clear();
    CurResult = DictResultRec();
    Shown = DictShownEntry();
    lblEntry->setText(LocText(QStringLiteral("Wörterbucheintrag:")));
    rtfText[1]->clear();
    rtfText[2]->clear();
    rtfText[2]->hide();
    lstScroll->hide();
    lblScroll->hide();
    lblMsg->clear();
    rtfAbbrev->clear();
    AbbrevSource.clear();
    // The suggestions belonged to the entry just emptied.
    if (TakeOver) TakeOver->Clear();
    UpdatePanels();
    CurLangFolder = cboFolder->currentIndex() > 0 ? cboFolder->currentText() : QString();

    const DictSourceList list = MakeDictSourceList(user_.VocPath, CurLangFolder,
                                                   ReadFolderRecord(userOpts_.Str(Opt_DictSelection), CurLangFolder),
                                                   ReadFolderRecord(userOpts_.Str(Opt_DictOrder), CurLangFolder));
    if (TakeOver) TakeOver->ShowGroupControls(list.DictFiles);
    Catalogue = list.Catalogue;
    if (Catalogue.Cut)
        lblMsg->setText(FormatMsg(LocText(QStringLiteral("DicNames.dat enthält zu lange Angaben; sie wurden nach ~1 "
                                                         "Zeichen abgeschnitten.")),
                                  {int(kDictCatValueMax)}));
    int selectedCount = 0;
    for (const DictSourceItem& source : list.Items) {
        auto* item = new QListWidgetItem(source.Text, lstDict);
        item->setSelected(source.Selected);
        selectedCount += source.Selected ? 1 : 0;
    }
    lstDict->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    if (tabDict->currentIndex() == 0 || selectedCount == 0) tabDict->setCurrentIndex(1);
    SpecialCharsDraw();
    UpdatePanels();
    if (RtfSearchOn()) RtfSearchSetStyle();
    if (RtfSearchOn() && SearchInRtf) rtfSearch->setFocus();
    else cboSearch->setFocus();
}

void frmDict::IndexCreatePre() {
    Indexing = true;
    f3dIndex->adjustSize();
    f3dIndex->move((width() - f3dIndex->width()) / 2, (height() - f3dIndex->height()) / 2);
    f3dIndex->show();
    f3dIndex->raise();
    for (QWidget* w : {static_cast<QWidget*>(cmdOK), static_cast<QWidget*>(cmdSearch), static_cast<QWidget*>(lstResult),
                       static_cast<QWidget*>(lstScroll)})
        w->setEnabled(false);
    repaint();
}

void frmDict::IndexCreatePost() {
    Indexing = false;
    f3dIndex->hide();
    for (QWidget* w : {static_cast<QWidget*>(cmdOK), static_cast<QWidget*>(cmdSearch), static_cast<QWidget*>(lstResult),
                       static_cast<QWidget*>(lstScroll)})
        w->setEnabled(true);
}

QString frmDict::VocCacheKey(const QString& listName) const {
    return "$" + cboFolder->currentText() + "/" + listName + "$";
}

QString frmDict::CheckVocIndex(const QString& listName, const QString& path, IndexInfo& info) {
    const QString key = VocCacheKey(listName);
    if (IndexChecks.Known(key, info)) return info.IdxPath;
    if (!DictVoc.Open(path)) return {};
    lblIndexFile->setText(listName);
    QString message;
    const QString idx =
        IndexChecks.Check(key, listName, listName.startsWith(kDictPrivateMark), DictVoc.OwnFile(), info, message);
    if (!message.isEmpty()) lblMsg->setText(message);
    return idx;
}

void frmDict::SearchHistoryAdd(const QString& term) {
    if (SearchFieldHeld) {
        HeldHistory << term;
        return;
    }
    const int at = cboSearch->findText(term, Qt::MatchExactly);
    if (at >= 0) cboSearch->removeItem(at);
    cboSearch->insertItem(0, term);
    while (cboSearch->count() > kHistoryMax) cboSearch->removeItem(cboSearch->count() - 1);
    cboSearch->setCurrentIndex(0);
}

void frmDict::cmdSearch_Click() {
    if (Indexing) return;
    SearchInRtf = SearchInRtf && RtfSearchOn();
    if (SearchInRtf) RtfSearchFinalSigmas(QChar());
    QString shownTerm;
    const QString term = SearchInRtf ? SearchTermFromRtf(&shownTerm) : SearchFieldText().trimmed();
    if (term.isEmpty()) {
        MsgBox(LocText(QStringLiteral("Bitte geben Sie einen Suchbegriff ein!§di1017§")), vbOKOnly);
        FocusSearchField();
        return;
    }
    if (!SearchInRtf) SearchHistoryAdd(term);
    if (lstResult->count() > 0) lstResult->clear();
    DictResults.clear();
    if (!TakeAllRunning) {
        // The entry and the suggestions of the last search go with it.
        rtfText[1]->clear();
        rtfText[2]->clear();
        Shown = DictShownEntry();
        if (TakeOver) TakeOver->Clear();
        lblEntry->setText(LocText(QStringLiteral("Wörterbucheintrag:§di1018§")));
    }
    // The selected files in one pass over the list: a run over all words of a text
    // searches once per word, and a second list of the selected items for each
    // word is work no one needs.
    std::vector<DictSearchSource> sources;
    std::vector<QListWidgetItem*> sourceItems;
    bool anySelected = false;
    for (int i = 0; i < lstDict->count(); ++i) {
        QListWidgetItem* item = lstDict->item(i);
        if (!item->isSelected()) continue;
        anySelected = true;
        DictSearchSource src;
        if (!DictSearchSourceOf(user_.VocPath, CurLangFolder, item->text(), src)) continue;
        sources.push_back(src);
        sourceItems.push_back(item);
    }
    if (!anySelected) {
        MsgBox(LocText(QStringLiteral("Bitte wählen Sie zunächst ein oder mehrere Wörterbücher bzw. Vokabeldateien "
                                      "aus, in denen nach dem Suchbegriff gesucht werden soll!§di1019§")),
               vbOKOnly);
        FocusSearchField();
        return;
    }
    ResultListPending = TakeAllRunning;
    PendingResultRow = -1;
    // While all words are taken over, the status line shows the run's progress.
    if (!TakeAllRunning) lblMsg->clear();
    DictSearchTerm t;
    t.Text = term;
    t.FromFolderField = SearchInRtf;
    t.Shown = shownTerm;
    t.CaseSensitive = chkCapitals->isChecked();
    t.Approx = chkApprox->isChecked();
    t.TwoFields = RtfSearchOn() && SearchFieldText() != rtfSearch->toPlainText();
    const DictSearch searcher = Searcher();
    const DictSearch::Outcome found = searcher.Run(t, sources);
    TermOfFolderScript = found.TermOfFolderScript;
    // A file whose index cannot be used now is searched no more.
    for (const size_t i : found.Unsearchable) sourceItems[i]->setSelected(false);
    if (!found.Error.isEmpty()) {
        lstResult->clear();
        DictResults.clear();
        ResultListPending = false;
        lblMsg->setText(found.Error);
        return;
    }
    for (const DictResultRec& r : found.Results) AddResultEntry(r);
    user_.DictSearches = CapCount(user_.DictSearches + 1);
    tabDict->setCurrentIndex(0);
    if (!found.DamageMsg.isEmpty()) lblMsg->setText(found.DamageMsg);
    const int first = found.FirstExact;
    if (first < 0) {
        if (!TakeAllRunning && found.DamageMsg.isEmpty())
            lblMsg->setText(
                FormatMsg(LocText(QStringLiteral("\"~1\" wurde nicht gefunden.")), {searcher.ShownTerm(t)}));
        if (!ResultListPending) {
            lstResult->setCurrentRow(-1);
            FocusSearchField();
        }
        return;
    }
    if (ResultListPending) {
        PendingResultRow = first;
        lstResult_Click();
        return;
    }
    lstResult->setCurrentRow(first);
    FocusSearchField();
}

DictSearch frmDict::Searcher() {
    DictSearch s;
    s.LangFolder = CurLangFolder;
    s.FolderLangIndex = FolderLangIndex;
    s.Catalogue = &Catalogue;
    s.VocIndex = [this](const DictSearchSource& src, IndexInfo& info) {
        return CheckVocIndex(src.ListName, src.Path, info);
    };
    s.IndexDamaged = [this](const DictSearchSource& src) { IndexChecks.Forget(VocCacheKey(src.ListName)); };
    return s;
}

void frmDict::FocusSearchField() {
    if (TakeAllRunning) return;
    if (RtfSearchOn() && SearchInRtf) {
        rtfSearch->setFocus();
        rtfSearch->selectAll();
    } else {
        cboSearch->setFocus();
        cboSearch->lineEdit()->selectAll();
    }
}

int frmDict::CurrentResultRow() const { return ResultListPending ? PendingResultRow : lstResult->currentRow(); }

void frmDict::ShowResultList() {
    if (!ResultListPending) return;
    ResultListPending = false;
    const std::vector<DictResultRec> results = std::move(DictResults);
    DictResults.clear();
    for (const DictResultRec& r : results) AddResultEntry(r);
    // The hit was shown already: choosing its row again would build its
    // suggestions anew.
    const QSignalBlocker quiet(lstResult);
    lstResult->setCurrentRow(PendingResultRow);
}

void frmDict::AddResultEntry(const DictResultRec& r) {
    DictResults.push_back(r);
    // While all words are taken over, the list is filled only before it is painted.
    if (ResultListPending) return;
    const QString source = r.Kind == 2
                               ? "(" + r.Display + ": " + DictDirAbbrev(r.Lang1) + " -> " + DictDirAbbrev(r.Lang2) + ")"
                               : DictSourceName(r.FileName, r.Display, r.Lang1, r.Lang2, r.Part);
    // The width a line has in the list, with room for the scroll bar that many hits bring.
    const int margins = 2 * lstResult->frameWidth() + lstResult->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                        2 * (lstResult->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lstResult) + 1);
    lstResult->addItem(DictResultLineText(r.ListText, source, lstResult->width() - margins, lstResult->fontMetrics()));
}

void frmDict::lstResult_Click() {
    const int n = CurrentResultRow();
    if (n < 0 || n >= int(DictResults.size())) return;
    const DictResultRec r = DictResults[size_t(n)];
    CurResult = r;
    if (r.Kind != 2 && TakeAllRunning) {
        // The run takes the suggestions over at once; drawing every entry would cost
        // more than the take-over itself, and no one could read it.
        EntryShowPending = true;
        ChoicesOfDictEntry(r.Kind, r.EntryText, r.FileName, r.Lang1, r.Lang2);
        return;
    }
    EntryShowPending = false;
    if (r.Kind != 2) {
        ShowAbbrevList(*rtfAbbrev, AbbrevSource, r.AbbrevFile, chkAbbrev->isChecked());
        ShowDictEntry(r, r.EntryText);
        FillDictBrowseList(r, r.Position);
        return;
    }
    ShowVocRecord(r);
    LoadVocAbbrev(r.Path);
    FillBrowseList(r);
    if (cboMedPlay->currentIndex() == 0 || cboMedPlay->currentIndex() == 1) PlayShownSound();
}

void frmDict::PlayShownSound() {
    if (TakeAllRunning) return;
    for (int side = 1; side <= 2; ++side)
        if (!MediaItems[side].empty()) {
            repaint();
            PlayVocSound(side, 1);
            return;
        }
}

void frmDict::ShowPendingEntry() {
    if (!EntryShowPending) return;
    EntryShowPending = false;
    const int n = CurrentResultRow();
    if (n < 0 || n >= int(DictResults.size()) || DictResults[size_t(n)].Kind == 2) return;
    // The suggestions are those of the run, with what it took over.
    const DictResultRec r = DictResults[size_t(n)];
    ShowAbbrevList(*rtfAbbrev, AbbrevSource, r.AbbrevFile, chkAbbrev->isChecked());
    ShowDictEntry(r, r.EntryText, false);
    FillDictBrowseList(r, r.Position);
}

void frmDict::LoadVocAbbrev(const QString& path) {
    if (path == AbbrevSource) return;
    AbbrevSource = path;
    rtfAbbrev->clear();
    OptTable opts;
    if (path.isEmpty() || !DictVoc.LoadOptions(path, opts)) return;
    rtfAbbrev->setTextRTF(opts.Str(Opt_SecAbbrevList));
}

void frmDict::ShowDictEntry(const DictResultRec& r, const QString& entryText, bool choices) {
    rtfText[2]->clear();
    rtfText[2]->hide();
    rtfText[1]->show();
    lblScroll->show();
    lstScroll->show();
    UpdatePanels();
    QStringList sizes;
    for (int i = 0; i < cboRTFFontSize->count(); ++i) sizes << cboRTFFontSize->itemText(i);
    ShowEntryRtf(*rtfText[1], Shown, entryText, r.Kind, EntryFontSizes(sizes, cboRTFFontSize->currentIndex()));
    lblEntry->setText(r.Display + ":");
    if (choices) ChoicesOfDictEntry(r.Kind, entryText, r.FileName, r.Lang1, r.Lang2);
}

int frmDict::BrowseRowCount() const {
    const int line = std::max(1, lstScroll->fontMetrics().height() + 2);
    return std::max(1, (lstScroll->height() - 4) / line);
}

int frmDict::VocBrowseRowCount() const {
    return std::max(5, lstScroll->height() / std::max(1, lstScroll->fontMetrics().height() + 2));
}

void frmDict::RefillBrowseListForSize() {
    if (BrowseKind < 0 || lstScroll->count() == 0 || !lstScroll->isVisible()) return;
    if (BrowseKind == 2) {
        if (VocBrowseRowCount() != BrowseRowsFor) FillBrowseList(BrowseVocResult);
    } else if (BrowseRowCount() != BrowseRowsFor) {
        FillDictBrowseList(BrowseDictResult, BrowseDictPos);
    }
}

void frmDict::FillDictBrowseList(const DictResultRec& r, int32_t position) {
    lstScroll->clear();
    BrowseDictResult = r;
    BrowseDictPos = position;
    BrowseKind = r.Kind;
    BrowseRowsFor = BrowseRowCount();
    DictRows = DictBrowseRows(r.Path, r.Kind, position, BrowseRowsFor);
    const int middle = (int(DictRows.size()) + 1) / 2;
    for (const DictBrowseRow& row : DictRows) lstScroll->addItem(DictBrowseDisplay(row.Headword));
    if (middle >= 1 && middle <= lstScroll->count()) lstScroll->setCurrentRow(middle - 1);
}

void frmDict::ShowVocRecord(const DictResultRec& r) {
    rtfText[1]->clear();
    rtfText[2]->clear();
    rtfText[2]->show();
    lblScroll->show();
    lstScroll->show();
    UpdatePanels();
    lblEntry->setText(r.Display + " " +
                      FormatMsg(LocText(QStringLiteral("(Nr. ~1):§di1020§")), {QString::number(r.EntryNr)}));
    if (!DictVoc.Open(r.Path)) return;
    QString halves[2];
    if (!DictVoc.ReadEntry(r, halves)) {
        ChoicesOfVocEntry(r, halves);
        // Both boxes say so, in italics.
        const QString msg = FormatMsg(LocText(QStringLiteral("~1: Vokabeleintrag Nr. ~2 nicht gefunden!§di1025§")),
                                      {r.Path, QString::number(r.EntryNr)});
        for (int box = 1; box <= 2; ++box) {
            rtfText[box]->clear();
            rtfText[box]->setSelFontName(QStringLiteral("Arial"));
            rtfText[box]->setSelCharset(0);
            rtfText[box]->setSelFontSize(12);
            rtfText[box]->setSelBold(false);
            rtfText[box]->setSelItalic(true);
            rtfText[box]->setSelText(msg);
            rtfText[box]->setSelStart(0);
        }
        return;
    }
    // The entry is drawn in the styles of its own file, which the suggestions are
    // read in too; the program's table stays the learner's.
    const std::shared_ptr<StyleTable> styles = DictVoc.Styles(r.Path);
    ChoicesOfVocEntry(r, halves, styles);
    const int sizeIdx = cboRTFFontSize->currentIndex();
    const int16_t steps = int16_t(sizeIdx < 0 ? 0 : sizeIdx - 4);
    for (int box = 1; box <= 2; ++box) {
        RichTextBox* rtf = rtfText[box];
        MediaItems[box].clear();
        const std::vector<VocEntryChunk> chunks = ComposeVocHalf(halves[box - 1], steps, box, *styles);
        // A half that begins right to left stands at the right edge.
        SetMirroredAlignment(rtf, !chunks.empty() && chunks.front().RightToLeft);
        bool rightToLeftLine = false;
        for (const VocEntryChunk& chunk : chunks) {
            if (!chunk.Closing) CloseMediaRanges(box);
            // Media ranges count from the end: words go in front only without them.
            const bool front = MediaItems[box].empty() && !chunk.Markup.contains(QLatin1String("<med>"));
            PutVocChunk(*rtf, chunk, rightToLeftLine, front, [&] { AddMediaMarks(box, chunk.Markup); });
        }
        CloseMediaRanges(box);
        rtf->setSelStart(0);
    }
}

void frmDict::FillBrowseList(const DictResultRec& r) {
    lstScroll->clear();
    BrowseLines.clear();
    const int rows = VocBrowseRowCount();
    BrowseRows found;
    if (!IndexBrowseRows(r.IdxPath, r.Part, r.RecNr, rows, found)) return;
    BrowseVocResult = r;
    BrowseKind = 2;
    BrowseRowsFor = rows;
    BrowseLines = found.Lines;
    for (const BrowseLineRec& line : BrowseLines)
        lstScroll->addItem(DictDisplayKey(line.Display, r.KeyCharset, r.KeyGlyphFont));
    if (found.Current >= 0) lstScroll->setCurrentRow(found.Current);
}

void frmDict::lstScroll_Click() {
    const int n = lstScroll->currentRow();
    if (CurResult.Kind != 2) {
        if (n < 0 || n >= int(DictRows.size()) || DictRows[size_t(n)].EntryText.isEmpty()) return;
        const DictBrowseRow row = DictRows[size_t(n)];
        ShowDictEntry(CurResult, row.EntryText);
        FillDictBrowseList(CurResult, row.Position);
        user_.DictScrolls = CapCount(user_.DictScrolls + 1);
        return;
    }
    if (n < 0 || n >= int(BrowseLines.size()) || BrowseKind != 2) return;
    DictResultRec r = BrowseVocResult;
    r.RecNr = BrowseLines[size_t(n)].RecNr;
    r.EntryNr = BrowseLines[size_t(n)].EntryNr;
    ShowVocRecord(r);
    // The chosen entry becomes the middle row.
    FillBrowseList(r);
    user_.DictScrolls = CapCount(user_.DictScrolls + 1);
    if (cboMedPlay->currentIndex() == 0) PlayShownSound();
}

QString frmDict::SearchFieldText() const { return SearchFieldHeld ? HeldSearchText : cboSearch->currentText(); }

void frmDict::SetSearchField(const QString& text) {
    if (TakeAllRunning) {
        SearchFieldHeld = true;
        HeldSearchText = text;
        return;
    }
    cboSearch->setEditText(text);
}

void frmDict::ShowPendingSearch() {
    if (!SearchFieldHeld) return;
    SearchFieldHeld = false;
    // The list as the searches would have left it: the newest terms first, each
    // once, then the older items, kHistoryMax in all; filled at once.
    QStringList items;
    for (qsizetype i = HeldHistory.size() - 1; i >= 0 && items.size() < kHistoryMax; --i)
        if (!items.contains(HeldHistory[i])) items << HeldHistory[i];
    HeldHistory.clear();
    if (items.isEmpty()) {
        cboSearch->setEditText(HeldSearchText);
        return;
    }
    for (int i = 0; i < cboSearch->count() && items.size() < kHistoryMax; ++i)
        if (!items.contains(cboSearch->itemText(i))) items << cboSearch->itemText(i);
    cboSearch->clear();
    cboSearch->addItems(items);
    cboSearch->setCurrentIndex(0);
    cboSearch->setEditText(HeldSearchText);
}
