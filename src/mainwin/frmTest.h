#pragma once
// The hidden holder window: it is never shown and holds the controls that other
// modules borrow for measuring, converting and playing (the measuring box, the
// scratch rich-text box, the media devices, the symbol and command pictures).
// Each module that needs one of them adds its control here as a member.
#include <QWidget>

#include <array>

class PictureBox;
class RichTextBox;
class QLabel;

class frmTest : public QWidget {
    Q_OBJECT
public:
    // The one hidden holder window of the program (created on first use).
    static frmTest& Default();
    static bool Exists();
    ~frmTest() override;

    // The scratch rich-text box for conversions through RTF.
    RichTextBox* rtfDummy = nullptr;
    // The info symbol that dialogs show in their top right corner (PlaceHintImg).
    QLabel* imgHint = nullptr;
    // The screen measuring surface of the text layout (pixel scale).
    PictureBox* picDummy = nullptr;
    // The symbol pictures of laid-out text: 1 sound, 2 picture, 3 video, 4 text,
    // 5 hidden result, 6 transcription, 7 end mark (0 unused); each box has the
    // size of its picture.
    std::array<PictureBox*, 8> picIcon{};
    // (Re)loads the symbol pictures and the shipped info symbol from Data/Pic/.
    void LoadPictures();

private:
    explicit frmTest(QWidget* parent = nullptr);
};
