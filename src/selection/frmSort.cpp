#include "selection/frmSort.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/ShortInfo.h"
#include "core/window/WindowPlacement.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SortKeyKind.h"
#include "vocdb/SortString.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>


namespace {
const QString kSeparator = QStringLiteral("---------");

// Places a control by the dialog's design in twips.
void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
}

// The key of a display name of the lists ("" for a field or category).
QString SpecialKeyOf(const QString& shown) {
    if (shown == gSortNameRndVar) return QStringLiteral("[Rnd-Var]");
    if (shown == gSortNameRndFix) return QStringLiteral("[Rnd-Fix]");
    if (shown == gSortNameEdited) return QStringLiteral("Voc.[Edited]");
    if (shown == gSortNameUserValue) return QStringLiteral("[User-Value]");
    if (shown == gSortNameUserAge) return QStringLiteral("[User-Age]");
    if (shown == gSortNameUserLastLearn) return QStringLiteral("[User-LastLearn]");
    if (shown == gSortNameUserBook) return QStringLiteral("[User-Book]");
    return QString();
}
}  // namespace

frmSort& frmSort::Default() {
    return DefaultWindow<frmSort>(&frmSort::Form_Load);
}

bool frmSort::Exists() { return WindowExists<frmSort>(); }

frmSort::~frmSort() {
    ForgetWindow(this);
}

frmSort::frmSort(const OpenVocFile& file, QWidget* parent)
    : OkCancelDialog(parent,
                     Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      file_(file) {
    setObjectName("frmSort");
    setWindowTitle(QStringLiteral("Sortierung einstellen"));
    lblSortCapt = new QLabel(QStringLiteral("Vokabeln sortieren nach:"), this);
    lblSortCapt->setObjectName("lblSortCapt");
    QFont bold = lblSortCapt->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    lblSortCapt->setFont(bold);
    PlaceTwips(lblSortCapt, 360, 360, 3000, 255);
    for (int i = 1; i <= 3; ++i) {
        const int top = 840 + (i - 1) * 720;
        cboSort[i] = new QComboBox(this);
        cboSort[i]->setObjectName(QStringLiteral("cboSort_%1").arg(i));
        cboSort[i]->setEditable(false);
        PlaceTwips(cboSort[i], 360, top, 1935, 315);
        chkDesc[i] = new QCheckBox(QStringLiteral("Abwärts"), this);
        chkDesc[i]->setObjectName(QStringLiteral("chkDesc_%1").arg(i));
        PlaceTwips(chkDesc[i], 2400, top + 30, 1095, 255);
        if (i < 3) {
            lblThen[i] = new QLabel(QStringLiteral("dann nach"), this);
            lblThen[i]->setObjectName(QStringLiteral("lblThen_%1").arg(i));
            PlaceTwips(lblThen[i], 360, top + 480, 1455, 255);
        }
    }
    cmdSuggest = new QPushButton(QStringLiteral("&Einstellung vorschlagen"), this);
    cmdSuggest->setObjectName("cmdSuggest");
    PlaceTwips(cmdSuggest, 360, 2880, 2895, 375);
    cmdCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cmdCancel->setObjectName("cmdCancel");
    PlaceTwips(cmdCancel, 360, 3360, 1455, 375);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    PlaceTwips(cmdOK, 1800, 3360, 1455, 375);
    imgHint = new QLabel(this);
    imgHint->setObjectName("imgHint");
    PlaceTwips(imgHint, 3360, 0, 240, 240);
    WatchHintImage();
    connect(cmdSuggest, &QPushButton::clicked, this, &frmSort::cmdSuggest_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmSort::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSort::cmdCancel_Click);
    // A little wider than the design, so that the info symbol stands clear of the title.
    setFixedSize(3915 / 15, 4110 / 15);
}

void frmSort::Form_Load() {
    LocForm(this);
    CenterOnMain(this);
    ApplyColors(this);
    PlaceHintImg(this, imgHint);
}

void frmSort::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmSort::Form_Activate() {
    // Coming back from the short information opened by the info image changes nothing.
    if (gSkipActivate) return;
    CenterOnMain(this);
    SetDlgHelpTopic(this);
}

void frmSort::AddSortSeparator() {
    for (int i = 1; i <= 3; ++i) cboSort[i]->addItem(kSeparator);
}

// Adds the name shown for a bracketed name of the choice text to every list when
// the choice holds it, and takes it out of the choice.
void frmSort::AddSortChoice(QString& choice, const QString& bracketed, const QString& shown) {
    const qsizetype at = choice.indexOf(bracketed);
    if (at < 0) return;
    for (int i = 1; i <= 3; ++i) cboSort[i]->addItem(shown);
    choice.remove(at, bracketed.size());
}

void frmSort::FillSortDialog(const QString& sortCur, const QString& sortPref, const QString& sortChoice) {
    sortCur_ = sortCur;
    sortPref_ = sortPref;
    result_ = sortCur;
    for (int i = 1; i <= 3; ++i) cboSort[i]->clear();
    AddSortSeparator();
    QString choice = sortChoice;
    AddSortChoice(choice, QStringLiteral("[Nr]"), gKeyField);
    AddSortChoice(choice, QStringLiteral("[1]"), ColRefsToNames(file_.Opts(), QStringLiteral("1")));
    AddSortChoice(choice, QStringLiteral("[2]"), ColRefsToNames(file_.Opts(), QStringLiteral("2")));
    AddSortSeparator();
    bool edited = false;
    // Every further bracketed name in order; "Edited" is offered among the
    // special keys below.
    qsizetype from = 0;
    while (true) {
        const qsizetype open = choice.indexOf(QLatin1Char('['), from);
        if (open < 0) break;
        const qsizetype close = choice.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0) break;
        const QString name = choice.mid(open + 1, close - open - 1);
        from = close + 1;
        if (name == QLatin1String("Edited")) {
            edited = true;
            continue;
        }
        const QString shown = ColRefsToNames(file_.Opts(), name);
        for (int i = 1; i <= 3; ++i) cboSort[i]->addItem(shown);
    }
    AddSortSeparator();
    for (int i = 1; i <= 3; ++i) {
        if (edited) cboSort[i]->addItem(gSortNameEdited);
        cboSort[i]->addItem(gSortNameRndVar);
        cboSort[i]->addItem(gSortNameRndFix);
    }
    AddSortSeparator();
    for (int i = 1; i <= 3; ++i) {
        cboSort[i]->addItem(gSortNameUserValue);
        cboSort[i]->addItem(gSortNameUserAge);
        cboSort[i]->addItem(gSortNameUserLastLearn);
        cboSort[i]->addItem(gSortNameUserBook);
    }
    SortToDialog(StrToSort(sortCur, true, file_));
}

