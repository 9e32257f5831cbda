#include "editor/frmDBView.h"

#include "core/hooks/MainWindow.h"
#include "core/settings/OptKeys.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "editor/DialogShow.h"
#include "editor/EntryListQuery.h"
#include "editor/GridColumns.h"
#include "media/frmMedShow.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "platform/Twips.h"
#include "vocdb/OpenVocFile.h"

#include <QCheckBox>
#include <QMainWindow>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
QString L(const char* t) { return LocText(QString::fromUtf8(t)); }
constexpr int32_t Opt_ViewCols = 35038, Opt_ViewCols2 = 35039, Opt_ViewCols3 = 35040;

template <class W>
W* Place(W* w, int left, int top, int width, int height) {
    w->setGeometry(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
    return w;
}
}  // namespace

frmDBView& frmDBView::Default() {
    return DefaultWindow<frmDBView>();
}

frmDBView::~frmDBView() {
    ForgetWindow(this);
}

frmDBView::frmDBView(OpenVocFile& file, Session& session, QWidget* parent)
    : OkCancelDialog(parent,
                     Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      file_(file), session_(session) {
    setObjectName(QStringLiteral("frmDBView"));
    setWindowTitle(L("Tabellenansicht§dv0001§"));
    setFixedSize(6180 / kTwipsPerPixel, 4560 / kTwipsPerPixel);
    auto* l5 = Place(new QLabel(L("Sichtbare Spalten§dv000D§"), this), 360, 240, 2055, 255);
    auto* l1 = Place(new QLabel(L("Verborgene Spalten§dv000E§"), this), 3960, 240, 2055, 255);
    QFont bold = l5->font();
    bold.setBold(true);
    l5->setFont(bold);
    l1->setFont(bold);
    lstVisib = Place(new QListWidget(this), 360, 600, 1815, 2010);
    lstVisib->setObjectName(QStringLiteral("lstVisib"));
    lstInvisib = Place(new QListWidget(this), 3960, 600, 1815, 2010);
    lstInvisib->setObjectName(QStringLiteral("lstInvisib"));
    lstInvisib->setSortingEnabled(true);
    cmdVisib = Place(new QPushButton(L("<- &Hinzufügen§dv000B§"), this), 2400, 720, 1335, 375);
    cmdInvisib = Place(new QPushButton(L("&Wegnehmen ->§dv0008§"), this), 2400, 1200, 1335, 375);
    cmdUp = Place(new QPushButton(L("A&ufwärts§dv0009§"), this), 2400, 1680, 1335, 375);
    cmdDown = Place(new QPushButton(L("A&bwärts§dv000A§"), this), 2400, 2160, 1335, 375);
    chkAdaptColWidth = Place(new QCheckBox(L("Spaltenbreite anpassen§dv0006§"), this), 360, 2700, 3495, 255);
    auto* head = Place(new QLabel(L("Persönliche Daten anzeigen:§dv000C§"), this), 360, 3240, 3975, 255);
    head->setFont(bold);
    chkFiDBSmiley = Place(new QCheckBox(L("Wertung der Vokabeln (0 - 100)§dv0004§"), this), 360, 3600, 3975, 255);
    chkFiDBAge = Place(new QCheckBox(L("Alter der Vokabeln in Tagen§dv0003§"), this), 360, 3840, 3975, 255);
    chkFiDBBook = Place(new QCheckBox(L("Lesezeichen§dv0002§"), this), 360, 4080, 3975, 255);
    cmdCancel = Place(new QPushButton(L("&Abbrechen§dv0005§"), this), 4440, 3480, 1335, 375);
    cmdOK = Place(new QPushButton(L("&OK§dv0007§"), this), 4440, 3960, 1335, 375);
    cmdOK->setFont(bold);
    cmdOK->setDefault(true);
    connect(cmdVisib, &QPushButton::clicked, this, &frmDBView::cmdVisib_Click);
    connect(cmdInvisib, &QPushButton::clicked, this, &frmDBView::cmdInvisib_Click);
    connect(cmdUp, &QPushButton::clicked, this, [this] { ListMoveUp(lstVisib); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { ListMoveDown(lstVisib); });
    connect(cmdOK, &QPushButton::clicked, this, &frmDBView::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDBView::cmdCancel_Click);
    LocForm(this);
}

void frmDBView::Open() {
    Form_Activate();
    ShowEditorDialog(this, objectName());
}

void frmDBView::Form_Activate() {
    SetCheckBox(chkFiDBSmiley, session_.Opts.Bool(Opt_FiDBSmiley));
    SetCheckBox(chkFiDBAge, session_.Opts.Bool(Opt_FiDBAge));
    SetCheckBox(chkFiDBBook, session_.Opts.Bool(Opt_FiDBBook));
    QString offered = file_.Opts().Str(Opt_FieldTemplate6);
    const QString visible = file_.Opts().Str(Opt_FiViewCols);
    lstVisib->clear();
    qsizetype pos = 0;
    for (;;) {
        const qsizetype open = visible.indexOf(QLatin1Char('{'), pos);
        if (open < 0) break;
        const qsizetype close = visible.indexOf(QLatin1Char('}'), open + 1);
        if (close < 0) break;
        const QString p = visible.mid(open, close - open + 1);
        pos = close + 1;
        const qsizetype at = offered.indexOf(p);
        if (at < 0) continue;
        lstVisib->addItem(ItemToName(file_.Opts(), p));
        offered.remove(at, p.size());
    }
    lstInvisib->clear();
    pos = 0;
    for (;;) {
        const qsizetype open = offered.indexOf(QLatin1Char('{'), pos);
        if (open < 0) break;
        const qsizetype close = offered.indexOf(QLatin1Char('}'), open + 1);
        if (close < 0) break;
        lstInvisib->addItem(ItemToName(file_.Opts(), offered.mid(open, close - open + 1)));
        pos = close + 1;
    }
    SetCheckBox(chkAdaptColWidth, file_.Opts().Bool(Opt_FiAdaptColWidth));
}

void frmDBView::cmdVisib_Click() {
    const int row = lstInvisib->currentRow();
    if (row < 0) return;
    const QString name = lstInvisib->takeItem(row)->text();
    lstVisib->addItem(name);
    lstVisib->setCurrentRow(lstVisib->count() - 1);
    if (lstInvisib->count() > 0) lstInvisib->setCurrentRow(std::min(row, lstInvisib->count() - 1));
}

void frmDBView::cmdInvisib_Click() {
    const int row = lstVisib->currentRow();
    if (row < 0) return;
    QListWidgetItem* item = lstVisib->takeItem(row);
    lstInvisib->addItem(item->text());
    delete item;
    if (lstVisib->count() > 0) lstVisib->setCurrentRow(std::min(row, lstVisib->count() - 1));
}

void frmDBView::cmdOK_Click() {
    session_.Opts.SetBool(Opt_FiDBSmiley, IsChecked(chkFiDBSmiley));
    session_.Opts.SetBool(Opt_FiDBAge, IsChecked(chkFiDBAge));
    session_.Opts.SetBool(Opt_FiDBBook, IsChecked(chkFiDBBook));
    SetMouseBusy();
    if (lstVisib->count() == 0) {
        MsgBox(L("Mindestens eine Spalte muss sichtbar sein!§dv1001§"), vbOKOnly);
    } else {
        QString vis, grid, input;
        const QString t7 = file_.Opts().Str(Opt_FieldTemplate7), t8 = file_.Opts().Str(Opt_FieldTemplate8);
        for (int i = 0; i < lstVisib->count(); ++i) {
            const QString p = NameToItem(file_.Db, file_.Opts(), lstVisib->item(i)->text());
            vis += p;
            if (t7.contains(p)) grid += p;
            if (t8.contains(p)) input += p;
        }
        file_.Opts().SetStr(Opt_FiViewCols, vis);
        file_.Opts().SetStr(Opt_ViewCols, vis);
        file_.Opts().SetStr(Opt_FiViewCols2, grid);
        file_.Opts().SetStr(Opt_ViewCols2, grid);
        file_.Opts().SetStr(Opt_FiViewCols3, input);
        file_.Opts().SetStr(Opt_ViewCols3, input);
    }
    file_.Opts().SetBool(Opt_FiAdaptColWidth, IsChecked(chkAdaptColWidth));
    gSkipEditActivate = false;
    HideFormTracked(this);
}

void frmDBView::cmdCancel_Click() {
    SetMouseBusy();
    gSkipEditActivate = false;
    HideFormTracked(this);
}

void frmDBView::closeEvent(QCloseEvent* event) {
    // The close box stores like OK.
    event->ignore();
    cmdOK_Click();
}
