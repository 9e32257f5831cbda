#include "media/frmMedShow.h"

#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/Units.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/WindowPlacement.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QScreen>

#include <algorithm>

bool gSkipEditActivate = false;

namespace {
constexpr int32_t Opt_MedShowState = 83003;
constexpr int32_t Opt_MedShowLeft = 83004;
constexpr int32_t Opt_MedShowTop = 83005;
constexpr int32_t Opt_MedShowWidth = 83006;
constexpr int32_t Opt_MedShowHeight = 83007;
constexpr int32_t Opt_TrainingType = 22002;
constexpr int32_t Opt_FrmMedShowMove = 71038;

constexpr int kMargin = frmMedShow::kPictureMargin;
constexpr int kLeastInner = 24;      // pixels: a smaller window is not laid out
constexpr int kDesignWidth = 5805;   // twips
constexpr int kDesignHeight = 3840;  // twips

int32_t WindowState(const QWidget* w) {
    if (w->isMinimized()) return 1;
    if (w->isMaximized()) return 2;
    return 0;
}
}  // namespace

frmMedShow& frmMedShow::Default() { return DefaultWindow<frmMedShow>(&frmMedShow::Form_Load); }

bool frmMedShow::Exists() { return WindowExists<frmMedShow>(); }

frmMedShow::frmMedShow(OptTable& userOpts, const OptTable& lessonOpts, QWidget* parent)
    : QWidget(parent, Qt::Tool), userOpts_(userOpts), lessonOpts_(lessonOpts) {
    setObjectName("frmMedShow");
    setWindowTitle(QStringLiteral("Media-Anzeige"));
    txtPreview = new QPlainTextEdit(this);
    txtPreview->setObjectName("txtPreview");
    txtPreview->setReadOnly(true);
    txtPreview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtPreview->setFont(QFont(QStringLiteral("Liberation Mono"), 9));
    txtPreview->hide();
    picAvi = new PictureBox(this);
    picAvi->setObjectName("picAvi");
    picAvi->SetScaleMode(vbPixels);
    rtfDisplay = new RichTextBox(this);
    rtfDisplay->setObjectName("rtfDisplay");
    rtfDisplay->setReadOnly(true);
    imgBitmap = new QLabel(this);
    imgBitmap->setObjectName("imgBitmap");
    imgBitmap->setScaledContents(true);
    imgBitmap->hide();
}

frmMedShow::~frmMedShow() {
    ForgetWindow(this);
}

void frmMedShow::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    imgBitmap->setPixmap(picture);
    if (!picture.isNull()) imgBitmap->resize(picture.size());
}

bool frmMedShow::HasPicture() const { return !picture_.isNull(); }
int frmMedShow::PictureWidth() const { return picture_.width(); }
int frmMedShow::PictureHeight() const { return picture_.height(); }

// Loading: the window opens at its design size centred on the main window in every
// run; the place is stored at once, so that the first activation keeps it (a place
// stored in an earlier run, or the shipped one at the screen's corner, is not used).
// Within a run it reopens where it was last.
void frmMedShow::Form_Load() {
    loading_ = true;
    LocForm(this);
    resize(kDesignWidth / kTwipsPerPixel, kDesignHeight / kTwipsPerPixel);
    if (MainWindow()) CenterOnMain(this);
    SaveWinPos();
    Form_Resize();
    ApplyColors(this);
    if (MainWindow()) setWindowIcon(MainWindow()->windowIcon());
    loading_ = false;
}

void frmMedShow::Form_Resize() {
    if (width() < kLeastInner || height() < kLeastInner || isMinimized()) return;
    const QRect inner(kMargin, kMargin, width() - 2 * kMargin, height() - 2 * kMargin);
    for (QWidget* c :
         {static_cast<QWidget*>(picAvi), static_cast<QWidget*>(rtfDisplay), static_cast<QWidget*>(txtPreview)})
        c->setGeometry(inner);
    if (!loading_) SaveWinPos();
    FitPicture();
}

void frmMedShow::Form_Activate() {
    RestoreWinPos();
    FitPicture();
}

