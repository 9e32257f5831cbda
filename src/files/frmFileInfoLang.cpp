// The file settings window: the language presets, the learning content with its
// suggestion scan, and the statistics page.
#include "files/frmFileInfo.h"

#include "core/files/PathHelpers.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "platform/db/DbNames.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/text/LocText.h"
#include "core/text/StartTables.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DoEvents.h"
#include "core/window/DrawHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/ShowText.h"
#include "render/presets/PresetLists.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "vocdb/VocDb.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The user's own style files are listed behind this mark.
const QString kUserFileMark = QStringLiteral("*") + QChar(0xA0);
const QString kStyExt = QStringLiteral(".sty");

QString StandardPresetName() { return LocText(QStringLiteral("(Standard)§fi1047§")); }

// The row of the Western script (charset 0).
int WesternRow() { return FindCharsetRow(0); }

}  // namespace

void frmFileInfo::txtLang_Change(int k) {
    if (FillGuard) return;
    const size_t i = size_t(k);
    lblStatLang[i]->setText(txtLang[i]->text() + QLatin1Char(':'));
    const QString key = QLatin1Char('/') + txtLang[i]->text().toLower() + QLatin1Char('/');
    int ownScript = -1;
    for (int row = 1; row <= Program().Tables.Langs.Count && row < int(Program().Tables.Langs.Rows.size()); ++row) {
        const LangInfoRec& info = Program().Tables.Langs.Rows[size_t(row)];
        QString list = info.Names.toLower();
        if (!list.contains(key)) continue;
        SetComboIndex(cboMainCS[i], FindCharsetRow(info.Charset) - 1);
        ownScript = info.Charset;
        const bool old = FillGuard;
        FillGuard = true;
        // Greek and Hebrew are written in special fonts with the Western script.
        if (list.contains(QStringLiteral("griechisch/"))) {
            SetComboIndex(cboMainCS[i], WesternRow() - 1);
            list += QStringLiteral("/griechisch/");
        }
        if (list.contains(QStringLiteral("hebräisch/"))) {
            SetComboIndex(cboMainCS[i], WesternRow() - 1);
            list += QStringLiteral("/hebräisch/");
        }
        FillGuard = old;
        SetSpecialChars(k, info.SpecialChars);
        SetComboIndex(cboIMESupport[i], info.EastAsian ? 1 : 0);
        SetComboIndex(cboAlignMirror[i], info.RightToLeft ? 1 : 0);
        if (k == 1 && file_.File.Name.isEmpty() && cboStyFile->count() > 0) {
            int chosen = 0;
            for (int e = 0; e < cboStyFile->count(); ++e) {
                QString name = cboStyFile->itemText(e);
                if (name.startsWith(kUserFileMark)) name = name.mid(kUserFileMark.size());
                if (list.contains(QLatin1Char('/') + name.toLower() + QLatin1Char('/'))) {
                    chosen = e;
                    break;
                }
            }
            cboStyFile->setCurrentIndex(chosen);
            cboStyFile_Click();
        }
        GlyphFontBar(k);
    }
    // The table takes the script of the language that is not Western, judged by the
    // languages themselves: Hebrew and Greek show the Western script in their own
    // boxes, and a choice that leaves a box as it was runs no click rule, so a
    // script left from an earlier name would otherwise stay with a new file.
    if (ownScript >= 0) {
        int other = LangScript(txtLang[size_t(3 - k)]->text());
        if (other < 0) {
            const int row = cboMainCS[size_t(3 - k)]->currentIndex() + 1;
            other = row >= 1 && row < kCharsetCount ? Charsets()[size_t(row)].Number : 0;
        }
        if (other == 0) SetComboIndex(cboMainCS[0], FindCharsetRow(ownScript) - 1);
    }
}

int frmFileInfo::LangScript(const QString& name) const {
    const QString key = QLatin1Char('/') + name.toLower() + QLatin1Char('/');
    int script = -1;
    for (int row = 1; row <= Program().Tables.Langs.Count && row < int(Program().Tables.Langs.Rows.size()); ++row)
        if (Program().Tables.Langs.Rows[size_t(row)].Names.toLower().contains(key))
            script = Program().Tables.Langs.Rows[size_t(row)].Charset;
    return script;
}

void frmFileInfo::cboMainCS_Click(int k) {
    if (k < 1 || k > 2) return;
    SpecialCharFont();
    if (FillGuard) return;
    // The table shows the script of the language that is not Western.
    if (cboMainCS[size_t(3 - k)]->currentIndex() == WesternRow() - 1)
        SetComboIndex(cboMainCS[0], cboMainCS[size_t(k)]->currentIndex());
}

void frmFileInfo::cboStyFile_Click() {
    StyleTable& styles = styles_;
    LoadStylesDat(true, styles);
    StyFileLoad();
    MainStyFill();
    for (int k = 1; k <= 2; ++k) {
        const QString lang = txtLang[size_t(k)]->text().toLower();
        int chosen = 0;
        for (int s = 1; s < styles.Add1 && s < int(styles.Styles.size()); ++s)
            if (styles.Styles[size_t(s)].StyleName.toLower().startsWith(lang)) {
                chosen = s - 1;
                break;
            }
        SetComboIndex(cboMainSty[size_t(k)], chosen);
    }
    SpecialCharFont();
}

