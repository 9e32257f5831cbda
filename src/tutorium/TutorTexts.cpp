// The built-in remark texts of the tutor characters: per text the character, its
// condition clauses and the remark (localised; the clauses never are).
#include "tutorium/TutorTextTable.h"

namespace {

constexpr const char* kAgg = "aggressiv";
constexpr const char* kAuf = "aufbauend";
constexpr const char* kAut = "autoritär";
constexpr const char* kBel = "belehrend";
constexpr const char* kBei = "beleidigt";
constexpr const char* kBit = "bitter";
constexpr const char* kEnt = "entmutigend";
constexpr const char* kFie = "fies";
constexpr const char* kFle = "flehentlich";
constexpr const char* kFoe = "förmlich";
constexpr const char* kFre = "freundlich";
constexpr const char* kGen = "genervt";
constexpr const char* kHum = "humorvoll";
constexpr const char* kIro = "ironisch";
constexpr const char* kNac = "nachtragend";
constexpr const char* kNue = "nüchtern";
constexpr const char* kPan = "panisch";
constexpr const char* kSar = "sarkastisch";
constexpr const char* kSpi = "spießig";
constexpr const char* kSpo = "spöttisch";
constexpr const char* kUeb = "überfreundlich";
constexpr const char* kZyn = "zynisch";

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
        {kAgg, kBehind, "Du hängst hinterher, [NA]! Seit dem [ND] wartet Deine Lektion auf Dich."},
        {kAgg, kBehind, "[NA], nun streng Dich mal an!"},
        {kAgg, kBehind, "Schon wieder im Rückstand? Heute ist Tag [HT], und Du stehst bei mageren [HL] Prozent!"},
        {kAgg, kBehindNow, "Wie gut ist es doch, dass es Menschen wie Dich gibt, die einen nicht sitzen lassen. Wir waren am [ND] verabredet, oder?"},
        {kAgg, kBehindNow, "Beim letzten Mal lagst Du noch im Plan. Und jetzt? Jetzt trödelst Du herum!"},
        {kAgg, kBehindNow, "Ich dachte, auf Dich ist Verlass. [HP] Prozent hätten es heute sein sollen, nicht [HL]!"},
        {kAgg, kDue, "Heute ist Zahltag, [NA]. Keine Ausreden, ran an [TU]!"},
        {kAgg, kAhead, "So ein Streber. Vor dem [ND] brauchst Du gar nicht mehr lernen."},
        // 9 - 23
        {kAuf, kBehindAgain, "Du bist ein wenig zurückgefallen, aber das holen wir gemeinsam wieder auf, [NA]!"},
        {kAuf, kBehind, "Kopf hoch! Seit dem [ND] ist etwas liegen geblieben, doch jede Lektion bringt Dich weiter."},
        {kAuf, kBehindNow, "Beim letzten Mal warst Du noch im Plan - das schaffst Du wieder, ganz bestimmt!"},
        {kAuf, kBehindNow, "Ein kleiner Rückstand ist kein Beinbruch. Mit einer Lektion heute bist Du wieder dabei."},
        {kAuf, "{HD = ND} {HV > 5} ", "Heute ist wieder ein Lerntag, und Du hast schon so viele geschafft. Weiter so, [NA]!"},
        {kAuf, "{HD <= ND} {HV > 10} ", "Über zehn Lerntage liegen schon hinter Dir. Darauf kannst Du stolz sein!"},
        {kAuf, kNotBehind, "Du liegst gut im Plan. Ich freue mich schon auf die nächste Lektion mit Dir!"},
        {kAuf, kNotBehind, "Schön, dass Du da bist, [NA]! Mit [TU] kommst Du prima voran."},
        {kAuf, "{HD <= ND} {HT < 10} {ÜT > 10} ", "Wir stehen erst bei Tag [HT], und Du hast schon einen guten Start hingelegt!"},
        {kAuf, "{HD <= ND} {HL > 20} ", "Schon [HL] Prozent gelernt - das ist ein richtig gutes Stück Weg!"},
        {kAuf, "{HD <= ND} {HV > 10} ", "Du bleibst dran, Lerntag für Lerntag. Genau so wird es etwas!"},
        {kAuf, kNotBehind, "Alles im grünen Bereich! Heute sollen es [HP] Prozent sein, das packst Du locker."},
        {kAuf, "{HD < ND} {ZD <> HD} {HV > 5} ", "Du bist dem Plan voraus und lernst trotzdem weiter - großartig, [NA]!"},
        {kAuf, kAhead, "Mein Plan sagt, dass wir heute bis [HP] Prozent lernen müssen - [{ZL > HL} die hast Du aber schon in der Tasche|Du bist aber sogar schon bei [ZL] Prozent]! Das ist beeindruckend!"},
        {kAuf, "{HL < 5} {EL > 10} ", "Aller Anfang ist schwer, aber jede Vokabel zählt. Los geht's!"},
        // 24 - 31
        {kAut, "{HV < 4} ", "Ich werde jetzt für die nächste Zeit Dein Tutor sein, und ich will gleich zu Beginn eines klarmachen: bei mir wird gelernt."},
        {kAut, kBehindAgain, "Du warst schon beim letzten Mal im Rückstand. Das dulde ich nicht länger, [NA]!"},
        {kAut, kBehind, "Die Lektion war am [ND] fällig. Du setzt Dich jetzt sofort hin und lernst!"},
        {kAut, kBehind, "Ich erwarte, dass Du Deinen Rückstand heute aufholst. Keine Widerrede!"},
        {kAut, kBehindNow, "Ich will keine Ausflüchte hören. Warum hast Du [{RV = 1} das letzte Tutorium|die letzten Tutorien] geschwänzt?"},
        {kAut, kBehindNow, "Beim letzten Mal warst Du im Plan, und so will ich es wieder sehen. Heute sind [HP] Prozent gefordert!"},
        {kAut, kDue, "Heute wird gelernt, [NA]. Das ist keine Bitte."},
        {kAut, kAhead, "Du bist vor dem Plan. Gut so - aber werde jetzt bloß nicht nachlässig!"},
        // 32 - 40
        {kBel, kBehindAgain, "Ich bin es immerhin, der Pädagogik studiert hat, und was ich Dir jetzt sage, ist dementsprechend qualifiziert:",
         "So wie Du lernst, wirst Du es nie schaffen, mit diesem Trainingsprogramm durchzukommen. Und dafür hast Du jetzt Dein Geld ausgegeben!"},
        {kBel, kBehindAgain, "Wer regelmäßig lernt, behält mehr. Seit dem [RD] hast Du das offenbar vergessen."},
        {kBel, kBehind, "Die Lernforschung ist eindeutig: kleine, regelmäßige Portionen wirken am besten. Du bist seit dem [ND] im Verzug."},
        {kBel, kBehind, "Merke Dir: Ein Rückstand wächst, wenn man ihn liegen lässt. Heute ist Tag [HT] des Tutoriums."},
        {kBel, kBehindNow, "Beim letzten Mal warst Du noch im Plan. Siehst Du, wie schnell man aus dem Rhythmus kommt?"},
        {kBel, kDue, "Heute ist die nächste Lektion fällig. Wiederholung ist die Mutter des Lernens, [NA]."},
        {kBel, kNotBehind, "Du stehst bei [HL] Prozent. Wissenschaftlich betrachtet ist das ein ordentlicher Wert."},
        {kBel, "{HD = ND} {ÜV > 5} ", "Es stehen noch einige Lerntage bevor. Teile Dir die Arbeit gut ein, dann behältst Du alles."},
        {kBel, kAhead, "Du bist dem Plan voraus.", "Bedenke aber: Vokabeln, die man nicht wiederholt, vergisst man wieder."},
        // 41 - 44
        {kBei, kBehindAgain, "Ach, Du kommst auch mal wieder vorbei? Ich hatte schon gar nicht mehr mit Dir gerechnet."},
        {kBei, kBehind, "Am [ND] hätten wir lernen sollen. Ich war da - Du nicht."},
        {kBei, kBehind, "Immer wieder lässt Du mich sitzen, [NA]: [{RV > 1} schon wieder mehrere Lerntage|wieder ein Lerntag] ohne Dich!"},
        {kBei, "{HD = ND} {HV > 5} ", "Na gut, heute bist Du pünktlich. Aber denk nicht, dass ich die anderen Male vergessen habe."},
        // 45 - 49
        {kBit, kBehindAgain, "Du warst schon beim letzten Mal hinten dran. Warum sollte es diesmal anders sein?"},
        {kBit, kBehind, "Seit dem [ND] liegt die Lektion brach. Mich wundert gar nichts mehr."},
        {kBit, kBehindNow, "Da bist Du also wieder, [NA]. Ich habe seit dem [ZD] vergeblich auf Dich gewartet - [ST] [{ST > 1} Tage|Tag]! Aber gut - ich merke schon, dass es Dir nicht so wichtig ist."},
        {kBit, kBehindNow, "Beim letzten Mal sah es noch gut aus. Das hat ja nicht lange gehalten."},
        {kBit, kDue, "Heute ist wieder Lerntag. Mal sehen, ob Du überhaupt kommst, [NA]."},
        // 50 - 59
        {kEnt, kBehind, "Mit [HL] Prozent wird das nichts mehr. Aber versuch es ruhig weiter."},
        {kEnt, kBehind, "Seit dem [ND] im Rückstand - ich sehe schwarz für [TU]."},
        {kEnt, kBehind, "Andere wären an Tag [HT] längst weiter. Aber Du bist eben nicht andere."},
        {kEnt, kDue, "Heute ist die Lektion fällig. Ob es etwas nützt, steht auf einem anderen Blatt."},
        {kEnt, "{HD = ND} {HV > 5} ", "So viele Lerntage, und trotzdem sitzen die Vokabeln nicht richtig. Na ja."},
        {kEnt, kNotBehind, "Du bist zwar im Plan, aber der schwierige Teil kommt erst noch."},
        {kEnt, kNotBehind, "[HL] Prozent? Das meiste hast Du bis zur Prüfung sowieso wieder vergessen."},
        {kEnt, kNotBehind, "Freu Dich nicht zu früh, [NA]. Bisher war alles nur Aufwärmen."},
        {kEnt, kNotBehind, "Bis heute sollen es [HP] Prozent sein. Die nächsten Prozente werden deutlich zäher."},
        {kEnt, kNotBehind, "Im Plan zu sein heißt noch lange nicht, dass man es auch kann."},
        // 60 - 61
        {kFie, kBehindNow, "Wenn Du heute nicht endlich lernst, lösche ich alle Vokabeldateien! Du hättest schon [{RT > 1} vor [RT] Tagen|gestern] viel weiter sein müssen!"},
        {kFie, kAhead, "Vor dem Plan, wie schön. Dann kann ich Dir ja ein paar schwere Vokabeln extra geben, [NA]."},
        // 62 - 65
        {kFle, kBehindAgain, "Bitte, [NA], bitte, bitte, nimm Dir heute etwas mehr Zeit für [TU]! Du weißt doch, wie wichtig es für Dich ist, und Du hast nur noch [ÜT] [{ÜT <> 1} Tage|Tag] Zeit!"},
        {kFle, kBehindNow, "Du warst doch so gut im Plan! Bitte lass es jetzt nicht schleifen, [NA]!"},
        {kFle, kNotBehind, "Bitte bleib dran! Versprich mir, dass Du am [ND] wieder lernst."},
        {kFle, "{HD >= ND} ", "Ich flehe Dich an, mach heute eine Lektion! Nur eine einzige, bitte!"},
        // 66 - 72
        {kFoe, "", "Ich begrüße Sie herzlich am Bildschirm und freue mich, dass Sie wieder am Trainingsprogramm teilnehmen."},
        {kFoe, "", "Gestatten Sie mir, Sie zu Ihrem Tutorium mit [TU] zu begrüßen."},
        {kFoe, kBehind, "Erlauben Sie mir den Hinweis, dass Ihre Lektion bereits am [ND] fällig war."},
        {kFoe, kDue, "Ich darf Sie daran erinnern, dass heute Ihre nächste Lektion ansteht."},
        {kFoe, kDue, "Heute ist Tag [HT] Ihres Tutoriums. Ich wünsche Ihnen eine erfolgreiche Lektion."},
        {kFoe, kDue, "Der Plan sieht für heute [HP] Prozent vor. Ich bin zuversichtlich, dass Sie dies erreichen."},
        {kFoe, kAhead, "Mit Freude stelle ich fest, dass Sie dem Plan voraus sind. Meine Anerkennung, [NA]."},
        // 73 - 77
        {kFre, kBehind, "Hallo [NA]! Du hast seit dem [ND] etwas nachzuholen - fangen wir doch gleich an."},
        {kFre, kBehindNow, "Beim letzten Mal lief es richtig gut. Lass uns heute wieder so weitermachen!"},
        {kFre, kDue, "Schön, Dich zu sehen! Heute ist die nächste Lektion dran."},
        {kFre, kDue, "Hallo [NA], heute ist Tag [HT]. Wollen wir loslegen?"},
        {kFre, kNotBehind, "Du bist gut im Plan, [NA]. Viel Spaß mit [TU]!"},
        // 78 - 85
        {kGen, "", "Ach, Du schon wieder."},
        {kGen, kBehindAgain, "Schon beim letzten Mal im Rückstand, und jetzt wieder. Muss das sein?"},
        {kGen, kBehind, "Am [ND] war die Lektion fällig. Wie oft soll ich das noch sagen?"},
        {kGen, kBehind, "Tag [HT], und Du bist immer noch hinterher. Ich kann es nicht mehr hören."},
        {kGen, kBehind, "Jedes Mal dasselbe mit Dir, [NA].", "Fang jetzt endlich an, sonst werde ich ungemütlich."},
        {kGen, kBehindNow, "Gerade lief es mal, und schon lässt Du wieder nach. Typisch."},
        {kGen, kDue, "Ja, ja, heute ist Lerntag. Bringen wir es hinter uns."},
        {kGen, kAhead, "Du bist vor dem Plan? Dann lass mich doch wenigstens heute in Ruhe."},
        // 86 - 88
        {kHum, kBehindNow, "Deine Vokabeln haben eine Vermisstenanzeige aufgegeben, [NA]. Zeit, sie abzuholen!"},
        {kHum, kDue, "Heute ist Vokabeltag! Ich habe die Wörter schon aufgewärmt."},
        {kHum, kDue, "Tag [HT] - die Vokabeln stehen Schlange und warten auf Dich."},
        // 89 - 91
        {kIro, kBehind, "Seit dem [ND] fällig - aber Eile ist ja bekanntlich überbewertet."},
        {kIro, kBehindNow, "Erst im Plan, dann eine kleine Pause. Sehr effizient, [NA]."},
        {kIro, kDue, "Oh, heute ist tatsächlich ein Lerntag. Welch eine Überraschung."},
        // 92 - 94
        {kNac, kBehind, "Den [ND] werde ich Dir so schnell nicht vergessen, [NA]."},
        {kNac, kBehindNow, "Beim letzten Mal warst Du im Plan. Umso mehr ärgert mich, dass Du jetzt nachlässt."},
        {kNac, "{HD >= ND} ", "Ich weiß noch genau, wie oft Du Lektionen ausgelassen hast. Heute will ich Dich lernen sehen."},
        // 95 - 100
        {kNue, "", "Guten Tag, [NA]."},
        {kNue, "", "[HT]. Tag, [HL]%."},
        {kNue, kBehind, "[GP] Prozent Rückstand."},
        {kNue, kDue, "Heute fällig. Tag [HT]."},
        {kNue, kAhead, "Im Plan. Nächste Lektion am [ND]."},
        {kNue, "{HD < ND} {ZD <> HD} {HV < 7} ", "Stand: [HL] Prozent. Soll: [HP] Prozent."},
        // 101 - 104
        {kPan, "{HD > ND} {ZP > ZL} {HD < ED} ", "[NA]! Nur noch [ÜT] [{ÜT <> 1} Tage|Tag] bis zum [ED]!"},
        {kPan, "{HD > ND} {HT > 7} {ÜT < 15} {ÜT > 0} ", "Ist Dir eigentlich klar, dass Du [{ÜT > 1} in [ÜT] Tagen|morgen] mit dem Tutorium fertig sein musst? Glaubst Du, das schaffst Du bis dahin?"},
        {kPan, "{HD > ND} {GP > 1} ", "Oh nein, oh nein! Wir sind im Rückstand, [NA]! Was machen wir denn jetzt?"},
        {kPan, kDue, "Heute ist die Lektion fällig! Schnell, bevor es zu spät ist!"},
        // 105 - 109
        {kSar, kBehind, "Fällig am [ND]. Aber wer braucht schon Termine."},
        {kSar, kBehind, "[HL] Prozent an Tag [HT]. Da werden die Prüfer aber staunen."},
        {kSar, kBehind, "Lass Dir ruhig Zeit, [NA]. Die Vokabeln laufen Dir ja nicht weg - nur das Tutorium."},
        {kSar, kDue, "Heute ist Lerntag. Ich halte den Atem an."},
        {kSar, kNotBehind, "Im Plan? Das muss ein Fehler im System sein."},
        // 110 - 112
        {kSpi, "", "Ordnung muss sein: erst die Lektion, dann das Vergnügen."},
        {kSpi, kBehindAgain, "Schon beim letzten Mal war nicht alles erledigt. So geht das nicht, [NA]."},
        {kSpi, kDue, "Heute steht die Lektion im Plan, und was im Plan steht, wird gemacht."},
        // 113 - 114
        {kSpo, kBehind, "Seit dem [ND] wartet die Lektion. Hast Du den Kalender verlegt, [NA]?"},
        {kSpo, kBehindNow, "Erst Musterschüler, jetzt Schlusslicht. Interessante Entwicklung."},
        // 115 - 116
        {kUeb, "", "Hallöchen, mein allerliebster Lieblingslerner [NA]! Wie wunderbar, dass Du da bist!"},
        {kUeb, kDue, "Heute ist der allerschönste Lerntag überhaupt! Ich freue mich ja sooo auf Dich!"},
        // 117
        {kZyn, "{HD > ND} {ÜT < 10} {ET > 30} ", "Wenn Du Schwierigkeiten hast, den Zeitplan des Tutoriums einzuhalten, weil die Vokabeln Dir zu schwer sind, würde ich Dir raten, noch einmal ganz von vorne zu lernen."},
    };
    return rows;
}
