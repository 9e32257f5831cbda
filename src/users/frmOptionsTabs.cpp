// The six tabs of the training options dialog: their controls, each bound to
// its option keys as it is made.
#include "users/frmOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

const QString kFrameStyles =
    QStringLiteral("Transparent, ohne Rahmen#Transparent, mit Rahmen#Farbig, ohne Rahmen#Farbig, mit Rahmen");
const QString kAlignments = QStringLiteral(
    "Oben linksbündig#Oben zentriert#Oben rechtsbündig#Mitte linksbündig#Mitte zentriert#Mitte rechtsbündig#"
    "Unten linksbündig#Unten zentriert#Unten rechtsbündig");
const QString kDisplayWhen = QStringLiteral("Nie#Auf Wunsch; Feld neu layouten#Auf Wunsch; Platz freihalten#Sofort");
const QString kPlayModes =
    QStringLiteral("Sofort; im Hauptfenster#Sofort; in eigenem Fenster#Erst auf Mausklick rechts / links");

// The sound elements of the media tab: row caption and list.
struct AudioRow {
    const char* caption;
    const char* list;
};
const AudioRow kAudioRows[12] = {
    {"Ansehen:",
     "(Nur per Mausklick)#Beim Aufdecken, sofort#Beim Aufdecken, verzögert#Beim Fixieren, sofort#"
     "Beim Fixieren, verzögert"},
    {"Superlearning:", "(Nur per Mausklick)#Sofort#Verzögert"},
    {"Trainieren:", "(Nur per Mausklick)#Sofort#Verzögert"},
    {"Zuordnen:", "(Nur per Mausklick)#Beim Zuordnen#Beim richtigen Zuordnen"},
    {"Diktat:", "(Nur per Mausklick)#Sofort"},
    {"Multiple Choice-Frage:", "(Nur per Mausklick)#Sofort#Verzögert"},
    {"Multiple Choice-Antwort:", "(Nur per Mausklick)#Richtige Lösung#Nur richtige Antworten#Auch falsche Antworten"},
    {"Memo:", "(Nur per Mausklick)#Sofort#Verzögert"},
    {"Suchrätsel-Suchwort:", "(Nicht abspielen)#Immer abspielen#Nur falls Eingabe richtig"},
    {"Suchrätsel-Markierung:", "(Nicht abspielen)#Bei richtiger Eingabe"},
    {"Kreuzworträtsel-Frage:", "(Nur per Mausklick)#Sofort"},
    {"Kreuzworträtsel-Eintrag:", "(Nicht abspielen)#Nach Eingabe eines Wortes#Nur falls Eingabe richtig"},
};

QLabel* Caption(QWidget* parent, const QString& text, bool highlight = false) {
    auto* label = new QLabel(text, parent);
    if (highlight) label->setProperty("Tag", QStringLiteral("highlight"));
    return label;
}

void Tag(QWidget* control) { control->setProperty("Tag", QStringLiteral("highlight")); }

}  // namespace

