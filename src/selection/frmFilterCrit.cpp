// The selection window's criteria panel and its bottom frame: the rows of the open
// file, their keys and validation, the combination mode, apply and reset; the
// count, the limit and select all or nothing.
#include "selection/ChapterDirectory.h"
#include "selection/frmFilter.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/TextHelpers.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/InputKeys.h"
#include "selection/ChapDir.h"
#include "selection/CountNow.h"
#include "selection/CritEval.h"
#include "selection/CritLanguage.h"
#include "selection/SelLimit.h"
#include "platform/fonts/ShownKeys.h"
#include "vocdb/ColFontSpec.h"
#include "vocdb/FieldNames.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {
int16_t KindOf(const QLineEdit* box) { return int16_t(box->property("Tag").toInt()); }

constexpr int kGreekCharset = 161, kHebrewCharset = 177;

// The range hint of a language row: the first and last letter of the alphabet its
// texts are written in (Hebrew or Greek by the column's font or character set),
// the Latin hint for any other.
QString AlphabetRange(const FontSpec& font, const QString& latin) {
    const GlyphScript script = GlyphFontScript(font.Name);
    if (script == GlyphScript::Hebrew || (script == GlyphScript::None && font.Charset == kHebrewCharset))
        return QStringLiteral("\u05D0 ... \u05EA");
    if (script == GlyphScript::Greek || (script == GlyphScript::None && font.Charset == kGreekCharset))
        return QStringLiteral("\u0391 ... \u03A9");
    return latin;
}

}  // namespace

CritState& frmFilter::ReadCritState() {
    crit_.Rows.resize(size_t(critRows_) + 1);
    for (int16_t i = 1; i <= critRows_; ++i)
        crit_.Rows[size_t(i)] = {lblField[size_t(i)]->text(), txtVal[size_t(i)]->text(), KindOf(txtVal[size_t(i)])};
    crit_.BooleMode = int16_t(std::max(0, cboBoole->currentIndex()));
    return crit_;
}

void frmFilter::WriteCritTexts() {
    for (int16_t i = 1; i <= critRows_ && size_t(i) < crit_.Rows.size(); ++i)
        if (txtVal[size_t(i)]->text() != crit_.Rows[size_t(i)].Text)
            txtVal[size_t(i)]->setText(crit_.Rows[size_t(i)].Text);
}

void frmFilter::SetLblSel(const QString& text) {
    if (lblSel->text() == text) return;
    lblSel->setText(text);
    lblSel_Change();
}

void frmFilter::CountNow(int16_t mode) {
    QString text = lblSel->text();
    ::CountNow(styles_, file_, mode, ReadCritState(), text);
    WriteCritTexts();
    SetLblSel(text);
}

void frmFilter::AddValueRange(const QString&, int16_t) { ++valueRanges_; }

