#include "core/window/ColorSlots.h"

#include "core/window/SysColors.h"

#include <iterator>

namespace {

// A constant table, so that the program data can take the defaults while the
// program's globals are still being set up.
constexpr ColorKey kKeys[] = {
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

}  // namespace

const std::vector<ColorKey>& ColorKeys() {
    static const std::vector<ColorKey> keys(std::begin(kKeys), std::end(kKeys));
    return keys;
}

ColorTable DefaultColors() {
    ColorTable colors{};
    for (const ColorKey& c : kKeys)
        for (int i = 0; i < c.count; ++i) colors[c.slot + i] = RgbColor(c.red, c.green, c.blue);
    colors[clrPressedButton] = RgbColor(251, 226, 128);
    colors[clrGradeRightText] = RgbColor(0, 192, 0);
    colors[clrGradeWrongText] = RgbColor(192, 0, 0);
    return colors;
}
