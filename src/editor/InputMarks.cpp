// The media-layer and sort marks and the table help of the input page's edit bar.
#include "editor/EditInputPage.h"

#include "core/text/LocText.h"
#include "editor/model/EditView.h"
#include "editor/model/MedSlots.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EditorState.h"
#include "render/RtfBuffer.h"
#include "render/RtfInput.h"
#include "render/styles/Styles.h"

#include <QComboBox>

#include <algorithm>

void EditInputPage::InsertMarkAtCaret(RichTextBox* box, QChar mark, int16_t code) {
    const int32_t p = box->SelStart();
    int32_t s = cboStyle ? cboStyle->currentIndex() + 1 : 1;
    if (s < 1 || s >= int32_t(styles_.Styles.size())) s = 1;
    box->setSelLength(0);
    SetRtfSelStyle(*box, s, code, FontSizeFactor, 0, styles_);
    box->setSelText(QString(mark));
    // Right-to-left text is typed before the caret: the caret stays.
    box->setSelStart(styles_.Styles[size_t(s)].Backwards ? p : p + 1);
    box->setSelLength(0);
    int16_t plain = 0;
    SetRtfSelStyle(*box, s, plain, FontSizeFactor, 0, styles_);
    ReadRTF(rtfBuf_, box->TextRTF());
    dirty_ = true;
}

void EditInputPage::cmdAddMed_Click() {
    if (!CommandTarget()) return;
    const int16_t part = view_.EditPart;
    InsertMarkAtCaret(RichBox(active_), Chr(149), 255);
    // The media panel shows the layers of the owner under the caret: the segment
    // c splits, the text behind the mark gets a new empty layer c + 1.
    const int32_t count = std::max<int32_t>(1, MedLayerCount(view_.Boxes, part));
    const int32_t c = std::clamp<int32_t>(view_.CurSeg, 1, count);
    view_.CurSeg = int16_t(c);
    SetMedLayerCount(view_.Boxes, part, count + 1);
    for (int32_t k = count; k > c; --k)
        for (int slot = 0; slot < 5; ++slot)
            MedSlot(view_.Boxes, part, slot, k + 1) = MedSlot(view_.Boxes, part, slot, k);
    for (int slot = 0; slot < 5; ++slot) MedSlot(view_.Boxes, part, slot, c + 1).clear();
    StoreMedRefs(view_, part);
    GiveFocusBack();
}

void EditInputPage::cmdAddSort_Click() {
    if (!CommandTarget()) return;
    InsertMarkAtCaret(RichBox(active_), Chr(176), 254);
    GiveFocusBack();
}

QString EditInputPage::TableHelpText() {
    const QString crlf = QStringLiteral("\r\n");
    const QString pil = QString(QChar(182));
    QString t = LocText(QStringLiteral("Um Tabellen einzugeben, schalten Sie zunächst die 'Vorschau' ein;")) +
                QStringLiteral(" ") +
                LocText(QStringLiteral("setzen Sie den Cursor dann in die kleinen Eingabefelder vor den Vokabeln oder "
                                       "Sätzen, die in der Tabelle stehen sollen, und drücken Sie die Taste > (sie "
                                       "wird automatisch zu » umgewandelt).")) +
                QStringLiteral(" ");
    t += LocText(QStringLiteral("Mit jeder Verwendung von > wird eine weitere Spalte in der Tabelle eröffnet.")) +
         crlf + crlf;
    t += FormatMsg(LocText(QStringLiteral("Um eine Vokabel an den Anfang der nächsten Tabellenzeile zu setzen, "
                                          "drücken Sie in dem kleinen Eingabefeld links von dieser Vokabel erst die "
                                          "Eingabetaste (dargestellt als ~1 ) und dann die Taste >.")),
                   {pil}) +
         QStringLiteral(" ") + crlf + crlf;
    t += LocText(QStringLiteral("Geben Sie >1.> oder >Pl.> in die kleinen Eingabefelder ein, um die Tabellenzeilen zu "
                                "nummerieren. Die Breite der Tabellenspalten wird stets automatisch vom Programm "
                                "bestimmt.")) +
         crlf + crlf;
    t += LocText(QStringLiteral("Beispiel (links jeweils der Eintrag im kleinen Eingabefeld, rechts im großen):")) +
         crlf + crlf;
    t += QStringLiteral(">1.>       ich bin") + crlf + QStringLiteral(">            wir sind") + crlf;
    t += pil + QStringLiteral(">2.>     du bist") + crlf + QStringLiteral(">            ihr seid") + crlf;
    t += pil + QStringLiteral(">3.>     er/sie/es ist") + crlf + QStringLiteral(">            sie sind") + crlf;
    return t + crlf;
}

void EditInputPage::cmdTable_Click() {
    MsgBox(TableHelpText(), vbOKOnly,
           LocText(QStringLiteral("Tabellen eingeben (z.B. Konjugations- oder Deklinationstabellen)")));
}
