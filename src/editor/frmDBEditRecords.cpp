// The editor's record layer and entry list: loading and saving the current entry,
// appending and deleting entries, the list query with its position bar, the Next
// and Previous commands, the filter switch and the bookmarks.
#include "editor/frmDBEdit.h"

#include "core/hooks/CommandBar.h"
#include "core/hooks/StatusLine.h"
#include "core/settings/OptKeys.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "editor/CatChoice.h"
#include "editor/CatTableModel.h"
#include "editor/EditCatRows.h"
#include "editor/EditFailure.h"
#include "editor/EditMedia.h"
#include "editor/EntryInputPage.h"
#include "editor/EntryListQuery.h"
#include "editor/EntryRecords.h"
#include "editor/EntryTableModel.h"
#include "editor/EntryText.h"
#include "editor/GridColumns.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "platform/SignalSound.h"
#include "platform/Twips.h"
#include "platform/fonts/FontResolver.h"
#include "vocdb/EditorStamp.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocCount.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>

namespace {
QString L(const char* text) { return LocText(QString::fromUtf8(text)); }
constexpr int kTabInput = 1;

// Raises a counter for the lifetime of the scope.
struct Raise {
    int& n;
    explicit Raise(int& c) : n(c) { ++n; }
    ~Raise() { --n; }
};
}  // namespace

void frmDBEdit::LoadVoc(int& keepFlags) {
    // Whatever replaces the shown entry (keys, bars, list, search, filter, sort),
    // what was typed into it is stored first, under its own number.
    const int told = SaveReports;
    if (inputPage_ && CurVocNr >= 0) inputPage_->ValidateFocused();
    // An entry that could not be written stays on the page with what was typed.
    if (KeepFailedEntry(told)) return;
    Raise lock(EventLock);
    const int32_t nr = List.Bound() && !List.Bof() && !List.Eof() ? List.CurNr() : -1;
    EntryRecord rec;
    if (EditCatRows* rows = CatRows()) rec.cats = rows->CatColumns();
    else if (inputPage_) rec.cats = inputPage_->CatColumns();
    bool found = false;
    if (nr >= 0) {
        try {
            found = ReadEntry(file_.Db, file_.Opts(), nr, rec);
        } catch (...) {
            ReportCaught(QStringLiteral("frmDBEdit.LoadVoc"), L("Vokabel Nr. %1").arg(nr));
            return;  // the page keeps what it showed
        }
        if (!found) {
            // The entry went from the file behind the list's back: the list is read
            // again and shows an entry that exists.
            try {
                RefreshRecordset(false);
                const int32_t other = List.Count() > 0 ? List.CurNr() : -1;
                found = other >= 0 && ReadEntry(file_.Db, file_.Opts(), other, rec);
            } catch (...) {
                ReportCaught(QStringLiteral("frmDBEdit.LoadVoc"), QString());
                found = false;
            }
        }
    }
    if (!found) {
        CurVocNr = -1;
        ClearInput();
        if (PosBarLock) vsbNum->setValue(std::min(1, vsbNum->maximum()));
        ShowBookmark(0);
        ShowCorrectButton(0);
        return;
    }
    if (keepFlags == 0) {
        CountsAsNew = IsPartEmpty(rec.part[0]) && IsPartEmpty(rec.part[1]);
        LoadedEmpty = CountsAsNew;
    }
    CurVocNr = rec.nr;
    SaveFailed = false;
    if (inputPage_) {
        inputPage_->ShowEntry(rec.nr, rec.part[0], rec.part[1], IsChecked(chkEmpty));
        if (EditCatRows* rows = CatRows()) rows->ShowCatValues(rec.cats);
        else inputPage_->ShowCatValues(rec.cats);
        if (EditMedia* media = Media()) media->EntryLoaded();
        if (tabEdit->currentIndex() == 1) inputPage_->RefreshPreviews();
    }
    setWindowTitle(L("Vokabeln eingeben§de1051§"));
    if (PosBarLock) SetBarToPos();
    ShowBookmark(CurVocNr);
    ShowCorrectButton(0);
    // Showing an entry writes only what it lacks: its entry date and sort number.
    try {
        FixEntryStamps(file_.Db, CurVocNr);
    } catch (...) {
        // Only a missing date or sort number was to be added; the next save adds it.
    }
}