// Fits the picture into the window inside the margins by the ratio in the Tag,
// keeping its proportions, centred; small pictures are enlarged.
void frmMedShow::FitPicture() {
    const QString tag = property("Tag").toString();
    const double ratio = tag.isEmpty() ? 0 : LeadingNumber(tag);
    if (ratio <= 0) {
        imgBitmap->hide();
        return;
    }
    const double aw = width() - 2 * kMargin;
    const double ah = height() - 2 * kMargin;
    double w = aw;
    double h = ratio * w;
    if (ah < h) {
        w = w / h * ah;
        h = ah;
    }
    imgBitmap->setGeometry(qRound((width() - w) / 2), qRound((height() - h) / 2), qRound(w), qRound(h));
    imgBitmap->show();
    gSkipEditActivate = true;
}

void frmMedShow::SaveWinPos() {
    userOpts_.SetLong(Opt_MedShowState, WindowState(this));
    userOpts_.SetLong(Opt_MedShowLeft, TwipsLeft(this));
    userOpts_.SetLong(Opt_MedShowTop, TwipsTop(this));
    userOpts_.SetLong(Opt_MedShowWidth, TwipsWidth(this));
    userOpts_.SetLong(Opt_MedShowHeight, TwipsHeight(this));
}

void frmMedShow::RestoreWinPos() {
    const int32_t state = userOpts_.Long(Opt_MedShowState);
    if (state == 1) {
        showMinimized();
        return;
    }
    if (state == 2) {
        showMaximized();
        return;
    }
    PlaceFormOnScreen(this, userOpts_.Long(Opt_MedShowLeft), userOpts_.Long(Opt_MedShowTop),
                      userOpts_.Long(Opt_MedShowWidth), userOpts_.Long(Opt_MedShowHeight), true);
}

void frmMedShow::HideForm() {
    int32_t left = TwipsLeft(this), top = TwipsTop(this);
    int32_t right = left + TwipsWidth(this), bottom = top + TwipsHeight(this);
    const bool haveMain = MainWindow() != nullptr;
    if (haveMain) {
        const QWidget* m = MainWindowMade();
        left = std::min(left, TwipsLeft(m));
        top = std::min(top, TwipsTop(m));
        right = std::max(right, TwipsLeft(m) + TwipsWidth(m));
        bottom = std::max(bottom, TwipsTop(m) + TwipsHeight(m));
    }
    SaveWinPos();
    gSkipEditActivate = true;
    HideFormTracked(this);
    SetHelpTopic(0);
    // Only when the main window gave up part of its area for this window (during a
    // training) does it take the joined area back; a window shown on its own, such
    // as a keyboard map, leaves the main window as it is.
    const bool shared = SharesMainArea;
    SharesMainArea = false;
    if (haveMain && shared && lessonOpts_.Int(Opt_TrainingType) > 0 && userOpts_.Bool(Opt_FrmMedShowMove) &&
        WindowState(MainWindowMade()) == 0)
        MoveTwips(MainWindowMade(), left, top, right - left, bottom - top);
}

void frmMedShow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmMedShow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmMedShow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (isActiveWindow()) Form_Activate();
    else if (isVisible()) SaveWinPos();
}

void frmMedShow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        HideForm();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Closing by the user only hides the window; it keeps its content.
void frmMedShow::closeEvent(QCloseEvent* event) {
    event->ignore();
    HideForm();
}

void PlaceFormOnScreen(QWidget* window, int32_t left, int32_t top, int32_t width, int32_t height, bool keepVisible) {
    if (!window) return;
    if (!(height > PixToTwipsY(8) && width > PixToTwipsX(8))) {
        height = TwipsHeight(window);
        width = TwipsWidth(window);
        top = TwipsTop(window);
    }
    if (keepVisible) {
        int32_t boundW = ScreenWidthTwips(), boundH = ScreenHeightTwips();
        if (MainWindow() && window->parentWidget() == MainClientArea()) {
            boundW = MainScaleWidth();
            boundH = MainScaleHeight();
        }
        left = std::clamp(left, PixToTwipsX(8) - width, std::max(PixToTwipsX(8) - width, boundW - PixToTwipsX(8)));
        top = std::clamp(top, PixToTwipsY(8) - height, std::max(PixToTwipsY(8) - height, boundH - PixToTwipsY(8)));
    }
    MoveTwips(window, left, top, width, height);
}