void frmFilter::SetupCritPanel() {
    try {
        MouseBusyScope busy;
        valueRanges_ = 0;
        const bool was = SuppressEvents();
        SetSuppress(true);
        lblFilterHelp->clear();
        SetLblSel(QString());
        cboBoole->setCurrentIndex(0);
        const bool changeColumn = ChangeModeOn();
        // The change boxes keep their texts until the rows are made for another file.
        const QString file = file_.File.Folder + file_.File.Name;
        if (file != changeFile_) {
            for (size_t i = 1; i < txtChange.size(); ++i) txtChange[i]->setText(QStringLiteral("*"));
            changeFile_ = file;
        }
        const QString anyText = LocText(QStringLiteral("A ... Z"));
        for (int i = 1; i <= 7; ++i) lblRange[size_t(i)]->clear();
        for (int i = 1; i <= 4; ++i) AddValueRange(QString(), KindOf(txtVal[size_t(i)]));
        lblRange[5]->setText(AlphabetRange(GetColFontSpec(file_.Opts(), 1), anyText));
        lblRange[6]->setText(AlphabetRange(GetColFontSpec(file_.Opts(), 2), anyText));
        AddValueRange(QStringLiteral("Edited"), kCritEdited);
        AddValueRange(gKeyField, kCritKey);
        critRows_ = 8;
        for (const QString& field : file_.Db.FieldNames(kVocTable)) {
            const int16_t type = GetFieldType(file_.Db, field);
            auto add = [&](const QString& caption, int16_t kind, const QString& range) {
                AddCritRow(changeColumn);
                lblField[size_t(critRows_)]->setText(caption);
                txtVal[size_t(critRows_)]->setProperty("Tag", int(kind));
                lblRange[size_t(critRows_)]->setText(range);
            };
            if (type == 11) {
                const QString category = StripLinkSuffix(field);
                add(category + LocText(QStringLiteral("-Nr")), kCritLinkNr, QString());
                AddValueRange(field, kCritLinkNr);
                add(category + LocText(QStringLiteral("-Name")), kCritCatName, anyText);
            } else if (type == 12 || type == 13) {
                add(field, type, QString());
                AddValueRange(field, type);
            } else if (type == 14) {
                add(field, type, anyText);
            }
        }
        lblField[5]->setText(file_.Opts().Str(Opt_LangName1));
        lblField[6]->setText(file_.Opts().Str(Opt_LangName2));
        for (int16_t i = 1; size_t(i) < txtVal.size(); ++i) {
            const bool used = i <= critRows_;
            lblField[size_t(i)]->setVisible(used);
            txtVal[size_t(i)]->setVisible(used);
            lblRange[size_t(i)]->setVisible(used);
            const bool locked = ChangeBoxLocked(KindOf(txtVal[size_t(i)]));
            txtChange[size_t(i)]->setReadOnly(locked);
            if (locked) txtChange[size_t(i)]->setText(QStringLiteral("*"));
        }
        // Rows made after loading get the colours of the scheme like the first ones.
        ApplyColors(f3dCrit);
        ChangeModeLayout(changeColumn);
        SetSuppress(was);
        ReadCritState();
        critReady_ = true;
    } catch (...) {
        // The criteria page stays as far as it was built; the stored criteria are unchanged.
        SetSuppress(false);
        SetMouseNormal();
    }
}

void frmFilter::ShowCritHint(int16_t row, QLabel* label) { ::ShowCritHint(ReadCritState(), row, label); }

void frmFilter::txtVal_GotFocus(int16_t row) {
    txtVal[size_t(row)]->selectAll();
    ShowCritHint(row, lblFilterHelp);
}

void frmFilter::txtVal_Validate(int16_t row) {
    const int16_t kind = KindOf(txtVal[size_t(row)]);
    if (!txtVal[size_t(row)]->text().trimmed().isEmpty() && (kind == kCritAge || kind == kCritDate)) {
        const int16_t twin = kind == kCritAge ? kCritDate : kCritAge;
        for (int16_t i = 1; i <= critRows_; ++i)
            if (KindOf(txtVal[size_t(i)]) == twin) {
                txtVal[size_t(i)]->setText(QStringLiteral("*"));
                break;
            }
    }
    if (IsChecked(chkFilterCount)) {
        CountNow(1);
    } else {
        FilterRead(ReadCritState());
        WriteCritTexts();
    }
}

void frmFilter::txtVal_KeyDown(int16_t row, int16_t& keyCode) {
    int16_t aim = 0;
    if (keyCode == 38 && row >= 2) aim = int16_t(row - 1);
    else if (keyCode == 40 && row < critRows_) aim = int16_t(row + 1);
    if (aim == 0 || txtVal[size_t(aim)]->isHidden()) return;
    txtVal_Validate(row);
    txtVal[size_t(row)]->setModified(false);
    SetFocusSafe(txtVal[size_t(aim)]);
    keyCode = 0;
}

void frmFilter::cboBoole_Click() {
    if (SuppressEvents()) return;
    if (IsChecked(chkFilterCount)) CountNow(1);
}

