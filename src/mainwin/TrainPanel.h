#pragma once
// The training-type panel in the left strip of the main window: four group
// headings and the eleven training types, coloured by selection, mouse and what
// the open vocabulary file offers (option 35018). A click picks the type of the
// next lesson in the lesson settings, switches to card or list printing or, during
// a training, cancels it and carries the choice over.
// The layers' TrainName, TrainMove, SetShpTrain and SetTrainTag reach the panel
// through the main window's shell; the panel updates its own marker and colours
// directly.
#include "core/hooks/TrainPanel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

class QEvent;
class QFrame;
class QLabel;
struct OpenVocFile;

// The colour slot of type i (1..11): under the mouse when i is the hovered type
// and the mouse is not on a heading, selected when it is the marked type, and
// not offered (this rule last) when i is 1..9 and its flag is not "1".
int TrainTypeColorSlot(int i, int hovered, bool onTrainMain, int selected, const QString& tag);

// True when the active child window is the lesson settings, a printing window or
// a training window.
bool TrainPanelIsActive();

// How the panel reaches the windows it drives; the main window sets them.
struct TrainPanelCalls {
    std::function<void(const QString& request)> setNavRequest;  // the main window's NavRequest
    std::function<void()> cancelTraining;                       // the active training's cancel command
    std::function<bool(const QString& name)> formVisible;       // frmPrintCard / frmPrintList shown
    std::function<void(const QString& name)> closeForm;         // their CloseForm
    std::function<void()> printCards, printList;                // the file menu's printing commands
    std::function<void(int step)> setMenuStep;                  // SetMenuStep(True, step)
    std::function<void(int type)> unitSetTrain;                 // frmUnit.SetTrain
    std::function<void(int image)> imgGenClick;                 // a command of the command bar
};

// The panel itself: its labels, the offered types and the selection. The main
// window owns one and hands it the open file, whose options say which types are
// offered; it watches the mouse over its own labels.
class TrainPanel : public QObject {
public:
    explicit TrainPanel(const OpenVocFile& file) : file_(file) {}
    TrainPanel(const TrainPanel&) = delete;
    TrainPanel& operator=(const TrainPanel&) = delete;

    // How the panel reaches the windows it drives.
    TrainPanelCalls calls;

    // Makes the headings and type labels inside the panel's frame; lblShpTrain is
    // the selection marker.
    void Create(QFrame* f3dTrain, QLabel* lblShpTrain);
    // Forgets the labels, the offered types, the selection and the calls (the main
    // window goes away).
    void Forget();
    // Takes the offered types from the open file and marks type as chosen.
    void SetAvail(int type);
    // The number of the selected type (0 before the marker was first placed).
    int Selected() const { return selected_; }
    // The offered flags of types 1..9 (the Tags of the type labels).
    QString Tag(int i) const;

    // The panel's answers to the layers' TrainName, TrainMove, SetShpTrain and
    // SetTrainTag: the caption of type 1..11 ("Vokabel-Training" for any other),
    // the colours for the pointer over type Index, the marker beside the type, and
    // the offered flag of type 1..9 ("1" offered).
    QString Name(int iTrain) const;
    void Move(bool blnOnTrainMain, int Index);
    void SetMarker(int TrainSub);
    void SetTag(int i, const QString& tag);

    void lblTrainSub_MouseDown(int Index);
    void lblTrainSub_DblClick(int Index);

protected:
    bool eventFilter(QObject* w, QEvent* e) override;

private:
    const OpenVocFile& file_;
    // Guarded: the panel's labels go with their main window.
    std::array<QPointer<QLabel>, 12> sub_{};
    std::array<QPointer<QLabel>, 4> main_{};
    QPointer<QLabel> marker_;
    QPointer<QFrame> frame_;
    std::array<QString, 12> tags_;
    int selected_ = 0;
};
