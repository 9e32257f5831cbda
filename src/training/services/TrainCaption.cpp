#include "training/services/TrainCaption.h"

#include "core/LocText.h"
#include "core/NumberRules.h"
#include "core/OptStore.h"
#include "core/ValueHelpers.h"
#include "mainwin/ImageControl.h"
#include "mainwin/TrainPanel.h"
#include "mainwin/mdiFrame.h"
#include "platform/RunTimeError.h"
#include "training/services/LessonRecords.h"
#include "training/services/UnitKeys.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>

namespace {

// The first table of the open file, in creation order, named "Kapitel" or "Lektion".
QString ChapterTable() {
    const QString chapter = LocText(QStringLiteral("Kapitel"));
    const QString lesson = LocText(QStringLiteral("Lektion"));
    for (const QString& name : gVocDb.TableNamesByCreation())
        if (name == chapter || name == lesson) return name;
    return QString();
}

// The chapter text of the entry, "" when it has none. Every name comes from the
// file's schema and is checked against it before use; values are sought through
// table recordsets, never pasted into SQL.
QString ChapterOf(int32_t vocNr) {
    if (gOpenMode == 0) return QString();
    DbRecordset cat;
    QString text;
    try {
        const QString table = ChapterTable();
        if (table.isEmpty()) return QString();
        cat = gVocDb.OpenTable(table);
        cat.SetIndex(GetIdFieldName(table));
        DbRecordset voc = gVocRs.IsOpen() ? gVocRs : gVocDb.OpenTable(QStringLiteral("Voc"));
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
        if (!gVocRs.IsOpen()) voc.Close();
    } catch (const RunTimeError&) {
        text.clear();
    }
    if (cat.IsOpen()) cat.Close();
    return text;
}

// The two bookmark pictures: a ribbon outline (no bookmark) and a filled ribbon.
QPixmap BookmarkPicture(int state) {
    QPixmap pm(20, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ribbon;
    ribbon.moveTo(5, 2);
    ribbon.lineTo(15, 2);
    ribbon.lineTo(15, 21);
    ribbon.lineTo(10, 16);
    ribbon.lineTo(5, 21);
    ribbon.closeSubpath();
    p.setPen(QPen(QColor(120, 20, 20), 1.5));
    p.setBrush(state == 1 ? QBrush(QColor(200, 30, 30)) : QBrush(Qt::NoBrush));
    p.drawPath(ribbon);
    return pm;
}

QString BookmarkToolTip(int state) {
    return state == 1 ? LocText(QStringLiteral("Lesezeichen für Vokabeleintrag Nr. ~1 (Klick = entfernen)"))
                      : LocText(QStringLiteral("Lesezeichen für Vokabeleintrag Nr. ~1 (Klick = setzen)"));
}

}  // namespace

QString TrainCaptionText(int32_t vocNr) {
    QString caption = TrainName(GetOptInt(Opt_TrainingType));
    if (GetOptBool(Opt_ShowChapter) && vocNr > 0) {
        QString text = ChapterOf(vocNr);
        if (!text.isEmpty()) caption += QStringLiteral(": ") + text.replace(QLatin1Char('\\'), QStringLiteral(": "));
    }
    return caption;
}

void ShowTrainCaption(int32_t vocNr) {
    if (!mdiFrame::Exists()) return;
    mdiFrame::Default().setWindowTitle(TrainCaptionText(vocNr));
}

void SetInfoMenus(QAction* separator, QAction* infoItem, QAction* abbrevItem, QAction* musicItem) {
    const bool open = !gOpenFile.Name.isEmpty();
    if (open) {
        infoItem->setText(FormatMsg(QStringLiteral("~1 - I&nfo"), {gOpenFile.Name}));
        abbrevItem->setText(FormatMsg(QStringLiteral("~1 - &Abkürzungen"), {gOpenFile.Name}));
    }
    abbrevItem->setEnabled(!GetOptStr(Opt_Abbrev).isEmpty());
    infoItem->setVisible(open);
    abbrevItem->setVisible(open);
    separator->setVisible(open || musicItem->isVisible());
}

void ShowBookmark(int32_t vocNr) {
    if (!mdiFrame::Exists()) return;
    mdiFrame& frame = mdiFrame::Default();
    frame.BookEntryNr = vocNr;
    ImageControl* button = frame.imgBook;
    if (!button) return;
    if (vocNr <= 0) {
        button->hide();
        return;
    }
    button->show();
    const int state = std::clamp(int(GetVocBook(vocNr) & 0xFF), 0, 1);
    if (button->Tag.isEmpty() || int(LeadingNumber(button->Tag)) != state) {
        button->SetPicture(BookmarkPicture(state));
        button->Tag = QString::number(state);
    }
    button->setToolTip(FormatMsg(BookmarkToolTip(state), {LocaleThousands(vocNr)}));
}

void ShowCorrectButton(int32_t vocNr) {
    if (!mdiFrame::Exists()) return;
    mdiFrame& frame = mdiFrame::Default();
    frame.CorrectEntryNr = vocNr;
    if (!frame.imgCorrect) return;
    // The button's request opens the entry editor, which this build does not
    // have yet: the button stays hidden until it comes.
    frame.imgCorrect->hide();
    frame.imgCorrect->setToolTip(FormatMsg(LocText(QStringLiteral("Vokabeleintrag Nr. ~1 bearbeiten / korrigieren")),
                                           {LocaleThousands(vocNr)}));
}

QString MakeDeletedVocText() {
    const QString crlf = QStringLiteral("\r\n");
    const QString gone = LocText(QStringLiteral("[Vokabeleintrag wurde gelöscht]"));
    return crlf + QStringLiteral("<ent>") + crlf + QStringLiteral(" <wrd>") + crlf + QStringLiteral("  <lin>") + gone +
           QStringLiteral("</lin>") + crlf + QStringLiteral(" </wrd>") + crlf + QStringLiteral(" <phr>") + crlf +
           QStringLiteral("  <lin><sep><ent></sep>") + gone + QStringLiteral("</lin>") + crlf +
           QStringLiteral(" </phr>") + crlf + QStringLiteral("</ent>");
}
