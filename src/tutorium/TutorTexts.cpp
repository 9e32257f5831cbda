// The built-in remark texts of the tutor characters: per text the character, its
// condition clauses and the remark (localised; the clauses never are).
#include "tutorium/TutorTextTable.h"

namespace {

constexpr const char* kAgg = "aggressiv§tn0001§";
constexpr const char* kAuf = "aufbauend§tn0002§";
constexpr const char* kAut = "autoritär§tn0003§";
constexpr const char* kBel = "belehrend§tn0004§";
constexpr const char* kBei = "beleidigt§tn0005§";
constexpr const char* kBit = "bitter§tn0006§";
constexpr const char* kEnt = "entmutigend§tn0007§";
constexpr const char* kFie = "fies§tn0008§";
constexpr const char* kFle = "flehentlich§tn0009§";
constexpr const char* kFoe = "förmlich§tn0010§";
constexpr const char* kFre = "freundlich§tn0011§";
constexpr const char* kGen = "genervt§tn0012§";
constexpr const char* kHum = "humorvoll§tn0013§";
constexpr const char* kIro = "ironisch§tn0014§";
constexpr const char* kNac = "nachtragend§tn0015§";
constexpr const char* kNue = "nüchtern§tn0016§";
constexpr const char* kPan = "panisch§tn0017§";
constexpr const char* kSar = "sarkastisch§tn0018§";
constexpr const char* kSpi = "spießig§tn0019§";
constexpr const char* kSpo = "spöttisch§tn0020§";
constexpr const char* kUeb = "überfreundlich§tn0021§";
constexpr const char* kZyn = "zynisch§tn0022§";

const char* const kBehind = "{HD > ND} ";
const char* const kBehindAgain = "{HD > ND} {ZP > ZL} ";
const char* const kBehindNow = "{HD > ND} {ZP <= ZL} ";
const char* const kDue = "{HD = ND} ";
const char* const kNotBehind = "{HD <= ND} ";
const char* const kAhead = "{HD < ND} {ZD <> HD} ";

}  // namespace

