#pragma once
// An open vocabulary file with numbered entries ("amicus n" / "Freund n") and the
// program's printer writing into a PDF file of the test's folder, with tools to
// count and render its pages. The session's printer settings start without
// margins and in black; the session is put back when the test ends.
#include "../vocdb/VocFileFixture.h"

#include "core/settings/OptKeys.h"
#include "platform/CurrentPrinter.h"
#include "support/TestSession.h"
#include "vocdb/KeyText.h"
#include "vocdb/OpenVocFile.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

class PrintFixture : public VocFileFixture {
protected:
    void SetUp() override {
        VocFileFixture::SetUp();
        MakeOpenFile();
        CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Latein"));
        CurrentVocFile().Opts().SetStr(Opt_LangName2, QStringLiteral("Deutsch"));
        session_->Printer = PrinterSettings{};
        pdf_ = prg_.file("out.pdf");
        QPrinter& p = CurrentPrinter();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf_);
        p.setPageSize(QPageSize(QPageSize::A4));
    }
    // One language half as the file stores it: key text, CR LF, markup.
    static QString Half(const QString& text) {
        const QString markup = "<ent><wrd><lin>" + text + "</lin></wrd></ent>";
        return MakeKeyText(markup) + "\r\n" + markup;
    }
    // Adds an entry with two halves; its number.
    static void AddVoc(const QString& a, const QString& b) {
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        rs.AddNew();
        rs.SetValue(cols[0], DbValue(Half(a)));
        rs.SetValue(cols[1], DbValue(Half(b)));
        rs.Update();
        rs.Close();
    }
    // Entries "amicus n" / "Freund n", numbered on from the ones there.
    static void AddVocs(int count) {
        CurrentVocFile().Db.BeginTrans();
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        const int first =
            int(CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM \"Voc\"")).Value(0).asInteger());
        for (int i = first + 1; i <= first + count; ++i) {
            rs.AddNew();
            rs.SetValue(cols[0], DbValue(Half(QStringLiteral("amicus %1").arg(i))));
            rs.SetValue(cols[1], DbValue(Half(QStringLiteral("Freund %1").arg(i))));
            rs.Update();
        }
        rs.Close();
        CurrentVocFile().Db.CommitTrans();
    }
    // The print list 1..n of entry numbers 1..n.
    static std::vector<int32_t> Sequence(int32_t n) {
        std::vector<int32_t> list(size_t(n) + 1);
        for (int32_t i = 1; i <= n; ++i) list[size_t(i)] = i;
        return list;
    }
    int PdfPages() const {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {pdf_});
        p.waitForFinished(30000);
        const auto m =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    QString PdfText(int page) const {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                              QStringLiteral("-l"), QString::number(page), pdf_, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // Page rendered in grey at dpi dots per inch.
    QImage PdfPage(int page, int dpi) const {
        const QString base = prg_.file("render");
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                                             QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                             QString::number(page), QStringLiteral("-singlefile"), pdf_, base});
        p.waitForFinished(30000);
        return QImage(base + ".pgm");
    }
    QString pdf_;
    TestSession session_;
};
