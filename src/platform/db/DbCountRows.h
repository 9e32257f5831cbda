#pragma once
// The statement that counts the rows of a table. SQLite counts a whole table in one
// step of its machine, which the bound of steps (DbStepBound.h) never reaches: a file
// damaged after its open (inner pages that lead back to pages already walked) keeps
// such a count going without end. A condition makes it a pass over the rows, a few
// steps each, which the bound stops.
#include <QString>

QString DbCountRowsSql(const QString& table);
