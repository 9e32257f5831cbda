#pragma once
// The grids inside the input page's panels. A line or information panel: its
// caption on top, then per row the row's label, its separator cell and its
// rich-text box, the rows' scroll bar at the right; an information panel ends with
// the entry number and the page bar. A preview panel: its caption and the picture
// with its scroll bar over the picture's right edge. The category panel: its
// caption, then per line the category's name and its value. The model
// (InputLayout) says how many rows show, how high a box is, the pitch of the rows
// and the width of the category names; the grid places.
#include <cstdint>

class PictureBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;
class RichTextBox;
struct RowPanelLayout;

// The grid of a line panel (no page bar) or an information panel.
void MakeRowGrid(QFrame* panel, QLabel* caption, QScrollBar* rowsBar, QLabel* pageNumber = nullptr,
                 QScrollBar* pageBar = nullptr);
// Puts the widgets of row `row` (from 1) into the panel's grid.
void AddGridRow(QFrame* panel, int row, QLabel* label, QLineEdit* cell, RichTextBox* box);
// Gives the panel's rows the model's box height and pitch (rows after the shown ones
// take no room) and lays the panel out at its present size.
void FitRowGrid(QFrame* panel, const RowPanelLayout& l);

void MakePreviewGrid(QFrame* panel, QLabel* caption, PictureBox* picture, QScrollBar* bar);

void MakeCatGrid(QWidget* panel, QLabel* caption);
// Puts the name and value combos of line `line` (from 1) into the category grid.
void AddCatGridLine(QWidget* panel, int line, QComboBox* name, QComboBox* value);
// Gives the names' column its width, the lines their height and pitch (lines after
// the shown ones take no room; all in twips) and lays the panel out.
void FitCatGrid(QWidget* panel, int32_t nameWidth, int32_t lineHeight, int32_t pitch, int shown);

// Lays the panel out now at its present size (also while it is hidden).
void LayOutNow(QWidget* panel);
