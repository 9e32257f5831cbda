#include "core/window/WindowPlacement.h"

#include "core/hooks/MainWindow.h"
#include "core/text/NumberRules.h"
#include "platform/FormProps.h"
#include "platform/RunTimeError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// A form shown as a child window is moved through its sub-window.
QWidget* PlacedWidget(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()); sub && sub->widget() == w) return sub;
    return w;
}
const QWidget* PlacedWidget(const QWidget* w) { return PlacedWidget(const_cast<QWidget*>(w)); }

// Outer rectangle in pixels: the frame of a top-level window, else the geometry in
// the container.
QRect OuterPixels(const QWidget* w) { return w->isWindow() ? w->frameGeometry() : w->geometry(); }

int PixOf(double twips) { return int(CLng(twips / kTwipsPerPixel)); }
int32_t TwipsOf(int pixels) { return CLng(double(pixels) * kTwipsPerPixel); }

// Client area of the main window.
int32_t ClientWidth() { return MainScaleWidth(); }
int32_t ClientHeight() { return MainScaleHeight(); }

void MoveLeftPixels(QWidget* placed, int x) { placed->move(x, placed->pos().y()); }

constexpr double kSlideSeconds = 0.8;
constexpr int kSlideStepMs = 10;
constexpr int32_t kScreenOverhang = 60;

}  // namespace

int32_t TwipsLeft(const QWidget* w) { return TwipsOf(OuterPixels(PlacedWidget(w)).x()); }
int32_t TwipsTop(const QWidget* w) { return TwipsOf(OuterPixels(PlacedWidget(w)).y()); }
int32_t TwipsWidth(const QWidget* w) { return TwipsOf(OuterPixels(PlacedWidget(w)).width()); }
int32_t TwipsHeight(const QWidget* w) { return TwipsOf(OuterPixels(PlacedWidget(w)).height()); }

void MoveTwips(QWidget* w, double left, double top) {
    // move() places a top-level window by its frame and a child in its container.
    PlacedWidget(w)->move(PixOf(left), PixOf(top));
}

void MoveTwips(QWidget* w, double left, double top, double width, double height) {
    QWidget* placed = PlacedWidget(w);
    const int x = PixOf(left), y = PixOf(top);
    const int pw = std::max(0, PixOf(width)), ph = std::max(0, PixOf(height));
    if (placed->isWindow()) {
        // The outer size includes the frame; resize() sets the inner size.
        const QRect frame = placed->frameGeometry();
        const int extraW = frame.width() - placed->width(), extraH = frame.height() - placed->height();
        placed->resize(std::max(0, pw - extraW), std::max(0, ph - extraH));
        placed->move(x, y);
    } else {
        placed->setGeometry(x, y, pw, ph);
    }
}

int32_t ScreenWidthTwips() {
    const QScreen* s = MainWindow() ? MainWindow()->screen() : QGuiApplication::primaryScreen();
    return s ? TwipsOf(s->geometry().width()) : 0;
}

int32_t ScreenHeightTwips() {
    const QScreen* s = MainWindow() ? MainWindow()->screen() : QGuiApplication::primaryScreen();
    return s ? TwipsOf(s->geometry().height()) : 0;
}

void CenterInMdi(QWidget* form) {
    MoveTwips(form, (ClientWidth() - TwipsWidth(form)) / 2.0, (ClientHeight() - TwipsHeight(form)) / 2.0);
}

void FitCenterInMdi(QWidget* form) {
    const QSize least = form->minimumSizeHint().expandedTo(form->minimumSize());
    const QSize size = form->sizeHint().boundedTo(QSize(PixOf(ClientWidth()), PixOf(ClientHeight()))).expandedTo(least);
    const int32_t width = TwipsOf(size.width()), height = TwipsOf(size.height());
    MoveTwips(form, std::max(0, (ClientWidth() - width) / 2), std::max(0, (ClientHeight() - height) / 2), width,
              height);
}

void FitToMdi(QWidget* form) { MoveTwips(form, 0, 0, ClientWidth(), ClientHeight()); }

void MoveTopLeft(QWidget* form) { MoveTwips(form, 0, 0); }

void PlaceOffRight(QWidget* form) { MoveTwips(form, ClientWidth(), 0); }

void PlaceOffRightOuter(QWidget* form) { MoveTwips(form, TwipsWidth(MainWindowMade()), 0); }

void PlaceRightFull(QWidget* form) {
    MoveTwips(form, ClientWidth() - TwipsWidth(form), 0, TwipsWidth(form), ClientHeight());
}

void PlaceCenterFull(QWidget* form) {
    MoveTwips(form, (ClientWidth() - TwipsWidth(form)) / 2.0, 0, TwipsWidth(form), ClientHeight());
}

void PlaceRightPanel(QWidget* form, int32_t minHeight) {
    const int32_t shape = TwipsHeight(MainWindowMade()->findChild<QWidget*>(QStringLiteral("lblShpYellow")));
    MoveTwips(form, ClientWidth() - TwipsWidth(form), 0, TwipsWidth(form), std::max(shape, minHeight));
}

