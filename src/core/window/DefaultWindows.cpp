#include "core/window/DefaultWindows.h"

#include "platform/RunTimeError.h"

#include <QWidget>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace {
// A class's kept window (nullptr when none) and its maker (empty when none is set).
struct Entry {
    QWidget* window = nullptr;
    std::function<QWidget*()> make;
};

// The program's single windows by class: the one place that knows which of them
// exist and how each is made.
std::unordered_map<std::type_index, Entry>& Table() {
    static std::unordered_map<std::type_index, Entry> defaultWindows;
    return defaultWindows;
}

// Drops the entry once it holds neither a window nor a maker.
void DropWhenEmpty(std::unordered_map<std::type_index, Entry>::iterator it) {
    if (!it->second.window && !it->second.make) Table().erase(it);
}

// The class's name as written in the source, for the message of a missing maker.
QString ClassName(std::type_index type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                       std::free);
    return QString::fromLatin1(status == 0 && plain ? plain.get() : type.name());
}
}  // namespace

namespace defaultwindows {

QWidget* Kept(std::type_index type) {
    const auto it = Table().find(type);
    return it == Table().end() ? nullptr : it->second.window;
}

void Keep(std::type_index type, QWidget* window) { Table()[type].window = window; }

void Forget(std::type_index type, const QWidget* window) {
    const auto it = Table().find(type);
    if (it == Table().end() || it->second.window != window) return;
    it->second.window = nullptr;
    DropWhenEmpty(it);
}

void SetMaker(std::type_index type, std::function<QWidget*()> make) {
    const auto it = Table().try_emplace(type).first;
    it->second.make = std::move(make);
    DropWhenEmpty(it);
}

QWidget* MakeByMaker(std::type_index type) {
    const auto it = Table().find(type);
    if (it == Table().end() || !it->second.make)
        RaiseError(errObjectVariableNotSet, QStringLiteral("no maker set for window class ") + ClassName(type));
    // A copy: the window made may set or remove makers while it is made.
    const std::function<QWidget*()> make = it->second.make;
    return make();
}

}  // namespace defaultwindows
