#pragma once
// A small dialog window with OK and Cancel and an info symbol: Enter is OK,
// Escape and the close box are Cancel (the dialog stays loaded, hidden by its
// Cancel), and a click on the info symbol shows the short information again.
#include <QWidget>

class QLabel;

class OkCancelDialog : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The info symbol; the dialog makes it and hands it to WatchHintImage.
    QLabel* imgHint = nullptr;

    virtual void cmdOK_Click() = 0;
    virtual void cmdCancel_Click() = 0;
    void imgHint_Click();

protected:
    // Makes the info symbol react to a click.
    void WatchHintImage();
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