const std::vector<TutorTextRow>& TutorTextTable() {
    static const std::vector<TutorTextRow> rows = {
        // 1 - 8
        {kAgg, kBehind, "Du hängst hinterher, [NA]! Seit dem [ND] wartet Deine Lektion auf Dich.§tu0001§"},
        {kAgg, kBehind, "[NA], nun streng Dich mal an!§tu0002§"},
        {kAgg, kBehind,
         "Schon wieder im Rückstand? Heute ist Tag [HT], und Du stehst bei mageren [HL] Prozent!§tu0003§"},
        {kAgg, kBehindNow,
         "Wie gut ist es doch, dass es Menschen wie Dich gibt, die einen nicht sitzen lassen. Wir waren am [ND] "
         "verabredet, oder?§tu0004§"},
        {kAgg, kBehindNow, "Beim letzten Mal lagst Du noch im Plan. Und jetzt? Jetzt trödelst Du herum!§tu0005§"},
        {kAgg, kBehindNow,
         "Ich dachte, auf Dich ist Verlass. [HP] Prozent hätten es heute sein sollen, nicht [HL]!§tu0006§"},
        {kAgg, kDue, "Heute ist Zahltag, [NA]. Keine Ausreden, ran an [TU]!§tu0007§"},
        {kAgg, kAhead, "So ein Streber. Vor dem [ND] brauchst Du gar nicht mehr lernen.§tu0008§"},
        // 9 - 23
        {kAuf, kBehindAgain,
         "Du bist ein wenig zurückgefallen, aber das holen wir gemeinsam wieder auf, [NA]!§tu0009§"},
        {kAuf, kBehind,
         "Kopf hoch! Seit dem [ND] ist etwas liegen geblieben, doch jede Lektion bringt Dich weiter.§tu0010§"},
        {kAuf, kBehindNow, "Beim letzten Mal warst Du noch im Plan - das schaffst Du wieder, ganz bestimmt!§tu0011§"},
        {kAuf, kBehindNow,
         "Ein kleiner Rückstand ist kein Beinbruch. Mit einer Lektion heute bist Du wieder dabei.§tu0012§"},
        {kAuf, "{HD = ND} {HV > 5} ",
         "Heute ist wieder ein Lerntag, und Du hast schon so viele geschafft. Weiter so, [NA]!§tu0013§"},
        {kAuf, "{HD <= ND} {HV > 10} ",
         "Über zehn Lerntage liegen schon hinter Dir. Darauf kannst Du stolz sein!§tu0014§"},
        {kAuf, kNotBehind, "Du liegst gut im Plan. Ich freue mich schon auf die nächste Lektion mit Dir!§tu0015§"},
        {kAuf, kNotBehind, "Schön, dass Du da bist, [NA]! Mit [TU] kommst Du prima voran.§tu0016§"},
        {kAuf, "{HD <= ND} {HT < 10} {ÜT > 10} ",
         "Wir stehen erst bei Tag [HT], und Du hast schon einen guten Start hingelegt!§tu0017§"},
        {kAuf, "{HD <= ND} {HL > 20} ", "Schon [HL] Prozent gelernt - das ist ein richtig gutes Stück Weg!§tu0018§"},
        {kAuf, "{HD <= ND} {HV > 10} ", "Du bleibst dran, Lerntag für Lerntag. Genau so wird es etwas!§tu0019§"},
        {kAuf, kNotBehind, "Alles im grünen Bereich! Heute sollen es [HP] Prozent sein, das packst Du locker.§tu0020§"},
        {kAuf, "{HD < ND} {ZD <> HD} {HV > 5} ",
         "Du bist dem Plan voraus und lernst trotzdem weiter - großartig, [NA]!§tu0021§"},
        {kAuf, kAhead,
         "Mein Plan sagt, dass wir heute bis [HP] Prozent lernen müssen - [{ZL > HL} die hast Du aber schon in der "
         "Tasche|Du bist aber sogar schon bei [ZL] Prozent]! Das ist beeindruckend!§tu0022§"},
        {kAuf, "{HL < 5} {EL > 10} ", "Aller Anfang ist schwer, aber jede Vokabel zählt. Los geht's!§tu0023§"},
        // 24 - 31
        {kAut, "{HV < 4} ",
         "Ich werde jetzt für die nächste Zeit Dein Tutor sein, und ich will gleich zu Beginn eines klarmachen: bei "
         "mir wird gelernt.§tu0024§"},
        {kAut, kBehindAgain, "Du warst schon beim letzten Mal im Rückstand. Das dulde ich nicht länger, [NA]!§tu0025§"},
        {kAut, kBehind, "Die Lektion war am [ND] fällig. Du setzt Dich jetzt sofort hin und lernst!§tu0026§"},
        {kAut, kBehind, "Ich erwarte, dass Du Deinen Rückstand heute aufholst. Keine Widerrede!§tu0027§"},
        {kAut, kBehindNow,
         "Ich will keine Ausflüchte hören. Warum hast Du [{RV = 1} das letzte Tutorium|die letzten Tutorien] "
         "geschwänzt?§tu0028§"},
        {kAut, kBehindNow,
         "Beim letzten Mal warst Du im Plan, und so will ich es wieder sehen. Heute sind [HP] Prozent "
         "gefordert!§tu0029§"},
        {kAut, kDue, "Heute wird gelernt, [NA]. Das ist keine Bitte.§tu0030§"},
        {kAut, kAhead, "Du bist vor dem Plan. Gut so - aber werde jetzt bloß nicht nachlässig!§tu0031§"},
        // 32 - 40
        {kBel, kBehindAgain,
         "Ich bin es immerhin, der Pädagogik studiert hat, und was ich Dir jetzt sage, ist dementsprechend "
         "qualifiziert:§tu0032§",
         "So wie Du lernst, wirst Du es nie schaffen, mit diesem Trainingsprogramm durchzukommen. Und dafür hast Du "
         "jetzt Dein Geld ausgegeben!§tu0532§"},
        {kBel, kBehindAgain,
         "Wer regelmäßig lernt, behält mehr. Seit dem [RD] hast Du das offenbar vergessen.§tu0033§"},
        {kBel, kBehind,
         "Die Lernforschung ist eindeutig: kleine, regelmäßige Portionen wirken am besten. Du bist seit dem [ND] im "
         "Verzug.§tu0034§"},
        {kBel, kBehind,
         "Merke Dir: Ein Rückstand wächst, wenn man ihn liegen lässt. Heute ist Tag [HT] des Tutoriums.§tu0035§"},
        {kBel, kBehindNow,
         "Beim letzten Mal warst Du noch im Plan. Siehst Du, wie schnell man aus dem Rhythmus kommt?§tu0036§"},
        {kBel, kDue, "Heute ist die nächste Lektion fällig. Wiederholung ist die Mutter des Lernens, [NA].§tu0037§"},
        {kBel, kNotBehind,
         "Du stehst bei [HL] Prozent. Wissenschaftlich betrachtet ist das ein ordentlicher Wert.§tu0038§"},
        {kBel, "{HD = ND} {ÜV > 5} ",
         "Es stehen noch einige Lerntage bevor. Teile Dir die Arbeit gut ein, dann behältst Du alles.§tu0039§"},
        {kBel, kAhead, "Du bist dem Plan voraus.§tu0040§",
         "Bedenke aber: Vokabeln, die man nicht wiederholt, vergisst man wieder.§tu0540§"},
        // 41 - 44
        {kBei, kBehindAgain,
         "Ach, Du kommst auch mal wieder vorbei? Ich hatte schon gar nicht mehr mit Dir gerechnet.§tu0041§"},
        {kBei, kBehind, "Am [ND] hätten wir lernen sollen. Ich war da - Du nicht.§tu0042§"},
        {kBei, kBehind,
         "Immer wieder lässt Du mich sitzen, [NA]: [{RV > 1} schon wieder mehrere Lerntage|wieder ein Lerntag] ohne "
         "Dich!§tu0043§"},
        {kBei, "{HD = ND} {HV > 5} ",
         "Na gut, heute bist Du pünktlich. Aber denk nicht, dass ich die anderen Male vergessen habe.§tu0044§"},
        // 45 - 49
        {kBit, kBehindAgain,
         "Du warst schon beim letzten Mal hinten dran. Warum sollte es diesmal anders sein?§tu0045§"},
        {kBit, kBehind, "Seit dem [ND] liegt die Lektion brach. Mich wundert gar nichts mehr.§tu0046§"},
        {kBit, kBehindNow,
         "Da bist Du also wieder, [NA]. Ich habe seit dem [ZD] vergeblich auf Dich gewartet - [ST] [{ST > 1} "
         "Tage|Tag]! Aber gut - ich merke schon, dass es Dir nicht so wichtig ist.§tu0047§"},
        {kBit, kBehindNow, "Beim letzten Mal sah es noch gut aus. Das hat ja nicht lange gehalten.§tu0048§"},
        {kBit, kDue, "Heute ist wieder Lerntag. Mal sehen, ob Du überhaupt kommst, [NA].§tu0049§"},
        // 50 - 59
        {kEnt, kBehind, "Mit [HL] Prozent wird das nichts mehr. Aber versuch es ruhig weiter.§tu0050§"},
        {kEnt, kBehind, "Seit dem [ND] im Rückstand - ich sehe schwarz für [TU].§tu0051§"},
        {kEnt, kBehind, "Andere wären an Tag [HT] längst weiter. Aber Du bist eben nicht andere.§tu0052§"},
        {kEnt, kDue, "Heute ist die Lektion fällig. Ob es etwas nützt, steht auf einem anderen Blatt.§tu0053§"},
        {kEnt, "{HD = ND} {HV > 5} ",
         "So viele Lerntage, und trotzdem sitzen die Vokabeln nicht richtig. Na ja.§tu0054§"},
        {kEnt, kNotBehind, "Du bist zwar im Plan, aber der schwierige Teil kommt erst noch.§tu0055§"},
        {kEnt, kNotBehind, "[HL] Prozent? Das meiste hast Du bis zur Prüfung sowieso wieder vergessen.§tu0056§"},
        {kEnt, kNotBehind, "Freu Dich nicht zu früh, [NA]. Bisher war alles nur Aufwärmen.§tu0057§"},
        {kEnt, kNotBehind,
         "Bis heute sollen es [HP] Prozent sein. Die nächsten Prozente werden deutlich zäher.§tu0058§"},
        {kEnt, kNotBehind, "Im Plan zu sein heißt noch lange nicht, dass man es auch kann.§tu0059§"},
        // 60 - 61
        {kFie, kBehindNow,
         "Wenn Du heute nicht endlich lernst, lösche ich alle Vokabeldateien! Du hättest schon [{RT > 1} vor [RT] "
         "Tagen|gestern] viel weiter sein müssen!§tu0060§"},
        {kFie, kAhead,
         "Vor dem Plan, wie schön. Dann kann ich Dir ja ein paar schwere Vokabeln extra geben, [NA].§tu0061§"},
        // 62 - 65
        {kFle, kBehindAgain,
         "Bitte, [NA], bitte, bitte, nimm Dir heute etwas mehr Zeit für [TU]! Du weißt doch, wie wichtig es für Dich "
         "ist, und Du hast nur noch [ÜT] [{ÜT <> 1} Tage|Tag] Zeit!§tu0062§"},
        {kFle, kBehindNow, "Du warst doch so gut im Plan! Bitte lass es jetzt nicht schleifen, [NA]!§tu0063§"},
        {kFle, kNotBehind, "Bitte bleib dran! Versprich mir, dass Du am [ND] wieder lernst.§tu0064§"},
        {kFle, "{HD >= ND} ", "Ich flehe Dich an, mach heute eine Lektion! Nur eine einzige, bitte!§tu0065§"},
        // 66 - 72
        {kFoe, "",
         "Ich begrüße Sie herzlich am Bildschirm und freue mich, dass Sie wieder am Trainingsprogramm "
         "teilnehmen.§tu0066§"},
        {kFoe, "", "Gestatten Sie mir, Sie zu Ihrem Tutorium mit [TU] zu begrüßen.§tu0067§"},
        {kFoe, kBehind, "Erlauben Sie mir den Hinweis, dass Ihre Lektion bereits am [ND] fällig war.§tu0068§"},
        {kFoe, kDue, "Ich darf Sie daran erinnern, dass heute Ihre nächste Lektion ansteht.§tu0069§"},
        {kFoe, kDue, "Heute ist Tag [HT] Ihres Tutoriums. Ich wünsche Ihnen eine erfolgreiche Lektion.§tu0070§"},
        {kFoe, kDue,
         "Der Plan sieht für heute [HP] Prozent vor. Ich bin zuversichtlich, dass Sie dies erreichen.§tu0071§"},
        {kFoe, kAhead, "Mit Freude stelle ich fest, dass Sie dem Plan voraus sind. Meine Anerkennung, [NA].§tu0072§"},
        // 73 - 77
        {kFre, kBehind, "Hallo [NA]! Du hast seit dem [ND] etwas nachzuholen - fangen wir doch gleich an.§tu0073§"},
        {kFre, kBehindNow, "Beim letzten Mal lief es richtig gut. Lass uns heute wieder so weitermachen!§tu0074§"},
        {kFre, kDue, "Schön, Dich zu sehen! Heute ist die nächste Lektion dran.§tu0075§"},
        {kFre, kDue, "Hallo [NA], heute ist Tag [HT]. Wollen wir loslegen?§tu0076§"},
        {kFre, kNotBehind, "Du bist gut im Plan, [NA]. Viel Spaß mit [TU]!§tu0077§"},
        // 78 - 85
        {kGen, "", "Ach, Du schon wieder.§tu0078§"},
        {kGen, kBehindAgain, "Schon beim letzten Mal im Rückstand, und jetzt wieder. Muss das sein?§tu0079§"},
        {kGen, kBehind, "Am [ND] war die Lektion fällig. Wie oft soll ich das noch sagen?§tu0080§"},
        {kGen, kBehind, "Tag [HT], und Du bist immer noch hinterher. Ich kann es nicht mehr hören.§tu0081§"},
        {kGen, kBehind, "Jedes Mal dasselbe mit Dir, [NA].§tu0082§",
         "Fang jetzt endlich an, sonst werde ich ungemütlich.§tu0582§"},
        {kGen, kBehindNow, "Gerade lief es mal, und schon lässt Du wieder nach. Typisch.§tu0083§"},
        {kGen, kDue, "Ja, ja, heute ist Lerntag. Bringen wir es hinter uns.§tu0084§"},
        {kGen, kAhead, "Du bist vor dem Plan? Dann lass mich doch wenigstens heute in Ruhe.§tu0085§"},
        // 86 - 88
        {kHum, kBehindNow,
         "Deine Vokabeln haben eine Vermisstenanzeige aufgegeben, [NA]. Zeit, sie abzuholen!§tu0086§"},
        {kHum, kDue, "Heute ist Vokabeltag! Ich habe die Wörter schon aufgewärmt.§tu0087§"},
        {kHum, kDue, "Tag [HT] - die Vokabeln stehen Schlange und warten auf Dich.§tu0088§"},
        // 89 - 91
        {kIro, kBehind, "Seit dem [ND] fällig - aber Eile ist ja bekanntlich überbewertet.§tu0089§"},
        {kIro, kBehindNow, "Erst im Plan, dann eine kleine Pause. Sehr effizient, [NA].§tu0090§"},
        {kIro, kDue, "Oh, heute ist tatsächlich ein Lerntag. Welch eine Überraschung.§tu0091§"},
        // 92 - 94
        {kNac, kBehind, "Den [ND] werde ich Dir so schnell nicht vergessen, [NA].§tu0092§"},
        {kNac, kBehindNow,
         "Beim letzten Mal warst Du im Plan. Umso mehr ärgert mich, dass Du jetzt nachlässt.§tu0093§"},
        {kNac, "{HD >= ND} ",
         "Ich weiß noch genau, wie oft Du Lektionen ausgelassen hast. Heute will ich Dich lernen sehen.§tu0094§"},
        // 95 - 100
        {kNue, "", "Guten Tag, [NA].§tu0095§"},
        {kNue, "", "[HT]. Tag, [HL]%.§tu0096§"},
        {kNue, kBehind, "[GP] Prozent Rückstand.§tu0097§"},
        {kNue, kDue, "Heute fällig. Tag [HT].§tu0098§"},
        {kNue, kAhead, "Im Plan. Nächste Lektion am [ND].§tu0099§"},
        {kNue, "{HD < ND} {ZD <> HD} {HV < 7} ", "Stand: [HL] Prozent. Soll: [HP] Prozent.§tu0100§"},
        // 101 - 104
        {kPan, "{HD > ND} {ZP > ZL} {HD < ED} ", "[NA]! Nur noch [ÜT] [{ÜT <> 1} Tage|Tag] bis zum [ED]!§tu0101§"},
        {kPan, "{HD > ND} {HT > 7} {ÜT < 15} {ÜT > 0} ",
         "Ist Dir eigentlich klar, dass Du [{ÜT > 1} in [ÜT] Tagen|morgen] mit dem Tutorium fertig sein musst? Glaubst "
         "Du, das schaffst Du bis dahin?§tu0102§"},
        {kPan, "{HD > ND} {GP > 1} ",
         "Oh nein, oh nein! Wir sind im Rückstand, [NA]! Was machen wir denn jetzt?§tu0103§"},
        {kPan, kDue, "Heute ist die Lektion fällig! Schnell, bevor es zu spät ist!§tu0104§"},
        // 105 - 109
        {kSar, kBehind, "Fällig am [ND]. Aber wer braucht schon Termine.§tu0105§"},
        {kSar, kBehind, "[HL] Prozent an Tag [HT]. Da werden die Prüfer aber staunen.§tu0106§"},
        {kSar, kBehind, "Lass Dir ruhig Zeit, [NA]. Die Vokabeln laufen Dir ja nicht weg - nur das Tutorium.§tu0107§"},
        {kSar, kDue, "Heute ist Lerntag. Ich halte den Atem an.§tu0108§"},
        {kSar, kNotBehind, "Im Plan? Das muss ein Fehler im System sein.§tu0109§"},
        // 110 - 112
        {kSpi, "", "Ordnung muss sein: erst die Lektion, dann das Vergnügen.§tu0110§"},
        {kSpi, kBehindAgain, "Schon beim letzten Mal war nicht alles erledigt. So geht das nicht, [NA].§tu0111§"},
        {kSpi, kDue, "Heute steht die Lektion im Plan, und was im Plan steht, wird gemacht.§tu0112§"},
        // 113 - 114
        {kSpo, kBehind, "Seit dem [ND] wartet die Lektion. Hast Du den Kalender verlegt, [NA]?§tu0113§"},
        {kSpo, kBehindNow, "Erst Musterschüler, jetzt Schlusslicht. Interessante Entwicklung.§tu0114§"},
        // 115 - 116
        {kUeb, "", "Hallöchen, mein allerliebster Lieblingslerner [NA]! Wie wunderbar, dass Du da bist!§tu0115§"},
        {kUeb, kDue, "Heute ist der allerschönste Lerntag überhaupt! Ich freue mich ja sooo auf Dich!§tu0116§"},
        // 117
        {kZyn, "{HD > ND} {ÜT < 10} {ET > 30} ",
         "Wenn Du Schwierigkeiten hast, den Zeitplan des Tutoriums einzuhalten, weil die Vokabeln Dir zu schwer sind, "
         "würde ich Dir raten, noch einmal ganz von vorne zu lernen.§tu0117§"},
    };
    return rows;
}
