// Alt with a letter leads to one control only: in every window of the program no
// two controls of different captions that can be seen together (on the same tab
// page, or one of them outside the tab pages) carry the same access letter, and a
// window's menu titles have letters of their own.
#include "MainWindowFixture.h"

#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>

#include <map>
#include <vector>

namespace {

// The letter after a single "&" of a caption, in lower case; a null character for none.
QChar AccessLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

// Windows whose group boxes are alternatives: the window shows one of them for
// each training type, so that only controls of one group are seen together.
bool GroupsAreAlternatives(const QWidget* window) { return window->objectName() == QLatin1String("frmUnit"); }

// The tab page a widget stands on (the child of a stack of pages it lies in), or
// the window; in a window of alternative groups, the group box it lies in.
QWidget* PageOf(QWidget* w, QWidget* window) {
    for (QWidget* p = w; p && p != window; p = p->parentWidget()) {
        if (GroupsAreAlternatives(window) && qobject_cast<QGroupBox*>(p)) return p;
        if (qobject_cast<QStackedWidget*>(p->parentWidget())) return p;
    }
    return window;
}

// False when the widget or a parent up to its page is hidden on purpose.
bool ShownOnPage(QWidget* w, QWidget* page) {
    for (QWidget* p = w; p && p != page; p = p->parentWidget())
        if (p->testAttribute(Qt::WA_WState_ExplicitShowHide) && p->testAttribute(Qt::WA_WState_Hidden)) return false;
    return true;
}

struct Holder {
    QString what;
    QString caption;
    QWidget* page;
};

// Every pair of controls of the window that share a letter and can be seen together.
QStringList SharedLetters(QWidget* window) {
    std::map<QChar, std::vector<Holder>> byLetter;
    auto add = [&](QWidget* w, const QString& caption) {
        const QChar letter = AccessLetter(caption);
        if (letter.isNull() || w->window() != window) return;
        QWidget* page = PageOf(w, window);
        if (!ShownOnPage(w, page)) return;
        byLetter[letter].push_back({w->objectName() + " \"" + caption + "\"", caption, page});
    };
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) add(b, b->text());
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy()) add(l, l->text());
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        if (g->isCheckable()) add(g, g->title());
    for (QTabBar* t : window->findChildren<QTabBar*>())
        for (int i = 0; i < t->count(); ++i) add(t, t->tabText(i));
    for (QMenuBar* m : window->findChildren<QMenuBar*>())
        for (QAction* a : m->actions())
            if (a->isVisible()) add(m, a->text());
    QStringList shared;
    for (const auto& [letter, holders] : byLetter)
        for (size_t i = 0; i < holders.size(); ++i)
            for (size_t k = i + 1; k < holders.size(); ++k) {
                const Holder &a = holders[i], &b = holders[k];
                // Controls of one caption repeated (a row per language) are reached
                // one after the other by pressing the letter again.
                if (a.caption == b.caption) continue;
                if (a.page == b.page || a.page == window || b.page == window)
                    shared << QStringLiteral("Alt+%1: %2 and %3").arg(letter.toUpper(), a.what, b.what);
            }
    return shared;
}

class AccessKeysTest : public MainWindowTest {};

TEST_F(AccessKeysTest, NoTwoControlsOfAWindowShareAnAccessLetter) {
    DialogSeam::SetTestMode(true);
    Main(prg->path());
    QApplication::processEvents();
    const QStringList names = FormNames();
    ASSERT_GT(names.size(), 30);
    int checked = 0;
    for (const QString& name : names) {
        QWidget* window = FormByName(name);
        if (window == nullptr) continue;
        ++checked;
        EXPECT_EQ(SharedLetters(window).join("; ").toStdString(), "") << name.toStdString();
    }
    EXPECT_EQ(SharedLetters(&Frame()).join("; ").toStdString(), "") << "main window";
    EXPECT_GT(checked, 30);
    DialogSeam::Clear();
}

}  // namespace
