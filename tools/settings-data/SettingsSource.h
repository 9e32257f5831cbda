#pragma once
// Readers of the readable sources of the shipped settings files. Each reader
// fills the program's own tables (option store, system table, printer settings)
// and checks the values as the program would accept them; a fault in a source
// raises SourceError with the file and line.
#include <QString>
#include <stdexcept>

struct PrinterSettings;

class SourceError : public std::runtime_error {
public:
    explicit SourceError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Reads a table of option defaults ("key | value | ...") into an option group,
// which is reset first.
void ReadOptionSource(const QString& path, int group);
// Reads the systems of a kind (0 learning systems, 1 tutor systems) into the
// system table. learnCount: the number of learning systems a tutor system's box
// may name.
void ReadSystemSource(const QString& path, int kind, int learnCount);
// Reads the printer settings into printer.
void ReadPrinterSource(const QString& path, PrinterSettings& printer);
