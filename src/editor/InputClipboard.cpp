// The clipboard items of the editor's edit menu for the input page: cut, copy and
// paste through RTF, so that the marks of a gap survive, and a paste without
// formatting; then the line and gap commands.
#include "editor/EditInputPage.h"

#include "core/text/LocText.h"
#include "editor/frmDBEdit.h"
#include "editor/model/CaretNav.h"
#include "platform/richtext/BoxClipboard.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RtfInput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <functional>

void EditInputPage::BuildEditMenu() {
    QMenu* menu = editor_.mnuEdit;
    // Clipboard items before the entry items; the box that had the focus last is
    // their target. Copy and paste go through RTF, so the marks of a gap survive.
    QAction* before = editor_.mnuAddEntry;
    auto add = [&](const QString& caption, const std::function<void()>& f, QAction* at) {
        auto* a = new QAction(caption, menu);
        connect(a, &QAction::triggered, this, f);
        menu->insertAction(at, a);
        return a;
    };
    // A plain box with the focus (a cell, a category or media box) is the target
    // itself: the items act on the focused control.
    auto focusedPlain = [this]() -> QLineEdit* {
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return e && editor_.isAncestorOf(e) ? e : nullptr;
    };
    // Copy and cut put the selection on the clipboard as the program's RTF (the
    // marks of a gap survive) and, for other programs, as Unicode text.
    auto copyRtf = [this, focusedPlain](bool cut) {
        return [this, cut, focusedPlain] {
            if (QLineEdit* e = focusedPlain()) {
                if (cut) {
                    e->cut();
                    dirty_ = true;
                } else {
                    e->copy();
                }
                return;
            }
            RichTextBox* box = RichBox(active_);
            if (!box) return;
            box->setFocus();
            QApplication::clipboard()->setMimeData(SelectionMime(*box));
            if (cut && box->SelLength() > 0) {
                box->setSelText(QString());
                dirty_ = true;
            }
        };
    };
    add(LocText(QStringLiteral("&Ausschneiden")), copyRtf(true), before);
    add(LocText(QStringLiteral("&Kopieren")), copyRtf(false), before);
    // A focused plain box takes the paste itself (null then); else the box that had
    // the focus last is the target and takes the focus back (null when there is no
    // such box or nothing on the clipboard).
    auto pasteTarget = [this, focusedPlain](const QMimeData*& m) -> RichTextBox* {
        if (QLineEdit* e = focusedPlain()) {
            e->paste();
            dirty_ = true;
            return nullptr;
        }
        RichTextBox* box = RichBox(active_);
        m = QApplication::clipboard()->mimeData();
        if (!box || !m) return nullptr;
        box->setFocus();
        return box;
    };
    // The caret takes the plain form of its style: what goes in carries no mark
    // code, also right behind a gap bracket.
    auto plainAtCaret = [this](RichTextBox* box) {
        int16_t plainCode = 0;
        SetRtfSelStyle(*box, PlainStyleOfColour(box->SelColor().value_or(0)), plainCode, FontSizeFactor, 0, styles_);
    };
    add(
        LocText(QStringLiteral("&Einfügen")),
        [this, pasteTarget, plainAtCaret] {
            const QMimeData* m = nullptr;
            RichTextBox* box = pasteTarget(m);
            if (!box) return;
            if (!HasProgramRtf(m) && box->SelLength() == 0) plainAtCaret(box);
            box->paste();
            dirty_ = true;
        },
        before);
    // Without formatting: the Unicode text offered (the plain text; RTF or HTML
    // only when no plain text is offered), which becomes the codes of the face at
    // the caret, so neither styles nor marks come along.
    add(
        LocText(QStringLiteral("E&infügen ohne Formatierung")),
        [this, pasteTarget, plainAtCaret] {
            const QMimeData* m = nullptr;
            RichTextBox* box = pasteTarget(m);
            if (!box) return;
            if (!OffersText(m)) return;
            if (box->SelLength() == 0) plainAtCaret(box);
            box->PasteUnicode(OfferedUnicode(m));
            dirty_ = true;
        },
        before);
    menu->insertSeparator(before);
    menu->addSeparator();
    menu->addAction(LocText(QStringLiteral("&Zeile einfügen")), this, [this] { cmdAddLine_Click(); });
    menu->addAction(LocText(QStringLiteral("Zeile l&öschen")), this, [this] { cmdRemoveLine_Click(); });
    menu->addSeparator();
    menu->addAction(LocText(QStringLiteral("&Lücke festlegen")), this, [this] { cmdAddGap_Click(); });
    menu->addAction(LocText(QStringLiteral("L&ücke entfernen")), this, [this] { cmdRemoveGap_Click(); });
}