void frmDBEdit::SaveVoc(bool countStats) {
    if (!List.Bound() || CurVocNr < 0) return;
    EntrySave s;
    s.nr = CurVocNr;
    if (inputPage_) {
        for (int p = 0; p < 2; ++p) {
            s.hasPart[p] = true;
            s.part[p] = inputPage_->MakeVocText(p + 1);
        }
        if (EditCatRows* rows = CatRows()) s.cats = rows->CatValues();
        else s.cats = inputPage_->CatValues();
    }
    s.countStats = countStats;
    s.countsAsNew = CountsAsNew;
    if (file_.Opts().Bool(Opt_EnterAuthor)) s.stampShortName = session_.User.ShortName;
    try {
        const SaveOutcome out = SaveEntry(file_.Db, file_.Opts(), s);
        SaveFailed = false;
        if (!out.found) return;
        if (out.counted && out.entered > 0) {
            CountsAsNew = false;
            if (file_.BlankNew == s.nr) {
                file_.BlankNew = 0;
                UpdateStatusLine();
            }
        }
        ApplySaveOutcome(session_, file_.Opts(), out);
    } catch (...) {
        // Nothing of a failed save stays in the file; the page keeps the typed text
        // and the learner is told which entry was not saved.
        SaveFailed = true;
        ++SaveReports;
        ReportCaught(QStringLiteral("frmDBEdit.SaveVoc"),
                     L("Die Änderungen an Vokabel Nr. %1 wurden nicht gespeichert; der eingegebene Text bleibt "
                       "auf der Seite")
                         .arg(s.nr));
    }
}

bool frmDBEdit::KeepFailedEntry(int reportsBefore) {
    if (!SaveFailed || CurVocNr < 0) return false;
    // One more try, unless this command tried and told already; when the entry
    // still cannot be written, it stays shown.
    if (SaveReports == reportsBefore) SaveVoc(LoadedEmpty);
    if (!SaveFailed) return false;
    FindVocNr(CurVocNr);
    if (PosBarLock) SetBarToPos();
    return true;
}

void frmDBEdit::SaveVocRefresh() {
    if (List.Count() <= 0) return;
    SaveVoc(LoadedEmpty);
    if (tabEdit->currentIndex() == 1 && inputPage_) inputPage_->RefreshPreviews();
}

int32_t frmDBEdit::AddVoc() {
    const int32_t n = AppendEmptyEntry(file_.Db, file_.Opts());
    if (n < 0) {
        ReportError(1, 0, QStringLiteral("frmDBEdit.AddVoc"), L("Es konnte kein neuer Eintrag angefügt werden"));
        return -1;
    }
    LoadMaxVocNr(file_);
    if (file_.MaxVocNr < n) file_.List.Grow(n);
    SaveUserDataRow(file_, n);
    ++file_.Count;
    file_.BlankNew = n;
    UpdateStatusLine();
    LoadedEmpty = true;
    CountsAsNew = true;
    return n;
}

bool frmDBEdit::LastEntryEmpty() {
    if (!inputPage_ || CurVocNr < 0 || List.Count() == 0 || List.Pos() != List.Count() - 1) return false;
    if (List.CurNr() != CurVocNr) return false;
    if (!IsPartEmpty(inputPage_->MakeVocText(1)) || !IsPartEmpty(inputPage_->MakeVocText(2))) return false;
    // A category value chosen for it makes the entry the learner's too.
    EditCatRows* rows = CatRows();
    for (const CatCell& c : rows ? rows->CatValues() : inputPage_->CatValues()) {
        if (c.value.isNumber() && c.value.asDouble() != 0) return false;
        if (c.value.isText() && !c.value.asText().trimmed().isEmpty()) return false;
    }
    return true;
}

void frmDBEdit::ListNewEntry(int32_t n) {
    // The new entry is the newest: in the order of the numbers (or of a Sort it
    // tops) it goes at the end, read alone, so that "+" does not wait for the
    // whole file to be listed again.
    bool listed = false;
    if (n >= 0 && List.Bound()) {
        try {
            listed = model_->AppendNewest(file_.Db, BuildListQueryFromOptions(file_, session_.Opts), n);
        } catch (const std::exception&) {
            listed = false;  // the whole list is read again below, which reports a failure
        }
    }
    if (!listed) RefreshRecordset(false);
}

void frmDBEdit::FindVocNr(int32_t nr) {
    if (List.Count() > 0) List.FindNr(nr);
}

