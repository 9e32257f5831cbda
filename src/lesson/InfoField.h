#pragma once
// The statistics field "f3dInfo" of the training windows, which both the query and
// the matching window show: per row 1 to 5 (row 0 stays hidden) a caption, as text
// or as the picture standing for it, a value label and the row's two grid lines,
// the shape behind the field and the exam's evaluation button. A window holds the
// controls as its own members, by the names the info panel services find them by.
#include <QString>

#include <array>

class QFrame;
class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

struct InfoFieldControls {
    QFrame* f3dInfo = nullptr;
    std::array<QLabel*, 6> lblInfo{}, lblInfoCapt{}, imgInfoCapt{}, lblLinInfoHor{}, lblLinInfoVert{};
    QLabel* lblShpInfo = nullptr;
    QPushButton* cmdExamEval = nullptr;

    // Makes the field on window, every row and the button hidden.
    void MakeInfoField(QWidget* window);
    // The grid lines take the colour scheme's line colour.
    void ColorInfoLines();
    // Shows row 1 to 5 with the caption text (picture, when given, stands for it
    // with symbols), its value and its lines; an empty text hides the row.
    void ShowInfoRow(int row, const QString& text, const QPixmap* picture, bool symbols);
};
