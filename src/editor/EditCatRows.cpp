#include "editor/EditCatRows.h"

#include "core/text/LocText.h"
#include "core/text/Units.h"
#include "editor/CatComplete.h"
#include "editor/CatRowChoice.h"
#include "editor/EditInputPage.h"
#include "editor/InputPanelGrid.h"
#include "editor/frmDBEdit.h"
#include "editor/model/EditView.h"
#include "editor/model/InputLayout.h"
#include "platform/Dialogs.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QComboBox>
#include <cmath>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

constexpr int32_t Opt_FiViewCols3 = 15015;  // the categories of the input rows
const QString kPlaceholder = QStringLiteral("-----------");

struct Raise {
    int& n;
    explicit Raise(int& c) : n(c) { ++n; }
    ~Raise() { --n; }
};

QString ValueText(const DbValue& v) {
    if (v.isNull()) return QString();
    if (v.isText()) return v.asText();
    if (v.isInteger()) return QString::number(v.asInteger());
    if (v.isDouble()) return QString::number(v.asDouble(), 'g', 7);
    return QString();
}

}  // namespace

EditCatRows* AttachCatRows(frmDBEdit& editor, EditInputPage* page) { return new EditCatRows(editor, page); }

EditCatRows::EditCatRows(frmDBEdit& editor, EditInputPage* page) : QObject(page), editor_(editor), page_(page) {
    host_ = page->TabPanel();
    if (!host_) return;
    auto* capt = new QLabel(LocText(QStringLiteral("Kategorien§de0019§")), host_);
    capt->setObjectName(QStringLiteral("lblTabCapt"));
    MakeCatGrid(host_, capt);
    // Line 1 exists from the start; the page arrangement makes the further ones.
    AddRow();
    ShownRows = 1;
    page->ArrangeCatLines = [this](int32_t width, int32_t height, int16_t& loaded, int16_t& shown) {
        ArrangeLines(width, height, loaded, shown);
    };
}

void EditCatRows::AddRow() {
    const int i = int(cboATab.size());
    auto* a = new QComboBox(host_);
    a->setObjectName(QStringLiteral("cboATab%1").arg(i + 1));
    a->addItem(kPlaceholder);
    auto* b = new QComboBox(host_);
    b->setObjectName(QStringLiteral("cboBTab%1").arg(i + 1));
    b->setEditable(true);
    b->setInsertPolicy(QComboBox::NoInsert);
    // The box completes typed values itself (one candidate only, exact case); the
    // combo's own completer would complete case-blind to the first of several.
    b->setCompleter(nullptr);
    b->installEventFilter(this);
    b->lineEdit()->installEventFilter(this);
    if (i > 0) {
        // A new line gets the list of categories filled.
        const QSignalBlocker block(a);
        for (int k = 1; k < cboATab[0]->count(); ++k) a->addItem(cboATab[0]->itemText(k));
        a->setCurrentIndex(-1);
    }
    AddCatGridLine(host_, i + 1, a, b);
    a->hide();
    b->hide();
    connect(a, &QComboBox::activated, this, [this] { cboATab_Click(); });
    // A changed value is stored when the user leaves the box or picks an item.
    connect(b->lineEdit(), &QLineEdit::editingFinished, this, [this] { editor_.SaveVocRefresh(); });
    connect(b, &QComboBox::activated, this, [this] {
        if (page_) page_->View().LastEditPart = 3;
        editor_.SaveVocRefresh();
    });
    cboATab.push_back(a);
    cboBTab.push_back(b);
    rowTypes_.push_back(0);
    lists_.emplace_back();
    stored_.emplace_back();
}

