#include "core/window/ColorScheme.h"

#include "core/files/SeqFile.h"
#include "core/settings/ProgramData.h"
#include "core/window/ColorProps.h"
#include "core/window/ErrorReport.h"
#include "core/window/SysColors.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"

#include <QWidget>

namespace {

const QString kColorsFile = QStringLiteral("Colors-A.dat");

// The slot record whose key equals the trimmed, lower-cased key; nullptr for none.
const ColorKey* FindKey(const QString& key) {
    const QString k = key.trimmed().toLower();
    for (const ColorKey& c : ColorKeys())
        if (k == QString::fromUtf8(c.key)) return &c;
    return nullptr;
}

int Channel(int16_t value) { return value > 255 ? 255 : (value < 0 ? 0 : value); }

}  // namespace

const ColorTable& SchemeColors() { return Program().Tables.Colors; }

void LoadColors(ColorTable& colors) {
    colors = DefaultColors();
    const QString path = Program().Paths.Cfg + kColorsFile;
    try {
        SeqReader in;
        in.Open(ToFsPath(path));
        in.Header();
        const int16_t count = in.Int();
        for (int n = 0; n < count; ++n) {
            const QString key = in.Str();
            const int16_t flag = in.Int();
            const int16_t first = in.Int();
            const int16_t second = in.Int();
            const int16_t third = in.Int();
            // Negative channels count as 0; the file cannot make a colour outside the RGB range.
            int32_t colour = RgbColor(Channel(first), Channel(second), Channel(third));
            if (flag >= 128) {
                if (third < 0) RaiseError(errInvalidProcCall, path);
                colour = SysColor(third);
            }
            if (const ColorKey* c = FindKey(key))
                for (int i = 0; i < c->count; ++i) colors[c->slot + i] = colour;
        }
        // Only a complete read gives pressed buttons the file's current-gap colour.
        colors[clrPressedButton] = colors[clrGapCurrent];
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("modMain.LoadColors"), path);
    }
}

namespace {

// Reads a property, maps it and writes it back only when it changes.
void MapProp(QWidget* w, ColorProp prop, bool buttonMode) {
    const int32_t was = GetColorProp(w, prop);
    const int32_t now = MapSysColor(was, buttonMode);
    if (now != was) SetColorProp(w, prop, now);
}

void ColorControl(QWidget* w) {
    const QString prefix = w->objectName().left(3).toLower();
    if (prefix.size() < 3) return;
    static const QStringList backFore = {"lab", "lbl", "txt", "chk", "opt", "pic", "f3d",
                                         "cbo", "lst", "drv", "dir", "fil", "dbg", "pan"};
    if (backFore.contains(prefix)) {
        MapProp(w, ColorProp::BackColor, false);
        MapProp(w, ColorProp::ForeColor, false);
    } else if (prefix == "tab") {
        MapProp(w, ColorProp::BackColor, false);
        if (GetColorProp(w, ColorProp::ForeColor) != SchemeColors()[clrTabCaption])
            SetColorProp(w, ColorProp::ForeColor, SchemeColors()[clrTabCaption]);
    } else if (prefix == "shp") {
        MapProp(w, ColorProp::BackColor, false);
        MapProp(w, ColorProp::FillColor, false);
    } else if (prefix == "cmd") {
        MapProp(w, ColorProp::BackColor, true);
    } else if (prefix == "rtf") {
        MapProp(w, ColorProp::BackColor, false);
    } else if (prefix == "lin") {
        MapProp(w, ColorProp::BorderColor, false);
    } else if (prefix == "grd") {
        for (ColorProp p :
             {ColorProp::BackColor, ColorProp::ForeColor, ColorProp::BackColorSel, ColorProp::ForeColorSel,
              ColorProp::BackColorFixed, ColorProp::ForeColorFixed, ColorProp::GridColorFixed, ColorProp::BackColorBkg})
            MapProp(w, p, false);
    }
}

// Every control of the window, also inside frames and tab pages; another window
// owned by this one is not a control of it.
void ColorChildren(QWidget* parent) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow()) continue;
        ColorControl(w);
        ColorChildren(w);
    }
}

}  // namespace

void ApplyColors(QWidget* window) {
    if (!window) return;
    MapProp(window, ColorProp::BackColor, false);
    if (window->objectName().left(3).toLower() == "frm") MapProp(window, ColorProp::ForeColor, false);
    ColorChildren(window);
}
