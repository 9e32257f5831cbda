#include "editor/frmDBTwins.h"

#include "core/hooks/MainWindow.h"
#include "core/settings/OptKeys.h"
#include "core/text/LocText.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormTracking.h"
#include "editor/DialogShow.h"
#include "editor/Duplicates.h"
#include "editor/EntryListQuery.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "platform/Twips.h"
#include "render/styles/Styles.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QLabel>
#include <QPushButton>

namespace {
QString L(const char* t) { return LocText(QString::fromUtf8(t)); }

template <class W>
W* Place(W* w, int left, int top, int width, int height) {
    w->setGeometry(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
    return w;
}
}  // namespace

frmDBTwins& frmDBTwins::Default() {
    return DefaultWindow<frmDBTwins>();
}

frmDBTwins::~frmDBTwins() {
    ForgetWindow(this);
}

frmDBTwins::frmDBTwins(OpenVocFile& file, const StyleTable& styles, QWidget* parent)
    : OkCancelDialog(parent,
                     Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      file_(file), db_(file.Db), styles_(styles) {
    setObjectName(QStringLiteral("frmDBTwins"));
    setWindowTitle(L("Doppelte Vokabeleinträge suchen§tw0001§"));
    resize(5085 / kTwipsPerPixel, 3735 / kTwipsPerPixel);
    auto* lblInfo = Place(new QLabel(L("Einträge anzeigen, die in folgenden Feldern übereinstimmen:§tw000D§"), this),
                          360, 240, 4455, 495);
    lblInfo->setWordWrap(true);
    chkTwinField.resize(3, nullptr);
    chkTwinField[1] = Place(new QCheckBox(L("Sprache 1§tw000A§"), this), 360, 840, 2280, 255);
    chkTwinField[2] = Place(new QCheckBox(L("Sprache 2§tw0009§"), this), 360, 1080, 2280, 255);
    chkTwinField[2]->setChecked(true);
    chkTwinWrd = Place(new QCheckBox(L("Vokabeln§tw0008§"), this), 2640, 840, 2280, 255);
    chkTwinWrd->setChecked(true);
    chkTwinPhr = Place(new QCheckBox(L("Sätze§tw0007§"), this), 2640, 1080, 2280, 255);
    chkTwinSep = Place(new QCheckBox(L("Trenntexte§tw0003§"), this), 2640, 1320, 2280, 255);
    chkTwinSty = Place(new QCheckBox(L("Schriftstile§tw0004§"), this), 2640, 1560, 2280, 255);
    chkTwinMed = Place(new QCheckBox(L("Media-Verweise§tw0006§"), this), 2640, 1800, 2280, 255);
    chkTwinAdd = Place(new QCheckBox(L("Zusatzinformationen§tw0005§"), this), 2640, 2040, 2280, 255);
    chkCaseSensitive = Place(new QCheckBox(L("Groß-/Kleinschreibung§tw0002§"), this), 2640, 2400, 2280, 255);
    chkCaseSensitive->setChecked(true);
    cmdCancel = Place(new QPushButton(L("&Abbrechen§tw000C§"), this), 2640, 2880, 1215, 375);
    cmdOK = Place(new QPushButton(L("&OK§tw000B§"), this), 3840, 2880, 975, 375);
    cmdOK->setDefault(true);
    lblStatus = Place(new QLabel(QStringLiteral("Status"), this), 2640, 3360, 2295, 255);
    lblStatus->hide();
    for (int i = 1; i <= 2; ++i) {
        chkTwinField[size_t(i)]->setProperty("Tag", 1);
        connect(chkTwinField[size_t(i)], &QCheckBox::clicked, this, &frmDBTwins::SetTextOptionsVisible);
    }
    connect(cmdOK, &QPushButton::clicked, this, &frmDBTwins::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDBTwins::cmdCancel_Click);
    LocForm(this);
}

void frmDBTwins::Open() {
    Form_Activate();
    ShowEditorDialog(this, objectName());
}

void frmDBTwins::Form_Activate() {
    chkTwinField[1]->setText(file_.Opts().Str(Opt_LangName1));
    chkTwinField[2]->setText(file_.Opts().Str(Opt_LangName2));
    FieldsInUse = 2;
    try {
        for (const QString& col : db_.FieldNames(kVocTable)) {
            if (col == gKeyField || col == "Filter" || col == "Sort" || col == "Edited") continue;
            const int16_t kind = GetFieldType(db_, col);
            if (kind < 11 || kind > 14) continue;
            ++FieldsInUse;
            if (size_t(FieldsInUse) >= chkTwinField.size()) {
                QCheckBox* above = chkTwinField.back();
                auto* box = new QCheckBox(this);
                box->setGeometry(above->x(), above->y() + 16, above->width(), above->height());
                connect(box, &QCheckBox::clicked, this, &frmDBTwins::SetTextOptionsVisible);
                chkTwinField.push_back(box);
            }
            QCheckBox* box = chkTwinField[size_t(FieldsInUse)];
            box->setProperty("Tag", int(kind));
            box->setProperty("Column", col);
            box->setText(kind == kKindLink ? StripLinkSuffix(col) : col);
            box->show();
        }
    } catch (...) {
        // Only read: the columns that could be read are offered, and nothing is written.
    }
    for (size_t i = size_t(FieldsInUse) + 1; i < chkTwinField.size(); ++i) chkTwinField[i]->hide();
    const int bottom = std::max(chkTwinField[size_t(FieldsInUse)]->geometry().bottom(), cmdCancel->geometry().bottom());
    resize(width(), std::max(height(), bottom + 24 + lblStatus->height()));
    SetTextOptionsVisible();
}

void frmDBTwins::SetTextOptionsVisible() {
    const bool lang = chkTwinField[1]->isChecked() || chkTwinField[2]->isChecked();
    for (QCheckBox* b : {chkTwinWrd, chkTwinPhr, chkTwinSty, chkTwinMed, chkTwinAdd}) b->setVisible(lang);
}

void frmDBTwins::cmdOK_Click() {
    if (Busy) return;
    std::vector<TwinField> fields;
    for (int i = 1; i <= FieldsInUse; ++i) {
        QCheckBox* b = chkTwinField[size_t(i)];
        if (!b->isChecked()) continue;
        const int kind = b->property("Tag").toInt();
        fields.push_back({i <= 2 ? b->text() : b->property("Column").toString(), int16_t(kind)});
    }
    if (fields.empty()) {
        MsgBox(L("Bitte wählen Sie mindestens ein Feld aus!§tw1001§"), vbOKOnly);
        return;
    }
    if (!chkTwinWrd->isChecked() && !chkTwinPhr->isChecked() && !chkTwinMed->isChecked() && !chkTwinAdd->isChecked()) {
        MsgBox(L("Bitte aktivieren Sie mindestens eine der Optionen 'Vokabeln', 'Sätze', 'Media-Verweise' oder "
                 "'Zusatzinformationen'!§tw1002§"),
               vbOKOnly);
        return;
    }
    if (GetMaxTableNr(kVocTable, db_) < 2) {
        MsgBox(L("Die Vokabeldatei enthält weniger als 2 Vokabeleinträge!§tw1003§"), vbOKOnly);
        cmdCancel_Click();
        return;
    }
    TwinOptions o;
    o.wrd = chkTwinWrd->isChecked();
    o.phr = chkTwinPhr->isChecked();
    o.sep = chkTwinSep->isChecked();
    o.sty = chkTwinSty->isChecked();
    o.med = chkTwinMed->isChecked();
    o.add = chkTwinAdd->isChecked();
    o.caseSensitive = chkCaseSensitive->isChecked();
    cmdOK->setEnabled(false);
    Busy = true;
    StopRequest = false;
    SetMouseBusy();
    lblStatus->setText(L("Einträge lesen: 0%§tw1004§"));
    lblStatus->show();
    bool found = false, completed = false;
    int lastPct = -1;
    try {
        const TwinRun run = FindTwins(db_, styles_, fields, o, [&](int stage, int pct) {
            static const char* const captions[] = {"Einträge lesen:§tw1005§", "Doppelte suchen:§tw1007§",
                                                   "Einzelne streichen:§tw1009§"};
            if (pct != lastPct || stage != 1) {
                lblStatus->setText(L(captions[stage]) + " " + QString::number(pct) + "%");
                lastPct = pct;
            }
            QApplication::processEvents();
            return !StopRequest;
        });
        completed = !run.stopped;
        if (completed && !run.marks.empty()) {
            MarkTwins(db_, run);
            file_.Opts().SetBool(Opt_FiEditFiltered, true);
            found = true;
        }
    } catch (const RunTimeError& e) {
        ReportError(1, e.number(), QStringLiteral("frmDBTwins.cmdOK_Click"), QString());
        completed = false;
    }
    SetMouseNormal();
    cmdOK->setEnabled(true);
    lblStatus->hide();
    Busy = false;
    if (!completed) return;
    if (found) HideFormTracked(this);
    else MsgBox(L("Zu diesen Einstellungen wurden keine Doppelten gefunden!§tw100A§"), vbOKOnly);
}

void frmDBTwins::cmdCancel_Click() {
    if (Busy) {
        StopRequest = true;
        return;
    }
    HideFormTracked(this);
}
