#include "training/query/FinalSigmaBox.h"

#include "platform/richtext/RichTextBox.h"

void WriteFinalSigma(RichTextBox& box, const TypedCode& sigma, int32_t pos) {
    const QChar final = SigmaCodesOf(sigma.font, sigma.charset).final;
    if (final.isNull()) return;
    const int32_t start = box.SelStart(), length = box.SelLength();
    box.setSelStart(pos);
    box.setSelLength(1);
    box.setSelText(QString(final));
    box.setSelStart(start);
    box.setSelLength(length);
}
