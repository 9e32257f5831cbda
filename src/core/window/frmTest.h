#pragma once
// The hidden holder window: it is never shown and holds the controls that other
// modules borrow for measuring, converting and playing (the measuring box, the
// scratch rich-text box, the media devices). The pictures of the main window's bars
// are the main window's own (mainwin/BarPictures): the bar is built at start, this window when first
// needed. Each module that needs one of them adds its control here as a member.
#include <QPixmap>
#include <QWidget>

#include <array>
#include <cstdint>

class MMControl;
class PictureBox;
class RichTextBox;
class QLabel;
class QTimer;

class frmTest : public QWidget {
    Q_OBJECT
public:
    // The one hidden holder window of the program (created and loaded on first use).
    static frmTest& Default();
    static bool Exists();
    ~frmTest() override;

    // The three media devices: sounds and recording, video in the media window, music.
    MMControl* mmcMed = nullptr;
    MMControl* mmcAvi = nullptr;
    MMControl* mmcMid = nullptr;
    // Localises the window.
    void Form_Load();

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
    // The pictures of the six info rows of the training windows (processed, points,
    // rating, remaining time, work tempo, overall rating) and the mouse pointer
    // shown over entry texts with media.
    std::array<QPixmap, 6> imgInfo;
    QPixmap imgMediaCursor;
    // (Re)loads the symbol pictures and the shipped info symbol from Data/Pic/.
    void LoadPictures();

    // One-shot timer of a sound that follows the display of its entry. Its "Tag"
    // property holds the request: text slot, kind, part and side joined by "/".
    QTimer* tmrMedia = nullptr;

public slots:
    void imgDummy_Click() {}
    // Hands the pending request to gMediaTimerHook, which plays the requested sound.
    void tmrMedia_Timer();

private:
    explicit frmTest(QWidget* parent = nullptr);
};

// What the holder's own events do is owned by the modules above that use them:
// the music module answers the end of a track, the entry sounds play a delayed
// request. Each module sets its hook when it is linked in; an unset hook does
// nothing.
extern void (*gMusicDoneHook)(int16_t notifyCode);
// Called with the request of tmrMedia's "Tag" (never empty) when the timer runs out.
extern void (*gMediaTimerHook)(const QString& request);
