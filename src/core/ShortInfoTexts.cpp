#include "core/ShortInfoTexts.h"

namespace {

const std::vector<ShortInfoText> kTexts = {
    {16, {{"Kurzinformationen und Hilfetext#Wenn Sie eine Funktion des Glossamarunders das erste Mal aufrufen, erscheint automatisch eine Kurzinformation zu dieser Funktion.§xm1304§",
           "Mit Hilfe des Info-Symbols (i) in der Statusleiste können Sie diese Kurzinformationen jederzeit wieder aufrufen.§xm1305§"},
          {"Ausführliche, kontextbezogene Hilfe erhalten Sie mit der Funktionstaste F1 und mit dem ?-Menü!§xm1306§"},
          {"Wenn Sie jetzt einen Einführungstext lesen möchten, der Sie in wenigen Schritten mit den wichtigsten Funktionen des Programms vertraut macht,§xm1307§",
           "klicken Sie bitte unten auf 'Einführung ins Programm anzeigen'.§xm1308§"}}},
    {28, {{"Sprachwahl#Bitte wählen Sie eine Sprache aus der Liste, indem Sie mit der Maus darauf klicken!§xm1303§"}}},
    {64, {{"Ihr Tutor#Ihr Tutor begleitet und kommentiert Ihren Lernfortschritt während des Tutoriums.§xm136F§",
           "Wenn Ihnen Ihr Tutor nicht mehr gefällt, können Sie das Tutorium jedoch auch von einem anderen Tutor weiterführen lassen.§xm1370§",
           "Klicken Sie dazu im Register 'Lernfortschritt' auf 'Tutor wechseln' und geben Sie Ihrem Tutor dann im Register 'Tutor' ein anderes Gesicht und einen anderen Charakter!§xm1371§"}}},
};

}  // namespace

const std::vector<ShortInfoText>& ShortInfoTexts() { return kTexts; }

const ShortInfoText* FindShortInfo(int32_t topic) {
    for (const ShortInfoText& t : kTexts)
        if (t.topic == topic) return &t;
    return nullptr;
}