void frmFilter::cmdApply_Click() {
    FilterRead(ReadCritState());
    WriteCritTexts();
    if (!EvalCriteria(styles_, file_, selection_, crit_, true)) return;
    if (const auto count = EvalCriteria(styles_, file_, selection_, crit_, false)) SetLblSel(QString::number(*count));
}

void frmFilter::cmdResetFilter_Click() {
    for (int16_t i = 1; i <= critRows_; ++i) txtVal[size_t(i)]->setText(QStringLiteral("*"));
    CountNow(IsChecked(chkFilterCount) ? 1 : 0);
}

void frmFilter::cmdRangeRefresh_Click() {
    MouseBusyScope busy;
    for (int16_t i = 1; i <= critRows_; ++i) lblRange[size_t(i)]->hide();
    repaint();
    if (valueRanges_ == 0) SetupCritPanel();
    for (int16_t i = 1; i <= critRows_; ++i) lblRange[size_t(i)]->show();
}

void frmFilter::cboLimitCrit_Click() {
    const int row = cboLimitCrit->currentIndex();
    if (row == 1 || row == 5 || row == 8 || row == 11) {
        // A separator is never chosen: the next row is.
        cboLimitCrit->setCurrentIndex(row + 1);
        return;
    }
    txtLimit->setText(row != 0 ? txtLimitTag : lblSel->text());
    txtLimit->setModified(false);
    const bool number = row < kLimitBookmarked;
    txtLimit->setVisible(number);
    lblLimitCapt->setVisible(number);
}

void frmFilter::txtLimit_Change() {
    if (cboLimitCrit->currentIndex() > 0) txtLimitTag = txtLimit->text();
}

void frmFilter::txtLimit_KeyDown(int16_t& keyCode, int16_t shift) {
    const float most = float(std::max(0.0, LeadingNumber(lblSel->text())));
    if (SpinNumKeyChg(*txtLimit, keyCode, shift, 0, most, 1, 10, 0)) txtLimit_KeyPress();
}

void frmFilter::txtLimit_KeyPress() {
    if (cboLimitCrit->count() >= 3 && cboLimitCrit->currentIndex() <= 0) {
        txtLimitTag = txtLimit->text();
        cboLimitCrit->setCurrentIndex(kLimitFirst);
    }
}

void frmFilter::txtLimit_Validate() {
    const QString text = LimitTextValidate(txtLimit->text());
    if (text != txtLimit->text()) txtLimit->setText(text);
}

void frmFilter::lblSel_Change() {
    lblSelCapt2->setText(PickSgPl(LocText(QStringLiteral("Vokabel")), LocText(QStringLiteral("Vokabeln")),
                                  float(LeadingNumber(lblSel->text()))));
    if (cboLimitCrit->currentIndex() == 0) txtLimit->setText(lblSel->text());
}

void frmFilter::cmdFilterCount_Click() { CountNow(2); }

void frmFilter::chkFilterCount_Click() {
    cmdFilterCount->setVisible(CriteriaShown() && !IsChecked(chkFilterCount));
    if (IsChecked(chkFilterCount) && CriteriaShown()) CountNow(1);
}

void frmFilter::cmdSelAll_Click() {
    if (CriteriaShown()) {
        for (int16_t i = 1; i <= critRows_; ++i) txtVal[size_t(i)]->setText(QStringLiteral("*"));
        CountNow(1);
        return;
    }
    for (int32_t r = 1; r <= chapters_.Count; ++r) chapters_.Rows[size_t(r)].Marked = true;
    chapMarksTouched_ = true;
    ChapDirShow(false);
}

void frmFilter::cmdSelNothing_Click() {
    if (!CriteriaShown()) {
        for (int32_t r = 1; r <= chapters_.Count; ++r) chapters_.Rows[size_t(r)].Marked = false;
        chapMarksTouched_ = true;
        ChapDirShow(false);
        return;
    }
    ReadCritState();
    for (int16_t i = 1; i <= critRows_; ++i)
        txtVal[size_t(i)]->setText(CritFieldName(crit_, i) == gKeyField ? QStringLiteral("0") : QStringLiteral("*"));
    CountNow(1);
}
