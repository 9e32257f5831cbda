#include "core/window/FormRegistry.h"

#include <QHash>
#include <QMetaMethod>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace {
struct Entry {
    FormAccessor accessor;
    QPointer<QWidget> instance;
};
QHash<QString, Entry>& Forms() {
    static QHash<QString, Entry> forms;
    return forms;
}

QHash<QString, std::function<bool(QWidget*)>>& BoundMembers() {
    static QHash<QString, std::function<bool(QWidget*)>> members;
    return members;
}

// Finds the member by name and calls it with as many arguments as it takes.
bool Invoke(QWidget* form, const char* member, const QVariantList& args) {
    if (!form) return false;
    if (args.isEmpty()) {
        auto bound = BoundMembers().find(form->objectName() + "." + QLatin1String(member));
        if (bound != BoundMembers().end() && (*bound)(form)) return true;
    }
    const QMetaObject* meta = form->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.name() != member || m.parameterCount() != args.size()) continue;
        QGenericArgument a[2];
        QVariant converted[2];
        for (int k = 0; k < args.size(); ++k) {
            converted[k] = args[k];
            if (!converted[k].convert(QMetaType(m.parameterType(k)))) return false;
            a[k] = QGenericArgument(converted[k].typeName(), converted[k].constData());
        }
        return m.invoke(form, Qt::DirectConnection, a[0], a[1]);
    }
    return false;
}
}  // namespace

void RegisterForm(const QString& name, FormAccessor accessor) { Forms()[name] = Entry{std::move(accessor), {}}; }

void UnregisterForm(const QString& name) { Forms().remove(name); }

void RegisterFormMember(const QString& form, const QString& member, std::function<bool(QWidget*)> call) {
    BoundMembers()[form + "." + member] = std::move(call);
}

bool FormAvailable(const QString& name) { return Forms().contains(name); }

QStringList FormNames() {
    QStringList names = Forms().keys();
    names.sort();
    return names;
}

QWidget* FormByName(const QString& name) {
    auto it = Forms().find(name);
    if (it == Forms().end()) return nullptr;
    if (!it->instance) it->instance = it->accessor();
    return it->instance;
}

QWidget* LoadedForm(const QString& name) {
    auto it = Forms().find(name);
    return it == Forms().end() ? nullptr : it->instance.data();
}

void FormUnloaded(const QString& name) {
    auto it = Forms().find(name);
    if (it != Forms().end()) it->instance = nullptr;
}

bool CallFormMember(QWidget* form, const char* member) { return Invoke(form, member, {}); }
bool CallFormMember(QWidget* form, const char* member, const QVariant& arg) { return Invoke(form, member, {arg}); }
bool CallFormMember(QWidget* form, const char* member, const QVariant& arg1, const QVariant& arg2) {
    return Invoke(form, member, {arg1, arg2});
}
bool CallFormMember(const QString& name, const char* member) { return Invoke(LoadedForm(name), member, {}); }
bool CallFormMember(const QString& name, const char* member, const QVariant& arg) {
    return Invoke(LoadedForm(name), member, {arg});
}

bool IsControlVisible(QWidget* form, const QString& control) {
    if (!form) return false;
    // The control's own visibility flag, as its window set it.
    auto* w = form->findChild<QWidget*>(control);
    return w && !w->isHidden();
}
