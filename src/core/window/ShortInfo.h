#pragma once
// Short information: for most help topics a title and a few paragraphs that tell
// the user what to do in the window at hand. It is shown in the window frmHint
// automatically the first time the user reaches a topic, and on request from the
// info image of a dialog or the info symbol of the main window. Whether it is due
// lives in three window options (group 8), saved with the window options.
#include <QString>
#include <cstdint>

class QLabel;
class QPixmap;
class QWidget;
struct OptTable;

constexpr int32_t kOptHintOff = 81135;        // automatic short information switched off
constexpr int32_t kOptHintViewCount = 85025;  // per topic: how often it was shown (up to 250)
constexpr int32_t kOptHintAutoState = 85026;  // per topic: automatic showings still due

// The title, "#" and the text of a topic (paragraphs separated by an empty line),
// without markers; "" for a topic without one (and for numbers outside 0..132).
QString GetShortInfo(int32_t topic);
// Shows the short information of gHelpTopic: automatically (once per topic, by the
// counters, unless switched off) or on request (always; a topic without text gives
// a message instead). The switch and the counters are those of the table that
// gHelpStateReaders.userOpts names; while that reader is missing nothing is shown.
void ShowShortInfo(bool automatic);
// Gives a dialog's info image the info symbol and moves it to the top right
// corner of the window's client area, 3 pixels from both edges.
void PlaceHintImg(QWidget* window, QLabel* image);
// The info symbol: a blue disc with a white "i" (the picture of frmTest.imgHint).
QPixmap DrawHintSymbol();

// The number of automatic showings still due for a topic by Opt_HintAutoState
// (a topic beyond the end of the text has 1).
int HintAutoLeft(const OptTable& userOpts, int32_t topic);
// Sets the automatic showings still due for a topic, extending Opt_HintAutoState
// with code-1 characters as needed.
void SetHintAutoLeft(OptTable& userOpts, int32_t topic, int count);