void frmDBEdit::ShowVocNr(int32_t nr) {
    FindVocNr(nr);
    int keep = 0;
    // The position bar and its label follow the entry shown.
    PosBarLock = true;
    LoadVoc(keep);
    PosBarLock = false;
    ShowNumPos();
}

void frmDBEdit::ClearInput() {
    if (inputPage_) inputPage_->ClearInput();
    if (EditCatRows* rows = CatRows()) rows->ClearValues();
}

void frmDBEdit::FocusFirstBox() {
    if (isVisible() && tabEdit->currentIndex() == kTabInput && inputPage_) inputPage_->FocusFirstBox();
}

void frmDBEdit::ValidateFocused(bool inputPageOnly) {
    if (inputPageOnly && tabEdit->currentIndex() != kTabInput) return;
    if (inputPage_) inputPage_->ValidateFocused();
    if (EditMedia* media = Media()) media->ValidateFocused();
}

void frmDBEdit::CommitInput() {
    ValidateFocused(true);
    if (tabEdit->currentIndex() == kTabInput) {
        if (cmdNext->isVisible() && cmdNext->isEnabled()) cmdNext->setFocus();
        ResetCurPart();
    }
}

void frmDBEdit::ResetCurPart() {
    if (inputPage_) inputPage_->ResetCurPart();
}

void frmDBEdit::RefreshRecordset(bool fullColumns) {
    int stage = 0;
    try {
        BuildJoinFrom(file_.Db, file_.Opts());
        EventLock++;
        chkApplyFilter->setChecked(file_.Opts().Bool(Opt_FiEditFiltered));
        EventLock--;
        // The personal table is built when the list first shows a personal column.
        if (session_.Opts.Bool(Opt_FiDBSmiley) || session_.Opts.Bool(Opt_FiDBAge) || session_.Opts.Bool(Opt_FiDBBook))
            EnsureUserDataTable(file_);
        const ListQuery q = BuildListQueryFromOptions(file_, session_.Opts);
        KeyColAdded = q.keyColAdded;
        stage = 1;
        ResetDataSource();
        EventLock++;
        try {
            List.Load(file_.Db, q);
        } catch (...) {
            EventLock--;
            throw;
        }
        std::vector<bool> locked;
        for (const QString& f : List.Fields()) locked.push_back(IsColLocked(file_.Db, file_.Opts(), f));
        model_->Reset(locked);
        EventLock--;
        if (fullColumns) SetGridColumns();
        stage = 2;
        FillCatLists();
        CboTableSet();
        SetCatGrids();
        if (EditCatRows* rows = CatRows()) {
            rows->FillCatLists(OfferedCategories(file_.Db));
            rows->CboATabSet();
            rows->SetCatRows();
        }
    } catch (const std::exception& e) {
        const auto* rt = dynamic_cast<const RunTimeError*>(&e);
        const int32_t number = rt ? rt->number() : 0;
        if (stage == 1 && file_.Opts().Bool(Opt_FiEditFiltered)) {
            file_.Opts().SetBool(Opt_FiEditFiltered, false);
            EventLock++;
            chkApplyFilter->setChecked(false);
            EventLock--;
            ReportError(1, number, QStringLiteral("frmDBEdit.RefreshRecordset"), L("Fehler beim Filtern§de104B§"));
            RefreshRecordset(fullColumns);
            return;
        }
        ReportError(1, number, QStringLiteral("frmDBEdit.RefreshRecordset"),
                    stage == 1 ? L("Fehler beim Datenzugriff§de104C§") : QString());
    }
}

void frmDBEdit::ResetDataSource() {
    List.Release();
    model_->Reset({});
}

void frmDBEdit::ReleaseDataControls() {
    List.Release();
    model_->Reset({});
    CurVocNr = -1;
}

void frmDBEdit::SetGridFontSize() {
    static const int sizes[] = {8, 10, 12, 14, 18};
    const int i = cboDbgFontSize->currentIndex();
    // The entry grid and the three category grids alike.
    for (QTableView* grid : {dbgrdEdit0, dbgrdEdit[1], dbgrdEdit[2], dbgrdEdit[3]}) {
        if (!grid) continue;
        QFont f = grid->font();
        f.setPointSize(i >= 0 && i <= 4 ? sizes[i] : 8);
        grid->setFont(f);
    }
}

