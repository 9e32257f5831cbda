#include "media/MergeMotifs.h"

namespace {

// Package "mem": what each card shows (the plate and flag come from its group).
// clang-format off
constexpr MergeMotifRow kMemMotifs[] = {
    {"ANIM0279.WMF", "🐪"},  // Afrika: Dromedar
    {"ANIM0048.WMF", "🐫"},  // Afrika: Kamel (1)
    {"PEOP1162.WMF", "🐫 🏜️"},  // Afrika: Kamel (2)
    {"ANIM0936.WMF", "🐊"},  // Ägypten: Nilkrokodil
    {"ANIM1783.WMF", "🪲"},  // Ägypten: Skarabäus
    {"ANIM1156.WMF", "🐈‍⬛"},  // Ägypten: Tempelkatze
    {"TRAN1764.WMF", "⛵"},  // Ägypten: Segelboot auf dem Nil
    {"PLNT1902.WMF", "🌴"},  // Ägypten: Dattelpalme
    {"ANIM1609.WMF", "🦛"},  // Ägypten: Nilpferd
    {"ANIM0963.WMF", "🐍"},  // Ägypten: Kobra
    {"ANIM0935.WMF", "🦅"},  // Ägypten: Falke
    {"FOOD1050.WMF", "🧆"},  // Ägypten: Falafel
    {"LAND1761.WMF", "🏜️"},  // Ägypten: Wüste
    {"LAND1212.WMF", "🌴 🐪"},  // Arabische Staaten: Oase
    {"ARCH0398.WMF", "🐂 🪽"},  // Assyrien: Geflügelter Stier
    {"ANIM0388.WMF", "🦘"},  // Australien: Känguru
    {"ANIM1656.WMF", "🐨"},  // Australien: Koala
    {"SYMB1058.WMF", "🪃"},  // Australien: Bumerang
    {"SPRT0984.WMF", "🏄"},  // Australien: Surfer
    {"ARCH1299.WMF", "🛕"},  // Bali: Tempel
    {"ARCH0155.WMF", "⛪"},  // Bulgarian: Alexander Nevski Kirche
    {"ANIM1267.WMF", "🐼"},  // China: Panda
    {"SYMB1634.WMF", "🐉"},  // China: Drache
    {"FOOD0391.WMF", "🥟"},  // China: Teigtaschen
    {"SYMB0202.WMF", "🧧"},  // China: Glückskuvert
    {"FOOD0924.WMF", "🥮"},  // China: Mondkuchen
    {"FOOD0631.WMF", "🥨"},  // Deutschland: Brezel
    {"FOOD0300.WMF", "🍺"},  // Deutschland: Bierkrug
    {"LAND0195.WMF", "🌲"},  // Deutschland: Schwarzwald
    {"ARCH1113.WMF", "🏰"},  // Deutschland: Schloss
    {"SYMB1668.WMF", "🎄"},  // Deutschland: Weihnachtsbaum
    {"FOOD1833.WMF", "🍰 🍒"},  // Deutschland: Kirschtorte
    {"SPRT1430.WMF", "⚽"},  // Deutschland: Fußball
    {"TRAN1309.WMF", "🛣️ 🚗"},  // Deutschland: Autobahn
    {"FOOD0095.WMF", "🍞"},  // Deutschland: Bauernbrot
    {"SYMB1229.WMF", "🕰️ 🐦"},  // Deutschland: Kuckucksuhr
    {"FOOD0821.WMF", "🥐"},  // Frankreich: Croissant
    {"FOOD1985.WMF", "🥖"},  // Frankreich: Baguette
    {"FOOD0937.WMF", "🧀"},  // Frankreich: Käse
    {"FOOD1349.WMF", "🍷"},  // Frankreich: Rotwein
    {"ANIM1523.WMF", "🐌"},  // Frankreich: Weinbergschnecke
    {"PLNT1270.WMF", "🍇"},  // Frankreich: Weintrauben
    {"FOOD1341.WMF", "🍾"},  // Frankreich: Champagner
    {"ANIM0332.WMF", "🐓"},  // Frankreich: Gallischer Hahn
    {"SPRT1286.WMF", "🚴"},  // Frankreich: Radrennen
    {"PEOP0040.WMF", "🧑‍🎨"},  // Frankreich: Maler
    {"PLNT1713.WMF", "🌻"},  // Frankreich: Sonnenblumen
    {"FOOD1092.WMF", "🥞"},  // Frankreich: Crêpes
    {"ARCH0158.WMF", "🏛️ 👩"},  // Griechenland: Porch of the maidens
    {"ARCH0139.WMF", "🏛️"},  // Griechenland: Tempel
    {"PLNT0131.WMF", "🫒"},  // Griechenland: Oliven
    {"SYMB0083.WMF", "🏺"},  // Griechenland: Amphore
    {"ANIM0399.WMF", "🐬"},  // Griechenland: Delfin
    {"TRAN1811.WMF", "⛵ 🏝️"},  // Griechenland: Segelboot in der Ägäis
    {"ANIM0505.WMF", "🐐"},  // Griechenland: Ziege
    {"FOOD1238.WMF", "🥗"},  // Griechenland: Bauernsalat
    {"SPRT0071.WMF", "🔥 🏅"},  // Griechenland: Olympisches Feuer
    {"ANIM1603.WMF", "🐻‍❄️"},  // Grönland: Eisbär
    {"LAND0960.WMF", "🧊"},  // Grönland: Eisberg
    {"TRAN0678.WMF", "🛷 🐕"},  // Grönland: Hundeschlitten
    {"FOOD0912.WMF", "🫖 ☕"},  // Großbritannien: Teestunde
    {"SYMB1220.WMF", "📮"},  // Großbritannien: Briefkasten
    {"SYMB1735.WMF", "👑"},  // Großbritannien: Krone
    {"PEOP0410.WMF", "💂"},  // Großbritannien: Palastwache
    {"SYMB1073.WMF", "☂️"},  // Großbritannien: Regenschirm
    {"FOOD0488.WMF", "🐟 🍟"},  // Großbritannien: Fish and Chips
    {"SPRT1321.WMF", "🏉"},  // Großbritannien: Rugby
    {"SPRT0612.WMF", "🎾"},  // Großbritannien: Tennis
    {"SPRT1033.WMF", "🏇"},  // Großbritannien: Pferderennen
    {"ANIM0019.WMF", "🐑"},  // Großbritannien: Schafe
    {"ARCH1366.WMF", "🏰"},  // Großbritannien: Burg
    {"ANIM0184.WMF", "🦌"},  // Großbritannien: Rothirsch
    {"SYMB0946.WMF", "🎩"},  // Großbritannien: Zylinder
    {"TRAN1351.WMF", "🚇"},  // Großbritannien: U-Bahn
    {"LAND0579.WMF", "🌋"},  // Hawaii: Vulkan
    {"ANIM0843.WMF", "🐘"},  // Indien: Elefant
    {"PLNT1138.WMF", "☘️"},  // Irland: Kleeblatt
    {"SYMB1918.WMF", "🕎"},  // Israel: Menora
    {"SYMB1730.WMF", "📜"},  // Israel: Torarolle
    {"FOOD0180.WMF", "🍕"},  // Italien: Pizza
    {"FOOD1459.WMF", "🍝"},  // Italien: Spaghetti
    {"FOOD0530.WMF", "🍨"},  // Italien: Eisbecher
    {"FOOD0655.WMF", "☕"},  // Italien: Espresso
    {"FOOD1562.WMF", "🍷 🍇"},  // Italien: Chianti
    {"PLNT0480.WMF", "🫒 🌿"},  // Italien: Oliven
    {"FOOD1060.WMF", "🍅"},  // Italien: Tomaten
    {"FOOD0601.WMF", "🧀 🔪"},  // Italien: Parmesan
    {"ARCH0070.WMF", "🏟️"},  // Italien: Kolosseum
    {"TRAN0153.WMF", "🛵"},  // Italien: Motorroller
    {"TRAN1163.WMF", "🏎️"},  // Italien: Rennwagen
    {"SYMB1579.WMF", "🎭"},  // Italien: Karnevalsmaske
    {"SYMB0231.WMF", "🎻"},  // Italien: Geige
    {"FOOD0830.WMF", "🍋"},  // Italien: Zitronen
    {"LAND0230.WMF", "🌋 🏘️"},  // Italien: Vesuv
    {"ARCH1743.WMF", "⛪ 🕊️"},  // Italien: Petersdom
    {"ARCH0605.WMF", "⛲"},  // Italien: Trevi-Brunnen
    {"ANIM0801.WMF", "🐺"},  // Italien: Römische Wölfin
    {"FOOD0146.WMF", "🧄"},  // Italien: Knoblauch
    {"PLNT1972.WMF", "🌿"},  // Italien: Basilikum
    {"LAND0044.WMF", "🗻"},  // Japan: Fuji
    {"PLNT1745.WMF", "🌸"},  // Japan: Kirschblüte
    {"FOOD1412.WMF", "🍣"},  // Japan: Sushi
    {"ARCH0011.WMF", "⛩️"},  // Japan: Torii
    {"ARCH0447.WMF", "🏯"},  // Japan: Burg
    {"PEOP1135.WMF", "👘"},  // Japan: Kimono
    {"FOOD0439.WMF", "🍜"},  // Japan: Ramen
    {"FOOD1908.WMF", "🍙"},  // Japan: Reisbällchen
    {"FOOD1874.WMF", "🍱"},  // Japan: Bentobox
    {"FOOD0117.WMF", "🍡"},  // Japan: Dango
    {"FOOD0972.WMF", "🍵"},  // Japan: Grüner Tee
    {"FOOD0778.WMF", "🍶"},  // Japan: Sake
    {"FOOD1461.WMF", "🍥"},  // Japan: Fischkuchen
    {"TRAN0823.WMF", "🚄"},  // Japan: Shinkansen
    {"ARCH0869.WMF", "🗼"},  // Japan: Tokyo Tower
    {"SPRT0159.WMF", "🤼"},  // Japan: Sumo
    {"SPRT1169.WMF", "🥋"},  // Japan: Karate
    {"SYMB1299.WMF", "🎏"},  // Japan: Karpfenfahnen
    {"SYMB0416.WMF", "🪭"},  // Japan: Fächer
    {"SYMB1604.WMF", "🎐"},  // Japan: Windspiel
    {"SYMB1392.WMF", "🎎"},  // Japan: Puppenfest
    {"SYMB0562.WMF", "🎍"},  // Japan: Neujahrsschmuck
    {"SYMB0699.WMF", "🎑"},  // Japan: Mondfest
    {"PLNT0188.WMF", "🎋"},  // Japan: Tanabata-Bambus
    {"SYMB0647.WMF", "👹"},  // Japan: Oni-Maske
    {"SYMB0691.WMF", "👺"},  // Japan: Tengu-Maske
    {"LAND0041.WMF", "♨️"},  // Japan: Heiße Quelle
    {"PEOP1984.WMF", "🥷"},  // Japan: Ninja
    {"LAND0849.WMF", "🌊"},  // Japan: Große Welle
    {"PLNT1562.WMF", "🍁"},  // Kanada: Ahornblatt
    {"ANIM1899.WMF", "🫎"},  // Kanada: Elch
    {"ANIM0251.WMF", "🦫"},  // Kanada: Biber
    {"SPRT0285.WMF", "🏒"},  // Kanada: Eishockey
    {"TRAN0514.WMF", "🚗 🌴"},  // Kuba: Oldtimer
    {"ANIM1457.WMF", "🦜"},  // Lateinamerika: Papagei
    {"SYMB0216.WMF", "🪇"},  // Lateinamerika: Maracas
    {"FOOD0032.WMF", "🫖 🌿"},  // Marokko: Minztee
    {"SYMB0132.WMF", "🪅"},  // Mexiko: Piñata
    {"FOOD0962.WMF", "🌮"},  // Mexiko: Taco
    {"FOOD1642.WMF", "🌯"},  // Mexiko: Burrito
    {"FOOD1007.WMF", "🌶️"},  // Mexiko: Chilischote
    {"PLNT0373.WMF", "🌵"},  // Mexiko: Kaktus
    {"FOOD1406.WMF", "🥑"},  // Mexiko: Avocado
    {"SYMB1155.WMF", "💀 🌼"},  // Mexiko: Totenfest
    {"SYMB0395.WMF", "🎸"},  // Mexiko: Mariachi-Gitarre
    {"FOOD0926.WMF", "🫔"},  // Mexiko: Tamal
    {"FOOD1052.WMF", "🌽"},  // Mexiko: Mais
    {"PLNT0400.WMF", "🌷"},  // Niederlande: Tulpen
    {"FOOD1508.WMF", "🧀 🐄"},  // Niederlande: Gouda
    {"TRAN1585.WMF", "🚲"},  // Niederlande: Fahrrad
    {"TRAN0278.WMF", "🛶"},  // Niederlande: Grachtenboot
    {"FOOD0868.WMF", "🐟"},  // Niederlande: Hering
    {"ANIM1328.WMF", "🦙"},  // Peru: Lama
    {"SYMB0795.WMF", "🪆"},  // Russland: Matrjoschka
    {"ANIM0248.WMF", "🐻"},  // Russland: Braunbär
    {"TRAN0818.WMF", "🐎 🛷"},  // Russland: Troika
    {"FOOD0871.WMF", "🍲"},  // Russland: Borschtsch
    {"SYMB0445.WMF", "🩰"},  // Russland: Ballett
    {"LAND0010.WMF", "🏔️"},  // Schweiz: Matterhorn
    {"FOOD0562.WMF", "🫕"},  // Schweiz: Käsefondue
    {"FOOD1780.WMF", "🍫"},  // Schweiz: Schokolade
    {"SYMB1998.WMF", "⌚"},  // Schweiz: Armbanduhr
    {"ANIM1655.WMF", "🐄 🔔"},  // Schweiz: Kuh mit Glocke
    {"PEOP1223.WMF", "💃"},  // Spanien: Flamenco
    {"FOOD0632.WMF", "🥘"},  // Spanien: Paella
    {"ANIM1822.WMF", "🐂"},  // Spanien: Kampfstier
    {"FOOD0050.WMF", "🍊"},  // Spanien: Orangen
    {"LAND0441.WMF", "🏖️"},  // Spanien: Strand
    {"ARCH0393.WMF", "🗽"},  // USA: Freiheitsstatue
    {"ARCH0817.WMF", "🤠 🍺"},  // USA: Westernsaloon (1)
    {"ARCH0110.WMF", "🤠 🥃"},  // USA: Westernsaloon (2)
    {"PEOP0685.WMF", "🧑‍🎓"},  // USA: Graduate Student
    {"FOOD1759.WMF", "🍔"},  // USA: Hamburger
    {"FOOD1242.WMF", "🌭"},  // USA: Hot Dog
    {"FOOD1324.WMF", "🍿"},  // USA: Popcorn
    {"SPRT1191.WMF", "⚾"},  // USA: Baseball
    {"SPRT0215.WMF", "🏈"},  // USA: American Football
    {"SPRT0096.WMF", "🏀"},  // USA: Basketball
    {"ANIM0309.WMF", "🦅 🏔️"},  // USA: Weißkopfseeadler
    {"ANIM0446.WMF", "🦬"},  // USA: Bison
    {"PEOP0914.WMF", "🤠 🐎"},  // USA: Cowboy
    {"ARCH0538.WMF", "🏙️"},  // USA: Wolkenkratzer
    {"ARCH0029.WMF", "🌉"},  // USA: Golden Gate Bridge
    {"LAND1592.WMF", "🏞️"},  // USA: Nationalpark
    {"TRAN1259.WMF", "🚀 🌕"},  // USA: Mondrakete
    {"FOOD0683.WMF", "🍩"},  // USA: Donut
    {"FOOD1710.WMF", "🥧"},  // USA: Apfelkuchen
    {"ANIM0616.WMF", "🦃"},  // USA: Truthahn
    {"SYMB0800.WMF", "🎃"},  // USA: Halloween-Kürbis
    {"TRAN0160.WMF", "🚕"},  // USA: Gelbes Taxi
    {"TRAN0162.WMF", "🚌"},  // USA: Schulbus
    {"SYMB0194.WMF", "🎬"},  // USA: Hollywood-Film
    {"SYMB0437.WMF", "🎺"},  // USA: Jazz-Trompete
    {"FOOD1203.WMF", "🥤"},  // USA: Milchshake
    {"SYMB1313.WMF", "🇺🇸"},  // USA: Sternenbanner
    {"ANIM0507.WMF", "🦝"},  // USA: Waschbär
    {"SYMB0041.WMF", "🔔"},  // USA: Freiheitsglocke
};

// Package "tut": what each tutor figure shows.
constexpr MergeMotifRow kTutMotifs[] = {
    {"VC010169.WMF", "👩‍💼 🗄️"},  // Berufe: Archivarin
    {"VC014749.WMF", "👩‍⚕️"},  // Berufe: Ärztin
    {"VC011368.WMF", "👨‍⚕️"},  // Berufe: Arzt
    {"VC010279.WMF", "👩‍🏫"},  // Berufe: Lehrerin
    {"VC019699.WMF", "👨‍🏫"},  // Berufe: Lehrer
    {"VC015025.WMF", "👩‍🍳"},  // Berufe: Köchin
    {"VC016942.WMF", "👨‍🍳"},  // Berufe: Koch
    {"VC016212.WMF", "👩‍🌾"},  // Berufe: Bäuerin
    {"VC018684.WMF", "👨‍🌾"},  // Berufe: Bauer
    {"VC015866.WMF", "👨‍🔧"},  // Berufe: Mechaniker
    {"VC012134.WMF", "👩‍🔧"},  // Berufe: Mechanikerin
    {"VC013145.WMF", "👨‍🏭"},  // Berufe: Fabrikarbeiter
    {"VC014380.WMF", "👩‍🔬"},  // Berufe: Wissenschaftlerin
    {"VC017283.WMF", "👨‍💻"},  // Berufe: Programmierer
    {"VC010230.WMF", "👩‍🎤"},  // Berufe: Sängerin
    {"VC013621.WMF", "👩‍🎨"},  // Berufe: Malerin
    {"VC017455.WMF", "👨‍✈️"},  // Berufe: Pilot
    {"VC010405.WMF", "👩‍🚀"},  // Berufe: Astronautin
    {"VC011735.WMF", "👨‍🚒"},  // Berufe: Feuerwehrmann
    {"VC011405.WMF", "👮‍♀️"},  // Berufe: Polizistin
    {"VC018163.WMF", "👮‍♂️"},  // Berufe: Polizist
    {"VC016901.WMF", "🕵️‍♂️"},  // Berufe: Detektiv
    {"VC010320.WMF", "👷‍♂️"},  // Berufe: Bauarbeiter
    {"VC018398.WMF", "👩‍⚖️"},  // Berufe: Richterin
    {"VC017066.WMF", "💂‍♂️"},  // Berufe: Wachmann
    {"VC015881.WMF", "👩‍⚕️ 🐶"},  // Berufe: Tierärztin
    {"BUSI1588.WMF", "👩‍💼"},  // Büro: Managerin
    {"BUSI0127.WMF", "👨‍💼"},  // Büro: Manager
    {"BUSI0431.WMF", "🧑‍💼 📁"},  // Büro: Sachbearbeiter mit Akten
    {"BUSI1613.WMF", "👩‍💼 📞"},  // Büro: Telefonistin
    {"BUSI0082.WMF", "👨‍💼 📈"},  // Büro: Chef mit Diagramm
    {"BUSI1216.WMF", "👩‍💼 🧮"},  // Büro: Buchhalterin
    {"BUSI0765.WMF", "👨‍💼 📅"},  // Büro: Sekretär mit Kalender
    {"BUSI1357.WMF", "👩‍💻"},  // Büro: Programmiererin
    {"BUSI0362.WMF", "🧑‍💼 ☕"},  // Büro: Kollege mit Kaffee
    {"BUSI1281.WMF", "👩‍💼 👨‍💼"},  // Büro: Besprechung
    {"BUSI0452.WMF", "👩‍💼 🖨️"},  // Büro: Kollegin am Drucker
    {"BUSI1998.WMF", "👩‍💼 💼"},  // Büro: Chefin mit Aktentasche
    {"BUSI1515.WMF", "🧑 📦"},  // Büro: Paketbote
    {"BUSI0752.WMF", "👨‍💼 ✉️"},  // Büro: Kaufmann mit Briefen
    {"BUSI1168.WMF", "👩‍💼 📋"},  // Büro: Projektleiterin mit Klemmbrett
    {"BUSI1566.WMF", "🧑‍💼 🗂️"},  // Büro: Ablage
    {"BUSI1771.WMF", "🧑‍🏫 📊"},  // Büro: Präsentation
    {"BUSI1993.WMF", "🧑‍💻 📹"},  // Büro: Videokonferenz
    {"BUSI1181.WMF", "👨‍💼 🕗"},  // Büro: Überstunden
    {"BUSI0586.WMF", "👨‍💼 📱"},  // Büro: Telefonat mit dem Handy
    {"BUSI1362.WMF", "☕ 🥐"},  // Büro: Kaffeepause
    {"CART0653.WMF", "🦸‍♂️"},  // Comic: Superheld
    {"CART1183.WMF", "🦸‍♀️"},  // Comic: Superheldin
    {"CART0185.WMF", "🦹"},  // Comic: Schurke
    {"CART1677.WMF", "🧙‍♂️"},  // Comic: Zauberer
    {"CART0980.WMF", "🧚"},  // Comic: Fee
    {"CART0373.WMF", "🧜‍♀️"},  // Comic: Meerjungfrau
    {"CART1480.WMF", "🧝‍♀️"},  // Comic: Elfe
    {"CART0999.WMF", "🧞"},  // Comic: Flaschengeist
    {"CART1219.WMF", "🤡"},  // Comic: Clown
    {"CART1630.WMF", "😎"},  // Comic: Cooler Typ
    {"OBJE0926.WMF", "📚"},  // Gegenstände: Bücherstapel
    {"OBJE1393.WMF", "📖"},  // Gegenstände: Offenes Buch
    {"OBJE1325.WMF", "👓"},  // Gegenstände: Brille
    {"OBJE0345.WMF", "⏰"},  // Gegenstände: Wecker
    {"OBJE0382.WMF", "⏳"},  // Gegenstände: Sanduhr
    {"OBJE1646.WMF", "💡"},  // Gegenstände: Glühbirne
    {"OBJE0375.WMF", "🔍"},  // Gegenstände: Lupe
    {"OBJE1102.WMF", "🌍"},  // Gegenstände: Globus
    {"OBJE0672.WMF", "✏️"},  // Gegenstände: Bleistift
    {"OBJE1389.WMF", "🖋️"},  // Gegenstände: Füller
    {"OBJE1680.WMF", "📏"},  // Gegenstände: Lineal
    {"OBJE1075.WMF", "🧮"},  // Gegenstände: Abakus
    {"OBJE0410.WMF", "🔭"},  // Gegenstände: Teleskop
    {"OBJE1202.WMF", "🔬"},  // Gegenstände: Mikroskop
    {"OBJE0244.WMF", "🧭"},  // Gegenstände: Kompass
    {"OBJE0178.WMF", "✂️"},  // Gegenstände: Schere
    {"OBJE0211.WMF", "🖌️"},  // Gegenstände: Pinsel
    {"OBJE0882.WMF", "🎨"},  // Gegenstände: Malpalette
    {"OBJE0089.WMF", "♟️"},  // Gegenstände: Schachfigur
    {"OBJE1173.WMF", "🎲"},  // Gegenstände: Würfel
    {"OBJE0574.WMF", "🎸"},  // Gegenstände: Gitarre
    {"OBJE1935.WMF", "🎹"},  // Gegenstände: Klavier
    {"OBJE1183.WMF", "🎺"},  // Gegenstände: Trompete
    {"OBJE0584.WMF", "📷"},  // Gegenstände: Kamera
    {"OBJE1690.WMF", "💻"},  // Gegenstände: Laptop
    {"OBJE1218.WMF", "☎️"},  // Gegenstände: Telefon
    {"OBJE0687.WMF", "🔑"},  // Gegenstände: Schlüssel
    {"OBJE0233.WMF", "☂️"},  // Gegenstände: Regenschirm
    {"OBJE0767.WMF", "🧩"},  // Gegenstände: Puzzleteil
    {"PEOP1853.WMF", "👶"},  // Kinder: Baby
    {"PEOP0600.WMF", "🧒"},  // Kinder: Kind
    {"PEOP1120.WMF", "👦"},  // Kinder: Junge
    {"PEOP0634.WMF", "👧"},  // Kinder: Mädchen
    {"PEOP1842.WMF", "👼"},  // Kinder: Engelchen
    {"PEOP1602.WMF", "🧒 🎈"},  // Kinder: Kind mit Luftballon
    {"PEOP0941.WMF", "👦 ⚽"},  // Kinder: Junge mit Ball
    {"PEOP1134.WMF", "👧 🧸"},  // Kinder: Mädchen mit Teddy
    {"PEOP0457.WMF", "👶 🍼"},  // Kinder: Baby mit Fläschchen
    {"PEOP0539.WMF", "👧 🪁"},  // Kinder: Mädchen mit Drachen
    {"PEOP0316.WMF", "👦 🛹"},  // Kinder: Junge mit Skateboard
    {"PEOP0229.WMF", "🧒 🍦"},  // Kinder: Kind mit Eis
    {"PEOP1279.WMF", "👧 🖍️"},  // Kinder: Malendes Mädchen
    {"PEOP1615.WMF", "🤸"},  // Kinder: Radschlag
    {"PEOP0254.WMF", "🧒 🎂"},  // Kinder: Geburtstagskind
    {"PEOP1458.WMF", "👧 🐈"},  // Kinder: Mädchen mit Katze
    {"PEOP1638.WMF", "👦 🪀"},  // Kinder: Junge mit Jo-Jo
    {"PEOP1706.WMF", "🧒 ⛄"},  // Kinder: Kind mit Schneemann
    {"PEOP1019.WMF", "👩"},  // Leute: Frau
    {"PEOP0497.WMF", "👨"},  // Leute: Mann
    {"PEOP0682.WMF", "👵"},  // Leute: Großmutter
    {"PEOP1127.WMF", "👴"},  // Leute: Großvater
    {"PEOP0301.WMF", "🧔"},  // Leute: Mann mit Bart
    {"PEOP1891.WMF", "👱‍♀️"},  // Leute: Blonde Frau
    {"PEOP1536.WMF", "👩‍🦰"},  // Leute: Rothaarige Frau
    {"PEOP1223.WMF", "👨‍🦱"},  // Leute: Mann mit Locken
    {"PEOP0215.WMF", "👩‍🦳"},  // Leute: Weißhaarige Frau
    {"PEOP1946.WMF", "👨‍🦲"},  // Leute: Mann mit Glatze
    {"PEOP1135.WMF", "🧕"},  // Leute: Frau mit Kopftuch
    {"PEOP0794.WMF", "👳"},  // Leute: Mann mit Turban
    {"PEOP0352.WMF", "👲"},  // Leute: Mann mit Mütze
    {"PEOP0930.WMF", "🤵"},  // Leute: Bräutigam
    {"PEOP0079.WMF", "👰"},  // Leute: Braut
    {"PEOP0124.WMF", "👪"},  // Leute: Familie
    {"PEOP1301.WMF", "💑"},  // Leute: Liebespaar
    {"PEOP0862.WMF", "🚶 🥾"},  // Leute: Wanderer
    {"PEOP0815.WMF", "🏃‍♀️"},  // Leute: Läuferin
    {"PEOP0057.WMF", "🕺"},  // Leute: Tänzer
    {"PEOP0342.WMF", "🏋️"},  // Leute: Gewichtheber
    {"PEOP1667.WMF", "🏊‍♀️"},  // Leute: Schwimmerin
    {"PEOP0472.WMF", "🚴"},  // Leute: Radfahrer
    {"PEOP1417.WMF", "🤔"},  // Leute: Denker
    {"PEOP0036.WMF", "🙋‍♀️"},  // Leute: Winkende Frau
    {"CART0465.WMF", "👻"},  // Monster: Gespenst
    {"CART1658.WMF", "👽"},  // Monster: Außerirdischer
    {"CART1526.WMF", "👾"},  // Monster: Weltraummonster
    {"CART1953.WMF", "🤖"},  // Monster: Roboter
    {"CART0126.WMF", "👹"},  // Monster: Oger
    {"CART1113.WMF", "👺"},  // Monster: Kobold
    {"CART1944.WMF", "🧟"},  // Monster: Zombie
    {"CART0921.WMF", "🧛"},  // Monster: Vampir
    {"CART1543.WMF", "🧌"},  // Monster: Troll
    {"CART0200.WMF", "🐉"},  // Monster: Drache
    {"CART0718.WMF", "🐲"},  // Monster: Drachenkopf
    {"CART0042.WMF", "🦖"},  // Monster: Tyrannosaurus
    {"CART1624.WMF", "🦕"},  // Monster: Langhalsdinosaurier
    {"CART0782.WMF", "💀"},  // Monster: Totenkopf
    {"CART1014.WMF", "👿"},  // Monster: Teufelchen
    {"CART0405.WMF", "😈"},  // Monster: Grinsender Teufel
    {"CART0085.WMF", "🦑"},  // Monster: Riesenkrake
    {"CART0165.WMF", "🕷️"},  // Monster: Riesenspinne
    {"CART0551.WMF", "🎃"},  // Monster: Kürbisgeist
    {"CART0964.WMF", "☠️"},  // Monster: Piratenschädel
    {"CART1132.WMF", "🐺 🌕"},  // Monster: Werwolf
    {"CART0412.WMF", "👁️"},  // Monster: Zyklopenauge
    {"CART1556.WMF", "🧙‍♀️"},  // Monster: Hexe
    {"PEOP0685.WMF", "👩‍🎓"},  // Schule: Graduierte (1)
    {"PEOP1921.WMF", "🧑‍🎓 📜"},  // Schule: Graduierte (2)
    {"PEOP0950.WMF", "👧 📚"},  // Schule: Schülerin mit Büchern
    {"PEOP1956.WMF", "👦 🎒"},  // Schule: Schüler mit Schulranzen
    {"PEOP0615.WMF", "👨‍🏫 📐"},  // Schule: Lehrer mit Geodreieck
    {"PEOP0452.WMF", "👩‍🏫 🌍"},  // Schule: Lehrerin mit Globus
    {"TRAN0197.WMF", "🚌 🧒"},  // Schule: Schulbus
    {"FOOD0221.WMF", "🍎 📚"},  // Schule: Apfel für die Lehrerin
    {"ARCH1149.WMF", "🏫"},  // Schule: Schulhaus
    {"OBJE1093.WMF", "📝 ✍️"},  // Schule: Klassenarbeit
    {"FACE1340.WMF", "@face:happy"},  // Strichgesicht: Fröhlich
    {"FACE0357.WMF", "@face:sad"},  // Strichgesicht: Traurig
    {"FACE1424.WMF", "@face:surprised"},  // Strichgesicht: Erstaunt
    {"FACE1123.WMF", "@face:serious"},  // Strichgesicht: Ernst
    {"FACE1152.WMF", "@face:wink"},  // Strichgesicht: Zwinkernd
    {"ANIM0552.WMF", "🐐"},  // Tiere: Ziegenbock
    {"ANIM1674.WMF", "🐶"},  // Tiere: Hund
    {"ANIM0498.WMF", "🐱"},  // Tiere: Katze
    {"ANIM0528.WMF", "🐭"},  // Tiere: Maus
    {"ANIM0214.WMF", "🐹"},  // Tiere: Hamster
    {"ANIM0873.WMF", "🐰"},  // Tiere: Kaninchen
    {"ANIM0347.WMF", "🦊"},  // Tiere: Fuchs
    {"ANIM1854.WMF", "🐻"},  // Tiere: Bär
    {"ANIM0034.WMF", "🐼"},  // Tiere: Panda
    {"ANIM0920.WMF", "🐨"},  // Tiere: Koala
    {"ANIM1570.WMF", "🐯"},  // Tiere: Tiger
    {"ANIM0712.WMF", "🦁"},  // Tiere: Löwe
    {"ANIM1354.WMF", "🐘"},  // Tiere: Elefant
    {"ANIM1837.WMF", "🦒"},  // Tiere: Giraffe
    {"ANIM0858.WMF", "🦓"},  // Tiere: Zebra
    {"ANIM1676.WMF", "🦏"},  // Tiere: Nashorn
    {"ANIM0348.WMF", "🐵"},  // Tiere: Affe
    {"ANIM1843.WMF", "🦍"},  // Tiere: Gorilla
    {"ANIM1273.WMF", "🐫"},  // Tiere: Kamel
    {"ANIM1418.WMF", "🐴"},  // Tiere: Pferd
    {"ANIM1669.WMF", "🐮"},  // Tiere: Kuh
    {"ANIM0855.WMF", "🐷"},  // Tiere: Schwein
    {"ANIM0152.WMF", "🐑"},  // Tiere: Schaf
    {"ANIM1429.WMF", "🐔"},  // Tiere: Huhn
    {"ANIM1977.WMF", "🐥"},  // Tiere: Küken
    {"ANIM1709.WMF", "🦆"},  // Tiere: Ente
    {"ANIM1848.WMF", "🦉"},  // Tiere: Eule
    {"ANIM1319.WMF", "🐧"},  // Tiere: Pinguin
    {"ANIM1537.WMF", "🦜"},  // Tiere: Papagei
    {"ANIM1127.WMF", "🦩"},  // Tiere: Flamingo
    {"ANIM0614.WMF", "🦚"},  // Tiere: Pfau
    {"ANIM0880.WMF", "🐸"},  // Tiere: Frosch
    {"ANIM0848.WMF", "🐢"},  // Tiere: Schildkröte
    {"ANIM0622.WMF", "🐊"},  // Tiere: Krokodil
    {"ANIM1590.WMF", "🐍"},  // Tiere: Schlange
    {"ANIM1772.WMF", "🐬"},  // Tiere: Delfin
    {"ANIM1150.WMF", "🐳"},  // Tiere: Wal
    {"ANIM1258.WMF", "🐙"},  // Tiere: Oktopus
    {"ANIM1136.WMF", "🐌"},  // Tiere: Schnecke
    {"ANIM0115.WMF", "🦋"},  // Tiere: Schmetterling
    {"ANIM1702.WMF", "🐝"},  // Tiere: Biene
    {"ANIM0593.WMF", "🐞"},  // Tiere: Marienkäfer
    {"ANIM0232.WMF", "🦔"},  // Tiere: Igel
    {"ANIM0061.WMF", "🦥"},  // Tiere: Faultier
    {"ANIM1302.WMF", "🦦"},  // Tiere: Otter
    {"ANIM0295.WMF", "🦘"},  // Tiere: Känguru
    {"ANIM0690.WMF", "🐿️"},  // Tiere: Eichhörnchen
    {"ANIM1986.WMF", "🦝"},  // Tiere: Waschbär
};

// The plate colour of each group and, for a country with a flag, its flag.
constexpr MergeGroupLook kMemGroups[] = {
    {"Afrika", 0xF2C14E, ""},
    {"Ägypten", 0xE9C46A, "🇪🇬"},
    {"Arabische Staaten", 0xE6B980, ""},
    {"Assyrien", 0xC9A27E, ""},
    {"Australien", 0xF4A261, "🇦🇺"},
    {"Bali", 0x90BE6D, "🇮🇩"},
    {"Bulgarian", 0xA8DADC, "🇧🇬"},
    {"China", 0xE76F51, "🇨🇳"},
    {"Deutschland", 0xB7C9A8, "🇩🇪"},
    {"Frankreich", 0xA9C6F0, "🇫🇷"},
    {"Griechenland", 0x8EC5FC, "🇬🇷"},
    {"Grönland", 0xD6ECF3, "🇬🇱"},
    {"Großbritannien", 0xB8B8D1, "🇬🇧"},
    {"Hawaii", 0xF7A9A8, ""},
    {"Indien", 0xF9C784, "🇮🇳"},
    {"Irland", 0xA7D7A0, "🇮🇪"},
    {"Israel", 0xBFD7EA, "🇮🇱"},
    {"Italien", 0xF6BD60, "🇮🇹"},
    {"Japan", 0xF7CAD0, "🇯🇵"},
    {"Kanada", 0xF28482, "🇨🇦"},
    {"Kuba", 0x84DCC6, "🇨🇺"},
    {"Lateinamerika", 0xC3E88D, ""},
    {"Marokko", 0xE5989B, "🇲🇦"},
    {"Mexiko", 0xFFB5A7, "🇲🇽"},
    {"Niederlande", 0xFFC971, "🇳🇱"},
    {"Peru", 0xEBC8B2, "🇵🇪"},
    {"Russland", 0xCDB4DB, "🇷🇺"},
    {"Schweiz", 0xFFADAD, "🇨🇭"},
    {"Spanien", 0xFFD166, "🇪🇸"},
    {"USA", 0xBDE0FE, "🇺🇸"},
};

constexpr MergeGroupLook kTutGroups[] = {
    {"Berufe", 0xBDE0FE, ""},
    {"Büro", 0xD8E2DC, ""},
    {"Comic", 0xFFD6A5, ""},
    {"Gegenstände", 0xE2ECE9, ""},
    {"Kinder", 0xFDE2E4, ""},
    {"Leute", 0xCDEAC0, ""},
    {"Monster", 0xCDB4DB, ""},
    {"Schule", 0xFFF1B6, ""},
    {"Strichgesicht", 0xFFFFFF, ""},
    {"Tiere", 0xC7F9CC, ""},
};
// clang-format on

}  // namespace

std::span<const MergeMotifRow> MergeMotifTable(const QString& package) {
    if (package == QLatin1String("mem")) return kMemMotifs;
    if (package == QLatin1String("tut")) return kTutMotifs;
    return {};
}

const MergeGroupLook* MergeGroupLookOf(const QString& package, const QString& group) {
    const std::span<const MergeGroupLook> groups = package == QLatin1String("mem")
                                                       ? std::span<const MergeGroupLook>(kMemGroups)
                                                       : std::span<const MergeGroupLook>(kTutGroups);
    for (const MergeGroupLook& look : groups)
        if (group == QString::fromUtf8(look.Group)) return &look;
    return nullptr;
}
