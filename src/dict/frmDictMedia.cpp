// Media marks of a vocabulary entry shown in the dictionary window: every media
// reference of a line becomes an item whose click range runs from where the line
// begins in the box to where the next line begins; a sound mark shows a symbol, and
// a plain click inside its range plays it (unless the play mode is "Nie").
#include "dict/frmDict.h"

#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "dict/TagText.h"
#include "media/MedFolders.h"
#include "media/MediaDevices.h"
#include "platform/richtext/RichTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>

namespace {

const char* const kMediaTags[4][2] = {
    {"<aud>", "</aud>"}, {"<pic>", "</pic>"}, {"<vid>", "</vid>"}, {"<txt>", "</txt>"}};

// The box's text length where a new range starts: before a final line break.
int32_t RangeStart(const RichTextBox& box) {
    const QString t = box.Text();
    return int32_t(t.size()) - (t.endsWith(QLatin1String("\r\n")) ? 2 : 0);
}

}  // namespace

void frmDict::MediaSetup() {
    QWidget* pageOpt = chkCapitals->parentWidget();
    auto* lbl = new QLabel(LocText(QStringLiteral("Vertonungen abspielen")), pageOpt);
    lbl->setObjectName("lblMedPlay");
    cboMedPlay = new QComboBox(pageOpt);
    cboMedPlay->setObjectName("cboMedPlay");
    cboMedPlay->addItems(LocText(QStringLiteral("Sofort incl. Blättern#Sofort beim Suchen#Nur auf Mausklick#Nie"))
                             .split(QLatin1Char('#')));
}

void frmDict::AddMediaMarks(int side, const QString& line) {
    int32_t from = 1;
    const QString med = GetTagContent(from, line, QStringLiteral("<med>"), QStringLiteral("</med>"));
    if (med.isEmpty()) return;
    RichTextBox* box = rtfText[side];
    for (int kind = 0; kind < 4; ++kind) {
        const QString open = QString::fromLatin1(kMediaTags[kind][0]);
        const QString close = QString::fromLatin1(kMediaTags[kind][1]);
        for (qsizetype at = med.indexOf(open); at >= 0; at = med.indexOf(open, at + 1)) {
            const qsizetype end = med.indexOf(close, at);
            if (end < 0) break;
            DictMediaItem item;
            item.Kind = kind;
            item.File = med.mid(at + open.size(), end - at - open.size());
            item.Start = RangeStart(*box);
            MediaItems[side].push_back(item);
            if (kind == 0 && chkMedSymbol->isChecked()) {
                // The sound symbol: character 164 and two blanks, bold Arial.
                box->setSelStart(int32_t(box->Text().size()));
                box->setSelFontName(QStringLiteral("Arial"));
                box->setSelCharset(0);
                box->setSelFontSize(float(std::max(6, cboRTFFontSize->currentText().toInt())));
                box->setSelBold(true);
                box->setSelItalic(false);
                box->setSelUnderline(false);
                box->setSelStrikeThru(false);
                box->setSelText(QString(QChar(164)) + QStringLiteral("  "));
            }
        }
    }
}

void frmDict::CloseMediaRanges(int side) {
    const int32_t length = int32_t(rtfText[side]->Text().size());
    for (auto it = MediaItems[side].rbegin(); it != MediaItems[side].rend() && it->End <= 0; ++it) it->End = length;
}

void frmDict::PlayVocSound(int side, int item) {
    if (side < 1 || side > 2 || item < 1 || item > int(MediaItems[side].size())) return;
    const DictMediaItem& m = MediaItems[side][size_t(item - 1)];
    if (m.Kind != 0 || CurResult.Kind != 2) return;
    const QFileInfo file(CurResult.Path);
    const QString folder = ResolveMedFolder(CurResult.SoundFolder, true, file.absolutePath() + "/", CurLangFolder,
                                            file.completeBaseName(), CurResult.Private, user_.MediaPath);
    // Only a file inside the media folder is played.
    const QString path = MediaLinkPath(folder, m.File);
    if (!path.isEmpty()) PlayWave(path, -1, -1);
}

int frmDict::MediaItemAtCaret(int side) const {
    const int32_t caret = rtfText[side]->SelStart();
    for (size_t i = 0; i < MediaItems[side].size(); ++i)
        if (MediaItems[side][i].Start <= caret && caret < MediaItems[side][i].End) return int(i) + 1;
    return 0;
}
