#include "mainwin/frmPrgInfo.h"

#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/Random.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/SysColors.h"
#include "core/window/WindowPlacement.h"
#include "mainwin/frmThanks.h"
#include "mainwin/mdiFrame.h"
#include "platform/FsPath.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

namespace {

constexpr int kDesignWidth = 12000 / 15, kDesignHeight = 6900 / 15;
constexpr int kCreditsWidth = 4335 / 15;
constexpr int kTimerInterval = 100;
// The design's drawing frame (0, 0; 7575 x 6900) and oval (120, 3000; 7335 x 4170).
constexpr double kFrameAspect = 6900.0 / 7575.0;
constexpr double kOvalLeftPart = 120.0 / 7575.0, kOvalTopPart = 3000.0 / 6900.0, kOvalWidthPart = 7335.0 / 7575.0,
                 kOvalHeightPart = 4170.0 / 6900.0;
constexpr double kLongitude = 13.367, kLatitude = 52.55;

uint32_t Argb(int32_t colour) {
    const int32_t c = GetRgbColor(colour);
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, double points, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    label->setFont(f);
    return label;
}

bool FolderHolds(const QString& folder, const QString& pattern) {
    if (folder.isEmpty()) return false;
    return !QDir(ToFsPath(folder)).entryList({pattern}, QDir::Files).isEmpty();
}

}  // namespace

frmPrgInfo& frmPrgInfo::Default() {
    return DefaultWindow<frmPrgInfo>();
}

bool frmPrgInfo::Exists() { return WindowExists<frmPrgInfo>(); }

frmPrgInfo::~frmPrgInfo() {
    ForgetWindow(this);
}

frmPrgInfo::frmPrgInfo(const Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName("frmPrgInfo");
    setWindowTitle(QStringLiteral("Informationen zum Programm"));
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    resize(kDesignWidth, kDesignHeight);
    for (int i = 1; i <= 4; ++i)
        lblTitle[size_t(i)] = MakeLabel(this, QStringLiteral("lblTitle_%1").arg(i), QString(), 18, true);
    lblVersion = MakeLabel(this, "lblVersion", QString(), 13.5, false);
    txtCopyright = new QPlainTextEdit(this);
    txtCopyright->setObjectName("txtCopyright");
    txtCopyright->setReadOnly(true);
    txtCopyright->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCopyright->setFixedWidth(kCreditsWidth);
    lblCopyright = MakeLabel(this, "lblCopyright", QString(), 8.25, false);
    lblCopyright->hide();
    tmrSierpinski = new QTimer(this);
    tmrSierpinski->setObjectName("tmrSierpinski");
    tmrSierpinski->setSingleShot(true);
    connect(tmrSierpinski, &QTimer::timeout, this, &frmPrgInfo::tmrSierpinski_Timer);
    cmdStart = new QPushButton(QStringLiteral("&Start"), this);
    cmdStart->setObjectName("cmdStart");
    cmdStart->setGeometry(8, 80, 121, 25);
    connect(cmdStart, &QPushButton::clicked, this, [this] { restart_ = true; });
    lblAngle = MakeLabel(this, "lblAngle", QStringLiteral("&Winkel:"), 8.25, true);
    lblAngle->move(8, 56);
    lblAng = MakeLabel(this, "lblAng", QString(), 8.25, true);
    lblAng->move(80, 56);
    hsbAngle = new QScrollBar(Qt::Vertical, this);
    hsbAngle->setObjectName("hsbAngle");
    hsbAngle->setRange(-180, 180);
    hsbAngle->setPageStep(10);
    hsbAngle->setValue(67);
    hsbAngle->setGeometry(8, 152, 17, 289);
    connect(hsbAngle, &QScrollBar::valueChanged, this,
            [this](int v) { lblAng->setText(v >= 0 ? " " + QString::number(v) : QString::number(v)); });
    Form_Load();
}

