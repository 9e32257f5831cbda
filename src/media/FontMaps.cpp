#include "media/FontMaps.h"

#include "core/files/PathHelpers.h"
#include "core/files/StartPaths.h"
#include "core/settings/OptStore.h"
#include "core/text/LocText.h"
#include "core/text/StartTables.h"
#include "core/window/FormTracking.h"
#include "media/frmMedShow.h"
#include "platform/FsPath.h"
#include "platform/ImageFile.h"
#include "platform/PictureBox.h"
#include "platform/SignalSound.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/Styles.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>

QString gFontMapList = QStringLiteral("*");
int32_t gFontMapCount = 0;
std::array<QString, 6> gFontMapNames;
std::array<QString, 6> gFontMapCaptions;

namespace {
constexpr int32_t Opt_CharSet1 = 32005;  // + column - 1
const QString kPictureExts = QStringLiteral("*BMP*JPG*GIF*WMF*EMF*ICO*");
const QString kTextExts = QStringLiteral("*TXT*RTF*");

QString PicFolder() { return gDataPath + "Pic/"; }

void Offer(const QString& caption, const QString& name) {
    ++gFontMapCount;
    gFontMapCaptions[gFontMapCount] = caption;
    gFontMapNames[gFontMapCount] = name;
}
}  // namespace

void LoadFontMapList() {
    gFontMapList = "*";
    const QDir dir(ToFsPath(PicFolder()));
    for (const QString& file : dir.entryList({"FontMap-*.*"}, QDir::Files, QDir::Unsorted)) {
        const QString rest = file.mid(8);
        const int dot = rest.lastIndexOf('.');
        if (dot > 0) gFontMapList += rest.left(dot).toUpper() + "*";
    }
}

void SetFontMapMenus(QAction* separator, const std::array<QAction*, 5>& items) {
    gFontMapCount = 0;
    QString taken = "*";
    for (int c = 1; c <= 2; ++c) {
        const QString v = QString::number(GetOptInt(Opt_CharSet1 + c - 1));
        if (taken.contains("*" + v + "*") || !gFontMapList.contains("*" + v + "*")) continue;
        for (int row = 1; row < kCharsetCount; ++row) {
            if (QString::number(gCharsets[row].Number) != v || gFontMapCount >= 5) continue;
            Offer(gCharsets[row].Name, v);
            taken += v + "*";
        }
    }
    for (int s = 1; s < gStyAdd1 && s < static_cast<int>(gStyles.size()); ++s) {
        const QString font = gStyles[s].FontName;
        const QString f = font.toUpper();
        if (f.isEmpty() || taken.contains("*" + f + "*") || !gFontMapList.contains("*" + f + "*") ||
            gFontMapCount >= 5)
            continue;
        Offer(font, font);
        taken += f + "*";
    }
    if (separator) separator->setVisible(gFontMapCount > 0);
    for (int n = 1; n <= 5; ++n) {
        QAction* item = items[n - 1];
        if (!item) continue;
        const QString caption = n <= gFontMapCount ? "&" + QString::number(n) + " " +
                                                         LocText(QStringLiteral("Tastaturbelegung")) + " " +
                                                         gFontMapCaptions[n]
                                                   : QString();
        item->setText(caption);
        item->setVisible(!caption.isEmpty());
    }
}

void ShowFontMap(int16_t n) {
    if (n < 1 || n > gFontMapCount) return;
    const QDir dir(ToFsPath(PicFolder()));
    const QStringList files = dir.entryList({"FontMap-" + gFontMapNames[n] + ".*"}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        Sound(1);
        return;
    }
    const QString path = dir.filePath(files.first());
    const QString ext = GetFileExt(files.first()).toUpper();
    frmMedShow& w = frmMedShow::Default();
    if (!ext.isEmpty() && kPictureExts.contains("*" + ext + "*")) {
        w.picAvi->Cls();
        w.txtPreview->hide();
        w.picAvi->hide();
        w.rtfDisplay->hide();
        w.imgBitmap->hide();
        const QImage image = ReadImageFile(path);
        if (image.isNull()) {  // a damaged or oversized map: told by the error signal, nothing shown
            Sound(1);
            return;
        }
        w.SetPicture(QPixmap::fromImage(image));
        w.setProperty("Tag", QString::number(double(image.height()) / image.width(), 'g', 15));
    } else if (!ext.isEmpty() && kTextExts.contains("*" + ext + "*")) {
        w.txtPreview->hide();
        w.imgBitmap->hide();
        w.picAvi->hide();
        w.setProperty("Tag", QString());
        bool ok = true;
        if (ext == "TXT") {
            w.rtfDisplay->clear();
            ok = w.rtfDisplay->LoadFile(path, 1);
        } else {
            ok = w.rtfDisplay->LoadFile(path, 0);
        }
        if (!ok) {
            Sound(1);
            return;
        }
        w.rtfDisplay->show();
    } else {
        Sound(1);
        return;
    }
    gSkipEditActivate = true;
    ShowFormTracked(&w, 0);
    w.Form_Activate();
}
