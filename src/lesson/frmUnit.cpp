// The lesson settings window: construction and layout. The handlers are in
// frmUnitEvents.cpp.
#include "lesson/frmUnit.h"

#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/WindowPlacement.h"
#include "platform/PictureBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <class W>
W* Named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

QString Name(const char* base, int i) { return Ctl(base, i); }

QCheckBox* Check(const QString& name, const QString& text, QWidget* parent) {
    return Named(new QCheckBox(text, parent), name);
}
QRadioButton* Option(const QString& name, const QString& text, QWidget* parent) {
    return Named(new QRadioButton(text, parent), name);
}
QLabel* Label(const QString& name, const QString& text, QWidget* parent) {
    return Named(new QLabel(text, parent), name);
}
QLineEdit* NumberBox(const QString& name, const QString& text, QWidget* parent) {
    auto* box = Named(new QLineEdit(text, parent), name);
    box->setFixedWidth(56);
    box->setAlignment(Qt::AlignRight);
    return box;
}
QGroupBox* Frame(const QString& name, const QString& title, QWidget* parent) {
    return Named(new QGroupBox(title, parent), name);
}
// A label whose access key moves the focus to its field.
QLabel* KeyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}
// A pair of small arrow buttons that raise and lower the number of a field.
QWidget* UpDown(const QString& name, QWidget* parent) {
    auto* w = Named(new QWidget(parent), name);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    for (const char* part : {"Up", "Down"}) {
        auto* b = Named(new QToolButton(w), name + QLatin1String(part));
        b->setArrowType(part[0] == 'U' ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(18, 11);
        v->addWidget(b);
    }
    return w;
}

}  // namespace

frmUnit& frmUnit::Default() {
    return DefaultWindow<frmUnit>(&frmUnit::Form_Load);
}

bool frmUnit::Exists() { return WindowExists<frmUnit>(); }

frmUnit::~frmUnit() {
    ForgetWindow(this);
}

frmUnit::frmUnit(Lesson& lesson, const LessonStartState& state, Selection& selection)
    : SysEdit(state.edit), Chart(state.chart), Unit(lesson), Main(state.main), File(state.file), Sess(state.session),
      Sel(selection) {
    setObjectName(QStringLiteral("frmUnit"));
    setWindowTitle(QStringLiteral("Einstellungen für die Lektion"));
    resize(600, 480);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    tabUnit = Named(new QTabWidget(this), QStringLiteral("tabUnit"));
    const char* captions[5] = {"&Lerninhalt", "&Anzeige", "Lern&system", "&Zeitlimit", "E&instellungen"};
    for (int k = 0; k < 5; ++k) {
        auto* page = Named(new QWidget, Name("tabPage", k));
        lblShpUnit[size_t(k)] = Label(Name("lblShpUnit", k), QString(), tabUnit);
        lblShpUnit[size_t(k)]->lower();
        tabUnit->addTab(page, QString::fromUtf8(captions[k]));
    }
    BuildPage0(tabUnit->widget(0));
    BuildPage1(tabUnit->widget(1));
    BuildPage2(tabUnit->widget(2));
    BuildPage3(tabUnit->widget(3));
    BuildPage4(tabUnit->widget(4));
    outer->addWidget(tabUnit, 1);

    lblMisGenWarn = Label(QStringLiteral("lblMisGenWarn"), QString(), this);
    lblMisGenWarn->setWordWrap(true);
    lblMisGenWarn->setStyleSheet(QStringLiteral("color: #b00000;"));
    lblWarning = Label(QStringLiteral("lblWarning"), QString(), this);
    lblWarning->setWordWrap(true);
    outer->addWidget(lblMisGenWarn);
    outer->addWidget(lblWarning);
    auto* buttons = new QHBoxLayout;
    cmdPrefs = Named(new QPushButton(QStringLiteral("Zurücksetzen"), this), QStringLiteral("cmdPrefs"));
    cmdPrefs->setToolTip(QStringLiteral(
        "Stellt die in der Vokabeldatei gespeicherten Voreinstellungen zu diesem Trainingstyp wieder her"));
    cmdCheat = Named(new QPushButton(QStringLiteral("Überspringen"), this), QStringLiteral("cmdCheat"));
    buttons->addWidget(cmdPrefs);
    buttons->addStretch(1);
    buttons->addWidget(cmdCheat);
    outer->addLayout(buttons);
    Connect();
}