void frmDBEdit::SetGridFace() {
    // A file whose entry table has a character set of its own shows its key texts in
    // a face with that script's letters; other files in the plain sans face.
    const int charset = file_.Opts().Int(Opt_CharSet0);
    const ResolvedFace face =
        ResolveFace(charset != 0 ? QStringLiteral("Arial") : QStringLiteral("MS Sans Serif"), charset);
    QFont f = dbgrdEdit0->font();
    f.setFamilies({face.family});
    dbgrdEdit0->setFont(f);
}

void frmDBEdit::SetGridColumns() {
    Raise lock(EventLock);  // the layout is no user's resize
    SetGridFontSize();
    GridLayoutIn in;
    in.fields = List.Fields();
    in.kinds = GetColKinds(in.fields);
    in.keyColAdded = KeyColAdded;
    for (int c = 0; c < List.ColumnCount(); ++c) in.widths.push_back(dbgrdEdit0->columnWidth(c) * kTwipsPerPixel);
    in.gridWidth = std::max(dbgrdEdit0->width(), 400) * kTwipsPerPixel;
    in.adapt = file_.Opts().Bool(Opt_FiAdaptColWidth);
    in.memory = file_.Opts().Str(Opt_FiColWidths);
    const GridColumnLayout out = LayoutGridColumns(in);
    for (int c = 0; c < List.ColumnCount(); ++c) {
        dbgrdEdit0->setColumnHidden(c, !out.visible[size_t(c)]);
        if (!out.visible[size_t(c)]) continue;
        int w = std::max(1, out.widths[size_t(c)] / kTwipsPerPixel);
        // A number column is at least as wide as its heading, so that "Kapitel_Nr" is read whole.
        if (in.kinds[c] != QLatin1Char('t')) w = std::max(w, dbgrdEdit0->horizontalHeader()->sectionSizeHint(c));
        dbgrdEdit0->setColumnWidth(c, w);
    }
}

void frmDBEdit::SetBarToPos() {
    const int32_t n = List.Count();
    const int32_t v = PosToBar(List.Pos(), n);
    vsbNum->setValue(std::clamp(v, vsbNum->minimum(), vsbNum->maximum()));
}

void frmDBEdit::ShowNumPos() {
    PosBarLock = true;
    vsbNum->setMinimum(0);
    vsbNum->setMaximum(PosBarMax(List.Count()));
    // The bar stands at the entry the label names (the lock keeps it from moving the list).
    SetBarToPos();
    lblNum->setText(NumPosText(List.Eof() ? -1 : List.CurNr(), List.Eof() ? -1 : List.Pos()));
    PosBarLock = false;
}

void frmDBEdit::vsbNum_Change() {
    if (!List.Bound()) return;
    if (ScrollDepth > 0 && !ScrollForce) return;
    ScrollForce = false;
    Raise depth(ScrollDepth);
    if (tabEdit->currentIndex() == kTabInput && !PosBarLock) List.MoveTo(BarToPos(vsbNum->value(), List.Count()));
    lblNum->setText(NumPosText(List.Eof() ? -1 : List.CurNr(), List.Eof() ? -1 : List.Pos()));
    if (!PosBarLock) {
        PosBarLock = true;
        int keep = 0;
        LoadVoc(keep);
        PosBarLock = false;
        FocusFirstBox();
    }
}

void frmDBEdit::cmdNext_Click() {
    if (!List.Bound()) return;
    // What was typed is stored under its own entry before the list moves: a key
    // (Alt+N) leaves the focus in the box, and the input mode empties the page for
    // the entry it appends.
    const int told = SaveReports;
    ValidateFocused(true);
    if (KeepFailedEntry(told)) return;
    // In input mode an empty last entry is the one to type into: a second empty
    // entry would stay behind it in the list.
    if (IsChecked(chkEmpty) && LastEntryEmpty()) {
        FocusFirstBox();
        return;
    }
    if (!List.Eof()) List.MoveNext();
    int keep = 0;
    if (List.Eof()) {
        bool input = IsChecked(chkEmpty);
        if (!input) {
            const int a =
                MsgBox(L("Sie haben das Ende der Liste erreicht.§de1041§") + " \n\n" +
                           L("Möchten Sie in den Eingabemodus wechseln, um neue Vokabeln eingeben zu können?§de1042§"),
                       vbYesNo | vbDefaultButton2, L("Vokabeln eingeben§de1043§"));
            if (a == vbYes) {
                EventLock++;
                chkEmpty->setChecked(true);
                EventLock--;
                input = true;
            } else if (List.Count() > 0) {
                List.MoveLast();
            }
        }
        if (input) {
            const int32_t n = AddVoc();
            ListNewEntry(n);
            if (n < 0) {
                if (List.Count() > 0) List.MoveLast();
            } else {
                FindVocNr(n);
                keep = 1;
            }
            ShowNumPos();
            ClearInput();
        }
    }
    PosBarLock = true;
    LoadVoc(keep);
    PosBarLock = false;
    ShowNumPos();
    FocusFirstBox();
}

