#pragma once
// The grids inside the input page's panels. A line or information panel: its
// caption on top, then per row the row's label, its separator cell and its
// rich-text box, the rows' scroll bar at the right; an information panel ends with
// the entry number and the page bar. A preview panel: its caption and the picture
// with its scroll bar over the picture's right edge. The model (InputLayout) says
// how many rows show, how high a box is and the pitch of the rows; the grid places.
class PictureBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollBar;
class RichTextBox;
struct RowPanelLayout;

// The grid of a line panel (no page bar) or an information panel.
QGridLayout* MakeRowGrid(QFrame* panel, QLabel* caption, QScrollBar* rowsBar, QLabel* pageNumber = nullptr,
                         QScrollBar* pageBar = nullptr);
// Puts the widgets of row `row` (from 1) into the panel's grid.
void AddGridRow(QFrame* panel, int row, QLabel* label, QLineEdit* cell, RichTextBox* box);
// Gives the panel's rows the model's box height and pitch (rows after the shown ones
// take no room) and lays the panel out at its present size.
void FitRowGrid(QFrame* panel, const RowPanelLayout& l);

void MakePreviewGrid(QFrame* panel, QLabel* caption, PictureBox* picture, QScrollBar* bar);
// Lays the panel out now at its present size (also while it is hidden).
void LayOutNow(QFrame* panel);