QWidget* frmOptions::BuildLayoutTab() {
    auto* page = new QWidget();
    auto* grid = new QGridLayout(page);
    grid->addWidget(Caption(page, QStringLiteral("Layout der Steuerelemente beim Vokabeltraining")), 0, 0, 1, 4);
    grid->addWidget(
        Caption(page, QStringLiteral(
                          "(Trainingstyp Ansehen, Superlearning, Trainieren, Zuordnen, Diktat und Multiple Choice)")),
        1, 0, 1, 4);
    grid->addWidget(Caption(page, QStringLiteral("Element")), 2, 0);
    grid->addWidget(Caption(page, QStringLiteral("Position")), 2, 1);
    grid->addWidget(Caption(page, QStringLiteral("Darstellung")), 2, 2);
    lblColHead = Caption(page, QStringLiteral("Farbe"));
    lblColHead->setObjectName("lblColHead");
    grid->addWidget(lblColHead, 2, 3);
    lblColClick = Caption(page, QStringLiteral("(Mausklick = ändern)"), true);
    lblColClick->setObjectName("lblColClick");
    grid->addWidget(lblColClick, 2, 4);

    cboPosQA = Combo(page, "cboPosQA",
                     QStringLiteral("Frage oben, Antwort unten#Frage unten, Antwort oben#"
                                    "Frage links, Antwort rechts#Frage rechts, Antwort links"),
                     {});
    cboStyleQA = Combo(page, "cboStyleQA", kFrameStyles, {72010, 72011, 72012, 72013});
    lblColQA = ColorLabel(page, "lblColQA", {73001, 73002});
    cboPosRTF = Combo(page, "cboPosRTF", QString(), {});
    cboStyleRTF = Combo(page, "cboStyleRTF", QStringLiteral("Transparent#Farbig#Lückenfarbe"), {72014});
    lblColRTF = ColorLabel(page, "lblColRTF", {73003});
    cboPosMC = Combo(page, "cboPosMC",
                     QStringLiteral("Über Frage / Antwort#Unter Frage / Antwort#"
                                    "Links von Frage / Antwort#Rechts von Frage / Antwort"),
                     {});
    cboStyleMC = Combo(page, "cboStyleMC", kFrameStyles, {72015});
    lblColMC = ColorLabel(page, "lblColMC", {73004});
    cboPosControl = Combo(page, "cboPosControl",
                          QStringLiteral("Oben im Fenster#Unten im Fenster#"
                                         "Links im Fenster#Rechts im Fenster"),
                          {});
    chkShowBox = Check(page, "chkShowBox", QStringLiteral("Kärtchen-&Grafik"), 71001);
    cboPosBox = Combo(page, "cboPosBox", QString(), {});
    cboStyleBox = Combo(page, "cboStyleBox", kFrameStyles, {72016});
    lblColBox = ColorLabel(page, "lblColBox", {73005});
    chkShowStat = Check(page, "chkShowStat", QStringLiteral("Statisti&k"), 71002);
    cboPosStat = Combo(page, "cboPosStat", QString(), {});
    cboStyleStat = Combo(page, "cboStyleStat", kFrameStyles, {72017});
    lblColStat = ColorLabel(page, "lblColStat", {73006});

    int row = 3;
    auto addRow = [&](QWidget* head, QComboBox* pos, QComboBox* style, QLabel* colour) {
        grid->addWidget(head, row, 0);
        grid->addWidget(pos, row, 1);
        if (style) grid->addWidget(style, row, 2);
        if (colour) grid->addWidget(colour, row, 3);
        ++row;
    };
    addRow(Caption(page, QStringLiteral("F&rage- / Antwortfeld:"), true), cboPosQA, cboStyleQA, lblColQA);
    addRow(Caption(page, QStringLiteral("E&ingabefeld:")), cboPosRTF, cboStyleRTF, lblColRTF);
    addRow(Caption(page, QStringLiteral("A&uswahlfeld:")), cboPosMC, cboStyleMC, lblColMC);
    addRow(Caption(page, QStringLiteral("S&teuerung / Statistik:"), true), cboPosControl, nullptr, nullptr);
    addRow(chkShowBox, cboPosBox, cboStyleBox, lblColBox);
    addRow(chkShowStat, cboPosStat, cboStyleStat, lblColStat);
    // The lists of positions and frame styles hold long entries ("Frage oben,
    // Antwort unten", "Transparent, mit Rahmen"): their two columns share the room
    // the page has beyond what the captions need.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    auto* sizeRow = new QHBoxLayout();
    sizeRow->addWidget(Caption(page, QStringLiteral("Lücken-Training mit Auswahl: Größe des Aus&wahlfelds:")));
    txtMCSizeH = Field(page, "txtMCSizeH", 72018, false);
    txtMCSizeV = Field(page, "txtMCSizeV", 72019, false);
    sizeRow->addWidget(txtMCSizeH);
    sizeRow->addWidget(txtMCSizeV);
    sizeRow->addWidget(Caption(page, QStringLiteral("%")));
    sizeRow->addStretch(1);
    grid->addLayout(sizeRow, row++, 0, 1, 5);
    chkPosQADict =
        Check(page, "chkPosQADict",
              QStringLiteral("Diktate: Frage- / Antwortfeld immer übereinander (nicht nebeneinander)"), 71003);
    grid->addWidget(chkPosQADict, row++, 0, 1, 5);
    grid->addWidget(Caption(page, QStringLiteral("Multiple Choice: Anordnung der Auswahl-Alternativen:")), row, 0, 1,
                    2);
    QString layouts;
    for (int c = 1; c <= 5; ++c)
        layouts +=
            QStringLiteral("Immer in %1 %2#").arg(c).arg(c == 1 ? QStringLiteral("Spalte") : QStringLiteral("Spalten"));
    for (int m = 3; m <= 10; ++m) layouts += QStringLiteral("Maximal %1 pro Spalte#").arg(m);
    cboMCLayout = Combo(page, "cboMCLayout", layouts, {});
    grid->addWidget(cboMCLayout, row++, 2, 1, 2);
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* frmOptions::BuildDisplayTab() {
    auto* page = new QWidget();
    auto* grid = new QGridLayout(page);
    grid->addWidget(Caption(page, QStringLiteral("Fragefeld und Antwortfeld")), 0, 0);
    // The column heads wrap: the lists below them set the columns' width.
    for (const auto& [text, column] : {std::pair{"Superlearning, Trainieren, Diktat, Memo, Rätsel:", 1},
                                       std::pair{"Ansehen, Zuordnen, Multiple Choice:", 2}}) {
        QLabel* head = Caption(page, QString::fromUtf8(text));
        head->setWordWrap(true);
        grid->addWidget(head, 0, column);
    }
    const char* alignNames[4] = {"cboAlign_0", "cboAlign_1", "cboAlign_2", "cboAlign_3"};
    for (int i = 0; i < 4; ++i) cboAlign[size_t(i)] = Combo(page, alignNames[i], kAlignments, {int32_t(72025 + i)});
    grid->addWidget(Caption(page, QStringLiteral("Ausrichtung der F&rage:")), 1, 0);
    grid->addWidget(cboAlign[0], 1, 1);
    grid->addWidget(cboAlign[1], 1, 2);
    grid->addWidget(Caption(page, QStringLiteral("Ausrichtung der A&ntwort:")), 2, 0);
    grid->addWidget(cboAlign[2], 2, 1);
    grid->addWidget(cboAlign[3], 2, 2);

    // The font sizes with their spin buttons: index 1 serves the first group, 0 the second.
    auto sizePair = [&](int i) {
        auto* row = new QHBoxLayout();
        const QString n = QString::number(i);
        auto spin = [&](QLineEdit* box, std::array<QToolButton*, 2>& up, std::array<QToolButton*, 2>& down,
                        const QString& name) {
            row->addWidget(box);
            up[size_t(i)] = new QToolButton(page);
            up[size_t(i)]->setObjectName(name + "Up_" + n);
            up[size_t(i)]->setArrowType(Qt::UpArrow);
            down[size_t(i)] = new QToolButton(page);
            down[size_t(i)]->setObjectName(name + "Down_" + n);
            down[size_t(i)]->setArrowType(Qt::DownArrow);
            row->addWidget(up[size_t(i)]);
            row->addWidget(down[size_t(i)]);
        };
        txtExpMin[size_t(i)] = Field(page, i ? "txtExpMin_1" : "txtExpMin_0", i ? 74001 : 74003, true);
        txtExpMax[size_t(i)] = Field(page, i ? "txtExpMax_1" : "txtExpMax_0", i ? 74002 : 74004, true);
        spin(txtExpMin[size_t(i)], updExpMinUp, updExpMinDown, "updExpMin");
        row->addWidget(Caption(page, QStringLiteral("bis")));
        spin(txtExpMax[size_t(i)], updExpMaxUp, updExpMaxDown, "updExpMax");
        row->addStretch(1);
        return row;
    };
    grid->addWidget(Caption(page, QStringLiteral("Standard-S&chriftgröße:"), true), 3, 0);
    grid->addLayout(sizePair(1), 3, 1);
    grid->addLayout(sizePair(0), 3, 2);

    txtDeskSizeXAbf = Field(page, "txtDeskSizeXAbf", 72035, false);
    txtDeskSizeYAbf = Field(page, "txtDeskSizeYAbf", 72036, false);
    txtDeskSizeXCon = Field(page, "txtDeskSizeXCon", 72033, false);
    txtDeskSizeYCon = Field(page, "txtDeskSizeYCon", 72034, false);
    auto deskPair = [&](QLineEdit* x, QLineEdit* y) {
        auto* row = new QHBoxLayout();
        row->addWidget(x);
        row->addWidget(Caption(page, QStringLiteral("x")));
        row->addWidget(y);
        row->addWidget(Caption(page, QStringLiteral("Punkte (maximal)")));
        row->addStretch(1);
        return row;
    };
    grid->addWidget(Caption(page, QStringLiteral("Größe der Arbeitsfläche:"), true), 4, 0);
    grid->addLayout(deskPair(txtDeskSizeXAbf, txtDeskSizeYAbf), 4, 1);
    grid->addLayout(deskPair(txtDeskSizeXCon, txtDeskSizeYCon), 4, 2);

    cboDispInfoAbf = Combo(page, "cboDispInfoAbf", kDisplayWhen, {72029});
    cboDispInfoCon = Combo(page, "cboDispInfoCon", kDisplayWhen, {72030});
    cboDispSentAbf = Combo(page, "cboDispSentAbf", kDisplayWhen, {72031});
    cboDispSentCon = Combo(page, "cboDispSentCon", kDisplayWhen, {72032});
    grid->addWidget(Caption(page, QStringLiteral("Lern&hilfen anzeigen:")), 5, 0);
    grid->addWidget(cboDispInfoAbf, 5, 1);
    grid->addWidget(cboDispInfoCon, 5, 2);
    grid->addWidget(Caption(page, QStringLiteral("&Beispielsätze anzeigen:"), true), 6, 0);
    grid->addWidget(cboDispSentAbf, 6, 1);
    grid->addWidget(cboDispSentCon, 6, 2);
    cboEqualizeScale = Combo(page, "cboEqualizeScale",
                             QStringLiteral("Text in jedem Feld so groß wie möglich darstellen#"
                                            "Einheitliche Schriftgröße in allen Feldern#"
                                            "Einheitliche Schriftgröße, auch beim Aufdecken von Beispielsätzen"),
                             {72037});
    grid->addWidget(Caption(page, QStringLiteral("Schriftgröße anpassen:"), true), 7, 0);
    grid->addWidget(cboEqualizeScale, 7, 1, 1, 2);

    auto* box = new QGroupBox(QStringLiteral("Kärtchen-Grafik"), page);
    auto* boxLayout = new QGridLayout(box);
    chkBoxShowNums = Check(box, "chkBoxShowNums", QStringLiteral("An&zahl der Kärtchen mit anzeigen"), 71013);
    chkBoxAnim = Check(box, "chkBoxAnim", QStringLiteral("Grafik &mit Animation, Dauer"), 71012);
    txtBoxAnimLen = Field(box, "txtBoxAnimLen", 74006, true);
    lblBoxAnimUnit = Caption(box, QStringLiteral("/ 100 Sekunden"));
    lblBoxAnimUnit->setObjectName("lblBoxAnimUnit");
    boxLayout->addWidget(chkBoxShowNums, 0, 0, 1, 3);
    boxLayout->addWidget(chkBoxAnim, 1, 0);
    boxLayout->addWidget(txtBoxAnimLen, 1, 1);
    boxLayout->addWidget(lblBoxAnimUnit, 1, 2);
    // The two groups share a row of their own below the columns of lists, whose
    // widths they would otherwise widen.
    auto* groups = new QHBoxLayout();
    groups->addWidget(box);

    auto* other = new QGroupBox(QStringLiteral("Sonstiges"), page);
    auto* otherLayout = new QGridLayout(other);
    chkSlowScrollUse = Check(other, "chkSlowScrollUse", QStringLiteral("&Weicher Bildlauf, Dauer jeweils"), 71010);
    txtSlowScrollTime = Field(other, "txtSlowScrollTime", 0, false);
    chkShowChapter = Check(other, "chkShowChapter", QStringLiteral("&Kapitelnamen in der Titelzeile anzeigen"), 71015);
    chkAlignSent = Check(other, "chkAlignSent", QStringLiteral("&Jeden Satz für sich ausrichten"), 71011);
    chkInfoSymbols = Check(other, "chkInfoSymbols", QStringLiteral("Statistik: Symbole verwenden"), 71014);
    otherLayout->addWidget(chkSlowScrollUse, 0, 0);
    otherLayout->addWidget(txtSlowScrollTime, 0, 1);
    otherLayout->addWidget(Caption(other, QStringLiteral("/ 100 Sekunden")), 0, 2);
    otherLayout->addWidget(chkShowChapter, 1, 0, 1, 3);
    otherLayout->addWidget(chkAlignSent, 2, 0, 1, 3);
    otherLayout->addWidget(chkInfoSymbols, 3, 0, 1, 3);
    groups->addWidget(other, 1);
    grid->addLayout(groups, 8, 0, 1, 3);
    grid->setRowStretch(9, 1);
    return page;
}

QWidget* frmOptions::BuildControlTab() {
    auto* page = new QWidget();
    auto* grid = new QGridLayout(page);
    auto* input = new QGroupBox(QStringLiteral("Lösung eintippen"), page);
    auto* in = new QGridLayout(input);
    in->addWidget(Caption(input, QStringLiteral("(Trainingstyp Trainieren / Diktat)"), true), 0, 0, 1, 3);
    chkInputOn = Check(input, "chkInputOn", QStringLiteral("L&ösungstext eintippen"), 71020);
    Tag(chkInputOn);
    chkInputMarkPerm = Check(input, "chkInputMarkPerm", QStringLiteral("Fehleranzeige ständig akt&ualisieren"), 71021);
    chkInputMarkShEnter =
        Check(input, "chkInputMarkShEnter", QStringLiteral("Fehleranzeige erst durch Shift + &Enter"), 71022);
    Tag(chkInputMarkShEnter);
    chkShowSpecialChar = Check(input, "chkShowSpecialChar", QStringLiteral("Sonder&zeichen anzeigen"), 71023);
    chkAnswerLinesShow =
        Check(input, "chkAnswerLinesShow", QStringLiteral("Anzahl der gesuchten Begriffe anzeigen"), 71035);
    cboRateStyle =
        Combo(input, "cboRateStyle", QStringLiteral("Als Prozentzahl#Als Farbe#In Worten#Gar nicht"), {72040});
    chkRateCapitals = Check(input, "chkRateCapitals", QStringLiteral("&Groß- / Kleinschreibung beachten"), 71024);
    chkRateAccents = Check(input, "chkRateAccents", QStringLiteral("Akzente und Sonderzeichen beachten"), 71039);
    chkRateLimitUse = Check(input, "chkRateLimitUse", QStringLiteral("Eingabe wird als &richtig betrachtet ab"), 71025);
    txtRateLimit = Field(input, "txtRateLimit", 72041, false);
    chkRatePart = Check(input, "chkRatePart", QStringLiteral("&Teil-Lösung wird als 100% richtig betrachtet"), 71026);
    cboAbfMisMode =
        Combo(input, "cboAbfMisMode",
              QStringLiteral("Durch 0% / 100% ersetzt, falls Eingabefeld leer#Immer durch 0% / 100% ersetzt#"
                             "Immer übernommen (keine Eingabe = 0%)"),
              {72120});
    int r = 1;
    for (QWidget* w : std::initializer_list<QWidget*>{chkInputOn, chkInputMarkPerm, chkInputMarkShEnter,
                                                      chkShowSpecialChar, chkAnswerLinesShow})
        in->addWidget(w, r++, 0, 1, 3);
    in->addWidget(Caption(input, QStringLiteral("&Wertung anzeigen"), true), r, 0);
    in->addWidget(cboRateStyle, r++, 1, 1, 2);
    in->addWidget(Caption(input, QStringLiteral("Tipp: Mit Shift + Enter erhalten Sie eine vorläufige Bewertung")), r++,
                  0, 1, 3);
    in->addWidget(chkRateCapitals, r++, 0, 1, 3);
    in->addWidget(chkRateAccents, r++, 0, 1, 3);
    in->addWidget(chkRateLimitUse, r, 0);
    in->addWidget(txtRateLimit, r, 1);
    in->addWidget(Caption(input, QStringLiteral("%")), r++, 2);
    in->addWidget(chkRatePart, r++, 0, 1, 3);
    QLabel* misMode = Caption(
        input,
        QStringLiteral("Die Bewertung der Tastatureingabe wird durch Klicken auf 'Falsch' / 'Richtig' / 'Gelernt'"));
    misMode->setWordWrap(true);
    in->addWidget(misMode, r++, 0, 1, 3);
    in->addWidget(cboAbfMisMode, r++, 0, 1, 3);
    grid->addWidget(input, 0, 0);

    // The groups stand one below the other: side by side they are wider than a
    // small screen; the page scrolls down instead.
    auto* block = new QGroupBox(QStringLiteral("Schaltflächenblock"), page);
    auto* bl = new QGridLayout(block);
    cboControlVis =
        Combo(block, "cboControlVis",
              QStringLiteral("Nur die wichtigsten#Nur die gerade aktiven#Alle (aktive und nichtaktive)"), {72119});
    bl->addWidget(Caption(block, QStringLiteral("Schaltflächen anzeigen:")), 0, 0);
    bl->addWidget(cboControlVis, 0, 1);
    int b = 1;
    const std::tuple<const char*, const char*, int32_t, bool> blockChecks[] = {
        {"chkControlsBackFwd", "Schaltflächen '&Vor / Zurück' statt 'Richtig / Falsch'", 71034, false},
        {"chkSolveOmit", "Anzeige der Lösung &überspringen k&önnen", 71029, true},
        {"chkSolveShowsSent", "Schaltfläche 'Lösung' zeigt auch Beispielsätze an", 71032, true},
        {"chkSolveShowsInfo", "Schaltfläche 'Lösung' zeigt auch Zusatzinfos an", 71033, true},
        {"chkJumpImmediately", "Nach letzter Bewertung sofort zur &nächsten Vokabel", 71027, false}};
    for (const auto& [name, caption, key, tagged] : blockChecks) {
        QCheckBox* box = Check(block, name, QString::fromUtf8(caption), key);
        if (tagged) Tag(box);
        bl->addWidget(box, b++, 0, 1, 2);
    }
    grid->addWidget(block, 1, 0);
    auto* gaps = new QGroupBox(QStringLiteral("Trainingstyp Trainieren - Formen / Lücken"), page);
    auto* gl = new QVBoxLayout(gaps);
    gl->addWidget(Check(gaps, "chkSplitFate", QStringLiteral("Einträge mit &mehreren Lücken ggf. aufteilen"), 71028));
    gl->addWidget(Check(gaps, "chkMCSort", QStringLiteral("Auswahlfeld: Auswahl alphabetisch sortieren"), 71016));
    grid->addWidget(gaps, 2, 0);
    auto* puzzles = new QGroupBox(QStringLiteral("Trainingstyp Kreuzworträtsel"), page);
    auto* pl = new QVBoxLayout(puzzles);
    pl->addWidget(Check(puzzles, "chkCrossSkipChars",
                        QStringLiteral("Bereits ausgefüllte Felder beim Tippen überspringen"), 71037));
    grid->addWidget(puzzles, 3, 0);
    auto* connect = new QGroupBox(QStringLiteral("Trainingstyp Zuordnen"), page);
    auto* cl = new QVBoxLayout(connect);
    cl->addWidget(
        Check(connect, "chkConnectAlphaKeys", QStringLiteral("Tastatursteuerung mit Zahlen und Buchstaben"), 71036));
    grid->addWidget(connect, 4, 0);
    grid->setRowStretch(5, 1);
    return page;
}

QWidget* frmOptions::BuildMediaTab() {
    auto* page = new QWidget();
    auto* grid = new QGridLayout(page);
    auto* audio = new QGroupBox(QStringLiteral("Audio-Dateien abspielen"), page);
    Tag(audio);
    auto* al = new QGridLayout(audio);
    for (int j = 0; j < 12; ++j) {
        auto* caption = Caption(audio, QString::fromUtf8(kAudioRows[j].caption));
        caption->setObjectName(QStringLiteral("lblAudioPlayMode_%1").arg(j));
        const QByteArray name = QStringLiteral("cboAudioPlayMode_%1").arg(j).toLatin1();
        cboAudioPlayMode[size_t(j)] =
            Combo(audio, name.constData(), QString::fromUtf8(kAudioRows[j].list), {int32_t(72160 + j)});
        // Their entries are long ("Beim Aufdecken, verzögert"): these lists take the
        // room of their longest one, the column beside gives way.
        cboAudioPlayMode[size_t(j)]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        al->addWidget(caption, j, 0);
        al->addWidget(cboAudioPlayMode[size_t(j)], j, 1);
    }
    grid->addWidget(audio, 0, 0, 3, 1);

    auto* delay = new QGroupBox(QStringLiteral("Verzögerung beim Abspielen (Audio)"), page);
    auto* dl = new QGridLayout(delay);
    txtPlayAudioDelay = Field(delay, "txtPlayAudioDelay", 74007, true);
    txtPlayAudioDelayClick = Field(delay, "txtPlayAudioDelayClick", 74008, true);
    dl->addWidget(Caption(delay, QStringLiteral("Zwischen Anzeige und Abspielen:")), 0, 0);
    dl->addWidget(txtPlayAudioDelay, 0, 1);
    dl->addWidget(Caption(delay, QStringLiteral("Sek.")), 0, 2);
    dl->addWidget(Caption(delay, QStringLiteral("Zwischen Mausklick und Abspielen:")), 1, 0);
    dl->addWidget(txtPlayAudioDelayClick, 1, 1);
    dl->addWidget(Caption(delay, QStringLiteral("Sek.")), 1, 2);
    grid->addWidget(delay, 0, 1);

    auto* show = new QGroupBox(QStringLiteral("Bild, Video und Text anzeigen"), page);
    auto* sl = new QGridLayout(show);
    const char* kinds[4] = {"", "Bil&d", "&Video", "Te&xt"};
    for (int k = 1; k <= 3; ++k) {
        const QByteArray name = QStringLiteral("cboPlayMode_%1").arg(k).toLatin1();
        cboPlayMode[size_t(k)] = Combo(show, name.constData(), kPlayModes, {int32_t(72108 + k)});
        sl->addWidget(Caption(show, QString::fromUtf8(kinds[k])), k - 1, 0);
        sl->addWidget(cboPlayMode[size_t(k)], k - 1, 1);
    }
    sl->addWidget(Check(show, "chkPlayPicStretch", QStringLiteral("Bilder vergrö&ßert darstellen"), 71031), 3, 0, 1, 2);
    sl->addWidget(Check(show, "chkFrmMedShowMove", QStringLiteral("Media-Anzeigefenster automatisch anordnen:"), 71038),
                  4, 0, 1, 2);
    // The place and size of the window in one row under both columns, so that the
    // captions' column stays narrow and the lists above keep their room.
    cboFrmMedShowPos = Combo(show, "cboFrmMedShowPos", QStringLiteral("Oben#Unten#Links#Rechts"), {72186});
    auto* sizeRow = new QHBoxLayout();
    txtFrmMedShowSize = Field(show, "txtFrmMedShowSize", 72187, false);
    sizeRow->addWidget(cboFrmMedShowPos);
    sizeRow->addWidget(txtFrmMedShowSize);
    sizeRow->addWidget(Caption(show, QStringLiteral("% des Bildschirms")));
    sizeRow->addStretch(1);
    sl->addLayout(sizeRow, 5, 0, 1, 2);
    sl->setColumnStretch(1, 1);
    grid->addWidget(show, 1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

QWidget* frmOptions::BuildFunctionsTab() {
    auto* page = new QWidget();
    auto* grid = new QGridLayout(page);
    auto* sys = new QGroupBox(QStringLiteral("Lernsysteme"), page);
    auto* sl = new QGridLayout(sys);
    chkSysChange = Check(sys, "chkSysChange", QStringLiteral("Lernsystem &während des Trainings anpassen"), 71042);
    txtSysChangeGoal = Field(sys, "txtSysChangeGoal", 0, false);
    chkSysChangeShow = Check(sys, "chkSysChangeShow", QStringLiteral("Lernsystem-&Änderung sichtbar machen"), 71043);
    chkSysChangeSave = Check(sys, "chkSysChangeSave", QStringLiteral("Angepasste Lernsysteme a&bspeichern"), 71044);
    sl->addWidget(chkSysChange, 0, 0, 1, 2);
    sl->addWidget(Caption(sys, QStringLiteral("mit einer angestrebten Fehlerquote von")), 1, 0);
    sl->addWidget(txtSysChangeGoal, 1, 1);
    sl->addWidget(chkSysChangeShow, 2, 0, 1, 2);
    sl->addWidget(chkSysChangeSave, 3, 0, 1, 2);
    grid->addWidget(sys, 0, 0);

    auto* mis = new QGroupBox(QStringLiteral("Fehler"), page);
    auto* ml = new QGridLayout(mis);
    QCheckBox* throwBack =
        Check(mis, "chkMisThrowBack", QStringLiteral("Bei Fehler zur&ück auf den ersten Stapel"), 71045);
    Tag(throwBack);
    ml->addWidget(throwBack, 0, 0, 1, 4);
    ml->addWidget(Check(mis, "chkMisExtra", QStringLiteral("Strenge Fehlerbewertung (Fehler zählen doppelt)"), 71052),
                  1, 0, 1, 4);
    cboMisCountFirst = Combo(mis, "cboMisCountFirst",
                             QStringLiteral("Nicht werten#Als ganzen Fehler werten#Als halben Fehler werten"), {72150});
    // Long captions wrap, so that the group fits its half of a small screen.
    QLabel* countFirst = Caption(mis, QStringLiteral("Fehler bei der ersten Abfrage einer Vokabel"));
    countFirst->setWordWrap(true);
    ml->addWidget(countFirst, 2, 0, 1, 2);
    ml->addWidget(cboMisCountFirst, 2, 2, 1, 2);
    txtSpellMisMin = Field(mis, "txtSpellMisMin", 72151, false);
    txtSpellMisMax = Field(mis, "txtSpellMisMax", 72152, false);
    auto* spell = new QHBoxLayout();
    QLabel* spellCaption = Caption(mis, QStringLiteral("Rechtschreibfehler-&Generator erzeugt pro Wort / Satz"));
    spellCaption->setWordWrap(true);
    spell->addWidget(spellCaption, 1);
    spell->addWidget(txtSpellMisMin);
    spell->addWidget(Caption(mis, QStringLiteral("bis")));
    spell->addWidget(txtSpellMisMax);
    spell->addWidget(Caption(mis, QStringLiteral("Fehler")));
    ml->addLayout(spell, 3, 0, 1, 4);
    grid->addWidget(mis, 0, 1);

    auto* breaks = new QGroupBox(QStringLiteral("Pausen"), page);
    auto* bl = new QHBoxLayout(breaks);
    auto* bcol = new QVBoxLayout();
    auto* brow = new QHBoxLayout();
    chkBreakOn = Check(breaks, "chkBreakOn", QStringLiteral("Lern&pausen vorschlagen nach jeweils"), 71040);
    Tag(chkBreakOn);
    txtBreakMin = Field(breaks, "txtBreakMin", 74009, true);
    lblBreakMinUnit = Caption(breaks, QStringLiteral("Minuten für"));
    lblBreakMinUnit->setObjectName("lblBreakMinUnit");
    txtBreakSec = Field(breaks, "txtBreakSec", 74010, true);
    lblBreakSecUnit = Caption(breaks, QStringLiteral("Sekunden"));
    lblBreakSecUnit->setObjectName("lblBreakSecUnit");
    for (QWidget* w :
         std::initializer_list<QWidget*>{chkBreakOn, txtBreakMin, lblBreakMinUnit, txtBreakSec, lblBreakSecUnit})
        brow->addWidget(w);
    brow->addStretch(1);
    bcol->addLayout(brow);
    chkBreakGong =
        Check(breaks, "chkBreakGong", QStringLiteral("Signal am &Ende der Pause (Data\\Wav\\Gong...wav)"), 71041);
    bcol->addWidget(chkBreakGong);
    bl->addLayout(bcol);
    grid->addWidget(breaks, 1, 0, 1, 2);

    auto* tut = new QGroupBox(QStringLiteral("Tutorium"), page);
    auto* tl = new QVBoxLayout(tut);
    tl->addWidget(
        Check(tut, "chkTutIncludeNew", QStringLiteral("Neue Vokabeln in laufende Tutorien aufnehmen"), 71048));
    tl->addWidget(Check(tut, "chkTutRemarkOn", QStringLiteral("Sprüche &kommentieren den Lernfortschritt"), 71049));
    tl->addWidget(Check(tut, "chkTutBlink", QStringLiteral("Dateinamen sind unterstrichen und blinken"), 71050));
    tl->addWidget(
        Check(tut, "chkTutFillLearned", QStringLiteral("Tutorien am Ende mit Wiederholungen auffüllen"), 71053));
    grid->addWidget(tut, 2, 0, 1, 2);

    auto* other = new QGroupBox(QStringLiteral("Sonstiges"), page);
    auto* ol = new QGridLayout(other);
    ol->addWidget(Check(other, "chkMixAbf", QStringLiteral("Vokabeln vor der Abfrage &mischen"), 71046), 0, 0, 1, 3);
    ol->addWidget(Check(other, "chkMixMain", QStringLiteral("&Reihenfolge tauschen bei mehreren Begriffen"), 71047), 1,
                  0, 1, 3);
    ol->addWidget(Check(other, "chkAutoSaveUnit", QStringLiteral("Lektionen automatisch sichern: alle"), 71051), 2, 0);
    txtAutoSaveUnitMin = Field(other, "txtAutoSaveUnitMin", 72154, false);
    ol->addWidget(txtAutoSaveUnitMin, 2, 1);
    lblAutoSaveUnit = Caption(other, QStringLiteral("Minuten"));
    lblAutoSaveUnit->setObjectName("lblAutoSaveUnit");
    ol->addWidget(lblAutoSaveUnit, 2, 2);
    cboWindowMaximize = Combo(other, "cboWindowMaximize",
                              QStringLiteral("Nur von Hand#Bei Beginn einer Lektion#Bei Programmstart"), {72153});
    ol->addWidget(Caption(other, QStringLiteral("Fenstergröße maximieren:")), 3, 0);
    ol->addWidget(cboWindowMaximize, 3, 1, 1, 2);
    // Below the tutorials, not beside them: side by side the two are wider than a
    // small screen.
    grid->addWidget(other, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* frmOptions::BuildMusicTab() {
    auto* page = new QWidget();
    auto* grid = new QGridLayout(page);
    auto* play = new QGroupBox(QStringLiteral("Musik spielen"), page);
    auto* pl = new QVBoxLayout(play);
    chkMusicTrain = Check(play, "chkMusicTrain", QStringLiteral("Während des Vokabeltrainings"), 71060);
    Tag(chkMusicTrain);
    lblMusicTrainType =
        Caption(play, QStringLiteral("Bitte markieren Sie die Trainingstypen, die mit Musik unterlegt werden sollen:"));
    lblMusicTrainType->setObjectName("lblMusicTrainType");
    lblMusicTrainType->setWordWrap(true);
    lstMusicTrainType = new QListWidget(play);
    lstMusicTrainType->setObjectName("lstMusicTrainType");
    chkMusicBreak = Check(play, "chkMusicBreak", QStringLiteral("Während der Trainings-Pausen"), 71061);
    chkMusicBreakFinish =
        Check(play, "chkMusicBreakFinish", QStringLiteral("Pausen verlängern bis zum Ende des Musikstücks"), 71062);
    chkMusicRest =
        Check(play, "chkMusicRest", QStringLiteral("Während der übrigen Arbeit mit dem Glossamarunder"), 71063);
    for (QWidget* w : std::initializer_list<QWidget*>{chkMusicTrain, lblMusicTrainType, lstMusicTrainType,
                                                      chkMusicBreak, chkMusicBreakFinish, chkMusicRest})
        pl->addWidget(w);
    grid->addWidget(play, 0, 0, 2, 1);
    const char* heads[2] = {"Allen Anwendern zugängliche Titel:", "Persönliche Titel:"};
    for (int j = 0; j < 2; ++j) {
        grid->addWidget(Caption(page, QString::fromUtf8(heads[j])), j * 2, 1);
        lstMusic[size_t(j)] = new QListWidget(page);
        lstMusic[size_t(j)]->setObjectName(QStringLiteral("lstMusic_%1").arg(j));
        grid->addWidget(lstMusic[size_t(j)], j * 2 + 1, 1);
    }
    cmdMusicAdd = new QPushButton(QStringLiteral("Titel hinzufügen"), page);
    cmdMusicAdd->setObjectName("cmdMusicAdd");
    grid->addWidget(cmdMusicAdd, 4, 1, Qt::AlignRight);
    return page;
}
