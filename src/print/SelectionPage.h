#pragma once
// The page "Aus&wahl" that the card and the list print windows share: which
// entries are printed (the last selection or all, with the count) and in which
// order (the sort order of the open file, with its description). Choosing anew
// hides the window and opens the selection window with the window's caller tag;
// it returns there on OK or Cancel.
#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
struct OpenVocFile;
struct Selection;

class SelectionPage : public QObject {
public:
    // The captions of the two option buttons carry each window's own access keys.
    // The count shown is the one of the selection in the open file (file).
    SelectionPage(QWidget* page, OpenVocFile& file, Selection& selection, const QString& callerTag,
                  const QString& lastCaption, const QString& allCaption, int width);

    QLabel *Selected = nullptr, *SortCapt = nullptr;
    QRadioButton *ApplyFilter = nullptr, *AllVocs = nullptr;
    QPushButton *Filter = nullptr, *Sort = nullptr;

    // Hides the window before the selection window opens.
    std::function<void()> CloseWindow;
    // After the choice of entries or their order changed.
    std::function<void()> Changed;

    // Hands the controls to the window's own names for them.
    void Expose(QLabel*& selected, QLabel*& sortCapt, QRadioButton*& applyFilter, QRadioButton*& allVocs,
                QPushButton*& filter, QPushButton*& sort) const;
    // The count of the chosen entries in the label (and in the selection's count).
    void ShowCount();
    // The description of the sort order in its label.
    void ShowSortOrder();

private:
    OpenVocFile& file_;
    Selection& selection_;
    QString caller_;
};