void frmFileInfo::StyFileLoad() {
    const QString text = cboStyFile->currentText();
    if (text.isEmpty() || text == LocText(QStringLiteral("(Standard)§fi1048§"))) return;
    const QString path = text.startsWith(kUserFileMark)
                             ? PresetPersonalFolder(user_, 0) + text.mid(kUserFileMark.size()) + kStyExt
                             : PresetSharedFolder(0) + text + kStyExt;
    // Names come from the folders' own listings; a missing file keeps the set.
    if (FileExists(path)) LoadStyles(path, false, styles_);
}

void frmFileInfo::MainStyFill() {
    const bool old = FillGuard;
    FillGuard = true;
    const StyleTable& styles = styles_;
    for (int k = 1; k <= 2; ++k) {
        QComboBox* box = cboMainSty[size_t(k)];
        box->clear();
        for (int s = 1; s < styles.Add1 && s < int(styles.Styles.size()); ++s)
            box->addItem(LocBuiltinName(styles.Styles[size_t(s)].StyleName, kBuiltinStyle));
    }
    FillGuard = old;
}

void frmFileInfo::SpecialCharFont() {
    // The codes stay; the box shows them in the main style's font and the script.
    for (int k = 1; k <= 2; ++k) SetSpecialChars(k, SpecialChars(k));
}

FontSpec frmFileInfo::SpecialCharSpec(int k) const {
    QLineEdit* box = txtSpecialChar[size_t(k)];
    FontSpec shown = ShownFont(box);
    if (shown.Name.isEmpty()) shown.Size = box->font().pointSizeF() > 0 ? box->font().pointSizeF() : 10;
    const StyleTable& styles = styles_;
    const int s = std::clamp(cboMainSty[size_t(k)]->currentIndex() + 1, 1, std::max(1, styles.Add1 - 1));
    shown.Name = s < int(styles.Styles.size()) ? styles.Styles[size_t(s)].FontName : QStringLiteral("Arial");
    const int row = std::clamp(cboMainCS[size_t(k)]->currentIndex() + 1, 0, kCharsetCount - 1);
    shown.Charset = row == 0 ? 2 : Charsets()[size_t(row)].Number;
    return shown;
}

QString frmFileInfo::SpecialChars(int k) const { return ShownCodes(txtSpecialChar[size_t(k)]); }

void frmFileInfo::SetSpecialChars(int k, const QString& codes) {
    ShowText(txtSpecialChar[size_t(k)], SpecialCharSpec(k), codes);
}

void frmFileInfo::GlyphFontBar(int k) {
    // A language written in a glyph font (the Hebrew and Greek presets) needs that
    // font's points or accents in its bar, not the letters of its code page.
    const ResolvedFace face = ResolveFace(SpecialCharSpec(k).Name, 0);
    if (face.kind != FaceKind::Legacy) return;
    const QString bar = LegacyBarCodes(face.legacyName);
    if (!bar.isEmpty()) SetSpecialChars(k, bar);
}

void frmFileInfo::FillStyFileList() {
    cboStyFile->clear();
    QStringList names;
    for (int pass = 0; pass < 2; ++pass) {
        const QString folder = pass == 0 ? PresetSharedFolder(0) : PresetPersonalFolder(user_, 0);
        if (folder.isEmpty()) continue;
        for (const QString& f : QDir(folder).entryList({QStringLiteral("*.sty")}, QDir::Files, QDir::Name))
            names << (pass == 0 ? QString() : kUserFileMark) + f.left(f.size() - kStyExt.size());
    }
    names << StandardPresetName();
    names.sort(Qt::CaseInsensitive);
    // "(Standard)" comes first.
    names.removeAll(StandardPresetName());
    names.prepend(StandardPresetName());
    cboStyFile->addItems(names);
    cboStyFile->setCurrentIndex(0);
    cboStyFile_Click();
}

void frmFileInfo::TrainContFill(const QString& lang1, const QString& lang2) {
    for (int i = 0; i < 8; ++i) {
        QComboBox* box = cboTrainCont[size_t(i)];
        const int keep = box->currentIndex();
        QString list = TrainContList(i, lang1, lang2);
        box->clear();
        FillComboList(box, list, keep);
    }
}

