#pragma once
// Completion of a value typed into a category value box: when exactly one item of
// the box's list is longer than the typed text and begins with it (exact case), the
// text becomes that item with the rest after the caret selected, so one more key
// takes it and Backspace drops it.
#include <QString>
#include <QStringList>

struct CatCompletion {
    bool Changed = false;
    QString Text;
    int SelStart = 0;
    int SelLength = 0;
};

// text and caret as the box shows them after the key was released; backspace: the
// key was Backspace; selected: some text is selected.
CatCompletion CompleteCatValue(const QString& text, int caret, bool selected, bool backspace, const QStringList& items);
