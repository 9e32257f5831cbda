#include "core/window/ColorScheme.h"

#include "core/files/SeqFile.h"
#include "core/settings/ProgramData.h"
#include "core/window/ColorProps.h"
#include "core/window/ErrorReport.h"
#include "core/window/SysColors.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"

#include <QWidget>

std::array<int32_t, kColorSlotCount> gColors{};

namespace {

const std::vector<ColorKey> kKeys = {
    {"normales fenster: hintergrund", clrNormalBack, 1, 237, 232, 213},
    {"normales fenster: textfarbe", clrNormalText, 1, 0, 0, 0},
    {"normales fenster: schaltflächen", clrNormalButtons, 1, 227, 220, 190},
    {"registerkarten: hintergrund", clrTabBack, 1, 87, 132, 223},
    {"registerkarten: textfarbe", clrTabText, 1, 255, 255, 255},
    {"registerkarten: textfarbe der reiter", clrTabCaption, 1, 0, 0, 0},
    {"registerkarten: schaltflächen", clrTabButtons, 1, 237, 232, 213},
    {"eingabefelder: hintergrund", clrInputBack, 1, 246, 243, 233},
    {"eingabefelder: textfarbe", clrInputText, 1, 0, 0, 0},
    {"vokabeln eingeben: hintergrund", clrEditHalfBack, 1, 45, 96, 189},
    {"vokabeln eingeben: textfarbe", clrEditHalfText, 1, 255, 255, 255},
    {"rahmenfenster: linker streifen", clrFrameLeftStrip, 1, 45, 96, 189},
    {"rahmenfenster: unterer streifen", clrFrameBottomStrip, 1, 45, 96, 189},
    {"rahmenfenster: rechter streifen", clrFrameRightStrip, 1, 45, 96, 189},
    {"rahmenfenster: linienfarbe", clrFrameLine, 1, 255, 255, 255},
    {"rahmenfenster: text: nicht gewählt", clrPanelNotChosen, 1, 210, 223, 246},
    {"rahmenfenster: text: mausbewegung", clrPanelHover, 1, 149, 180, 234},
    {"rahmenfenster: text: ausgewählt", clrPanelChosen, 1, 255, 255, 255},
    {"rahmenfenster: text: deaktiviert", clrPanelDisabled, 1, 80, 80, 80},
    {"titelbild: schriftzug", clrTitleLettering, 1, 255, 255, 255},
    {"titelbild: schatten", clrTitleShadow, 1, 45, 96, 189},
    {"kapitelauswahl: hintergrund", clrChapBack, 1, 255, 255, 255},
    {"kapitelauswahl: textfarbe", clrChapText, 1, 0, 0, 0},
    {"kapitelauswahl: markierung", clrChapMark, 1, 128, 128, 128},
    {"kapitelauswahl: markierter text", clrChapMarkText, 1, 255, 255, 255},
    {"kapitelauswahl: hochkant-schaltflächen", clrChapButtons, 1, 237, 232, 213},
    {"kapitelauswahl: sehr gut gelernt", clrGrade1, 1, 128, 128, 255},
    {"kapitelauswahl: gut gelernt", clrGrade2, 1, 128, 255, 128},
    {"kapitelauswahl: befriedigend gelernt", clrGrade3, 1, 255, 255, 128},
    {"kapitelauswahl: ausreichend gelernt", clrGrade4, 1, 255, 192, 128},
    {"kapitelauswahl: mangelhaft gelernt", clrGrade5, 1, 255, 128, 128},
    {"zuordnen: linienfarbe 1", clrMatchLine1, 1, 0, 0, 0},
    {"zuordnen: linienfarbe 2", clrMatchLine2, 1, 0, 0, 192},
    {"zuordnen: linienfarbe 3", clrMatchLine3, 1, 64, 64, 64},
    {"zuordnen: linienfarbe 4", clrMatchLine4, 1, 0, 0, 255},
    {"zuordnen: linienfarbe 5", clrMatchLine5, 1, 128, 128, 128},
    {"zuordnen: linienfarbe 6", clrMatchLine6, 1, 128, 128, 255},
    {"zuordnen: linienfarbe 7", clrMatchLine7, 1, 192, 192, 192},
    {"zuordnen: linienfarbe 8", clrMatchLine8, 1, 192, 192, 255},
    {"zuordnen: linienfarbe beim ziehen", clrMatchDragLine, 1, 0, 0, 0},
    {"zuordnen: textfeld-markierung 1", clrMatchMark1, 1, 255, 208, 64},
    {"zuordnen: textfeld-markierung 2", clrMatchMark2, 1, 255, 208, 0},
    {"multiple choice: ausgewählte antwort: rahmen", clrChoiceFrame, 1, 0, 0, 192},
    {"tabellen-hintergrund: titel", clrTableTitle, 1, 176, 197, 240},
    {"tabellen-hintergrund: zellen", clrTableCells, 1, 218, 228, 248},
    {"lücken-hintergrund: inaktive lücke", clrGapInactive, 1, 218, 228, 248},
    {"lücken-hintergrund: aktive lücke", clrGapActive, 1, 254, 244, 205},
    {"lücken-hintergrund: aktuelle lücke", clrGapCurrent, 1, 251, 226, 128},
    {"kreuzworträtsel: schreibposition", clrCrossWritePos, 1, 255, 208, 0},
    {"kreuzworträtsel: aktuelles wort", clrCrossCurWord, 1, 255, 252, 0},
    {"kreuzworträtsel: blöcke", clrCrossBlocks, 1, 0, 0, 96},
    {"kreuzworträtsel: blöcke: heller schatten", clrCrossBlockLight, 1, 0, 0, 192},
    {"kreuzworträtsel: blöcke: dunkler schatten", clrCrossBlockDark, 1, 0, 0, 64},
    {"kreuzworträtsel: cursor auf blöcken", clrCrossBlockCursor, 1, 0, 0, 208},
    {"kreuzworträtsel: hintergrundfarbe", clrCrossBack, 1, 255, 255, 255},
    {"kreuzworträtsel: trennwand", clrCrossWall, 1, 200, 200, 200},
    {"kreuzworträtsel: verbindung", clrCrossLink, 1, 224, 224, 224},
    {"kreuzworträtsel: keine verbindung", clrCrossNoLink, 1, 48, 48, 48},
    {"memory-karten: hintergrund 1", clrMemoBack1, 1, 149, 180, 234},
    {"memory-karten: hintergrund 2", clrMemoBack2, 1, 210, 223, 246},
    {"memory-karten: rahmen", clrMemoFrame, 1, 0, 0, 0},
    {"memory-karten: schraffur", clrMemoHatch, 1, 0, 0, 0},
    {"memory-karten: richtig aufgedeckt", clrMemoRightPair, 1, 128, 255, 128},
    {"auswertung: hintergrund", clrEvalBack, 1, 255, 255, 255},
    {"auswertung: koordinaten", clrEvalAxes, 1, 0, 0, 0},
    {"auswertung: skalierung", clrEvalScale, 1, 128, 128, 128},
    {"auswertung: balken", clrEvalBars, 1, 0, 0, 128},
    {"lernstatistik: balken", clrStatBars, 1, 128, 0, 0},
    {"druckvorschau: hintergrund", clrPreviewBack, 1, 255, 255, 255},
    {"tutorium: zeitplan erfüllt", clrTutMet, 1, 64, 255, 64},
    {"tutorium: zeitplan nicht erfüllt", clrTutNotMet, 1, 255, 64, 64},
    {"kärtchen drucken: layout-vorschau: hintergrund", clrCardPrnBack, 1, 255, 255, 255},
    {"kärtchen drucken: layout-vorschau: kärtchen", clrCardPrnCards, 1, 208, 208, 208},
    {"kärtchen drucken: layout-vorschau: text", clrCardPrnText, 1, 0, 0, 0},
    {"liste drucken: layout-vorschau: rahmen", clrListPrnFrame, 1, 208, 208, 208},
    {"liste drucken: layout-vorschau: hintergrund", clrListPrnBack, 1, 255, 255, 255},
    {"liste drucken: layout-vorschau: text", clrListPrnText, 1, 0, 0, 0},
    {"liste drucken: layout-vorschau: text zu schmal", clrListPrnTooNarrow, 1, 255, 0, 0},
    {"liste drucken: layout-vorschau: trennlinie", clrListPrnLine, 1, 0, 0, 0},
    {"liste drucken: ausgewähltes element", clrListPrnChosen, 1, 255, 208, 0},
    {"bewertung: genau richtig", clrRateExact, 1, 0, 160, 0},
    {"bewertung: richtig", clrRateRight, 1, 0, 255, 0},
    {"bewertung: teilweise richtig", clrRatePartly, 1, 255, 176, 0},
    {"bewertung: falsch", clrRateWrong, 1, 255, 0, 0},
    {"lernsystem: kärtchen: oberseite", clrCardTop0, 3, 255, 255, 255},
    {"lernsystem: kärtchen: linker rand", clrCardLeft0, 3, 176, 176, 176},
    {"lernsystem: kärtchen: vorderer rand", clrCardFront0, 3, 0, 0, 0},
    {"lernsystem: vorrat: oberseite", clrBoxTop0, 1, 0, 0, 128},
    {"lernsystem: vorrat: linker rand", clrBoxLeft0, 1, 0, 0, 64},
    {"lernsystem: vorrat: vorderer rand", clrBoxFront0, 1, 0, 0, 0},
    {"lernsystem: fläche: oberseite", clrBoxTop1, 1, 0, 0, 192},
    {"lernsystem: fläche: linker rand", clrBoxLeft1, 1, 0, 0, 128},
    {"lernsystem: fläche: vorderer rand", clrBoxFront1, 1, 0, 0, 0},
    {"lernsystem: gelernt: oberseite", clrBoxTop2, 1, 0, 0, 128},
    {"lernsystem: gelernt: linker rand", clrBoxLeft2, 1, 0, 0, 64},
    {"lernsystem: gelernt: vorderer rand", clrBoxFront2, 1, 0, 0, 0},
    {"lernsystem: fläche: hervorhebung", clrSysBoxHighlight, 1, 96, 96, 255},
    {"lernsystem: text: hervorhebung", clrSysTextHighlight, 1, 0, 0, 255},
    {"lernsystem: text: normal", clrSysTextNormal, 1, 0, 0, 0},
    {"prüfung: papier", clrExamPaper, 1, 255, 255, 255},
    {"prüfung: papierrahmen", clrExamPaperFrame, 1, 0, 0, 0},
    {"prüfung: aktuelle aufgabe", clrExamCurrent, 1, 255, 208, 0},
    {"prüfung: aufgabe unbearbeitet", clrExamUndone, 1, 192, 192, 192},
    {"prüfung: aufgabe begonnen", clrExamBegun, 1, 128, 128, 128},
    {"prüfung: aufgabe bearbeitet", clrExamDone, 1, 0, 0, 255},
    // The memory-card slots also answer to this spelling.
    {"memo-karten: hintergrund 1", clrMemoBack1, 1, 149, 180, 234},
    {"memo-karten: hintergrund 2", clrMemoBack2, 1, 210, 223, 246},
    {"memo-karten: rahmen", clrMemoFrame, 1, 0, 0, 0},
    {"memo-karten: schraffur", clrMemoHatch, 1, 0, 0, 0},
    {"memo-karten: richtig aufgedeckt", clrMemoRightPair, 1, 128, 255, 128},
};

const QString kColorsFile = QStringLiteral("Colors-A.dat");

// The slot record whose key equals the trimmed, lower-cased key; nullptr for none.
const ColorKey* FindKey(const QString& key) {
    const QString k = key.trimmed().toLower();
    for (const ColorKey& c : kKeys)
        if (k == QString::fromUtf8(c.key)) return &c;
    return nullptr;
}

int Channel(int16_t value) { return value > 255 ? 255 : (value < 0 ? 0 : value); }

// The scheme holds its defaults from the start, also in code run without LoadColors.
const bool kDefaultsSet = (ResetColors(), true);

}  // namespace

const std::vector<ColorKey>& ColorKeys() { return kKeys; }

void ResetColors() {
    for (const ColorKey& c : kKeys)
        for (int i = 0; i < c.count; ++i) gColors[c.slot + i] = RgbColor(c.red, c.green, c.blue);
    gColors[clrPressedButton] = RgbColor(251, 226, 128);
    gColors[clrGradeRightText] = RgbColor(0, 192, 0);
    gColors[clrGradeWrongText] = RgbColor(192, 0, 0);
}

void LoadColors() {
    ResetColors();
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
                for (int i = 0; i < c->count; ++i) gColors[c->slot + i] = colour;
        }
        // Only a complete read gives pressed buttons the file's current-gap colour.
        gColors[clrPressedButton] = gColors[clrGapCurrent];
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
        if (GetColorProp(w, ColorProp::ForeColor) != gColors[clrTabCaption])
            SetColorProp(w, ColorProp::ForeColor, gColors[clrTabCaption]);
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
