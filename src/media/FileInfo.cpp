#include "media/FileInfo.h"

#include "core/files/PathHelpers.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "core/window/FormTracking.h"
#include "media/Music.h"
#include "media/frmMedShow.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"

#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>

#include <cmath>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

QString ComposeVFileInfo(const QString& fileName, const QString& folder, const QString& lang1, const QString& lang2,
                         int32_t entries, const QString& author, int32_t createDate, int32_t createTime,
                         const QString& copyright, const QString& content, const QString& comment) {
    QString s = fileName + kCrLf;
    if (entries > 0) s += QString::number(entries) + ' ' + (entries == 1 ? "Vokabel" : "Vokabeln") + ' ';
    s += lang1 + " - " + lang2 + kCrLf + kCrLf;
    if (!author.isEmpty()) s += FormatMsg(QStringLiteral("Erstellt von: ~1"), {author}) + kCrLf;
    QString when;
    try {
        when = DateToText(createDate + createTime / 8640000.0);
    } catch (...) {
        // A date outside the calendar shows as its day number.
        when = QString::number(createDate);
    }
    s += LocText(QStringLiteral("Erstellt am:")) + ' ' + when + ' ' + LocText(QStringLiteral("Uhr")) + kCrLf + kCrLf;
    if (!copyright.isEmpty()) s += LocText(QStringLiteral("Copyright:")) + ' ' + copyright + kCrLf + kCrLf;
    if (!content.isEmpty()) s += LocText(QStringLiteral("Inhalt:")) + ' ' + content + kCrLf + kCrLf;
    if (!comment.isEmpty()) s += LocText(QStringLiteral("Kommentar:")) + kCrLf + comment + kCrLf + kCrLf;
    QString base = fileName;
    if (base.endsWith(".vt2", Qt::CaseInsensitive)) base.chop(4);
    s += LocText(QStringLiteral("Dateiname:")) + ' ' + base + ".vt2" + kCrLf;
    const QFileInfo file(ToFsPath(JoinPath(folder, base + ".vt2")));
    const int64_t bytes = file.isFile() ? file.size() : 0;
    s += FormatMsg(QStringLiteral("Dateigröße: ~1 KB"), {LocaleThousands(std::llround(bytes / 1024.0))}) + kCrLf;
    s += LocText(QStringLiteral("Speicherort:")) + ' ' + folder + kCrLf;
    return s;
}

QString ComposeMusicInfo(const MusicRec& track) {
    if (track.FileName.isEmpty()) return QString();
    QString s = "Sie hören:" + kCrLf + kCrLf;
    if (!track.Composer.isEmpty()) {
        QString composer = track.Composer;
        const int comma = composer.indexOf(", ");
        if (comma >= 0 && !composer.contains('/')) composer = composer.mid(comma + 2) + ' ' + composer.left(comma);
        s += "Komponist : " + composer + kCrLf;
    }
    if (!track.Title.isEmpty()) s += "Titel     : " + track.Title + kCrLf;
    if (!track.Performer.isEmpty()) s += "Interpret : " + track.Performer + kCrLf;
    if (track.Duration > 0)
        s += "Dauer     : " + QString::number(track.Duration / 60) + ':' +
             QString::number(track.Duration % 60).rightJustified(2, '0') + kCrLf;
    // Only what the music file and its list say: the program knows no address of
    // its own for the music it ships, so the report names no source.
    s += kCrLf + "Dateiname : " + track.FileName + kCrLf;
    return s;
}

void ShowTextReport(const QString& text) {
    frmMedShow& w = frmMedShow::Default();
    w.imgBitmap->hide();
    w.picAvi->hide();
    w.rtfDisplay->hide();
    w.setProperty("Tag", QString());
    w.txtPreview->setReadOnly(true);
    w.txtPreview->setPlainText(QString(text).replace(kCrLf, QStringLiteral("\n")));
    w.txtPreview->show();
    ShowFormTracked(&w, 0);
}

void ShowVFileInfo(const QString& fileName, const QString& folder, const QString& lang1, const QString& lang2,
                   int32_t entries, const QString& author, int32_t createDate, int32_t createTime,
                   const QString& copyright, const QString& content, const QString& comment) {
    ShowTextReport(ComposeVFileInfo(fileName, folder, lang1, lang2, entries, author, createDate, createTime, copyright,
                                    content, comment));
}

void ShowMusicInfo() {
    const QString report = ComposeMusicInfo(ProgramMusic().Current);
    if (report.isEmpty()) {
        MsgBox(LocText(QStringLiteral("Gegenwärtig wird kein Musikstück abgespielt; verwenden Sie bitte das "
                                      "Register 'Musik' in den Optionen, um Musikstücke zu aktivieren!")),
               vbOKOnly);
        return;
    }
    ShowTextReport(report);
}
