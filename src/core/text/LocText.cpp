#include "core/text/LocText.h"

#include "core/text/NumberRules.h"
#include "platform/Dialogs.h"

#include <QLabel>


QString LocText(const QString& text) {
    const int n = text.size();
    if (n <= 4 || !text.endsWith(QChar(0x00A7))) return text;
    // Position (from 1) of the last section sign at or before position n - 1.
    const int p = text.lastIndexOf(QChar(0x00A7), n - 2) + 1;
    if (p == n - 1) return text.left(p - 1);
    if (p == 0 || n - p < 4) return text;
    return text.left(p - 1);
}

namespace {

// An item as the user reads it: numbers in the German form, whole numbers
// without decimals, Singles with their seven significant digits.
QString ItemText(const QVariant& item) {
    switch (item.typeId()) {
        case QMetaType::Bool: return item.toBool() ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong: return QString::number(item.toLongLong());
        case QMetaType::ULong:
        case QMetaType::ULongLong: return QString::number(item.toULongLong());
        case QMetaType::Float: return LocaleNumText(LeadingNumber(SngToText(item.toFloat())));
        case QMetaType::Double: return LocaleNumText(item.toDouble());
        default: return item.toString();
    }
}

}  // namespace

QString FormatMsg(const QString& text, const QList<QVariant>& items) {
    QString result = text;
    for (int k = 1; k <= items.size(); ++k) result.replace(QChar('~') + QString::number(k), ItemText(items[k - 1]));
    return result;
}

QString FormatMsg(QString& text, const QList<QVariant>& items) {
    text = FormatMsg(std::as_const(text), items);
    return text;
}

QString GetPrgTitle(bool withLanguages, int mode) {
    if (withLanguages)
        return LocText(mode == 2 ? QStringLiteral("Glossamarunders Hebräisch · Griechisch · Lateinisch§xm12F0§")
                                 : QStringLiteral("Glossamarunder Hebräisch · Griechisch · Lateinisch§xm12F1§"));
    return LocText(mode == 2 ? QStringLiteral("Glossamarunders§xm12F2§") : QStringLiteral("Glossamarunder§xm12F3§"));
}

QString GetPrgWebAddr() { return LocText(QStringLiteral("https://www.glossamarunder.de/§xm12E7§")); }

QString ShowDateFormatError() {
    const QStringList sentences = {
        LocText(QStringLiteral("Fehler! Das eingestellte Datumsformat kann nicht gelesen werden.§xm12E0§")),
        LocText(QStringLiteral("Bitte öffnen Sie die Systemeinstellungen Ihrer Arbeitsoberfläche und wählen Sie "
                               "'Region & Sprache'.§xm12E1§")),
        LocText(QStringLiteral("Gehen Sie dann zum Punkt 'Formate' und stellen Sie für Datum und Uhrzeit eine "
                               "Region ein,§xm12E2§")),
        LocText(QStringLiteral("bei der die Monate im kurzen Datumsformat nur als Zahl (nicht aber mit ihrem "
                               "Namen) dargestellt werden.§xm12E3§")),
    };
    const QString text = sentences.join(QChar(' '));
    MsgBox(text, vbOKOnly);
    return text;
}

namespace {

// One size into one label: 1 to 1023 bytes count as a whole kilobyte, the rest
// is rounded half up to whole kilobytes.
void ShowFolderSize(int32_t size, QLabel* label, const QString& markedText) {
    if (!label) return;
    const double bytes = (size >= 1 && size <= 1023) ? 1024.0 : double(size);
    const auto kilobytes = int64_t(IntPart(bytes / 1024.0 + 0.5));
    label->setText(FormatMsg(LocText(markedText), {LocaleThousands(kilobytes)}));
    label->repaint();
}

}  // namespace

void ShowFolderSizes(int32_t size1, QLabel* label1, int32_t size2, QLabel* label2) {
    ShowFolderSize(size1, label1, QStringLiteral("~1 KB§xm1456§"));
    ShowFolderSize(size2, label2, QStringLiteral("~1 KB§xm1457§"));
}
