#pragma once
// Small helpers of the dictionary: parts of a text in the entry markup, and a file
// copy that turns every failure into a result code. Positions count from 1.
#include <QString>
#include <cstdint>

// The content between openTag (found from start) and the next closeTag. For
// "<lin" the content begins behind the tag's ">". "" when a part is missing.
// A start of 0 or less is raised to 1, also for the caller.
QString GetTagContent(int32_t& start, const QString& text, const QString& openTag, const QString& closeTag);

// The text of the first "<sep>" ... "</sep>" (only at position 1 when atStartOnly);
// with cut the element is cut out of text. "" and text unchanged otherwise.
QString TakeSepText(QString& text, bool atStartOnly, bool cut);

// Copies a file, overwriting: 0 done, -1 source not found, -2 path not found,
// -3 any other failure. Paths as stored ("\" separators allowed) or in file-system form.
int32_t CopyFileRc(const QString& sourcePath, const QString& targetPath);
