#include "editor/EditCatRows.h"

#include "core/settings/OptStore.h"
#include "core/text/LocText.h"
#include "editor/CatRowChoice.h"
#include "editor/frmDBEdit.h"
#include "platform/Dialogs.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int32_t Opt_FiViewCols3 = 15015;  // the categories of the input rows
constexpr int kRows = 3;                    // rows made; all are shown
const QString kPlaceholder = QStringLiteral("-----------");

EditCatRows* gCurrent = nullptr;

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

EditCatRows* EditCatRows::Current() { return gCurrent; }

void AttachCatRows(frmDBEdit& editor, QWidget* page) { new EditCatRows(editor, page); }

EditCatRows::EditCatRows(frmDBEdit& editor, QWidget* page) : QObject(page), editor_(editor) {
    QWidget* host = page->findChild<QWidget*>(QStringLiteral("f3dTab"));
    if (!host) return;
    auto* g = new QGridLayout(host);
    g->setContentsMargins(2, 2, 2, 2);
    auto* capt = new QLabel(LocText(QStringLiteral("Kategorien§de0019§")), host);
    capt->setObjectName(QStringLiteral("lblTabCapt"));
    g->addWidget(capt, 0, 0, 1, 2);
    for (int i = 0; i < kRows; ++i) {
        auto* a = new QComboBox(host);
        a->setObjectName(QStringLiteral("cboATab%1").arg(i + 1));
        a->addItem(kPlaceholder);
        auto* b = new QComboBox(host);
        b->setObjectName(QStringLiteral("cboBTab%1").arg(i + 1));
        b->setEditable(true);
        b->setInsertPolicy(QComboBox::NoInsert);
        b->setVisible(false);
        b->installEventFilter(this);
        b->lineEdit()->installEventFilter(this);
        g->addWidget(a, i + 1, 0);
        g->addWidget(b, i + 1, 1);
        g->setColumnStretch(1, 1);
        connect(a, &QComboBox::activated, this, [this] { cboATab_Click(); });
        // A changed value is stored when the user leaves the box or picks an item.
        connect(b->lineEdit(), &QLineEdit::editingFinished, this, [this] { editor_.SaveVocRefresh(); });
        connect(b, &QComboBox::activated, this, [this] { editor_.SaveVocRefresh(); });
        cboATab.push_back(a);
        cboBTab.push_back(b);
    }
    ShownRows = kRows;
    rowTypes_.assign(size_t(kRows), 0);
    lists_.resize(size_t(kRows));
    stored_.resize(size_t(kRows));
    gCurrent = this;
}

EditCatRows::~EditCatRows() {
    if (gCurrent == this) gCurrent = nullptr;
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
    const std::vector<int> idx = RestoreRowChoice(GetOptStr(Opt_FiViewCols3), names, int(cboATab.size()));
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
    SetOptStr(Opt_FiViewCols3, RowChoiceText(idx, names, [](const QString& k) {
                  return VocFieldExists(GetLinkFieldName(k));
              }));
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
            lists_[i] = CatValueList(gVocDb, names[idx[i] - 1], type);
        } catch (...) {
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
        const QString text = t == kKindLink ? CatTextForLink(lists_[i], v.isNumber() ? int32_t(v.asDouble()) : 0)
                                            : ValueText(v);
        cboBTab[i]->setCurrentIndex(-1);
        cboBTab[i]->setEditText(text);
    }
}

std::vector<CatCell> EditCatRows::CatValues() {
    std::vector<CatCell> out;
    for (size_t i = 0; i < cboATab.size(); ++i) {
        const int16_t t = rowTypes_[i];
        if (t == 0 || !cboBTab[i]->isVisibleTo(cboBTab[i]->parentWidget())) continue;
        const QString k = RowName(int(i));
        const QString text = cboBTab[i]->currentText();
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
            MsgBox(FormatMsg(LocText(QStringLiteral("'~1' ist kein Eintrag der Zusatzkategorie '~2'. Die bisherige "
                                                    "Zuordnung bleibt erhalten.")),
                             {text, k}),
                   vbOKOnly);
        }
        stored_[i] = v;
        out.push_back({GetLinkFieldName(k), t, v});
    }
    return out;
}

void EditCatRows::ClearValues() {
    Raise lock(editor_.EventLock);
    for (QComboBox* b : cboBTab)
        if (b->isVisibleTo(b->parentWidget())) b->setEditText(QString());
}

bool EditCatRows::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the last usable value combo moves on to the next entry.
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            int last = -1;
            for (size_t i = 0; i < cboBTab.size(); ++i)
                if (cboBTab[i]->isVisibleTo(cboBTab[i]->parentWidget())) last = int(i);
            if (last >= 0 && (watched == cboBTab[size_t(last)] || watched == cboBTab[size_t(last)]->lineEdit())) {
                editor_.SaveVocRefresh();
                editor_.cmdNext_Click();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
