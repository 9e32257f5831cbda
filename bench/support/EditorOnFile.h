#pragma once
// The editor benchmarks' common start: the editor opened on a benchmark file with
// the main window's steps (the file closed, the file opened for writing with its
// personal table prepared, the window shown and activated), and the copy of the file
// that the baseline reads, since the editor holds the file for itself.
#include "VocBenchFile.h"

#include "editor/frmDBEdit.h"
#include "vocdb/FieldNames.h"
#include "vocdb/PersonalData.h"
#include "vocdb/SelectionGlobals.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace bench {

inline frmDBEdit& ShowEditorOn(const File& f) {
    OpenVocFile& file = OpenAsTheUserDoes(f);
    CloseVocDB(true, file);
    OpenVocDB(file, f.path, true, CurrentSelection());
    file.Mode = 2;
    PrepareUserDataTable(CurrentVocFile());
    CountVocs(CurrentVocFile());
    frmDBEdit& w = frmDBEdit::Default();
    w.resize(1024, 768);
    w.show();
    QApplication::setActiveWindow(&w);
    if (!QTest::qWaitForWindowExposed(&w)) Fail("the editor is not shown");
    w.Form_Activate();
    return w;
}

inline QString BaselineCopy(const File& f) {
    const QString copy = f.path + QStringLiteral(".plain");
    QFile::remove(copy);
    if (!QFile::copy(f.path, copy)) Fail("the copy for the baseline is not made");
    return copy;
}

}  // namespace bench
