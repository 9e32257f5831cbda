#pragma once
// The thanks window: the list of those the authors thank and, beside it, a
// Menger sponge of level 4 drawn cube by cube. It is reached from the about
// window's Next; OK (also Enter and the close box) returns to the menu, and OK
// while the sponge is drawn stops the drawing at the end of the current row.
#include <QImage>
#include <QWidget>
#include <cstdint>

class QLabel;
class QTimer;

class frmThanks : public QWidget {
    Q_OBJECT
public:
    static frmThanks& Default();
    static bool Exists();
    ~frmThanks() override;

    QWidget* picMenger = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblPeople = nullptr;

    void cmdOK_Click();
    void HideForm();
    void ClearPicture();
    // The names as the list shows them.
    static QString PeopleText();
    bool IsDrawing() const { return isDrawing_; }
    int32_t CellsDrawn() const { return cellsDrawn_; }
    const QImage& Picture() const { return picture_; }

    // The design size: the window has no layout that would give one.
    QSize sizeHint() const override { return {9600 / 15, 6900 / 15}; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit frmThanks(QWidget* parent = nullptr);
    void Form_Load();
    void Form_Activate();
    // Draws runs of 81 cells for a short slice, then lets the program go on.
    void DrawSlice();
    void DrawRun();
    void EndDrawing();

    QImage picture_;
    QTimer* slice_ = nullptr;
    QRgb side_ = 0, top_ = 0, shade_ = 0;
    int y_ = 0, z_ = 0;
    int32_t cellsDrawn_ = 0;
    bool isDrawing_ = false;
    bool stopRequested_ = false;
    bool unloadByCode_ = false;
};