void frmSort::SortToDialog(const SortOrder& order) {
    for (int i = 1; i <= 3; ++i) {
        cboSort[i]->setCurrentIndex(-1);
        if (i <= order.Count) {
            const QString shown = SortKeyDisplayName(order.Keys[i].Name);
            // The last equal item wins.
            for (int k = cboSort[i]->count() - 1; k >= 0; --k) {
                if (cboSort[i]->itemText(k) == shown && shown != kSeparator) {
                    cboSort[i]->setCurrentIndex(k);
                    break;
                }
            }
        }
        chkDesc[i]->setChecked(i <= order.Count && order.Keys[i].Desc);
    }
}

QString frmSort::SortFromDialog() const {
    QString result;
    for (int i = 1; i <= 3; ++i) {
        if (cboSort[i]->currentIndex() <= 0) continue;
        const QString t = cboSort[i]->currentText().trimmed();
        if (t.isEmpty() || t == kSeparator) continue;
        QString key = SpecialKeyOf(t);
        if (key.isEmpty()) {
            // A name whose link column exists in Voc is a category; any other a field
            // (a language name becomes "1" or "2").
            if (VocFieldExists(GetLinkFieldName(t), file_.Db))
                key = t + QStringLiteral(".[") + NamesToColRefs(file_.Opts(), t) + ']';
            else key = QStringLiteral("Voc.[") + NamesToColRefs(file_.Opts(), t) + ']';
        }
        if (chkDesc[i]->isChecked()) key += QStringLiteral(" DESC");
        result += '{' + key + '}';
    }
    return result;
}

void frmSort::cmdSuggest_Click() { SortToDialog(StrToSort(sortPref_, true, file_)); }

void frmSort::cmdOK_Click() {
    result_ = SortFromDialog();
    HideFormTracked(this);
}

void frmSort::cmdCancel_Click() {
    result_ = sortCur_;
    HideFormTracked(this);
}

void ShowSortCapt(const QString& sortStr, QLabel* lblSortCapt, bool multiLine, const OpenVocFile& file) {
    const SortOrder order = StrToSort(sortStr, multiLine, file);
    if (lblSortCapt) lblSortCapt->setText(order.Caption);
}

namespace {
// Shows the dialog modally and returns, when it is hidden, the sort string chosen
// (the start string when the dialog went away without an answer).
QString RunSortDialog(const QString& sortCur, const QString& sortPref, const QString& sortChoice) {
    const QPointer<frmSort> dlg = &frmSort::Default();
    dlg->FillSortDialog(sortCur, sortPref, sortChoice);
    if (MainWindow()) MainShowWithCmdGen(dlg, QStringLiteral("frmSort"));
    else ShowFormTracked(dlg, 1);
    return dlg ? dlg->Result() : sortCur;
}
}  // namespace

void SortChangeOp(const QString& sortCur, const QString& sortPref, const QString& sortChoice, OptTable& fileOpts,
                  int32_t resultOpt, QLabel* lblSortCapt, bool multiLine, const OpenVocFile& file) {
    const QString chosen = RunSortDialog(sortCur, sortPref, sortChoice);
    fileOpts.SetStr(resultOpt, chosen);
    ShowSortCapt(chosen, lblSortCapt, multiLine, file);
}

void SortChangeStr(const QString& sortCur, const QString& sortPref, const QString& sortChoice, QString& result,
                   QLabel* lblSortCapt, bool multiLine, const OpenVocFile& file) {
    result = RunSortDialog(sortCur, sortPref, sortChoice);
    ShowSortCapt(result, lblSortCapt, multiLine, file);
}