void EditCatRows::ArrangeLines(int32_t width, int32_t height, int16_t& loaded, int16_t& shown) {
    if (!host_) return;
    const CatLayout c = ArrangeCatPanel(width);
    const int32_t pitch = CatPitch(kCatComboHeight);
    const RowFit fit =
        FitRows(int16_t(cboATab.size()), kCatComboTop, kCatComboHeight, pitch, PixToTwipsY(4), kMaxCatRows, height);
    {
        Raise lock(editor_.EventLock);
        while (int(cboATab.size()) < fit.Existing) AddRow();
    }
    ShownRows = fit.Shown;
    for (size_t j = 0; j < cboATab.size(); ++j) {
        const bool lineShown = int(j) < ShownRows;
        cboATab[j]->setVisible(lineShown);
        cboBTab[j]->setVisible(lineShown && cboATab[j]->currentIndex() > 0);
    }
    FitCatGrid(host_, c.NameWidth, kCatComboHeight, pitch, ShownRows);
    loaded = int16_t(cboATab.size());
    shown = int16_t(ShownRows);
}

EditCatRows::~EditCatRows() {
    if (page_) page_->ArrangeCatLines = nullptr;
}

QString EditCatRows::RowName(int i) const {
    const int idx = cboATab[size_t(i)]->currentIndex();
    return idx > 0 ? cboATab[size_t(i)]->itemText(idx) : QString();
}

void EditCatRows::FillCatLists(const std::vector<OfferedCategory>& offered) {
    Raise lock(editor_.EventLock);
    offeredTypes_.clear();
    for (const OfferedCategory& o : offered) offeredTypes_.push_back(o.type);
    for (QComboBox* a : cboATab) {
        a->clear();
        a->addItem(kPlaceholder);
        a->setCurrentIndex(-1);
        for (const OfferedCategory& o : offered) a->addItem(o.name);
    }
}

void EditCatRows::CboATabSet() {
    Raise lock(editor_.EventLock);
    if (cboATab.empty()) return;
    QStringList names;
    for (int i = 1; i < cboATab[0]->count(); ++i) names << cboATab[0]->itemText(i);
    const std::vector<int> idx =
        RestoreRowChoice(editor_.VocFile().Opts().Str(Opt_FiViewCols3), names, int(cboATab.size()));
    for (size_t i = 0; i < cboATab.size(); ++i) cboATab[i]->setCurrentIndex(idx[i]);
}

void EditCatRows::SetCatRows() {
    if (cboATab.empty()) return;
    QStringList names;
    for (int i = 1; i < cboATab[0]->count(); ++i) names << cboATab[0]->itemText(i);
    std::vector<int> idx;
    {
        Raise lock(editor_.EventLock);
        for (QComboBox* a : cboATab) idx.push_back(std::max(a->currentIndex(), 0));
        idx = CompactRowChoice(idx, ShownRows);
        int filled = 0;
        for (size_t i = 0; i < cboATab.size(); ++i) {
            cboATab[i]->setCurrentIndex(idx[i]);
            if (idx[i] > 0) ++filled;
        }
        for (size_t i = 0; i < cboATab.size(); ++i) {
            cboATab[i]->setVisible(int(i) < ShownRows);
            cboBTab[i]->setVisible(int(i) < ShownRows && int(i) < filled);
        }
    }
    const QString choice = RowChoiceText(
        idx, names, [this](const QString& k) { return VocFieldExists(GetLinkFieldName(k), editor_.VocFile().Db); });
    editor_.VocFile().Opts().SetStr(Opt_FiViewCols3, choice);
    // The value lists, from the category tables (names checked and quoted there).
    for (size_t i = 0; i < cboATab.size(); ++i) {
        rowTypes_[i] = 0;
        lists_[i].clear();
        if (idx[i] <= 0 || size_t(idx[i]) > offeredTypes_.size()) continue;
        const int16_t type = offeredTypes_[size_t(idx[i] - 1)];
        rowTypes_[i] = type;
        Raise lock(editor_.EventLock);
        QComboBox* b = cboBTab[i];
        b->clear();
        try {
            lists_[i] = CatValueList(editor_.VocFile().Db, names[idx[i] - 1], type);
        } catch (...) {
            // Only read: the box offers no values, and the stored value stays untouched.
        }
        for (const CatListItem& item : lists_[i]) b->addItem(item.text);
        b->setCurrentIndex(-1);
        b->setEditText(QString());
    }
}

