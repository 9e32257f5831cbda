#include "platform/richtext/ScriptSwitch.h"

#include <QObject>
#include <QTextEdit>

#include <utility>

namespace {

// The switch lives with its box, as a child object.
class ScriptSwitchHolder : public QObject {
public:
    explicit ScriptSwitchHolder(QObject* box) : QObject(box) {}
    ScriptSwitch change;
};

ScriptSwitchHolder* HolderOf(const QTextEdit& box) {
    for (QObject* child : box.children())
        if (auto* holder = dynamic_cast<ScriptSwitchHolder*>(child)) return holder;
    return nullptr;
}

}  // namespace

void SetScriptSwitch(QTextEdit& box, ScriptSwitch change) {
    ScriptSwitchHolder* holder = HolderOf(box);
    if (!holder) holder = new ScriptSwitchHolder(&box);
    holder->change = std::move(change);
}

bool HasScriptSwitch(const QTextEdit& box) {
    const ScriptSwitchHolder* holder = HolderOf(box);
    return holder && holder->change;
}

bool SwitchScript(QTextEdit& box, QChar letter) {
    ScriptSwitchHolder* holder = HolderOf(box);
    return holder && holder->change && holder->change(letter);
}
