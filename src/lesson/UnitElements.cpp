#include "lesson/UnitElements.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/TrainTypes.h"
#include "lesson/TrainAvail.h"
#include "lesson/UnitSettings.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"

#include <cmath>

namespace {

QChar CharAt(const QString& s, int pos) { return pos >= 1 && pos <= s.size() ? s.at(pos - 1) : QChar(); }

// A missing or non-numeric character counts as 0.
int DigitAt(const QString& s, int pos) {
    const QChar ch = CharAt(s, pos);
    return ch.isDigit() ? ch.digitValue() : 0;
}

bool NotZeroAt(const QString& s, int pos) { return CharAt(s, pos) != QLatin1Char('0'); }

QString AllowedDigits(int d) {
    if (d == 1) return QStringLiteral("1");
    if (d == 2) return QStringLiteral("2");
    if (d == 3) return QStringLiteral("123");
    return QString();
}

bool IsOne(const QString& text) { return std::fabs(FieldValue(text)) == 1.0; }

}  // namespace

void ShowDirection(UnitForm& f, int i) {
    const QString name = Ctl("cmdDirec", i);
    const QChar digit = f.cmdDirecTag[size_t(i)].isEmpty() ? QChar() : f.cmdDirecTag[size_t(i)].at(0);
    const bool halves = f.TrainType == kTrainingDictation || f.UnitContent == 1;
    if (halves) {
        f.toolTip.insert(name, QString());
        if (digit == QLatin1Char('1')) f.caption.insert(name, QStringLiteral("<    "));
        else if (digit == QLatin1Char('2')) f.caption.insert(name, QStringLiteral("    >"));
        else if (digit == QLatin1Char('3') || digit == QLatin1Char('4')) f.caption.insert(name, QStringLiteral("<  >"));
        return;
    }
    if (digit == QLatin1Char('1')) {
        f.caption.insert(name, QStringLiteral("-->"));
        f.toolTip.insert(name, QString());
    } else if (digit == QLatin1Char('2')) {
        f.caption.insert(name, QStringLiteral("<--"));
        f.toolTip.insert(name, QString());
    } else if (digit == QLatin1Char('3')) {
        f.caption.insert(name, QStringLiteral("<->"));
        f.toolTip.insert(
            name, QStringLiteral("Für jede Vokabel wird per Zufallsgenerator eine der beiden Richtungen bestimmt."));
    } else if (digit == QLatin1Char('4')) {
        f.caption.insert(name, QStringLiteral("<=>"));
        f.toolTip.insert(
            name,
            QStringLiteral("Jede Vokabel erscheint doppelt: einmal in der einen, einmal in der anderen Richtung."));
    }
}

void cmdDirec_Click(UnitForm& f, const ElementsContext& c, OptTable& lessonOpts, int i) {
    QString& tag = f.cmdDirecTag[size_t(i)];
    const QString allowed = tag.mid(1);
    if (allowed.isEmpty()) return;
    const QChar cur = tag.isEmpty() ? QChar() : tag.at(0);
    const int at = allowed.indexOf(cur);
    const QChar next = at < 0 ? allowed.at(0) : allowed.at((at + 1) % allowed.size());
    tag = QString(next) + allowed;
    ShowDirection(f, i);
    ShowElements(f, c, lessonOpts);
}