void frmUnit::BuildPage0(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    f3dCont = Frame(QStringLiteral("f3dCont"), QString(), page);
    auto* hc = new QHBoxLayout(f3dCont);
    optCont[0] = Option(Name("optCont", 0), QStringLiteral("Übersetzung"), f3dCont);
    optCont[1] = Option(Name("optCont", 1), QStringLiteral("Formen / Lücken"), f3dCont);
    hc->addWidget(optCont[0]);
    hc->addWidget(optCont[1]);
    hc->addStretch(1);
    v->addWidget(f3dCont);

    f3dModusChks = Frame(QStringLiteral("f3dModusChks"), QString(), page);
    auto* g = new QGridLayout(f3dModusChks);
    const char* parts[2] = {"Vokabeln", "Sätze"};
    for (int i = 0; i < 2; ++i) {
        const size_t u = size_t(i);
        chkModusUse[u] = Check(Name("chkModusUse", i), QString(), f3dModusChks);
        lblModus[u] = Label(Name("lblModus", i), QString::fromUtf8(parts[i]), f3dModusChks);
        lblModus[u]->setMinimumWidth(80);
        lblLang1[u] = Label(Name("lblLang1", i), QString(), f3dModusChks);
        lblLang1[u]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblLang1[u]->setMinimumWidth(110);
        cmdDirec[u] = Named(new QPushButton(QStringLiteral("<->"), f3dModusChks), Name("cmdDirec", i));
        cmdDirec[u]->setFixedWidth(56);
        lblLang2[u] = Label(Name("lblLang2", i), QString(), f3dModusChks);
        g->addWidget(chkModusUse[u], i, 0);
        g->addWidget(lblModus[u], i, 1);
        g->addWidget(lblLang1[u], i, 2);
        g->addWidget(cmdDirec[u], i, 3);
        g->addWidget(lblLang2[u], i, 4);
    }
    g->setColumnStretch(5, 1);
    v->addWidget(f3dModusChks);

    f3dLearnMode = Frame(QStringLiteral("f3dLearnMode"), QString(), page);
    auto* hm = new QHBoxLayout(f3dLearnMode);
    lblLearnMode = Label(QStringLiteral("lblLearnMode"), QStringLiteral("Trainingsmodus:"), f3dLearnMode);
    optLearnMode[0] = Option(Name("optLearnMode", 0), QStringLiteral("Lernsystem"), f3dLearnMode);
    optLearnMode[1] = Option(Name("optLearnMode", 1), QStringLiteral("Prüfung"), f3dLearnMode);
    hm->addWidget(lblLearnMode);
    hm->addWidget(optLearnMode[0]);
    hm->addWidget(optLearnMode[1]);
    hm->addStretch(1);
    v->addWidget(f3dLearnMode);
    lblNoOptions = Label(QStringLiteral("lblNoOptions"),
                         QStringLiteral("(Keine weiteren Einstellungen zum Lerninhalt erforderlich)"), page);
    v->addWidget(lblNoOptions);
    // Never shown: speech recognition and its two language options.
    chkHAPIUse = Check(QStringLiteral("chkHAPIUse"), QStringLiteral("Spracherkennung verwenden"), page);
    optUKUS[0] = Option(Name("optUKUS", 0), QStringLiteral("Britisch  /"), page);
    optUKUS[1] = Option(Name("optUKUS", 1), QStringLiteral("Amerikanisch"), page);
    for (QWidget* w :
         {static_cast<QWidget*>(chkHAPIUse), static_cast<QWidget*>(optUKUS[0]), static_cast<QWidget*>(optUKUS[1])})
        w->hide();
    v->addStretch(1);
}

