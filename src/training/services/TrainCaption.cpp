#include "training/services/TrainCaption.h"

#include "core/hooks/MainWindow.h"
#include "core/hooks/TrainPanel.h"
#include "core/settings/OptStore.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "platform/RunTimeError.h"
#include "training/services/Lesson.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"

#include <QAction>
#include <QMainWindow>

namespace {

// The first table of the open file, in creation order, named "Kapitel" or "Lektion".
QString ChapterTable(const OpenVocFile& file) {
    const QString chapter = LocText(QStringLiteral("Kapitel"));
    const QString lesson = LocText(QStringLiteral("Lektion"));
    for (const QString& name : file.Db.TableNamesByCreation())
        if (name == chapter || name == lesson) return name;
    return QString();
}

// The chapter text of the entry, "" when it has none, nothing when it could not be
// read. Every name comes from the file's schema and is checked against it before
// use; values are sought through table recordsets, never pasted into SQL.
std::optional<QString> ChapterOf(OpenVocFile& file, Lesson& lesson, int32_t vocNr) {
    if (file.Mode == 0) return QString();
    DbRecordset cat;
    std::optional<QString> text = QString();
    try {
        const QString table = ChapterTable(file);
        if (table.isEmpty()) return QString();
        cat = file.Db.OpenTable(table);
        cat.SetIndex(GetIdFieldName(table));
        DbRecordset voc = lesson.VocRs.IsOpen() ? lesson.VocRs : file.Db.OpenTable(QStringLiteral("Voc"));
        if (voc.Index() != GetIdFieldName(QStringLiteral("Voc"))) voc.SetIndex(GetIdFieldName(QStringLiteral("Voc")));
        voc.Seek(QStringLiteral("="), DbValue(int64_t(vocNr)));
        const QString link = GetLinkFieldName(table);
        if (!voc.NoMatch() && voc.FieldIndex(link) >= 0) {
            const DbValue key = voc.Value(link);
            if (!key.isNull()) {
                cat.Seek(QStringLiteral("="), key);
                if (!cat.NoMatch() && cat.FieldIndex(table) >= 0) {
                    const DbValue v = cat.Value(table);
                    if (!v.isNull()) text = NullToStr(v);
                }
            }
        }
        if (!lesson.VocRs.IsOpen()) voc.Close();
    } catch (const RunTimeError&) {
        text.reset();
    }
    if (cat.IsOpen()) cat.Close();
    return text;
}

}  // namespace

std::optional<QString> TrainCaptionText(OpenVocFile& file, Lesson& lesson, const OptTable& userOpts, int32_t vocNr) {
    QString caption = TrainName(lesson.Opts().Int(Opt_TrainingType));
    if (userOpts.Bool(Opt_ShowChapter) && vocNr > 0) {
        std::optional<QString> text = ChapterOf(file, lesson, vocNr);
        if (!text) return std::nullopt;
        if (!text->isEmpty()) caption += QStringLiteral(": ") + text->replace(QLatin1Char('\\'), QStringLiteral(": "));
    }
    return caption;
}

void ShowTrainCaption(OpenVocFile& file, Lesson& lesson, const OptTable& userOpts, int32_t vocNr) {
    // A chapter that could not be read leaves the caption as it was.
    if (QMainWindow* main = MainWindow())
        if (const std::optional<QString> caption = TrainCaptionText(file, lesson, userOpts, vocNr))
            main->setWindowTitle(*caption);
}

QString MakeDeletedVocText() {
    const QString crlf = QStringLiteral("\r\n");
    const QString gone = LocText(QStringLiteral("[Vokabeleintrag wurde gelöscht]"));
    return crlf + QStringLiteral("<ent>") + crlf + QStringLiteral(" <wrd>") + crlf + QStringLiteral("  <lin>") + gone +
           QStringLiteral("</lin>") + crlf + QStringLiteral(" </wrd>") + crlf + QStringLiteral(" <phr>") + crlf +
           QStringLiteral("  <lin><sep><ent></sep>") + gone + QStringLiteral("</lin>") + crlf +
           QStringLiteral(" </phr>") + crlf + QStringLiteral("</ent>");
}