void ShowElements(UnitForm& f, const ElementsContext& c, OptTable& lessonOpts) {
    ++f.BusyDepth;
    const int t = f.TrainType;
    const int level = c.userLevel;
    const bool notGame = t != kTrainingWordSearch && t != kTrainingCrossword;
    const ContentFlags& k = f.Content;
    f.Show(QStringLiteral("tabUnit"), true);
    f.Show(QStringLiteral("tabUnit(0)"), true);

    // Content availability.
    const int b = t == kTrainingDictation ? 4 : 0;
    const QString& s = c.trainCont;
    f.caption.insert(Ctl("optCont", 0),
                     t == kTrainingDictation ? QStringLiteral("Haupttext") : QStringLiteral("Übersetzung"));
    f.ContentAvail[0] = NotZeroAt(s, b + 1) || NotZeroAt(s, b + 3);
    f.ContentAvail[1] = (NotZeroAt(s, b + 2) || NotZeroAt(s, b + 4)) && k.HasFormsOrGaps();
    if (!f.ContentAvail[0]) f.UnitContent = 1;
    if (!f.ContentAvail[1]) f.UnitContent = 0;
    const int content = f.UnitContent;
    const bool contShown = level >= 2 && f.ContentAvail[0] && f.ContentAvail[1];
    f.Show(QStringLiteral("f3dCont"), contShown);
    if (contShown) {
        f.Show(Ctl("optCont", 0), f.ContentAvail[0]);
        f.Show(Ctl("optCont", 1), f.ContentAvail[1]);
    }
    f.optCont = {content == 0, content == 1};

    // Part names.
    const QString name0 = content == 1 ? QStringLiteral("Formen") : QStringLiteral("Vokabeln");
    const QString name1 = content == 1 ? QStringLiteral("Lücken") : QStringLiteral("Sätze");
    for (const char* label : {"lblModus", "lblMod"}) {
        f.caption.insert(Ctl(label, 0), name0);
        f.caption.insert(Ctl(label, 1), name1);
    }
    if (f.cboModRows != QStringList{name0, name1}) {
        f.cboModRows = {name0, name1};
        f.cboModRow = std::clamp(f.cboModRow, 0, 1);
    }

    // Part availability.
    const int d0 = DigitAt(s, b + content + 1);
    const int d1 = DigitAt(s, b + content + 3);
    f.PartAvail[0] = d0 != 0 && k.HasVocPart();
    f.PartAvail[1] = d1 != 0 && k.HasSentPart();
    if (!f.PartAvail[0]) f.chkModusUse[1] = true;
    if (!f.PartAvail[1]) f.chkModusUse[0] = true;
    const bool bothAvail = f.PartAvail[0] && f.PartAvail[1];
    for (int i = 0; i < 2; ++i) {
        f.Show(Ctl("chkModusUse", i), bothAvail);
        f.Show(Ctl("lblModus", i), bothAvail);
    }
    f.Show(QStringLiteral("tabUnit(1)"), level != 1);

    const bool bothOn = f.chkModusUse[0] && f.chkModusUse[1] && bothAvail;
    std::array<bool, 2> frameChoice{};
    const std::array<int, 2> digits{d0, d1};
    for (int i = 0; i < 2; ++i) {
        const size_t u = size_t(i);
        f.DirShown[u] = f.chkModusUse[u] && f.PartAvail[u];
        frameChoice[u] = bothOn ? f.cboModRow == i : (f.chkModusUse[u] && f.PartAvail[u]);
        f.Show(Ctl("f3dModus", i), frameChoice[u]);
        if (f.PartAvail[u]) f.cmdDirecTag[u] = f.cmdDirecTag[u].left(1) + AllowedDigits(digits[u]);
    }
    f.Show(QStringLiteral("cboMod"), bothOn);
    for (int i = 0; i < 2; ++i) f.Show(Ctl("lblMod", i), !bothOn && f.chkModusUse[size_t(i)] && f.PartAvail[size_t(i)]);

    if (t == kTrainingMemo && content == 0) f.DirShown = {false, false};
    for (int i = 0; i < 2; ++i)
        if (f.cmdDirecTag[size_t(i)].size() <= 2) f.DirShown[size_t(i)] = false;
    for (int i = 0; i < 2; ++i) {
        const bool on = f.DirShown[size_t(i)];
        f.Show(Ctl("lblLang1", i), on);
        f.Show(Ctl("cmdDirec", i), on);
        f.Show(Ctl("lblLang2", i), on);
        f.caption.insert(Ctl("lblLang1", i), c.lang1);
        f.caption.insert(Ctl("lblLang2", i), c.lang2);
    }

    for (int i = 0; i < 2; ++i) {
        QString& tag = f.cmdDirecTag[size_t(i)];
        QString allowed = tag.mid(1);
        if (content == 0 && t != kTrainingMatch && t != kTrainingMemo && allowed.contains(QLatin1Char('1')) &&
            allowed.contains(QLatin1Char('2')))
            allowed += QLatin1Char('4');
        QChar cur = tag.isEmpty() ? QChar() : tag.at(0);
        if (!allowed.isEmpty() && !allowed.contains(cur)) cur = allowed.at(0);
        tag = (cur.isNull() ? QString() : QString(cur)) + allowed;
        ShowDirection(f, i);
    }

    f.Show(QStringLiteral("chkHAPIUse"), false);
    f.Show(Ctl("optUKUS", 0), false);
    f.Show(Ctl("optUKUS", 1), false);

    // Display options of page 1.
    f.caption.insert(Ctl("chkShowForms", 0), content == 1 ? QStringLiteral("Vokabeln") : QStringLiteral("Formen"));
    f.caption.insert(Ctl("chkShowForms", 1),
                     content == 1 ? QStringLiteral("Beispielsätze") : QStringLiteral("Lückentexte"));
    f.Show(Ctl("chkShowForms", 0), content == 1 ? k.HasVocLines : (k.HasVocForms || k.HasVocGaps));
    f.Show(Ctl("chkShowForms", 1), content == 1 ? k.HasSentLines : (k.HasSentForms || k.HasSentGaps));
    f.Show(Ctl("chkShowOther", 0), k.HasSentPart());
    f.Show(Ctl("chkShowOther", 1), k.HasVocPart());
    const bool other0 = f.Shown(Ctl("chkShowOther", 0)) && f.chkShowOther[0];
    const bool other1 = f.Shown(Ctl("chkShowOther", 1)) && f.chkShowOther[1];
    f.Show(QStringLiteral("lblDispSent"), other0);
    f.Show(Ctl("chkShowOtherF", 0), other0 && k.HasSentForms);
    f.Show(Ctl("chkShowOtherF", 1), other1 && k.HasVocForms);
    f.Show(Ctl("chkAskSeply", 0), notGame && content == 1);
    f.Show(Ctl("chkAskSeply", 1), notGame);
    f.Show(Ctl("chkShowRest", 0), notGame && content == 1 && (f.chkLimitUse[0] || f.chkAskSeply[0]));
    f.Show(Ctl("chkShowRest", 1), notGame && (f.chkAskSeply[1] || (content == 1 && f.chkLimitUse[1])));
    f.Show(Ctl("chkLimitUse", 0), content == 1);
    f.Show(Ctl("txtLimit", 0), content == 1);
    f.Show(Ctl("chkLimitUse", 1), true);
    f.Show(Ctl("txtLimit", 1), true);
    for (int i = 0; i < 2; ++i) {
        f.Show(Ctl("chkLimitFirst", i), f.Shown(Ctl("chkLimitUse", i)) && f.chkLimitUse[size_t(i)]);
        f.Show(Ctl("lblShowAdd", i), f.Shown(Ctl("chkShowOther", i)) || f.Shown(Ctl("chkShowForms", i)));
        f.Show(Ctl("lblAsk", i),
               f.Shown(Ctl("chkShowRest", i)) || f.Shown(Ctl("chkAskSeply", i)) || f.Shown(Ctl("chkLimitUse", i)));
    }
    f.caption.insert(Ctl("chkLimitFirst", 0),
                     IsOne(f.txtLimit[0]) ? QStringLiteral("die erste") : QStringLiteral("die ersten"));
    f.caption.insert(Ctl("chkLimitFirst", 1),
                     IsOne(f.txtLimit[1]) ? (content == 1 ? QStringLiteral("die erste") : QStringLiteral("den ersten"))
                                          : QStringLiteral("die ersten"));

    // Training mode, pages 2 and 3. The exam mode is offered only once the
    // training windows carry it.
    bool modeFrame = false, page2 = false, page3 = false;
    if (t == kTrainingSuper) {
        f.LearnMode = 0;
        page2 = level >= 2;
    } else if (t >= kTrainingQuery && t <= kTrainingChoice) {
        modeFrame = level >= 2;
        if (!c.examAvailable) f.LearnMode = 0;
        page2 = level >= 2 && f.LearnMode == 0;
        page3 = level >= 2;
    } else if (t == kTrainingView) {
        f.LearnMode = 1;
        page3 = level >= 2;
    } else {
        f.LearnMode = 1;
    }
    f.enabled.insert(Ctl("optLearnMode", 1), c.examAvailable);
    f.optLearnMode = {f.LearnMode == 0, f.LearnMode == 1};
    f.Show(QStringLiteral("f3dLearnMode"), modeFrame);
    f.Show(QStringLiteral("tabUnit(2)"), page2);
    f.Show(QStringLiteral("tabUnit(3)"), page3);
    f.Show(Ctl("f3dTime", f.LearnMode == 1 ? 1 : 0), true);
    f.Show(Ctl("f3dTime", f.LearnMode == 1 ? 0 : 1), false);

    // Frames of page 4.
    const bool unpaired = FieldValue(f.txtConWrongL) != 0 || FieldValue(f.txtConWrongR) != 0;
    f.Show(QStringLiteral("f3dView"), t == kTrainingView);
    f.Show(QStringLiteral("f3dSuper"), t == kTrainingSuper);
    f.Show(QStringLiteral("f3dWritten"), t == kTrainingQuery && content == 1);
    f.Show(QStringLiteral("f3dMConnect"), (t == kTrainingMatch && unpaired) || t == kTrainingChoice);
    f.Show(QStringLiteral("f3dConnect"), t == kTrainingMatch);
    f.Show(QStringLiteral("f3dMChoice"), t == kTrainingChoice);
    if (t == kTrainingMatch || t == kTrainingChoice)
        f.caption.insert(QStringLiteral("optAltOtherEntries"),
                         content == 1 ? QStringLiteral("Von anderen Lücken (desselben Eintrags) nehmen")
                                      : QStringLiteral("Von anderen Vokabeln nehmen"));
    f.Show(QStringLiteral("chkGapMisGenUse"), true);
    f.Show(QStringLiteral("optAltMisGen"), true);
    f.Show(QStringLiteral("optAltOtherEntries"), true);
    f.Show(QStringLiteral("lblMisGenWarn"), (f.Shown(QStringLiteral("f3dWritten")) && f.chkGapMisGenUse) ||
                                                (f.Shown(QStringLiteral("f3dMConnect")) && f.optAltMisGen));
    bool anyFrame = false;
    for (const char* frame : {"f3dView", "f3dSuper", "f3dWritten", "f3dMConnect", "f3dConnect", "f3dMChoice"})
        anyFrame = anyFrame || f.Shown(QLatin1String(frame));
    f.Show(QStringLiteral("tabUnit(4)"), level == 3 && anyFrame);
    if (t == kTrainingQuery) f.Show(QStringLiteral("chkGapMisGenIfNec"), f.chkGapMisGenUse);
    const bool cats = t == kTrainingChoice && f.Shown(QStringLiteral("f3dMConnect")) && f.optAltOtherEntries;
    f.Show(QStringLiteral("lblCatMatch"), cats);
    f.Show(QStringLiteral("lstCatMatch"), cats);
    f.Show(QStringLiteral("chkAltThisUnit"), false);

    // Display frames and page 1.
    f.Show(QStringLiteral("f3dModusChks"), true);
    for (int i = 0; i < 2; ++i) {
        const bool any = f.Shown(Ctl("chkShowOther", i)) || f.Shown(Ctl("chkAskSeply", i)) ||
                         f.Shown(Ctl("chkShowForms", i)) || f.Shown(Ctl("chkLimitUse", i));
        f.Show(Ctl("f3dModus", i), frameChoice[size_t(i)] && any);
    }
    f.Show(QStringLiteral("tabUnit(1)"), level >= 2 && (f.Shown(Ctl("f3dModus", 0)) || f.Shown(Ctl("f3dModus", 1))));

    FormToOpt(f, lessonOpts);

    f.Show(QStringLiteral("lblNoOptions"),
           !(f.Shown(Ctl("chkModusUse", 0)) || f.Shown(Ctl("chkModusUse", 1)) || f.Shown(Ctl("cmdDirec", 0)) ||
             f.Shown(Ctl("cmdDirec", 1)) || f.Shown(QStringLiteral("f3dCont")) ||
             f.Shown(QStringLiteral("f3dLearnMode"))));
    bool anyPage = false;
    for (int p = 0; p < 5; ++p) anyPage = anyPage || f.Shown(Ctl("tabUnit", p));
    f.Show(QStringLiteral("tabUnit"), anyPage);

    QString warning;
    if (t == kTrainingMatch && content == 0 && f.chkModusUse[0] && f.chkModusUse[1]) {
        warning = QStringLiteral(
            "Hinweis: Bitte beachten Sie, dass es für diesen Trainingstyp in der Regel nicht sinnvoll ist, "
            "Vokabeln und Sätze gleichzeitig auszuwählen!");
    } else if (t == kTrainingMemo) {
        const QString h = c.selShownCount >= 26
                              ? QStringLiteral(
                                    "Hinweis: Für Memo-Spiele wird eine Vokabelauswahl von maximal 25 "
                                    "Vokabeln empfohlen!")
                              : QString();
        if (content == 0 && f.chkModusUse[0] && f.chkModusUse[1]) {
            warning = !h.isEmpty() ? h + QStringLiteral(
                                             " Bitte beachten Sie außerdem, dass es in der Regel sinnvoller ist, "
                                             "ein Memo-Spiel entweder nur mit Vokabeln zu spielen oder nur mit "
                                             "Sätzen, nicht aber mit beidem gleichzeitig.")
                                   : QStringLiteral(
                                         "Hinweis: Bitte beachten Sie, dass es in der Regel sinnvoller ist, ein "
                                         "Memo-Spiel entweder nur mit Vokabeln zu spielen oder nur mit Sätzen, "
                                         "nicht aber mit beidem gleichzeitig.");
        } else {
            warning = h;
        }
    }
    f.caption.insert(QStringLiteral("lblWarning"), warning);
    f.Show(QStringLiteral("lblWarning"), !warning.isEmpty());
    --f.BusyDepth;
}

ElementsContext CurrentElementsContext(const Selection& sel, const OptTable& fileOpts, const OptTable& userOpts) {
    ElementsContext c;
    c.userLevel = userOpts.Int(Opt_UserLevel);
    c.trainCont = fileOpts.Str(Opt_TrainCont);
    c.lang1 = fileOpts.Str(Opt_LangName1);
    c.lang2 = fileOpts.Str(Opt_LangName2);
    c.selShownCount = sel.shownCount;
    c.examAvailable = TrainModeAvailable(QLatin1String(kTrainModeExam));
    return c;
}