void frmUnit::BuildPage1(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    cboMod = Named(new QComboBox(page), QStringLiteral("cboMod"));
    lblMod[0] = Label(Name("lblMod", 0), QStringLiteral("Vokabeln"), page);
    lblMod[1] = Label(Name("lblMod", 1), QStringLiteral("Sätze"), page);
    top->addWidget(cboMod);
    top->addWidget(lblMod[0]);
    top->addWidget(lblMod[1]);
    top->addStretch(1);
    v->addLayout(top);
    const char* forms[2] = {"Formen", "Lückentexte"};
    const char* others[2] = {"Beispiels&ätze", "V&okabeln"};
    const char* othersF[2] = {"Lückentexte", "Formen"};
    const char* seply[2] = {"&Formen einzeln abfragen", "Sätze &einzeln abfragen"};
    const char* rest[2] = {"... die a&nderen ausgefüllt anzeigen", "... die an&deren mit anzeigen"};
    for (int i = 0; i < 2; ++i) {
        const size_t u = size_t(i);
        auto* fr = f3dModus[u] = Frame(Name("f3dModus", i), QString(), page);
        auto* g = new QGridLayout(fr);
        lblShowAdd[u] = Label(Name("lblShowAdd", i), QStringLiteral("Zusätzlich anzeigen:"), fr);
        chkShowForms[u] = Check(Name("chkShowForms", i), QString::fromUtf8(forms[i]), fr);
        chkShowOther[u] = Check(Name("chkShowOther", i), QString::fromUtf8(others[i]), fr);
        chkShowOtherF[u] = Check(Name("chkShowOtherF", i), QString::fromUtf8(othersF[i]), fr);
        lblAsk[u] = Label(Name("lblAsk", i), QStringLiteral("Von jedem Eintrag:"), fr);
        chkAskSeply[u] = Check(Name("chkAskSeply", i), QString::fromUtf8(seply[i]), fr);
        chkShowRest[u] = Check(Name("chkShowRest", i), QString::fromUtf8(rest[i]), fr);
        chkLimitUse[u] = Check(Name("chkLimitUse", i), QStringLiteral("&Maximal"), fr);
        txtLimit[u] = NumberBox(Name("txtLimit", i), QStringLiteral("1"), fr);
        chkLimitFirst[u] = Check(Name("chkLimitFirst", i), QStringLiteral("die e&rsten"), fr);
        g->addWidget(lblShowAdd[u], 0, 0);
        g->addWidget(chkShowForms[u], 0, 1, 1, 3);
        g->addWidget(chkShowOther[u], 1, 1, 1, 3);
        g->addWidget(chkShowOtherF[u], 2, 1, 1, 3);
        int row = 3;
        if (i == 0) {
            lblDispSent = Label(QStringLiteral("lblDispSent"), QString(), fr);
            lblDispSent->setWordWrap(true);
            g->addWidget(lblDispSent, row++, 0, 1, 4);
        }
        g->addWidget(lblAsk[u], row, 0);
        g->addWidget(chkAskSeply[u], row++, 1, 1, 3);
        g->addWidget(chkShowRest[u], row++, 1, 1, 3);
        g->addWidget(chkLimitUse[u], row, 1);
        g->addWidget(txtLimit[u], row, 2);
        g->addWidget(chkLimitFirst[u], row, 3);
        g->setColumnStretch(3, 1);
        v->addWidget(fr);
    }
    v->addStretch(1);
}

void frmUnit::BuildPage2(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    lblLearn = Label(QStringLiteral("lblLearn"), QStringLiteral("Lernsystem (&Karteikasten-System):"), page);
    cboLearnSys = Named(new QComboBox(page), QStringLiteral("cboLearnSys"));
    lblLearn->setBuddy(cboLearnSys);
    picBox = Named(new PictureBox(page), QStringLiteral("picBox"));
    picBox->setMinimumSize(400, 200);
    v->addWidget(lblLearn);
    v->addWidget(cboLearnSys);
    v->addWidget(picBox, 1);
}

