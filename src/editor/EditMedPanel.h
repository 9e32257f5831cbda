#pragma once
// One media panel of the input page: the link bar (the text parts of a language
// part that carry media, 0 a new link), the layer bar, the number and caption
// labels, five slot boxes with their kind symbols (audio, picture, video, text,
// transcription) and the menu button that opens the media dialog. The panel only
// holds the controls; EditMedia runs them. It covers its frame ("f3dMed1" or
// "f3dMed2") and places its controls in twips, as the page arrangement asks.
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>

class EditMedia;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

class EditMedPanel : public QWidget {
public:
    // media runs the panel; it is told when the panel goes.
    EditMedPanel(int16_t panel, QWidget* parent, EditMedia* media);
    // Tells the media code the panel is going, before its boxes are deleted (their
    // focus changes while going must not reach the panel any more).
    ~EditMedPanel() override;
    // Fits the controls to the frame's width W (twips): two columns of slots, the
    // wide transcription slot, the bars; the frame keeps its height. Empties the
    // slot boxes.
    void Arrange(int32_t width);

    const int16_t Panel;
    QScrollBar* hsbMed = nullptr;
    QScrollBar* vsbMed = nullptr;
    std::array<QLineEdit*, 5> txtMed{};
    std::array<QToolButton*, 5> picMed{};
    QLabel* lblMedNum = nullptr;
    QLabel* lblMedCapt = nullptr;
    QPushButton* cmdMed = nullptr;

private:
    QPointer<EditMedia> media_;
};
