#include "core/window/DefaultWindows.h"

#include <QWidget>
#include <unordered_map>

namespace {
// The program's single windows by class: the one place that knows which of them exist.
std::unordered_map<std::type_index, QWidget*>& Table() {
    static std::unordered_map<std::type_index, QWidget*> defaultWindows;
    return defaultWindows;
}
}  // namespace

namespace defaultwindows {

QWidget* Kept(std::type_index type) {
    const auto it = Table().find(type);
    return it == Table().end() ? nullptr : it->second;
}

void Keep(std::type_index type, QWidget* window) { Table()[type] = window; }

void Forget(std::type_index type, const QWidget* window) {
    const auto it = Table().find(type);
    if (it != Table().end() && it->second == window) Table().erase(it);
}

}  // namespace defaultwindows
