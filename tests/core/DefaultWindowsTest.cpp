#include "core/window/DefaultWindows.h"
#include "platform/RunTimeError.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

// A window that exists once, forgotten by its destructor as the program's windows are.
template <int Kind>
class Probe : public QWidget {
public:
    explicit Probe(QWidget* owner) : QWidget(owner, Qt::Window) {}
    ~Probe() override { ForgetWindow(this); }
};
using ProbeA = Probe<1>;
using ProbeB = Probe<2>;

// The deletions that Qt queues (deleteLater, a close with delete-on-close) happen now.
void RunDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class DefaultWindows : public testing::Test {
protected:
    int made = 0;
    int loaded = 0;
    bool keptWhileLoading = false;

    // The default instance as a window's Default() gets it, counting the makes and loads.
    template <class T>
    T& Default(QWidget* owner = nullptr) {
        return DefaultWindow<T>(
            [this, owner] {
                ++made;
                return new T(owner);
            },
            [this, owner](T& window) {
                ++loaded;
                keptWhileLoading = KeptWindow<T>() == &window && &Default<T>(owner) == &window;
            });
    }

    void TearDown() override {
        SetWindowMaker<ProbeA>({});
        delete KeptWindow<ProbeA>();
        delete KeptWindow<ProbeB>();
    }
};

}  // namespace

TEST_F(DefaultWindows, TheFirstUseMakesAndLoadsTheWindowAndLaterUsesGetTheSame) {
    EXPECT_FALSE(WindowExists<ProbeA>());
    QWidget owner;
    ProbeA& first = Default<ProbeA>(&owner);
    EXPECT_EQ(first.parentWidget(), &owner);
    EXPECT_TRUE(WindowExists<ProbeA>());
    EXPECT_TRUE(IsDefaultWindow(&first));
    // A call back into Default() while the window loads finds it.
    EXPECT_TRUE(keptWhileLoading);
    EXPECT_EQ(&Default<ProbeA>(&owner), &first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(loaded, 1);
}

// However a window goes, it is forgotten once it is deleted, not before, and the
// next use makes a new one.
TEST_F(DefaultWindows, AWindowIsForgottenWhenItIsDeletedAndMadeAnewOnNextUse) {
    struct Way {
        const char* name;
        std::function<void(ProbeA& window, std::unique_ptr<QWidget>& owner)> end;
        bool queued;  // Qt deletes the window once control is back in the event loop
    };
    const Way ways[] = {
        {"deleted", [](ProbeA& w, std::unique_ptr<QWidget>&) { delete &w; }, false},
        {"deleted with its owner", [](ProbeA&, std::unique_ptr<QWidget>& owner) { owner.reset(); }, false},
        {"deleted later", [](ProbeA& w, std::unique_ptr<QWidget>&) { w.deleteLater(); }, true},
        {"closed with delete-on-close",
         [](ProbeA& w, std::unique_ptr<QWidget>&) {
             w.setAttribute(Qt::WA_DeleteOnClose);
             w.show();
             w.close();
         },
         true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        made = 0;
        auto owner = std::make_unique<QWidget>();
        way.end(Default<ProbeA>(owner.get()), owner);
        EXPECT_EQ(WindowExists<ProbeA>(), way.queued);
        RunDeferredDeletes();
        EXPECT_FALSE(WindowExists<ProbeA>());
        EXPECT_EQ(KeptWindow<ProbeA>(), nullptr);
        Default<ProbeA>();
        EXPECT_EQ(made, 2);
        EXPECT_TRUE(WindowExists<ProbeA>());
        delete KeptWindow<ProbeA>();
    }
}

TEST_F(DefaultWindows, AnotherWindowOfTheClassOrAWindowOfAnotherClassLeavesTheDefaultAlone) {
    ProbeA& kept = Default<ProbeA>();
    ProbeB& other = Default<ProbeB>();
    delete new ProbeA(nullptr);
    EXPECT_EQ(KeptWindow<ProbeA>(), &kept);
    ProbeA second(nullptr);
    EXPECT_FALSE(IsDefaultWindow(&second));
    delete &other;
    EXPECT_EQ(KeptWindow<ProbeA>(), &kept);
    EXPECT_FALSE(WindowExists<ProbeB>());
}

// A window made anew each time it opens is found while it is open.
TEST_F(DefaultWindows, AWindowKeptWhileOpenIsFoundUntilItIsForgotten) {
    ProbeB open(nullptr);
    KeepWindow(&open);
    EXPECT_EQ(KeptWindow<ProbeB>(), &open);
    ForgetWindow(&open);
    EXPECT_EQ(KeptWindow<ProbeB>(), nullptr);
}

// The maker set for a class makes its default instance on first use only; the
// window loads once and is kept. Once it is gone the maker stays and makes the next.
TEST_F(DefaultWindows, TheMakerSetForAClassMakesItsDefaultOnceAndMakesTheNextAfterItIsGone) {
    QWidget owner;
    SetWindowMaker<ProbeA>([this, &owner] {
        ++made;
        return new ProbeA(&owner);
    });
    const auto load = [this](ProbeA&) { ++loaded; };
    ProbeA& first = DefaultWindow<ProbeA>(load);
    EXPECT_EQ(&DefaultWindow<ProbeA>(load), &first);
    EXPECT_EQ(first.parentWidget(), &owner);
    EXPECT_TRUE(IsDefaultWindow(&first));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(loaded, 1);
    delete &first;
    EXPECT_FALSE(WindowExists<ProbeA>());
    DefaultWindow<ProbeA>();
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(WindowExists<ProbeA>());
}

// A Default() for a class whose maker was never set (or was removed) is a fault of
// the program: it raises "object variable not set" with the class's name, which the
// application shows, and keeps nothing.
TEST_F(DefaultWindows, ADefaultWithoutAMakerRaisesAnErrorNamingTheClass) {
    SetWindowMaker<ProbeA>([] { return new ProbeA(nullptr); });
    SetWindowMaker<ProbeA>({});
    try {
        DefaultWindow<ProbeA>([this](ProbeA&) { ++loaded; });
        ADD_FAILURE() << "no error raised";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), errObjectVariableNotSet);
        EXPECT_TRUE(e.detail().contains(QStringLiteral("Probe<1>"))) << e.detail().toStdString();
    }
    EXPECT_FALSE(WindowExists<ProbeA>());
    EXPECT_EQ(loaded, 0);
}
