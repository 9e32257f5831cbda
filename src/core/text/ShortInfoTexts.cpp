#include "core/text/ShortInfoTexts.h"

namespace {

const std::vector<ShortInfoText> kTexts = {
    {16,
     {{"Kurzinformationen und Hilfetext#Wenn Sie eine Funktion des Glossamarunders das erste Mal aufrufen, erscheint "
       "automatisch eine Kurzinformation zu dieser Funktion.§xm1304§",
       "Mit Hilfe des Info-Symbols (i) in der Statusleiste können Sie diese Kurzinformationen jederzeit wieder "
       "aufrufen.§xm1305§"},
      {"Ausführliche, kontextbezogene Hilfe erhalten Sie mit der Funktionstaste F1 und mit dem ?-Menü!§xm1306§"},
      {"Wenn Sie jetzt einen Einführungstext lesen möchten, der Sie in wenigen Schritten mit den wichtigsten "
       "Funktionen des Programms vertraut macht,§xm1307§",
       "klicken Sie bitte unten auf 'Einführung ins Programm anzeigen'.§xm1308§"}}},
    {17,
     {{"Daten aus Version 1 übertragen#Der Glossamarunder hat auf Ihrem Computer Daten einer älteren Programmversion "
       "gefunden.§xm1309§",
       "Wenn Sie die Daten übernehmen, werden Ihre alten Vokabeldateien und Lernstände in das neue Programm "
       "übertragen.§xm130A§",
       "Ihre alten Dateien bleiben dabei unverändert erhalten.§xm130B§"}}},
    {18,
     {{"Datenimport aus Version 1#Hier werden die Vokabeldateien der älteren Programmversion in das neue Dateiformat "
       "umgewandelt.§xm130C§",
       "Wählen Sie die Dateien aus, die Sie übernehmen möchten, und starten Sie den Import.§xm130D§"},
      {"Der Vorgang kann bei vielen Dateien einige Minuten dauern.§xm130E§"}}},
    {25,
     {{"Login#Bitte wählen Sie Ihren Namen aus der Liste der Anwender aus.§xm130F§",
       "Wenn Sie Ihr Konto mit einem Passwort geschützt haben, geben Sie es in das Eingabefeld ein und klicken Sie auf "
       "'OK'.§xm1310§"},
      {"Jeder Anwender hat seine eigenen Lernstände, Einstellungen und Statistiken.§xm1311§"}}},
    {27,
     {{"Sprachwahl#Hier sehen Sie die Sprachen, zu denen Vokabeldateien vorhanden sind.§xm1312§",
       "Klicken Sie auf eine Sprache, um die Liste ihrer Vokabeldateien anzuzeigen.§xm1313§"}}},
    // Shown with the file list of the chosen language: it asks for a file.
    {28, {{"Dateiwahl#Bitte wählen Sie eine Vokabeldatei aus der Liste, indem Sie mit der Maus darauf klicken!§xm1303§"}}},
    {29,
     {{"Vokabelauswahl#Hier legen Sie fest, welche Vokabeln der geöffneten Datei Sie lernen möchten.§xm1314§",
       "Markieren Sie dazu im Kapitelverzeichnis die gewünschten Kapitel oder Abschnitte.§xm1315§"},
      {"Die Farben im Verzeichnis zeigen Ihnen, wie gut Sie die Vokabeln eines Kapitels bereits gelernt haben.§xm1316§",
       "Wenn Sie Ihre Auswahl getroffen haben, geht es mit der Wahl des Trainingstyps weiter.§xm1317§"}}},
    {30,
     {{"Trainingstyp wählen#Wählen Sie in der linken Leiste aus, auf welche Weise Sie die ausgewählten Vokabeln lernen "
       "möchten.§xm1318§",
       "Zu jedem Trainingstyp können Sie hier die Einstellungen der Lektion anpassen, zum Beispiel das Lernsystem und "
       "die Anzahl der Vokabeln.§xm1319§"},
      {"Mit 'Start' beginnt die Lektion.§xm131A§"}}},
    {36,
     {{"Superlearning#Beim Superlearning werden Ihnen Frage und Lösung in einem festen Zeittakt nacheinander "
       "gezeigt.§xm131B§",
       "Sie brauchen nichts einzugeben: Lesen Sie die Vokabeln entspannt mit und lassen Sie sie auf sich "
       "wirken.§xm131C§"},
      {"Die Dauer der einzelnen Phasen können Sie in den Einstellungen der Lektion verändern.§xm131D§"}}},
    {37,
     {{"Trainieren#Geben Sie zu jeder Frage die Antwort in das Eingabefeld ein und bestätigen Sie sie mit der "
       "Eingabetaste.§xm131E§",
       "Der Glossamarunder vergleicht Ihre Antwort mit der Lösung und zeigt Ihnen, wie viel davon richtig "
       "war.§xm131F§"},
      {"Vokabeln, die Sie noch nicht beherrschen, werden Ihnen im Lauf der Lektion erneut vorgelegt.§xm1320§"}}},
    {38,
     {{"Diktat#Beim Diktat hören Sie die Vokabeln, statt sie zu lesen.§xm1321§",
       "Schreiben Sie das Gehörte in das Eingabefeld und bestätigen Sie es mit der Eingabetaste.§xm1322§"},
      {"Mit der Wiederholen-Schaltfläche können Sie sich eine Vokabel noch einmal vorspielen lassen.§xm1323§"}}},
    {40,
     {{"Vokabeln ansehen#Hier können Sie sich die ausgewählten Vokabeln in Ruhe ansehen, bevor Sie sie abfragen "
       "lassen.§xm1324§",
       "Blättern Sie mit den Schaltflächen oder den Pfeiltasten von Vokabel zu Vokabel.§xm1325§"}}},
    {41,
     {{"Vokabeln zuordnen#Ordnen Sie jeder Frage auf der linken Seite die passende Antwort auf der rechten Seite "
       "zu.§xm1326§",
       "Klicken Sie dazu auf eine Frage und ziehen Sie eine Linie zur richtigen Antwort.§xm1327§"},
      {"Wenn alle Paare verbunden sind, wird Ihre Zuordnung ausgewertet.§xm1328§"}}},
    {42,
     {{"Multiple Choice#Zu jeder Frage werden Ihnen mehrere Antworten zur Auswahl angeboten.§xm1329§",
       "Klicken Sie die Antwort an, die Sie für richtig halten.§xm132A§"},
      {"Nur eine der angebotenen Antworten ist die richtige Lösung.§xm132B§"}}},
    {44,
     {{"Suchrätsel erstellen#Hier stellen Sie ein Suchrätsel aus den ausgewählten Vokabeln zusammen.§xm132C§",
       "Legen Sie Größe und Form des Rätsels fest und lassen Sie es anschließend erzeugen.§xm132D§"}}},
    {45,
     {{"Suchrätsel lösen#In dem Buchstabenfeld sind die gesuchten Wörter waagerecht, senkrecht oder diagonal "
       "versteckt.§xm132E§",
       "Markieren Sie ein gefundenes Wort, indem Sie mit der Maus vom ersten bis zum letzten Buchstaben "
       "ziehen.§xm132F§"},
      {"Die gefundenen Wörter werden in der Liste rechts abgehakt.§xm1330§"}}},
    {46,
     {{"Kreuzworträtsel erstellen#Hier stellen Sie ein Kreuzworträtsel aus den ausgewählten Vokabeln zusammen.§xm1331§",
       "Legen Sie Größe und Form des Rätsels fest und lassen Sie es anschließend erzeugen.§xm1332§"}}},
    {47,
     {{"Kreuzworträtsel lösen#Klicken Sie auf ein Kästchen des Rätsels und tippen Sie die Buchstaben des gesuchten "
       "Wortes ein.§xm1333§",
       "Die Frage zum markierten Wort wird Ihnen neben dem Rätsel angezeigt.§xm1334§"},
      {"Wenn Sie nicht weiterkommen, können Sie sich einen Buchstaben oder ein ganzes Wort als Tipp geben "
       "lassen.§xm1335§"}}},
    {48,
     {{"Memo - Spielregeln#Auf dem Spielfeld liegen verdeckte Kärtchen, die immer paarweise zusammengehören: eine "
       "Frage und ihre Antwort.§xm1336§",
       "Decken Sie nacheinander zwei Kärtchen auf; gehören sie zusammen, bleiben sie offen liegen.§xm1337§"},
      {"Ziel des Spiels ist es, alle Paare mit möglichst wenigen Zügen zu finden.§xm1338§"}}},
    {49,
     {{"Memo - Bilder auswählen#Hier wählen Sie das Bild aus, das auf der Rückseite der Memo-Kärtchen "
       "erscheint.§xm1339§",
       "Klicken Sie ein Bild in der Liste an und bestätigen Sie Ihre Wahl mit 'OK'.§xm133A§"}}},
    {52,
     {{"Media-Anzeige#In diesem Fenster werden Bilder, Videos und Texte angezeigt, die zu einer Vokabel "
       "gehören.§xm133B§",
       "Klänge und Videos können Sie mit den Schaltflächen des Fensters erneut abspielen.§xm133C§"}}},
    {54,
     {{"Entspannungspause#Nach einer längeren Lernzeit legt der Glossamarunder eine kurze Pause ein.§xm133D§",
       "Lehnen Sie sich zurück und entspannen Sie sich einen Moment.§xm133E§"},
      {"Danach geht es mit frischer Konzentration weiter.§xm133F§"}}},
    {55,
     {{"Auswertung des Vokabel-Trainings#Hier sehen Sie das Ergebnis Ihrer Lektion: wie viele Vokabeln Sie bearbeitet "
       "haben und wie gut Ihre Antworten waren.§xm1340§",
       "Das Ergebnis fließt auch in Ihre persönliche Lernstatistik ein.§xm1341§"}}},
    {56,
     {{"Unterbrochene Lektion fortsetzen#Sie haben eine Lektion vorzeitig beendet und gespeichert.§xm1342§",
       "Wählen Sie hier, ob Sie die unterbrochene Lektion jetzt fortsetzen oder eine neue Lektion beginnen "
       "möchten.§xm1343§"}}},
    {57,
     {{"Prüfungsergebnis#Hier sehen Sie das Ergebnis Ihrer Prüfung.§xm1344§",
       "Die Note ergibt sich aus dem Anteil der richtig beantworteten Fragen in der vorgegebenen Zeit.§xm1345§"}}},
    {62,
     {{"Tutorium beginnen#Das Tutorium führt Sie Tag für Tag durch eine Vokabeldatei, bis Sie alle Vokabeln sicher "
       "beherrschen.§xm1346§",
       "Legen Sie hier fest, wie viele neue Vokabeln Sie pro Lektion lernen möchten und wie streng Ihr Tutor sein "
       "soll.§xm1347§"}}},
    {63,
     {{"Zeitplan für das Tutorium#Im Kalender legen Sie fest, an welchen Tagen Sie mit dem Tutorium lernen "
       "möchten.§xm1348§",
       "Klicken Sie einen Tag an, um ihn als Lerntag ein- oder auszutragen.§xm1349§"},
      {"Ihr Tutor richtet die Menge der Vokabeln nach diesem Zeitplan aus.§xm134A§"}}},
    {64,
     {{"Ihr Tutor#Ihr Tutor begleitet und kommentiert Ihren Lernfortschritt während des Tutoriums.§xm136F§",
       "Wenn Ihnen Ihr Tutor nicht mehr gefällt, können Sie das Tutorium jedoch auch von einem anderen Tutor "
       "weiterführen lassen.§xm1370§",
       "Klicken Sie dazu im Register 'Lernfortschritt' auf 'Tutor wechseln' und geben Sie Ihrem Tutor dann im Register "
       "'Tutor' ein anderes Gesicht und einen anderen Charakter!§xm1371§"}}},
    {65,
     {{"Tutoriums-Lektion#Hier sehen Sie, welche Vokabeln Ihr Tutor für die heutige Lektion vorgesehen hat.§xm134B§",
       "Mit 'Start' beginnen Sie die Lektion; danach zeigt Ihnen Ihr Tutor, wie weit Sie vorangekommen "
       "sind.§xm134C§"}}},
    {70,
     {{"Vokabelkärtchen drucken#Hier drucken Sie die ausgewählten Vokabeln als Kärtchen zum Ausschneiden: auf die "
       "Vorderseite die Frage, auf die Rückseite die Antwort.§xm134D§",
       "Legen Sie Anzahl und Größe der Kärtchen pro Seite fest; die Vorschau zeigt Ihnen die Aufteilung des "
       "Blattes.§xm134E§"}}},
    {71,
     {{"Vokabelkärtchen drucken#Damit Vorder- und Rückseite der Kärtchen genau aufeinander passen, wird das Blatt "
       "zweimal bedruckt.§xm134F§",
       "Legen Sie das Blatt nach dem ersten Druckgang wie beschrieben wieder in den Drucker ein.§xm1350§"}}},
    {72,
     {{"Vokabelliste drucken#Hier drucken Sie die ausgewählten Vokabeln als Liste.§xm1351§",
       "Legen Sie fest, welche Spalten gedruckt werden und wie breit sie sein sollen; die Vorschau zeigt Ihnen das "
       "Ergebnis.§xm1352§"}}},
    {73,
     {{"Vokabelliste drucken#Die Liste wird mit den Einstellungen gedruckt, die Sie im vorigen Fenster getroffen "
       "haben.§xm1353§",
       "Prüfen Sie vor dem Druck, ob der richtige Drucker eingestellt ist.§xm1354§"}}},
    {74,
     {{"Ausgabeformat einstellen#Hier bestimmen Sie, wie die Vokabeln ausgegeben werden: welche Teile eines Eintrags "
       "erscheinen und in welcher Schrift.§xm1355§",
       "Ihre Einstellungen werden für die nächste Ausgabe gespeichert.§xm1356§"}}},
    {75,
     {{"Druck-Vorschau#Die Vorschau zeigt Ihnen die Seiten so, wie sie gedruckt werden.§xm1357§",
       "Blättern Sie durch die Seiten und starten Sie den Druck, wenn alles Ihren Wünschen entspricht.§xm1358§"}}},
    {77,
     {{"Textdatei speichern#Hier speichern Sie die ausgewählten Vokabeln in einer Textdatei.§xm1359§",
       "Im Register 'Aufbau' setzen Sie aus der Liste 'Element einfügen' zusammen, wie eine Vokabel in der Textdatei "
       "steht; die Vorschau zeigt den Anfang der Datei.§xm135A§"}}},
    {78,
     {{"Textdatei laden#Hier übernehmen Sie Vokabeln aus einer Textdatei in die geöffnete Vokabeldatei.§xm135B§",
       "Beschreiben Sie im Register 'Aufbau', wie eine Vokabel in der Textdatei steht: Elemente, Trennzeichen wie "
       "<TAB> und <ENTER>, wiederholbare Teile in {...}.§xm135C§"}}},
    {79,
     {{"Vokabeln exportieren#Hier kopieren Sie die ausgewählten Vokabeln in eine andere oder eine neue "
       "Vokabeldatei.§xm135D§",
       "Die Vokabeln der geöffneten Datei bleiben dabei unverändert.§xm135E§"}}},
    {80,
     {{"Vokabeldateien aus dem Internet laden#Hier finden Sie Vokabeldateien, die Sie aus dem Internet herunterladen "
       "können.§xm135F§",
       "Wählen Sie eine Datei aus der Liste; nach dem Herunterladen steht sie Ihnen im Programm zur "
       "Verfügung.§xm1360§"},
      {"Für das Herunterladen muss Ihr Computer mit dem Internet verbunden sein.§xm1361§"}}},
    {81,
     {{"Sortierung einstellen#Hier legen Sie fest, in welcher Reihenfolge die Vokabeln angezeigt und abgefragt "
       "werden.§xm1362§",
       "Sie können nach bis zu drei Merkmalen sortieren, zum Beispiel nach einer Spalte, dem Lernstand oder in "
       "zufälliger Reihenfolge.§xm1363§"}}},
    {89,
     {{"Einstellungen zur Vokabeldatei#Hier bearbeiten Sie die Einstellungen der geöffneten Vokabeldatei: ihren Namen, "
       "die Sprachen ihrer Spalten und die Schriften.§xm1364§",
       "Die Änderungen gelten für alle Anwender, die mit dieser Datei lernen.§xm1365§"}}},
    {90,
     {{"Einstellungen zur Vokabeldatei#Hier legen Sie eine neue Vokabeldatei an.§xm1366§",
       "Geben Sie ihr einen Namen und bestimmen Sie, welche Sprachen und Spalten sie enthalten soll.§xm1367§"},
      {"Die Einstellungen können Sie später jederzeit ändern.§xm1368§"}}},
    {91,
     {{"Schriftstile bearbeiten#Hier bearbeiten Sie die Schriftstile, mit denen die Vokabeln dargestellt "
       "werden.§xm1369§",
       "Wählen Sie einen Stil aus der Liste und ändern Sie Schriftart, Größe, Farbe und Auszeichnung.§xm136A§"}}},
    {93,
     {{"Vokabeltabelle und Zusatzkategorien#Die Tabelle zeigt alle Vokabeln der geöffneten Datei mit ihren "
       "Zusatzkategorien.§xm136B§",
       "Klicken Sie eine Zeile an, um die Vokabel zu bearbeiten, oder wechseln Sie auf das Register zur "
       "Eingabe.§xm136C§"}}},
    {94,
     {{"Vokabeln eingeben#Hier geben Sie neue Vokabeln ein oder ändern vorhandene.§xm136D§",
       "Schreiben Sie in die obere Hälfte die Frage und in die untere die Antwort; mit Schriftstilen können Sie Teile "
       "des Textes hervorheben.§xm136E§"}}},
    {95,
     {{"Einstellungen zur Vokabeleingabe#Hier passen Sie die Eingabe der Vokabeln an Ihre Arbeitsweise an.§xm1372§",
       "Sie bestimmen zum Beispiel, welche Felder angezeigt werden und welche Vorlage neue Einträge "
       "erhalten.§xm1373§"}}},
    {96,
     {{"Ansicht#Hier wählen Sie aus, welche Spalten die Vokabeltabelle zeigt.§xm1374§",
       "Setzen Sie ein Häkchen bei jeder Spalte, die Sie sehen möchten.§xm1375§"}}},
    {97,
     {{"Zusatzkategorien erstellen / löschen#Zusatzkategorien sind weitere Spalten einer Vokabeldatei, zum Beispiel "
       "für Wortart, Lektion oder Bemerkungen.§xm1376§",
       "Hier legen Sie neue Zusatzkategorien an oder löschen solche, die Sie nicht mehr brauchen.§xm1377§"},
      {"Beim Löschen einer Kategorie gehen die Einträge dieser Spalte verloren.§xm1378§"}}},
    {98,
     {{"Zusatzkategorien bearbeiten#Hier bearbeiten Sie die Liste der Werte einer Zusatzkategorie.§xm1379§",
       "Neue Werte fügen Sie am Ende der Liste hinzu; geänderte Werte gelten für alle Vokabeln, die sie "
       "verwenden.§xm137A§"}}},
    {99,
     {{"Media-Verweis erstellen#Hier verknüpfen Sie einen Teil der Vokabel mit einem Klang, einem Bild, einem Video "
       "oder einem Text.§xm137B§",
       "Wählen Sie die Datei aus; der Verweis erscheint als Symbol im Eintrag.§xm137C§"}}},
    {106,
     {{"Eingabehilfen#Die Eingabehilfen erleichtern Ihnen das Schreiben von Sonderzeichen und fremden "
       "Schriften.§xm137D§",
       "Klicken Sie auf ein Zeichen der Leiste, um es an der Schreibmarke einzufügen.§xm137E§"}}},
    {107,
     {{"Doppelte Vokabeleinträge suchen#Hier sucht der Glossamarunder nach Vokabeln, die in der Datei mehrfach "
       "vorkommen.§xm137F§",
       "Prüfen Sie die gefundenen Einträge und löschen Sie die überflüssigen.§xm1380§"}}},
    {110,
     {{"Optionen#Hier passen Sie den Glossamarunder an Ihre Wünsche an.§xm1381§",
       "Die Einstellungen sind nach Themen auf mehrere Register verteilt und gelten nur für Sie als "
       "Anwender.§xm1382§"}}},
    {118,
     {{"Lernsysteme bearbeiten#Ein Lernsystem bestimmt, wie oft und in welchen Abständen eine Vokabel wiederholt wird, "
       "bis sie als gelernt gilt.§xm1383§",
       "Hier können Sie die vorhandenen Lernsysteme ansehen und eigene Lernsysteme anlegen.§xm1384§"}}},
    {119,
     {{"Tutorsysteme bearbeiten#Ein Tutorsystem bestimmt, nach welchen Regeln Ihr Tutor die Vokabeln im Tutorium "
       "wiederholt.§xm1385§",
       "Hier können Sie die vorhandenen Tutorsysteme ansehen und eigene anlegen.§xm1386§"}}},
    {120,
     {{"Drucker-Einstellungen#Hier legen Sie die Seitenränder fest und ob farbig gedruckt wird.§xm1387§",
       "Die Einstellungen gelten für alle Ausdrucke des Programms.§xm1388§"}}},
    {125,
     {{"Wörterbuch#Im Wörterbuch können Sie nach einem Wort suchen, ohne eine Vokabeldatei zu öffnen.§xm1389§",
       "Geben Sie das Wort in das Suchfeld ein; die passenden Einträge werden in der Liste angezeigt.§xm138A§"}}},
    {126,
     {{"Persönliche Lernstatistik#Die Lernstatistik zeigt Ihnen, wie viel Sie in den letzten Tagen und Wochen gelernt "
       "haben.§xm138B§",
       "Wählen Sie aus, welcher Wert dargestellt werden soll und über welchen Zeitraum.§xm138C§"}}},
    {127,
     {{"Bestenliste#In der Bestenliste sehen Sie, welcher Anwender die meisten Punkte gesammelt hat.§xm138D§",
       "Punkte erhalten Sie für jede Lektion, die Sie erfolgreich bearbeiten.§xm138E§"}}},
    {129,
     {{"Benutzerkonto exportieren und importieren#Hier kopieren Sie Ihr Benutzerkonto in einen anderen Ordner, zum "
       "Beispiel auf einen USB-Stick, oder übernehmen ein Konto von dort.§xm138F§",
       "So können Sie an mehreren Computern mit denselben Lernständen arbeiten.§xm1390§"}}},
    {130,
     {{"Glossamarunder im Internet#Auf der Internetseite des Glossamarunders finden Sie Neuigkeiten, weitere "
       "Vokabeldateien und Antworten auf häufige Fragen.§xm1391§",
       "Ein Klick auf die Adresse öffnet die Seite in Ihrem Browser.§xm1392§"}}},
    {131,
     {{"Informationen zum Programm#Hier finden Sie die Versionsnummer des Glossamarunders und Hinweise zum "
       "Urheberrecht.§xm1393§",
       "Geben Sie die Versionsnummer bitte an, wenn Sie sich mit einer Frage an uns wenden.§xm1394§"}}},
    {132,
     {{"Danksagungen#An der Entstehung des Glossamarunders haben viele Menschen mitgewirkt.§xm1395§",
       "Ihnen allen gilt unser herzlicher Dank.§xm1396§"}}},
};

}  // namespace

const std::vector<ShortInfoText>& ShortInfoTexts() { return kTexts; }

const ShortInfoText* FindShortInfo(int32_t topic) {
    for (const ShortInfoText& t : kTexts)
        if (t.topic == topic) return &t;
    return nullptr;
}