void frmFileInfo::cmdSuggestion_Click() {
    cmdSuggestion->hide();
    float percent = 0;
    picStatus->show();
    DrawPercentBar(picStatus, percent, true);
    cmdStopSuggestion->show();
    SuggestStop = false;
    DoEvents();
    SetMouseBusy();
    FileContentFlags flags;
    int64_t n = 0, total = 0;
    bool complete = false;
    try {
        // The table's count is bounded like every read, and kept while the file is unchanged.
        total = file_.Db.OpenTable(QStringLiteral("Voc")).RecordCount();
        if (total == 0) {
            MsgBox(
                LocText(QStringLiteral("Sie können diese Funktion erst verwenden, wenn Sie Vokabeln in die Datei "
                                       "eingegeben haben!§fi101E§")));
        } else {
            const QString sql =
                QStringLiteral("SELECT %1, %2 FROM \"Voc\"")
                    .arg(DbQuoteName(file_.Opts().Str(Opt_LangName1)), DbQuoteName(file_.Opts().Str(Opt_LangName2)));
            DbRecordset rs = file_.Db.OpenRecordset(sql);
            while (!rs.Eof() && !SuggestStop) {
                ScanEntryCont(flags, NullToStr(rs.Value(0)), NullToStr(rs.Value(1)));
                ++n;
                percent = float(int(double(n) / double(total) * 100));
                DrawPercentBar(picStatus, percent, true);
                DoEvents();
                rs.MoveNext();
            }
            rs.Close();
            complete = !SuggestStop;
            bool apply = complete;
            if (!complete)
                apply = MsgBox(FormatMsg(
                                   LocText(QStringLiteral("Sollen die Einstellungen auf die bisher (aus ~1 Einträgen) "
                                                          "ermittelten Möglichkeiten beschränkt werden?§fi101F§")),
                                   {qlonglong(n)}),
                               vbYesNoCancel, LocText(QStringLiteral("Einstellungen vorschlagen§fi1020§"))) == vbYes;
            if (apply)
                for (int i = 0; i < 8; ++i) SetComboIndex(cboTrainCont[size_t(i)], flags.Suggested(i));
        }
    } catch (const RunTimeError& e) {
        ReportError(1, e.number(), QStringLiteral("frmFileInfo.cmdSuggestion_Click"), QString());
    }
    cmdSuggestion->show();
    picStatus->hide();
    cmdStopSuggestion->hide();
    SetMouseNormal();
}

void frmFileInfo::ClearStat() {
    for (QLabel* l : {lblChars, lblTableEntries, lblTableChars, lblMaxLenTable, lblVocSumLen[1], lblVocSumLen[2],
                      lblVocMaxLen[1], lblVocMaxLen[2]})
        l->clear();
    const bool old = FillGuard;
    FillGuard = true;
    cboTableEntries->clear();
    cboTableChars->clear();
    FillGuard = old;
    for (QWidget* w : {static_cast<QWidget*>(cboTableEntries), static_cast<QWidget*>(cboTableChars),
                       static_cast<QWidget*>(lblTableEntriesCapt), static_cast<QWidget*>(lblTableCharsCapt)})
        w->hide();
}

void frmFileInfo::CalcStat() {
    FillGuard = true;
    SetMouseBusy();
    repaint();
    DoEvents();
    ClearStat();
    FillGuard = true;
    try {
        Stats = ::CalcStat(file_.Db, file_.Opts().Str(Opt_LangName1), file_.Opts().Str(Opt_LangName2));
    } catch (const RunTimeError& e) {
        FillGuard = false;
        SetMouseNormal();
        ReportError(1, e.number(), QStringLiteral("frmFileInfo.CalcStat"), QString());
        return;
    }
    for (int k = 1; k <= 2; ++k) {
        lblVocSumLen[size_t(k)]->setText(Grouped(Stats.LangSum[size_t(k - 1)]) + QLatin1Char(' '));
        lblVocMaxLen[size_t(k)]->setText(Grouped(Stats.LangMax[size_t(k - 1)]) + QLatin1Char(' '));
    }
    for (const FileStats::Item& c : Stats.Chars) cboTableChars->addItem(c.Name);
    for (const FileStats::Item& l : Stats.Lists) cboTableEntries->addItem(l.Name);
    lblChars->setText(Grouped(Stats.Total) + QLatin1Char(' '));
    FillGuard = false;
    SetMouseNormal();
    auto showCombo = [](QComboBox* box, QLabel* capt) {
        const int n = box->count();
        if (n > 0) {
            box->setCurrentIndex(-1);
            box->setCurrentIndex(0);
        }
        capt->setText(n == 1 ? box->itemText(0) + QLatin1Char(':') : QString());
        capt->setVisible(n == 1);
        box->setVisible(n >= 2);
    };
    showCombo(cboTableEntries, lblTableEntriesCapt);
    showCombo(cboTableChars, lblTableCharsCapt);
}

void frmFileInfo::cboTableEntries_Click() {
    if (FillGuard) return;
    const QString name = cboTableEntries->currentText();
    for (const FileStats::Item& l : Stats.Lists)
        if (l.Name == name) lblTableEntries->setText(QLatin1Char(' ') + Grouped(l.Count) + QLatin1Char(' '));
}

void frmFileInfo::cboTableChars_Click() {
    if (FillGuard) return;
    const QString name = cboTableChars->currentText();
    for (const FileStats::Item& c : Stats.Chars)
        if (c.Name == name) {
            lblTableChars->setText(Grouped(c.Sum) + QLatin1Char(' '));
            lblMaxLenTable->setText(Grouped(c.Max) + QLatin1Char(' '));
            return;
        }
}