QString frmPrgInfo::CreditsText() {
    const QString br = QStringLiteral("\r\n");
    QString text =
        LocText(QStringLiteral("Glossamarunder – ein Vokabeltrainer für Hebräisch, Griechisch und Latein.")) + br +
        LocText(QStringLiteral("Programm: die Entwickler des Glossamarunder-Projekts.")) + br + br;
    text += LocText(QStringLiteral("Vokabeln: zusammengestellt vom Glossamarunder-Projekt.")) + br;
    text += LocText(QStringLiteral("|Beispielsätze und Aufnahmen: erstellt vom Glossamarunder-Projekt.")) + br + br;
    text.replace(QLatin1Char('|'), br);
    if (FolderHolds(Program().Paths.Mid, QStringLiteral("*.mid")))
        text += LocText(QStringLiteral("Musik: Stücke des Glossamarunder-Projekts, gespielt mit FluidSynth.")) + br;
    if (FolderHolds(Program().Paths.Mrg, QStringLiteral("Merge_*.dat")))
        text += LocText(QStringLiteral("Bilder: gezeichnet aus der Schrift Noto Color Emoji; die Bilder stehen unter "
                                       "der Apache-Lizenz 2.0, die Schrift unter der SIL Open Font License 1.1.")) +
                br;
    text += LocText(QStringLiteral("Hebräische und griechische Schriften: abgeleitet von Ezra SIL und Galatia SIL von "
                                   "SIL International (SIL Open Font License 1.1).")) +
            br + br + LocText(QStringLiteral("Technischer Support:")) + br +
            LocText(QStringLiteral("über die Projektseite des Glossamarunder-Projekts"));
    return text;
}

void frmPrgInfo::Form_Load() {
    LocForm(this);
    FitToMdi(this);
    ApplyColors(this);
    txtCopyright->show();
    for (int i = 1; i <= 4; ++i) lblTitle[size_t(i)]->clear();
    lblTitle[1]->setText(QStringLiteral("Glossamarunder"));
    lblTitle[2]->setText(QStringLiteral("  · Hebräisch"));
    lblTitle[3]->setText(QStringLiteral("  · Griechisch"));
    lblTitle[4]->setText(QStringLiteral("  · Lateinisch"));
    lblVersion->setText(FormatMsg(LocText(QStringLiteral("Version ~1")), {QStringLiteral("2.0") + ".33"}));
    txtCopyright->setPlainText(CreditsText());
    PlaceCredits();
}

void frmPrgInfo::PlaceCredits() {
    // The column's left edge; a window too narrow keeps the last arrangement.
    const int c = width() - 29 - kCreditsWidth;
    if (c <= 80) return;
    int top = 16 + 32;
    for (int i = 1; i <= 4; ++i) {
        QLabel* title = lblTitle[size_t(i)];
        title->adjustSize();
        title->setVisible(!title->text().isEmpty());
        title->move(c, top);
        if (!title->text().isEmpty()) top += 30;
    }
    lblVersion->adjustSize();
    lblVersion->move(c, top + (lblTitle[2]->text().isEmpty() ? 2 : 18));
    const int creditsTop = lblVersion->y() + lblVersion->height() + 24;
    txtCopyright->move(c, creditsTop);
    txtCopyright->setFixedHeight(ClampLong(height() - 16 - creditsTop, 16, 410));
    lblCopyright->setGeometry(c, creditsTop, 3765 / 15, lblCopyright->sizeHint().height());
    // The drawing frame left of the column, centred, and the oval inside it.
    const int h = height();
    int fw = c, fh = int(c * kFrameAspect);
    if (double(h) / c <= kFrameAspect) {
        fh = h;
        fw = int(h / kFrameAspect);
    }
    const QRect frame((c - fw) / 2, (h - fh) / 2, fw, fh);
    // Only a new size restarts the pyramid (a repeated resize to the same size does not).
    if (frame == frame_ && picture_.size() == size()) return;
    frame_ = frame;
    oval_ = QRect(int(frame_.left() + fw * kOvalLeftPart), int(frame_.top() + fh * kOvalTopPart),
                  int(fw * kOvalWidthPart), int(fh * kOvalHeightPart));
    restart_ = true;
}

void frmPrgInfo::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmPrgInfo::Form_Activate() {
    FitToMdi(this);
    SetHelpTopic(0);
    const bool tester = session_.TesterLevel == 100;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdStart, lblAngle, lblAng, hsbAngle}) w->setVisible(tester);
    SierpinskiInit();
    SierpinskiRestart();
    SierpinskiTimerSet();
}

void frmPrgInfo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmPrgInfo::Form_Resize() { PlaceCredits(); }

void frmPrgInfo::SierpinskiInit() {
    frontColor_ = qRgb(0, 0, 255);
    rearColor_ = qRgb(0, 0, 128);
}

void frmPrgInfo::SierpinskiRestart() {
    if (frame_.isEmpty()) PlaceCredits();
    picture_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture_.fill(Argb(MapSysColor(kSysButtonFace, false)));
    const double cx = oval_.left() + oval_.width() / 2.0, cy = oval_.top() + oval_.height() / 2.0;
    const double rx = oval_.width() / 2.0 * 0.9, ry = oval_.height() / 2.0 * 0.9;
    const double now = NowDayNumber();
    const double t = now - std::floor(now);
    shadow_ = SunShadow(kLongitude, kLatitude, std::floor(now), t);
    const float w = float(0.4 * std::sin(3.14159265 * t));
    shadowColor_ = Argb(MixColor(MapSysColor(kSysButtonFace, false), 0, w));
    view_ = MakePyramidView(cx, cy, rx, ry, frame_.top(), frame_.height(), hsbAngle->value());
    for (auto& point : current_) point = PyramidVertices()[3];
    SetMouseNormal();
    PendingCommand.clear();
    restart_ = false;
    Randomize();
    update();
}

