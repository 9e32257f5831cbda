#pragma once
// The program's application object. A run-time error that no procedure trapped and
// that reaches the event loop from an event handler is shown in the run-time error
// message (its number and its German description), and the program goes on with
// the next event: the open file and the learner's data stay as they are, instead
// of the program ending at once.
#include <QApplication>
#include <QString>
#include <cstdint>

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The text of the run-time error message: "Laufzeitfehler '6':", an empty line and
// the description of the number.
QString RunTimeErrorMessageText(int32_t number);
