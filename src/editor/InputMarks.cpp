// The sort mark and the table help of the input page's edit bar.
#include "editor/EditInputPage.h"

#include "core/text/LocText.h"
#include "editor/model/EditView.h"
#include "platform/Dialogs.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EditorState.h"
#include "render/RtfBuffer.h"
#include "render/RtfInput.h"
#include "render/styles/Styles.h"

#include <QComboBox>

void EditInputPage::cmdAddSort_Click() {
    if (!CommandTarget()) return;
    RichTextBox* box = RichBox(active_);
    const int32_t p = box->SelStart();
    int32_t s = cboStyle ? cboStyle->currentIndex() + 1 : 1;
    if (s < 1 || s >= int32_t(gStyles.size())) s = 1;
    box->setSelLength(0);
    int16_t code = 254;
    SetRtfSelStyle(*box, s, code, FontSizeFactor, 0);
    box->setSelText(QString(QChar(176)));
    // Right-to-left text is typed before the caret: the caret stays.
    box->setSelStart(gStyles[size_t(s)].Backwards ? p : p + 1);
    box->setSelLength(0);
    int16_t plain = 0;
    SetRtfSelStyle(*box, s, plain, FontSizeFactor, 0);
    ReadRTF(box->TextRTF());
    dirty_ = true;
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
