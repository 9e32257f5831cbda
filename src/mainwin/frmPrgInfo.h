#pragma once
// The about window "Informationen zum Programm": title, version and credits on
// the right, and on the left a Sierpinski pyramid that grows point by point and
// throws its shadow as the sun stands now. Commands only note what to do; the
// drawing timer carries them out between two drawing slices, so the window never
// closes while it draws. Next leads to the thanks window, Back to the menu.
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <array>

#include "mainwin/AboutMaths.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;
struct Session;

class frmPrgInfo : public QWidget {
    Q_OBJECT
public:
    static frmPrgInfo& Default();
    static bool Exists();
    // The session's tester level shows the test aids.
    explicit frmPrgInfo(const Session& session, QWidget* parent = nullptr);
    ~frmPrgInfo() override;

    std::array<QLabel*, 5> lblTitle{};  // 1 to 4
    QLabel* lblVersion = nullptr;
    QPlainTextEdit* txtCopyright = nullptr;
    QLabel* lblCopyright = nullptr;
    QTimer* tmrSierpinski = nullptr;
    QPushButton* cmdStart = nullptr;
    QLabel *lblAngle = nullptr, *lblAng = nullptr;
    QScrollBar* hsbAngle = nullptr;
    QString PendingCommand;

    void cmdOK_Click() { PendingCommand = QStringLiteral("OK"); }
    void cmdThanks_Click() { PendingCommand = QStringLiteral("Thanks"); }
    void SierpinskiInit();
    void SierpinskiRestart();
    void SierpinskiDraw(float milliseconds);
    void SierpinskiTimerSet();
    void SierpinskiTimerStop();
    // The credits as shown (built at load).
    static QString CreditsText();
    // The drawing so far (tests).
    const QImage& Picture() const { return picture_; }
    bool SunUp() const { return shadow_.sunUp; }

    // The design size: the window has no layout that would give one.
    QSize sizeHint() const override { return {12000 / 15, 6900 / 15}; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void tmrSierpinski_Timer();
    void PlaceCredits();

    const Session& session_;
    QImage picture_;
    QRect frame_, oval_;
    PyramidView view_;
    SunShadowResult shadow_;
    std::array<std::array<double, 3>, 4> current_{};  // faces 1 to 3
    uint32_t frontColor_ = 0, rearColor_ = 0, shadowColor_ = 0;
    bool restart_ = false;
    bool unloadByCode_ = false;
};