void EditCatRows::cboATab_Click() {
    if (editor_.EventLock > 0) return;
    SetCatRows();
    int keep = 0;
    editor_.LoadVoc(keep);
}

std::vector<CatCell> EditCatRows::CatColumns() const {
    std::vector<CatCell> out;
    for (size_t i = 0; i < cboATab.size(); ++i) {
        const int16_t t = rowTypes_[i];
        if (t == 0 || !cboBTab[i]->isVisibleTo(cboBTab[i]->parentWidget())) continue;
        const QString k = RowName(int(i));
        out.push_back({t == kKindLink ? GetLinkFieldName(k) : k, t, DbValue()});
    }
    return out;
}

void EditCatRows::ShowCatValues(const std::vector<CatCell>& cats) {
    Raise lock(editor_.EventLock);
    size_t c = 0;
    for (size_t i = 0; i < cboATab.size(); ++i) {
        stored_[i] = DbValue();
        const int16_t t = rowTypes_[i];
        if (t == 0 || !cboBTab[i]->isVisibleTo(cboBTab[i]->parentWidget())) continue;
        if (c >= cats.size()) break;
        const DbValue& v = cats[c++].value;
        stored_[i] = v;
        const QString text =
            t == kKindLink ? CatTextForLink(lists_[i], v.isNumber() ? int32_t(v.asDouble()) : 0) : ValueText(v);
        cboBTab[i]->setCurrentIndex(-1);
        cboBTab[i]->setEditText(text);
        if (shownText_.size() <= i) shownText_.resize(i + 1);
        shownText_[i] = text;
    }
}

std::vector<CatCell> EditCatRows::CatValues() {
    std::vector<CatCell> out;
    for (size_t i = 0; i < cboATab.size(); ++i) {
        const int16_t t = rowTypes_[i];
        if (t == 0 || !cboBTab[i]->isVisibleTo(cboBTab[i]->parentWidget())) continue;
        const QString k = RowName(int(i));
        const QString text = cboBTab[i]->currentText();
        // A box the learner did not touch keeps its stored value, also a link to a
        // row without text or to no row at all.
        if (i < shownText_.size() && text == shownText_[i] && !stored_[i].isNull()) {
            out.push_back({t == kKindLink ? GetLinkFieldName(k) : k, t, stored_[i]});
            continue;
        }
        if (t == kKindNumber) {
            out.push_back({k, t, NumberValue(int(i), text)});
            continue;
        }
        if (t != kKindLink) {
            out.push_back({k, t, text.isEmpty() ? DbValue() : DbValue(text)});
            continue;
        }
        DbValue v;
        if (text.trimmed().isEmpty()) {
            v = DbValue(0);
        } else if (const std::optional<int32_t> nr = CatLinkForText(lists_[i], text)) {
            v = DbValue(*nr);
        } else {
            // No row has this text: the stored link stays, and the user is told so once.
            v = stored_[i];
            Raise lock(editor_.EventLock);
            const int32_t old = stored_[i].isNumber() ? int32_t(stored_[i].asDouble()) : 0;
            cboBTab[i]->setEditText(CatTextForLink(lists_[i], old));
            // The learner is told where new rows of a category are made.
            MsgBox(FormatMsg(LocText(QStringLiteral("'~1' ist kein Eintrag der Zusatzkategorie '~2'. Die bisherige "
                                                    "Zuordnung bleibt erhalten.")),
                             {text, k}) +
                       QStringLiteral("\n\n") +
                       FormatMsg(LocText(QStringLiteral("Neue Einträge der Zusatzkategorie '~1' legen Sie im Menü "
                                                        "'Zusatzkategorien' unter 'Bearbeiten' an.")),
                                 {k}),
                   vbOKOnly);
            lastRefused_ = true;
        }
        stored_[i] = v;
        out.push_back({GetLinkFieldName(k), t, v});
    }
    return out;
}