void frmPrgInfo::SierpinskiDraw(float milliseconds) {
    // A monotonic clock bounds the slice, so a slice at midnight ends as well.
    QElapsedTimer clock;
    clock.start();
    const int titleLeft = lblTitle[1]->x();
    const int creditsBottom = lblCopyright->geometry().bottom();
    do {
        const int m = int(Rnd() * 3) + 1;
        for (int a = 1; a <= 3; ++a) {
            auto& point = current_[size_t(a)];
            const auto& vertex = PyramidVertices()[size_t(FaceVertex(a, m))];
            for (int i = 0; i < 3; ++i) point[size_t(i)] = (point[size_t(i)] + vertex[size_t(i)]) / 2;
            double sx = 0, sy = 0;
            view_.Project(point[0], point[1], point[2], sx, sy);
            const QPoint p(int(std::lround(sx)), int(std::lround(sy)));
            if (picture_.rect().contains(p)) {
                if (view_.front[size_t(a)]) picture_.setPixel(p, frontColor_);
                else if (picture_.pixel(p) != (frontColor_ | 0xFF000000u)) picture_.setPixel(p, rearColor_);
            }
            if (!shadow_.sunUp) continue;
            const double sp = point[0] + shadow_.shadowX * point[2], sq = point[1] + shadow_.shadowY * point[2];
            const QPoint s(int(std::lround(view_.originX + view_.rowX[0] * sp + view_.rowX[1] * sq)),
                           int(std::lround(view_.originY + view_.rowY[0] * sp + view_.rowY[1] * sq)));
            if (!picture_.rect().contains(s)) continue;
            const QRgb here = picture_.pixel(s) & 0xFFFFFFu;
            if (here == (frontColor_ & 0xFFFFFFu) || here == (rearColor_ & 0xFFFFFFu) ||
                here == (shadowColor_ & 0xFFFFFFu))
                continue;
            if (s.x() + 8 < titleLeft || s.y() - 8 > creditsBottom) picture_.setPixel(s, shadowColor_);
        }
    } while (clock.nsecsElapsed() <= qint64(double(milliseconds) * 1e6));
    update();
}

void frmPrgInfo::SierpinskiTimerSet() {
    tmrSierpinski->setInterval(kTimerInterval);
    tmrSierpinski->start();
}

void frmPrgInfo::SierpinskiTimerStop() { tmrSierpinski->stop(); }

void frmPrgInfo::tmrSierpinski_Timer() {
    SierpinskiTimerStop();
    SierpinskiDraw(kTimerInterval / 15.0f);
    QApplication::processEvents();
    if (restart_) {
        SierpinskiRestart();
    } else if (!PendingCommand.isEmpty()) {
        const QString command = PendingCommand;
        unloadByCode_ = true;
        HideFormTracked(this);
        UnloadFormSafe(this);
        if (!mdiFrame::Exists()) return;
        if (command == QLatin1String("Thanks")) {
            QApplication::processEvents();
            // Through the window registry, so that the thanks window is known by its name.
            auto* thanks = qobject_cast<frmThanks*>(FormByName(QStringLiteral("frmThanks")));
            if (!thanks) return;
            thanks->ClearPicture();
            mdiFrame::Default().ShowWithCmdGen(thanks, QStringLiteral("frmThanks"));
        } else {
            mdiFrame::Default().ShowMenu(1, 4);
        }
        return;
    }
    SierpinskiTimerSet();
}

void frmPrgInfo::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
}

void frmPrgInfo::keyPressEvent(QKeyEvent* event) {
    int key = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) key = 13;
    else if (event->key() == Qt::Key_Escape) key = 27;
    if (key != 0 && mdiFrame::Exists()) {
        mdiFrame::Default().GenKey(key, false);
        if (key == 0) return;
    }
    QWidget::keyPressEvent(event);
}

void frmPrgInfo::closeEvent(QCloseEvent* event) {
    if (unloadByCode_ || !event->spontaneous()) {
        tmrSierpinski->stop();
        QWidget::closeEvent(event);
        return;
    }
    cmdOK_Click();
    event->ignore();
}