void frmDBEdit::cmdPrev_Click() {
    if (!List.Bound()) return;
    if (!List.Bof()) List.MovePrevious();
    if (List.Pos() < 0 && List.Count() > 0) List.MoveFirst();
    int keep = 0;
    PosBarLock = true;
    LoadVoc(keep);
    PosBarLock = false;
    ShowNumPos();
    FocusFirstBox();
}

void frmDBEdit::chkApplyFilter_Click() {
    if (EventLock > 0) return;
    SaveEditOpt();
    ReleaseDataControls();
    file_.Opts().SetBool(Opt_FiEditFiltered, chkApplyFilter->isChecked());
    Form_Activate();
}

void frmDBEdit::cmdAddEntry_Click() {
    const int told = SaveReports;
    ValidateFocused(true);
    if (KeepFailedEntry(told)) return;
    const int32_t n = AddVoc();
    ListNewEntry(n);
    int keep = 0;
    if (n >= 0) {
        FindVocNr(n);
        keep = 1;
    } else if (List.Count() > 0) {
        List.MoveLast();
    }
    ShowNumPos();
    ClearInput();
    PosBarLock = true;
    LoadVoc(keep);
    PosBarLock = false;
    ShowNumPos();
    FocusFirstBox();
}

void frmDBEdit::cmdDeleteEntry_Click() {
    try {
        if (List.Count() < 10) {
            CountVocs(file_);
            UpdateStatusLine();
        }
        if (file_.Count < 2) {
            MsgBox(L("Vokabeldateien müssen mindestens eine Vokabel enthalten!"), vbOKOnly);
            return;
        }
        if (List.Count() == 0 || List.Eof()) {
            ClearInput();
        } else {
            const int32_t row = List.Pos();
            const int32_t nr = List.NrAt(row);
            if (DeleteEntry(file_.Db, nr)) {
                if (file_.BlankNew == nr) file_.BlankNew = 0;
                CurVocNr = -1;
                model_->RemoveListRow(row);
                --file_.Count;
                UpdateStatusLine();
            }
            ShowNumPos();
            if (List.Count() > 0 && row >= List.Count()) ClearInput();
        }
        int keep = 0;
        PosBarLock = true;
        LoadVoc(keep);
        PosBarLock = false;
        ShowNumPos();
        FocusFirstBox();
    } catch (...) {
        PosBarLock = false;
        ReportCaught(QStringLiteral("frmDBEdit.cmdDeleteEntry_Click"), QString());
    }
}

void frmDBEdit::dbgrdEdit0_Delete() {
    const QModelIndex cur = dbgrdEdit0->currentIndex();
    if (!cur.isValid()) return;
    const int a = MsgBox(L("Möchten Sie diesen Vokabeleintrag unwiderruflich löschen?"),
                         vbYesNoCancel | vbDefaultButton2, L("Vokabeleintrag löschen"));
    if (a != vbYes) return;
    try {
        const int32_t nr = List.NrAt(cur.row());
        if (DeleteEntry(file_.Db, nr)) {
            if (file_.BlankNew == nr) file_.BlankNew = 0;
            model_->RemoveListRow(cur.row());
            --file_.Count;
            UpdateStatusLine();
        }
    } catch (...) {
        ReportCaught(QStringLiteral("frmDBEdit.dbgrdEdit0_Delete"), QString());
    }
}

void frmDBEdit::mnuBookSet_Click() {
    const int32_t n = CurVocNr;
    if (n < 1 || n > file_.MaxVocNr) {
        Sound(1);
        return;
    }
    file_.List.SetBook(n, 1);
    ShowBookmark(n);
    SaveUserDataRow(file_, n);
}

