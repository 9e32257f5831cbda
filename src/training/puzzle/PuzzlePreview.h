#pragma once
// The print preview of the puzzle window fitted to small screens: the dialog takes
// the size of the main window (at most the screen's), and its tool bar draws small
// icons with the print button first, so that printing never hides in the bar's
// overflow menu at 800x600.
class QPrintPreviewDialog;
class QWidget;

void FitPrintPreview(QPrintPreviewDialog& preview, QWidget* owner);
