#pragma once
// The title window: a borderless child window that fills the client area with the
// title picture and the program title (with its shadow) while the sign-in window
// or the language and file lists are in use.
#include <QWidget>

class QLabel;
class ImageControl;

class frmTitle : public QWidget {
    Q_OBJECT
public:
    static frmTitle& Default();
    static bool Exists();
    ~frmTitle() override;

    ImageControl* imgTitle = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblTitleShadow = nullptr;
    QLabel* lblLinLogo = nullptr;

    void Form_Load();
    void Form_Resize();

public slots:
    void CloseForm();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    explicit frmTitle(QWidget* parent = nullptr);
    void LoadTitlePicture();
    void BringSignInToFront();
    bool pictureLoaded_ = false;
};