void frmDBEdit::mnuBookClear_Click() {
    const int32_t n = CurVocNr;
    if (n < 1 || n > file_.MaxVocNr) {
        Sound(1);
        return;
    }
    file_.List.SetBook(n, 0);
    ShowBookmark(n);
    SaveUserDataRow(file_, n);
}

void frmDBEdit::BookmarkStep(bool forward) {
    CommitInput();
    if (!List.Bound() || List.Count() == 0) return;
    if (forward ? List.Eof() : List.Pos() < 0) {
        if (forward) List.MoveFirst();
        else List.MoveLast();
    }
    const int32_t start = List.CurNr();
    int32_t cur = start;
    {
        MouseBusyScope busy;
        const int32_t n = List.Count();
        int32_t pos = List.Pos();
        for (int32_t step = 0; step < n; ++step) {
            pos = forward ? (pos + 1 >= n ? 0 : pos + 1) : (pos - 1 < 0 ? n - 1 : pos - 1);
            List.MoveTo(pos);
            cur = List.CurNr();
            if (cur > 0 && file_.List.Book(cur) != 0) break;
            if (cur == start) break;
        }
    }
    if (cur == start)
        MsgBox(forward ? L("Es konnte kein weiterer Eintrag mit Lesezeichen gefunden werden!§de103B§")
                       : L("Es konnte kein weiterer Eintrag mit Lesezeichen gefunden werden!§de103C§"),
               vbOKOnly);
    int keep = 0;
    PosBarLock = true;
    LoadVoc(keep);
    PosBarLock = false;
    ShowNumPos();
    FocusFirstBox();
}

void frmDBEdit::mnuBookNext_Click() { BookmarkStep(true); }
void frmDBEdit::mnuBookPrev_Click() { BookmarkStep(false); }

void frmDBEdit::FillCatLists() {
    Raise lock(EventLock);
    catTypes_.clear();
    const std::vector<OfferedCategory> offered = OfferedCategories(file_.Db);
    for (QComboBox* c : cboEdit) {
        c->clear();
        c->addItem(QStringLiteral("-----------"));
        c->setCurrentIndex(-1);
        for (const OfferedCategory& o : offered) c->addItem(o.name);
    }
    for (const OfferedCategory& o : offered) catTypes_.push_back(o.type);
    for (int i = 0; i < 3; ++i) cboEdit[size_t(i)]->setVisible(i < int(offered.size()));
}

void frmDBEdit::CboTableSet() {
    Raise lock(EventLock);
    QStringList names;
    for (int i = 1; i < cboEdit[0]->count(); ++i) names << cboEdit[0]->itemText(i);
    const std::vector<int> idx = RestoreGridChoice(file_.Opts().Str(Opt_FiViewCols2), names, 3);
    for (int i = 0; i < 3; ++i)
        if (idx[size_t(i)] > 0) {
            cboEdit[size_t(i)]->setCurrentIndex(idx[size_t(i)]);
            cboEdit[size_t(i)]->setVisible(true);
        }
}

void frmDBEdit::SetCatGrids() {
    QStringList names;
    for (int i = 1; i < cboEdit[0]->count(); ++i) names << cboEdit[0]->itemText(i);
    {
        Raise lock(EventLock);
        std::vector<int> idx;
        for (QComboBox* c : cboEdit) idx.push_back(!c->isHidden() ? c->currentIndex() : 0);
        idx = CompactGridChoice(idx);
        for (int i = 0; i < 3; ++i) cboEdit[size_t(i)]->setCurrentIndex(std::max(idx[size_t(i)], 0));
        cboEdit[1]->setVisible(cboEdit[0]->count() > 2 && idx[0] > 0);
        cboEdit[2]->setVisible(cboEdit[0]->count() > 3 && idx[1] > 0);
        file_.Opts().SetStr(Opt_FiViewCols2, GridChoiceText(idx, names));
        for (int k = 1; k <= 3; ++k) {
            const int i = idx[size_t(k - 1)];
            if (i > 0 && size_t(i - 1) < catTypes_.size()) {
                catModel[size_t(k)]->Load(names[i - 1], catTypes_[size_t(i - 1)]);
                dbgrdEdit[size_t(k)]->show();
            } else {
                catModel[size_t(k)]->Load(QString(), 0);
                dbgrdEdit[size_t(k)]->hide();
            }
        }
    }
}
