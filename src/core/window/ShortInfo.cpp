#include "core/window/ShortInfo.h"
#include "core/window/ShortInfoHold.h"

#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/text/ShortInfoTexts.h"
#include "core/window/ControlHelpers.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/frmHint.h"
#include "core/window/frmTest.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

constexpr int kMaxViewCount = 250;

// The text of a counter option extended with characters of the given code up to
// the topic's position.
QString Extended(const OptTable& userOpts, int32_t key, int32_t topic, int code) {
    QString s = userOpts.Str(key);
    while (s.size() < topic) s += Chr(code);
    return s;
}

}  // namespace

QString GetShortInfo(int32_t topic) {
    const ShortInfoText* info = FindShortInfo(topic);
    if (!info) return QString();
    QString text;
    bool firstParagraph = true;
    for (const auto& paragraph : info->paragraphs) {
        if (!firstParagraph) text += QStringLiteral("\r\n\r\n");
        firstParagraph = false;
        bool firstSentence = true;
        for (const char* sentence : paragraph) {
            if (!firstSentence) text += ' ';
            firstSentence = false;
            text += LocText(QString::fromUtf8(sentence));
        }
    }
    return text;
}

int HintAutoLeft(const OptTable& userOpts, int32_t topic) {
    const QString s = userOpts.Str(kOptHintAutoState);
    if (topic < 1) return 1;
    return topic > s.size() ? 1 : Asc(s.at(topic - 1));
}

void SetHintAutoLeft(OptTable& userOpts, int32_t topic, int count) {
    if (topic < 1) return;
    QString s = Extended(userOpts, kOptHintAutoState, topic, 1);
    s[topic - 1] = Chr(count);
    userOpts.SetStr(kOptHintAutoState, s);
}

namespace {
int gShortInfoHolds = 0;
}  // namespace

ShortInfoHold::ShortInfoHold() { ++gShortInfoHolds; }
ShortInfoHold::~ShortInfoHold() { --gShortInfoHolds; }

void ShowShortInfo(bool automatic) {
    if (!gHelpStateReaders.userOpts) return;
    OptTable& userOpts = gHelpStateReaders.userOpts();
    const int32_t t = gHelpTopic;
    if (automatic && (userOpts.Bool(kOptHintOff) || gShortInfoHolds > 0)) return;
    const bool hasText = t > 0 && !GetShortInfo(t).isEmpty();
    if (!hasText) {
        if (!automatic)
            MsgBox(
                LocText(QStringLiteral("Zu diesem diesem Thema ist leider keine Kurzinformation vorhanden!§xm12D7§")),
                vbOKOnly);
        return;
    }
    if (automatic) {
        QString state = Extended(userOpts, kOptHintAutoState, t, 1);
        const int left = Asc(state.at(t - 1));
        const bool show = left > 0;
        if (show) state[t - 1] = Chr(left - 1);
        userOpts.SetStr(kOptHintAutoState, state);
        if (!show) return;
    }
    QString views = Extended(userOpts, kOptHintViewCount, t, 0);
    const int seen = Asc(views.at(t - 1));
    if (seen < kMaxViewCount) views[t - 1] = Chr(seen + 1);
    userOpts.SetStr(kOptHintViewCount, views);

    SetMouseNormal();
    ShowFormTracked(&frmHint::Default(), 1);
}

void PlaceHintImg(QWidget* window, QLabel* image) {
    if (!window || !image) return;
    const QPixmap symbol = frmTest::Default().imgHint->pixmap();
    image->setPixmap(symbol);
    image->resize(symbol.size());
    image->move(window->contentsRect().width() - image->width() - 3, 3);
}

QPixmap DrawHintSymbol() {
    constexpr int kSize = 20;
    QPixmap pix(kSize, kSize);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 50, 140), 1));
    p.setBrush(QColor(45, 96, 189));
    p.drawEllipse(QRectF(0.5, 0.5, kSize - 1, kSize - 1));
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("i"));
    return pix;
}
