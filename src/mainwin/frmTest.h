#pragma once
// The hidden holder window: it is never shown and holds the controls that other
// modules borrow for measuring, converting and playing (the measuring box, the
// scratch rich-text box, the media devices, the symbol and command pictures).
// Each module that needs one of them adds its control here as a member.
#include <QWidget>

class QLabel;

class frmTest : public QWidget {
    Q_OBJECT
public:
    // The one hidden holder window of the program (created on first use).
    static frmTest& Default();
    static bool Exists();
    ~frmTest() override;

    // The info symbol that dialogs show in their top right corner (PlaceHintImg).
    QLabel* imgHint = nullptr;

private:
    explicit frmTest(QWidget* parent = nullptr);
};
