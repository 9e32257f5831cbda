#pragma once
// The progress line of the editor's search and the way to stop it. While the walk
// goes through the entries, the line shows the entry it has reached and waiting
// events run, both at most every kProgressEveryMs, so that the window stays drawn
// and the walk costs no more than the scan of the texts. Meanwhile the learner's
// input reaches nothing but the stop: Escape, or a click on the search button
// (which says "Abbrechen" while the walk runs), ends the walk.
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;

class SearchStop : public QObject {
public:
    static constexpr qint64 kProgressEveryMs = 100;

    SearchStop(QLabel* progress, QPushButton* button);
    ~SearchStop() override;
    SearchStop(const SearchStop&) = delete;
    SearchStop& operator=(const SearchStop&) = delete;

    // The walk has reached entry nr; false once the learner has stopped it.
    bool Reached(int32_t nr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* progress_;
    QPushButton* button_;
    QString caption_;  // the button's own caption, back after the walk
    QElapsedTimer sinceShown_;
    bool shown_ = false;
    bool stopped_ = false;
};