DbValue EditCatRows::NumberValue(int i, const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return DbValue();
    // A German decimal comma reads as the decimal point.
    bool ok = false;
    QString c = t;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    const double d = c.toDouble(&ok);
    if (ok && std::isfinite(d)) {
        stored_[size_t(i)] = DbValue(d);
        if (shownText_.size() <= size_t(i)) shownText_.resize(size_t(i) + 1);
        shownText_[size_t(i)] = text;
        return DbValue(d);
    }
    // No number: the stored value stays, the box shows it again, and the rest of
    // the entry is saved.
    Raise lock(editor_.EventLock);
    const QString back = size_t(i) < shownText_.size() ? shownText_[size_t(i)] : QString();
    cboBTab[size_t(i)]->setEditText(back);
    lastRefused_ = true;
    MsgBox(FormatMsg(LocText(QStringLiteral("'~1' ist keine Zahl. Die Zusatzkategorie '~2' nimmt nur Zahlen auf; der "
                                            "bisherige Wert bleibt erhalten.")),
                     {text, RowName(i)}),
           vbOKOnly);
    return stored_[size_t(i)];
}

void EditCatRows::ClearValues() {
    Raise lock(editor_.EventLock);
    for (QComboBox* b : cboBTab)
        if (b->isVisibleTo(b->parentWidget())) b->setEditText(QString());
}

int EditCatRows::RowOf(QObject* watched) const {
    for (size_t i = 0; i < cboBTab.size(); ++i)
        if (watched == cboBTab[i] || watched == cboBTab[i]->lineEdit()) return int(i);
    return -1;
}

void EditCatRows::CompleteValue(int i, int key) {
    QComboBox* b = cboBTab[size_t(i)];
    QLineEdit* e = b->lineEdit();
    QStringList items;
    for (int k = 0; k < b->count(); ++k) items << b->itemText(k);
    const CatCompletion c =
        CompleteCatValue(e->text(), e->cursorPosition(), e->hasSelectedText(), key == Qt::Key_Backspace, items);
    if (!c.Changed) return;
    Raise lock(editor_.EventLock);
    e->setText(c.Text);
    e->setSelection(c.SelStart, c.SelLength);
}

bool EditCatRows::EnterInRow(int i) {
    // The next shown line with a category takes the typing; the box left is
    // stored as it loses the focus. From the last such line Enter moves on to the
    // next entry, as "&Nächste" does.
    if (!editor_.isVisible()) return true;
    const size_t next = size_t(i) + 1;
    if (int(next) < ShownRows && next < cboBTab.size() && cboBTab[next]->isVisible() && cboBTab[next]->isEnabled()) {
        cboBTab[next]->setFocus();
        cboBTab[next]->lineEdit()->selectAll();
        return true;
    }
    lastRefused_ = false;
    editor_.SaveVocRefresh();
    // A value that was refused keeps the learner at the entry: no move on, and no
    // empty entry appended at the list's end.
    if (!lastRefused_) editor_.cmdNext_Click();
    return true;
}

bool EditCatRows::eventFilter(QObject* watched, QEvent* event) {
    const int i = RowOf(watched);
    if (i < 0) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn:
            // The whole value is selected, and the search starts after this entry.
            cboBTab[size_t(i)]->lineEdit()->selectAll();
            if (page_) page_->View().LastEditPart = 3;
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return EnterInRow(i);
            break;
        }
        case QEvent::KeyRelease:
            // The combo holds the focus and hands its keys to the edit field directly;
            // either of them sees the release once.
            CompleteValue(i, static_cast<QKeyEvent*>(event)->key());
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}
