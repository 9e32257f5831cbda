#pragma once
// The tall buttons at the left edge of the selection window and of the Tutorium's
// lesson window. Together they act as a vertical tab strip between choosing
// entries by criteria, by chapters and the Tutorium, so both windows draw them
// alike: a small picture at the top and the caption turned a quarter to the left
// below it.
#include <QIcon>
#include <QSize>
#include <QString>

class QPushButton;
class QWidget;

enum class UprightPicture { Criteria, Chapters, Tutor };

// The picture and the turned caption for a button of the given size.
QIcon UprightIcon(UprightPicture picture, const QString& caption, const QFont& font, QSize buttonSize);
// A tall button with that icon, the tool tip and the size.
QPushButton* MakeUprightButton(QWidget* parent, const char* name, UprightPicture picture, const QString& caption,
                               const QString& tip, QSize size);
