#include "mainwin/frmThanks.h"

#include "core/text/LocText.h"
#include "core/text/Random.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/WindowPlacement.h"
#include "mainwin/AboutMaths.h"
#include "mainwin/mdiFrame.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {
constexpr int kCells = 81;
// One slice of drawing, after which the program handles its events.
constexpr qint64 kSliceNs = 15'000'000;
}  // namespace

frmThanks& frmThanks::Default() {
    return DefaultWindow<frmThanks>([] { return new frmThanks(); });
}

bool frmThanks::Exists() { return WindowExists<frmThanks>(); }

frmThanks::~frmThanks() {
    ForgetWindow(this);
}

frmThanks::frmThanks(QWidget* parent) : QWidget(parent) {
    setObjectName("frmThanks");
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    resize(9600 / 15, 6900 / 15);
    picMenger = new QWidget(this);
    picMenger->setObjectName("picMenger");
    picMenger->setGeometry(0, 0, 6135 / 15, 6855 / 15);
    picMenger->installEventFilter(this);
    Label1 = new QLabel(QStringLiteral("Vielen Dank an..."), this);
    Label1->setObjectName("Label1");
    QFont big = Label1->font();
    big.setPointSizeF(13.5);
    big.setBold(true);
    Label1->setFont(big);
    Label1->setGeometry(6360 / 15, 360 / 15, 3135 / 15, 375 / 15);
    lblPeople = new QLabel(this);
    lblPeople->setObjectName("lblPeople");
    lblPeople->setFrameShape(QFrame::Box);
    lblPeople->setWordWrap(true);
    lblPeople->setAutoFillBackground(true);
    lblPeople->move(6480 / 15, 840 / 15);
    lblPeople->setFixedWidth(2295 / 15);
    slice_ = new QTimer(this);
    slice_->setSingleShot(true);
    connect(slice_, &QTimer::timeout, this, &frmThanks::DrawSlice);
    ClearPicture();
    Form_Load();
}

QString frmThanks::PeopleText() {
    // The free works this program is built with, by name.
    QString names = LocText(QStringLiteral(
        "/ccache/CMake/Debian/DejaVu-Schriften/FluidSynth/Fluid-Soundfont/fontTools/GCC/GoogleTest/GStreamer/"));
    names += LocText(QStringLiteral(
        "libsodium/Liberation-Schriften/Ninja/Noto Color Emoji/Python/Qt/SIL International/SQLite/xdotool/Xvfb/"));
    return names.replace(QLatin1Char('/'), QStringLiteral("\r\n      "));
}

void frmThanks::Form_Load() {
    LocForm(this);
    CenterInMdi(this);
    ApplyColors(this);
    QPalette pal = lblPeople->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Highlight));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::HighlightedText));
    lblPeople->setPalette(pal);
    lblPeople->setText(PeopleText());
    lblPeople->adjustSize();
}

void frmThanks::ClearPicture() {
    picture_ = QImage(picMenger->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture_.fill(palette().color(QPalette::Window));
    cellsDrawn_ = 0;
    picMenger->update();
}

void frmThanks::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!isDrawing_ && cellsDrawn_ == 0) Form_Activate();
}

void frmThanks::Form_Activate() {
    isDrawing_ = true;
    CenterInMdi(this);
    SetHelpTopic(0);
    Randomize();
    if (int(Rnd() * 2) == 0) {
        side_ = qRgb(0, 0, 255);
        top_ = qRgb(0, 0, 128);
    } else {
        side_ = qRgb(255, 255, 255);
        top_ = qRgb(128, 128, 128);
    }
    shade_ = qRgb(0, 0, 0);
    setWindowTitle(LocText(QStringLiteral("Hier entsteht aus 160.000 Bauklötzen ein Fraktal mit 38.577 Löchern.")));
    repaint();
    stopRequested_ = false;
    y_ = 0;
    z_ = 0;
    slice_->start(0);
}

void frmThanks::DrawRun() {
    for (int x = 0; x < kCells; ++x) {
        if (!MengerSolid(x, y_, z_)) continue;
        const int g = MengerG(x, z_), l = MengerL(x, y_, z_);
        QPainter p(&picture_);
        auto line = [&p](int x1, int y1, int x2, int y2, QRgb colour) {
            p.setPen(QColor::fromRgb(colour));
            p.drawLine(x1, y1, x2, y2);
        };
        line(g, l, g, l + 2, side_);
        line(g + 1, l + 1, g + 1, l + 3, side_);
        line(g + 2, l + 1, g + 2, l + 3, shade_);
        line(g + 3, l, g + 3, l + 2, shade_);
        line(g + 1, l, g + 2, l, top_);
        line(g, l - 1, g + 3, l - 1, top_);
        line(g + 1, l - 2, g + 2, l - 2, top_);
        ++cellsDrawn_;
    }
    if (++y_ == kCells) {
        y_ = 0;
        ++z_;
    }
}

void frmThanks::DrawSlice() {
    // Runs of 81 cells for a slice of time on a monotonic clock; a stop request
    // takes effect at the end of the current run.
    QElapsedTimer clock;
    clock.start();
    while (z_ < kCells && !stopRequested_) {
        DrawRun();
        if (clock.nsecsElapsed() > kSliceNs) break;
    }
    picMenger->update();
    if (z_ < kCells && !stopRequested_) {
        slice_->start(0);
        return;
    }
    EndDrawing();
}

void frmThanks::EndDrawing() {
    isDrawing_ = false;
    setWindowTitle(QString());
    if (stopRequested_) HideForm();
}

void frmThanks::cmdOK_Click() {
    if (isDrawing_) stopRequested_ = true;
    else HideForm();
}

void frmThanks::HideForm() {
    slice_->stop();
    unloadByCode_ = true;
    HideFormTracked(this);
    UnloadFormSafe(this);
    if (mdiFrame::Exists()) mdiFrame::Default().ShowMenu(1, 4);
}

bool frmThanks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picMenger && event->type() == QEvent::Paint) {
        QPainter p(picMenger);
        p.drawImage(0, 0, picture_);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmThanks::keyPressEvent(QKeyEvent* event) {
    int key = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) key = 13;
    else if (event->key() == Qt::Key_Escape) key = 27;
    if (key != 0 && mdiFrame::Exists()) {
        mdiFrame::Default().GenKey(key, false);
        if (key == 0) return;
    }
    QWidget::keyPressEvent(event);
}

void frmThanks::closeEvent(QCloseEvent* event) {
    if (unloadByCode_ || !event->spontaneous()) {
        slice_->stop();
        QWidget::closeEvent(event);
        return;
    }
    cmdOK_Click();
    event->ignore();
}
