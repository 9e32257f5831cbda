#pragma once
// Lets waiting events run (paints, timers, deferred deletions) between the steps of
// slow work, so that a window shows what it has drawn so far.

// Runs the waiting events, except while a window is being shown (a ShowingWindow is
// in scope): Qt then walks the children of the windows it is showing, and an event
// run in between may delete one of them under its feet. A window being shown is not
// on the screen yet, so there is nothing to paint then anyway.
void DoEvents();

// Marks the show event of a window whose activation does slow work.
class ShowingWindow {
public:
    ShowingWindow();
    ~ShowingWindow();
    ShowingWindow(const ShowingWindow&) = delete;
    ShowingWindow& operator=(const ShowingWindow&) = delete;
};