void CenterOnMain(QWidget* form) {
    const QWidget* main = MainWindowMade();
    MoveTwips(form, TwipsLeft(main) + (TwipsWidth(main) - TwipsWidth(form)) / 2.0,
              TwipsTop(main) + (TwipsHeight(main) - TwipsHeight(form)) / 2.0);
}

void SlideFormTo(QWidget* form, int32_t targetLeft) {
    QPointer<QWidget> placed(PlacedWidget(form));
    const int targetX = PixOf(targetLeft);
    if (placed->pos().x() == targetX) return;

    QCoreApplication::processEvents();
    if (!placed) RaiseError(errObjectVariableNotSet, "SlideFormTo");
    const int startX = placed->pos().x();
    const int distance = targetX - startX;

    // Each step places the window where it belongs at that moment, so the slide is
    // linear in time and ends at the target however long the event handling takes.
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer timer;
    timer.setInterval(kSlideStepMs);
    bool closed = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        if (!placed) {
            closed = true;
            loop.quit();
            return;
        }
        const double f = std::min(1.0, clock.elapsed() / (kSlideSeconds * 1000.0));
        MoveLeftPixels(placed, f >= 1.0 ? targetX : startX + int(std::lround(f * distance)));
        if (f >= 1.0) loop.quit();
    });
    timer.start();
    loop.exec();
    timer.stop();
    if (closed || !placed) RaiseError(errObjectVariableNotSet, "SlideFormTo");
    // The loop does not run while the application is quitting: the window still
    // ends at its target.
    MoveLeftPixels(placed, targetX);
}

FormRect CalcFormPosOn(int32_t screenWidth, int32_t screenHeight, int32_t width, int32_t height, int32_t centerX,
                       int32_t centerY) {
    double left = CLng(centerX - width / 2.0);
    double top = CLng(centerY - height / 2.0);
    if (left + width > double(screenWidth) + kScreenOverhang) left = double(screenWidth) + kScreenOverhang - width;
    if (top + height > double(screenHeight) + kScreenOverhang) top = double(screenHeight) + kScreenOverhang - height;
    left = std::max(left, double(-kScreenOverhang));
    top = std::max(top, double(-kScreenOverhang));
    return FormRect{CLng(left), CLng(top), width, height};
}

FormRect CalcFormPos(int32_t width, int32_t height, int32_t centerX, int32_t centerY) {
    return CalcFormPosOn(ScreenWidthTwips(), ScreenHeightTwips(), width, height, centerX, centerY);
}

void PlaceTabBack(QWidget* label, QTabWidget* tab) {
    const QTabWidget::TabPosition where = tab->tabPosition();
    if (where == QTabWidget::North || where == QTabWidget::South) {
        const int32_t px = TwipsOf(1);
        const int32_t row = TwipsOf(tab->tabBar()->sizeHint().height());
        const int32_t tabW = TwipsWidth(tab), tabH = TwipsHeight(tab);
        // The page area in the tab control's own coordinates, then in the label's container.
        QPoint origin(0, 0);
        if (QWidget* container = label->parentWidget(); container && container != tab)
            origin = container->mapFromGlobal(tab->mapToGlobal(QPoint(0, 0)));
        const double ox = TwipsOf(origin.x()), oy = TwipsOf(origin.y());
        if (where == QTabWidget::North) MoveTwips(label, ox + px, oy + row + px, tabW - 2 * px, tabH - row - 2 * px);
        else MoveTwips(label, ox + px, oy + px, tabW - px, tabH - row - px);
    }
    label->lower();
}

void ParseTagRect(const QString& text, int32_t& x, int32_t& y, int32_t& w, int32_t& h) {
    int32_t* values[4] = {&x, &y, &w, &h};
    QString rest = text;
    for (int32_t* value : values) {
        const int comma = int(rest.indexOf(','));
        *value = CLng(LeadingNumber(comma < 0 ? rest : rest.left(comma)));
        rest = comma < 0 ? QString() : rest.mid(comma + 1);
    }
}

TwipsRect FitRectToPicture(int32_t x, int32_t y, int32_t w, int32_t h, int16_t picWidth, int16_t picHeight) {
    if (picWidth == 0 || picHeight == 0) return TwipsRect{double(x), double(y), double(w), double(h)};
    if (w == 0) RaiseError(h == 0 ? errOverflow : errDivisionByZero, "FitToTagRect");
    const double box = double(h) / w;
    const double picture = double(picHeight) / picWidth;
    if (box > picture) {
        const int32_t height = CLng(double(w) * picHeight / picWidth);
        return TwipsRect{double(x), y + (h - double(height)) / 2, double(w), double(height)};
    }
    if (picture > box) {
        const int32_t width = CLng(double(h) * picWidth / picHeight);
        return TwipsRect{x + (w - double(width)) / 2, double(y), double(width), double(h)};
    }
    return TwipsRect{double(x), double(y), double(w), double(h)};
}

void FitToTagRect(QWidget* control, int16_t picWidth, int16_t picHeight) {
    int32_t x, y, w, h;
    ParseTagRect(GetTag(control), x, y, w, h);
    const TwipsRect r = FitRectToPicture(x, y, w, h, picWidth, picHeight);
    MoveTwips(control, r.left, r.top, r.width, r.height);
}
