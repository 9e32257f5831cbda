// The program's printer after a job that could not start: on a machine without a
// printer it is a PDF printer, and starting it without a file leaves it "active"
// for good. The next use must find a printer that takes a file and prints.
#include "platform/CurrentPrinter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

TEST(CurrentPrinter, AFailedStartLeavesAPrinterThatPrintsAgain) {
    QTemporaryDir dir;
    QPrinter& first = CurrentPrinter();
    first.setOutputFormat(QPrinter::PdfFormat);
    first.setOutputFileName(QString());
    first.setPageOrientation(QPageLayout::Landscape);
    {
        QPainter p;
        EXPECT_FALSE(p.begin(&first));
    }
    // The file chosen next (as in the printer dialog) is taken, the orientation kept.
    QPrinter& printer = CurrentPrinter();
    const QString file = dir.filePath(QStringLiteral("again.pdf"));
    printer.setOutputFileName(file);
    EXPECT_EQ(printer.outputFileName(), file);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QPainter p;
    ASSERT_TRUE(p.begin(&printer));
    p.drawLine(0, 0, 100, 100);
    EXPECT_TRUE(p.end());
    EXPECT_GT(QFile(file).size(), 0);
    // A printer at work is not replaced.
    QPainter q;
    ASSERT_TRUE(q.begin(&CurrentPrinter()));
    EXPECT_EQ(&CurrentPrinter(), q.device());
    q.end();
    CurrentPrinter().setPageOrientation(QPageLayout::Portrait);
}
