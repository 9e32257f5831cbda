#include "media/FontMaps.h"

#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/text/StartTables.h"
#include "core/window/FormTracking.h"
#include "media/frmMedShow.h"
#include "platform/FocusReturn.h"
#include "platform/FsPath.h"
#include "platform/ImageFile.h"
#include "platform/PictureBox.h"
#include "platform/SignalSound.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/ProgramFonts.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/Styles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

#include <algorithm>

namespace {
constexpr int32_t Opt_CharSet1 = 32005;  // + column - 1
const QString kPictureExts = QStringLiteral("*BMP*JPG*PNG*GIF*WMF*EMF*ICO*");
const QString kTextExts = QStringLiteral("*TXT*RTF*");

QString PicFolder() { return Program().Paths.Data + "Pic/"; }

// The least room a window frame takes (borders, title bar), in pixels, for a
// window whose frame is not known yet.
const QSize kLeastFrame(8, 32);

// Sizes the media window to show a keyboard map at (near) its own size, so that
// its keys stay readable, within the screen of the main window.
void FitWindowToMap(frmMedShow& w, QSize picture) {
    if (w.isMaximized() || w.isMinimized()) return;
    QWidget* main = MainWindow();
    const QScreen* screen = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect room = screen->availableGeometry();
    const QSize frame = (w.frameGeometry().size() - w.size()).expandedTo(kLeastFrame);
    QPoint centre = main ? main->frameGeometry().center() : room.center();
    // The box being typed into stays in sight: the map goes into the larger free
    // part of the screen above or below it (without a window manager it stands
    // exactly there), made smaller where it does not fit.
    if (const QWidget* typing = QApplication::focusWidget(); typing && typing->window() != &w) {
        const QRect box(typing->mapToGlobal(QPoint(0, 0)), typing->size());
        const QRect above(room.left(), room.top(), room.width(), box.top() - room.top());
        const QRect below(room.left(), box.bottom() + 1, room.width(), room.bottom() - box.bottom());
        const QRect free = above.height() > below.height() ? above : below;
        if (free.height() >= room.height() / 3) {
            room = free;
            centre = free.center();
        }
    }
    const QRect inner = FontMapWindowRect(picture, room, centre, frmMedShow::kPictureMargin, frame);
    w.resize(inner.size());
    w.move(inner.topLeft() - QPoint(frame.width() / 2, frame.height() - frame.width() / 2));
    w.SaveWinPos();
}

// Whether Data/Pic/ holds a keyboard map of the name (in upper case).
bool MapListed(const QString& name) { return Program().Tables.FontMapList.contains("*" + name + "*"); }

void Offer(FontMapOffer& offer, const QString& caption, const QString& name) {
    ++offer.Count;
    offer.Captions[size_t(offer.Count)] = caption;
    offer.Names[size_t(offer.Count)] = name;
}
}  // namespace

void LoadFontMapList(QString& list) {
    list = "*";
    const QDir dir(ToFsPath(PicFolder()));
    for (const QString& file : dir.entryList({"FontMap-*.*"}, QDir::Files, QDir::Unsorted)) {
        const QString rest = file.mid(8);
        const int dot = rest.lastIndexOf('.');
        if (dot > 0) list += rest.left(dot).toUpper() + "*";
    }
}

QString FontMapOfFont(const QString& fontName) {
    const QString font = LegacyFontName(fontName).trimmed();
    if (font.isEmpty() || MapListed(font.toUpper())) return font;
    // A Hebrew or Greek font whose codes are its script's code page is typed through
    // the keys of that script: the map of the Hebrew or Greek character set. A glyph
    // font keeps its own key layout, so it is offered only its own map.
    const ResolvedFace face = ResolveFace(font, 0);
    if (face.kind == FaceKind::CodePageFont && face.codePage == 1255) return QStringLiteral("177");
    if (face.kind == FaceKind::CodePageFont && face.codePage == 1253) return QStringLiteral("161");
    return font;
}

void SetFontMapMenus(FontMapOffer& offer, QAction* separator, const std::array<QAction*, 5>& items,
                     const StyleTable& styles, const OptTable& fileOpts) {
    offer = FontMapOffer();
    QString taken = "*";
    for (int c = 1; c <= 2; ++c) {
        const QString v = QString::number(fileOpts.Int(Opt_CharSet1 + c - 1));
        if (taken.contains("*" + v + "*") || !MapListed(v)) continue;
        for (int row = 1; row < kCharsetCount; ++row) {
            if (QString::number(Charsets()[row].Number) != v || offer.Count >= FontMapOffer::kMaxItems) continue;
            Offer(offer, Charsets()[row].Name, v);
            taken += v + "*";
        }
    }
    for (int s = 1; s < styles.Add1 && s < static_cast<int>(styles.Styles.size()); ++s) {
        const QString font = LegacyFontName(styles.Styles[s].FontName);
        const QString f = FontMapOfFont(font).toUpper();
        if (f.isEmpty() || taken.contains("*" + f + "*") || !MapListed(f) || offer.Count >= FontMapOffer::kMaxItems)
            continue;
        Offer(offer, font, f);
        taken += f + "*";
    }
    if (separator) separator->setVisible(offer.Count > 0);
    for (int n = 1; n <= 5; ++n) {
        QAction* item = items[n - 1];
        if (!item) continue;
        const QString caption = n <= offer.Count
                                    ? "&" + QString::number(n) + " " + LocText(QStringLiteral("Tastaturbelegung")) +
                                          " " + offer.Captions[size_t(n)]
                                    : QString();
        item->setText(caption);
        item->setVisible(!caption.isEmpty());
    }
}

void ShowFontMap(const FontMapOffer& offer, int16_t n) {
    if (n < 1 || n > offer.Count) return;
    const QDir dir(ToFsPath(PicFolder()));
    const QStringList files = dir.entryList({"FontMap-" + offer.Names[size_t(n)] + ".*"}, QDir::Files, QDir::Name);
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
        FitWindowToMap(w, image.size());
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
    // The map takes the keyboard, so that Escape closes it at once.
    w.raise();
    ActivateShown(&w);
    w.Form_Activate();
}

QRect FontMapWindowRect(QSize picture, QRect screen, QPoint centre, int margin, QSize frame) {
    const QSize room = screen.size() - frame - QSize(2 * margin, 2 * margin);
    QSize shown = picture;
    if (shown.width() > room.width() || shown.height() > room.height())
        shown = picture.scaled(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
    const QSize inner = shown + QSize(2 * margin, 2 * margin);
    const QSize outer = inner + frame;
    // The frame's top left corner centred on the point, kept inside the room.
    const int left = std::clamp(centre.x() - outer.width() / 2, screen.left(),
                                std::max(screen.left(), screen.right() + 1 - outer.width()));
    const int top = std::clamp(centre.y() - outer.height() / 2, screen.top(),
                               std::max(screen.top(), screen.bottom() + 1 - outer.height()));
    return QRect(QPoint(left + frame.width() / 2, top + frame.height() - frame.width() / 2), inner);
}