void frmUnit::BuildPage3(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    for (int i = 0; i < 2; ++i) {
        const size_t u = size_t(i);
        const bool keys = i == 1;  // the exam frame carries access keys
        auto* fr = f3dTime[u] = Frame(Name("f3dTime", i), QString(), page);
        auto* g = new QGridLayout(fr);
        chkTimeUse[u] = Check(Name("chkTimeUse", i),
                              keys ? QStringLiteral("Zeitlimit se&tzen:") : QStringLiteral("Zeitlimit setzen:"), fr);
        optTimeAllUse[u] =
            Option(Name("optTimeAllUse", i), keys ? QStringLiteral("I&nsgesamt:") : QStringLiteral("Insgesamt:"), fr);
        optTimePartUse[u] =
            Option(Name("optTimePartUse", i),
                   keys ? QStringLiteral("Pro &Vokabel / Form:") : QStringLiteral("Pro Vokabel/Form:"), fr);
        txtTimeAll[u] = NumberBox(Name("txtTimeAll", i), QStringLiteral("10"), fr);
        txtTimeVoc[u] = NumberBox(Name("txtTimeVoc", i), QStringLiteral("20"), fr);
        txtTimeSent[u] = NumberBox(Name("txtTimeSent", i), QStringLiteral("45"), fr);
        g->addWidget(chkTimeUse[u], 0, 0, 1, 3);
        g->addWidget(optTimeAllUse[u], 1, 0);
        g->addWidget(txtTimeAll[u], 1, 1);
        g->addWidget(KeyLabel(keys ? QStringLiteral("&Minuten") : QStringLiteral("Minuten"), txtTimeAll[u], fr), 1, 2);
        g->addWidget(optTimePartUse[u], 2, 0);
        g->addWidget(txtTimeVoc[u], 2, 1);
        g->addWidget(KeyLabel(keys ? QStringLiteral("Se&kunden") : QStringLiteral("Sekunden"), txtTimeVoc[u], fr), 2,
                     2);
        g->addWidget(KeyLabel(keys ? QStringLiteral("&Pro Satz:") : QStringLiteral("Pro Satz:"), txtTimeSent[u], fr), 3,
                     0, Qt::AlignRight);
        g->addWidget(txtTimeSent[u], 3, 1);
        g->addWidget(KeyLabel(keys ? QStringLiteral("Sek&unden") : QStringLiteral("Sekunden"), txtTimeSent[u], fr), 3,
                     2);
        g->setColumnStretch(3, 1);
        v->addWidget(fr);
    }
    v->addStretch(1);
}

