#pragma once
// The media window: the one free-floating display window. It shows the picture,
// video or text of an entry part, and for other windows keyboard maps, file and
// music descriptions and text previews. It is loaded once and afterwards only
// hidden, keeps its place and size in the window options (83003-83007), and fits
// a picture by the ratio kept in its Tag.
#include <QWidget>

#include <cstdint>

struct OptTable;
class QLabel;
class QPlainTextEdit;
class PictureBox;
class RichTextBox;

class frmMedShow : public QWidget {
    Q_OBJECT
public:
    // The one media window (loaded on first use, hidden).
    static frmMedShow& Default();
    static bool Exists();
    // Made by its maker (mainwin/WindowMakers.cpp) through Default. The window keeps
    // its place in the session's options and asks the lesson's whether a training runs.
    frmMedShow(OptTable& userOpts, const OptTable& lessonOpts, QWidget* parent = nullptr);
    ~frmMedShow() override;

    QPlainTextEdit* txtPreview = nullptr;
    PictureBox* picAvi = nullptr;
    RichTextBox* rtfDisplay = nullptr;
    QLabel* imgBitmap = nullptr;
    // The room kept free around the controls and the picture, in pixels.
    static constexpr int kPictureMargin = 8;

    // The picture shown in imgBitmap, stretched to the label's size when asked.
    void SetPicture(const QPixmap& picture);
    bool HasPicture() const;
    int PictureWidth() const;
    int PictureHeight() const;

    // Restores the stored place and size, then fits the picture by the Tag.
    void Form_Activate();
    // Saves the place, hides the window and gives the area back to the main window.
    void HideForm();
    // Set while the main window has given part of its area to this window (the
    // arrangement beside it during a training); hiding gives that area back.
    bool SharesMainArea = false;
    void RestoreWinPos();
    void SaveWinPos();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void FitPicture();

    OptTable& userOpts_;
    const OptTable& lessonOpts_;
    QPixmap picture_;
    bool loading_ = false;
};

// Moves a window to a stored place (twips); with keepVisible at least 8 pixels of
// it stay inside the main window's client area (child windows) or the screen.
void PlaceFormOnScreen(QWidget* window, int32_t left, int32_t top, int32_t width, int32_t height, bool keepVisible);

// Set whenever the media window is shown, so that the editor skips its next activation.
extern bool gSkipEditActivate;