void frmUnit::BuildPage4(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    f3dView = Frame(QStringLiteral("f3dView"), QStringLiteral("Ansehen:"), page);
    {
        auto* h = new QHBoxLayout(f3dView);
        txtViewPairs = NumberBox(QStringLiteral("txtViewPairs"), QStringLiteral("4"), f3dView);
        updnView = UpDown(QStringLiteral("updnView"), f3dView);
        h->addWidget(txtViewPairs);
        h->addWidget(updnView);
        h->addWidget(KeyLabel(QStringLiteral("Eintr&äge pro Bildschirm"), txtViewPairs, f3dView));
        h->addStretch(1);
    }
    v->addWidget(f3dView);

    f3dSuper = Frame(QStringLiteral("f3dSuper"), QStringLiteral("Superlearning: Zeitintervalle"), page);
    {
        auto* g = new QGridLayout(f3dSuper);
        const char* labels[5] = {"&Frage einblenden:", "L&ösung einblenden:", "&Pause zwischendurch:",
                                 "Einblendda&uer:", "Zusätzliche Lesezeit:"};
        const char* units[5] = {"Sekunden", "Sekunden", "Sekunden", "Sekunden", "Sekunden / 100 Zeichen"};
        const char* texts[5] = {"3", "3", "2", "0.5", "5"};
        for (int k = 0; k < 5; ++k) {
            txtSuperTime[size_t(k)] = NumberBox(Name("txtSuperTime", k), QString::fromUtf8(texts[k]), f3dSuper);
            auto* l = new QLabel(QString::fromUtf8(labels[k]), f3dSuper);
            l->setBuddy(txtSuperTime[size_t(k)]);
            g->addWidget(l, k, 0);
            g->addWidget(txtSuperTime[size_t(k)], k, 1);
            g->addWidget(new QLabel(QString::fromUtf8(units[k]), f3dSuper), k, 2);
        }
        chkSuperKeepQu = Check(QStringLiteral("chkSuperKeepQu"),
                               QStringLiteral("Frage bleibt bei&m Anzeigen der Lösung sichtbar"), f3dSuper);
        g->addWidget(chkSuperKeepQu, 5, 0, 1, 3);
        g->setColumnStretch(2, 1);
    }
    v->addWidget(f3dSuper);

    f3dWritten = Frame(QStringLiteral("f3dWritten"), QStringLiteral("Art der Lücken / Formen:"), page);
    {
        auto* g = new QGridLayout(f3dWritten);
        const char* labels[3] = {"Eintipplücken:", "&Multiple-Choice-Lücken:", "L&ücken für Abstreichliste:"};
        for (int k = 0; k < 3; ++k) {
            auto* bar = hsbGapPerc[size_t(k)] =
                Named(new QScrollBar(Qt::Horizontal, f3dWritten), Name("hsbGapPerc", k));
            bar->setRange(0, kGapPercMax);
            bar->setSingleStep(1);
            bar->setPageStep(2);
            bar->setMinimumWidth(160);
            auto* l = new QLabel(QString::fromUtf8(labels[k]), f3dWritten);
            l->setBuddy(bar);
            lblGapPerc[size_t(k)] = Label(Name("lblGapPerc", k), QStringLiteral("33%"), f3dWritten);
            g->addWidget(l, k, 0);
            g->addWidget(bar, k, 1);
            g->addWidget(lblGapPerc[size_t(k)], k, 2);
        }
        chkGapMisGenUse = Check(QStringLiteral("chkGapMisGenUse"),
                                QStringLiteral("Alternativen mit &Rechtschreibfehler-Generator erzeugen"), f3dWritten);
        chkGapMisGenIfNec =
            Check(QStringLiteral("chkGapMisGenIfNec"), QStringLiteral("... aber &nur, falls nötig"), f3dWritten);
        chkGapFixAltNumUse = Check(QStringLiteral("chkGapFixAltNumUse"),
                                   QStringLiteral("&Feste Zahl von Multiple-Choice-Alternativen:"), f3dWritten);
        txtGapFixAltNum = NumberBox(QStringLiteral("txtGapFixAltNum"), QStringLiteral("5"), f3dWritten);
        chkGapAddWrongUse = Check(QStringLiteral("chkGapAddWrongUse"),
                                  QStringLiteral("A&bstreichliste mit Falschen auffüllen:"), f3dWritten);
        txtGapAddWrong = NumberBox(QStringLiteral("txtGapAddWrong"), QStringLiteral("50"), f3dWritten);
        g->addWidget(chkGapMisGenUse, 3, 0, 1, 3);
        g->addWidget(chkGapMisGenIfNec, 4, 0, 1, 3);
        g->addWidget(chkGapFixAltNumUse, 5, 0, 1, 2);
        g->addWidget(txtGapFixAltNum, 5, 2);
        g->addWidget(chkGapAddWrongUse, 6, 0, 1, 2);
        auto* h = new QHBoxLayout;
        h->addWidget(txtGapAddWrong);
        h->addWidget(new QLabel(QStringLiteral("%"), f3dWritten));
        g->addLayout(h, 6, 2);
    }
    v->addWidget(f3dWritten);

    f3dConnect = Frame(QStringLiteral("f3dConnect"), QStringLiteral("Zuordnen:"), page);
    {
        auto* g = new QGridLayout(f3dConnect);
        txtConPairs = NumberBox(QStringLiteral("txtConPairs"), QStringLiteral("4"), f3dConnect);
        updnConnect = UpDown(QStringLiteral("updnConnect"), f3dConnect);
        txtConWrongL = NumberBox(QStringLiteral("txtConWrongL"), QStringLiteral("0"), f3dConnect);
        txtConWrongR = NumberBox(QStringLiteral("txtConWrongR"), QStringLiteral("0"), f3dConnect);
        chkConOnlyOne =
            Check(QStringLiteral("chkConOnlyOne"), QStringLiteral("Nur einen Eintra&g zur Zeit abfragen"), f3dConnect);
        g->addWidget(txtConPairs, 0, 0);
        g->addWidget(updnConnect, 0, 1);
        g->addWidget(KeyLabel(QStringLiteral("&passende Paare pro Bildschirm"), txtConPairs, f3dConnect), 0, 2, 1, 3);
        g->addWidget(txtConWrongL, 1, 0);
        g->addWidget(new QLabel(QStringLiteral("/"), f3dConnect), 1, 1);
        g->addWidget(txtConWrongR, 1, 2);
        g->addWidget(KeyLabel(QStringLiteral("&unpassende Einträge links / rechts"), txtConWrongL, f3dConnect), 1, 3);
        g->addWidget(chkConOnlyOne, 2, 0, 1, 5);
        g->setColumnStretch(4, 1);
    }
    v->addWidget(f3dConnect);

    f3dMChoice = Frame(QStringLiteral("f3dMChoice"), QStringLiteral("Multiple-Choice: Falsche Alternativen"), page);
    {
        auto* h = new QHBoxLayout(f3dMChoice);
        txtMCnAlt = NumberBox(QStringLiteral("txtMCnAlt"), QStringLiteral("4"), f3dMChoice);
        h->addWidget(txtMCnAlt);
        h->addWidget(KeyLabel(QStringLiteral("&Falsche Alternativen anzeigen"), txtMCnAlt, f3dMChoice));
        h->addStretch(1);
    }
    v->addWidget(f3dMChoice);

    f3dMConnect = Frame(QStringLiteral("f3dMConnect"), QStringLiteral("Herkunft der falschen Alternativen:"), page);
    {
        auto* g = new QGridLayout(f3dMConnect);
        chkAltWrong = Check(QStringLiteral("chkAltWrong"),
                            QStringLiteral("&Vorgegebene falsche Alternativen verwenden, sonst"), f3dMConnect);
        optAltOtherEntries =
            Option(QStringLiteral("optAltOtherEntries"), QStringLiteral("Von a&nderen Vokabeln nehmen"), f3dMConnect);
        optAltMisGen = Option(QStringLiteral("optAltMisGen"),
                              QStringLiteral("Per &Rechtschreibfehler-Generator erzeugen"), f3dMConnect);
        chkAltThisUnit = Check(QStringLiteral("chkAltThisUnit"),
                               QStringLiteral("... aber nur von Vokabeln aus dieser Le&ktion"), f3dMConnect);
        chkAltThisUnit->hide();
        lblCatMatch = Label(QStringLiteral("lblCatMatch"),
                            QStringLiteral("Alternativen aus derselben Kategorie bevorzugen:"), f3dMConnect);
        lstCatMatch = Named(new QListWidget(f3dMConnect), QStringLiteral("lstCatMatch"));
        lstCatMatch->setSelectionMode(QAbstractItemView::MultiSelection);
        lstCatMatch->setMaximumHeight(70);
        g->addWidget(chkAltWrong, 0, 0);
        g->addWidget(optAltOtherEntries, 1, 0);
        g->addWidget(optAltMisGen, 2, 0);
        g->addWidget(lblCatMatch, 3, 0);
        g->addWidget(lstCatMatch, 4, 0);
    }
    v->addWidget(f3dMConnect);
    v->addStretch(1);
}

void frmUnit::Form_Load() {
    LocForm(this);
    lblMisGenWarn->setText(
        LocText(QStringLiteral("WARNUNG: Der Rechtschreibfehler- Generator zeigt falsch geschriebene Vokabeln an.")) +
        QLatin1Char(' ') +
        LocText(
            QStringLiteral("Diese Funktion ist nur sinnvoll, um zu überprüfen, wie sicher Ihre Rechtschreibung ist, "
                           "nicht um Rechtschreibung zu trainieren!")));
    lblDispSent->setText(LocText(QStringLiteral(
        "Hinweis: Mit dem Menü Einstellungen / Optionen, Register Anzeige können Sie einstellen, ob Beispielsätze "
        "sofort oder erst auf Wunsch angezeigt werden.")));
    move(0, 0);
    ApplyColors(this);
    PlaceTabBack(lblShpUnit[size_t(tabUnit->currentIndex())], tabUnit);
}
