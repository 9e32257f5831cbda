#include "core/files/FileNameRule.h"

QString CleanFileNameText(const QString& name, int maxLen) {
    QString s;
    for (QChar c : name) {
        if (c == '?' || c == '"') continue;
        if (c == '\\' || c == '/' || c == '<' || c == '>' || c == '|') s += '-';
        else if (c == ':' || c == '*') s += ' ';
        else s += c;
    }
    return s.trimmed().left(maxLen).trimmed();
}

bool ObeysNameRule(const QString& name) { return CleanFileNameText(name) == name; }

bool HasControlCharacter(const QString& name) {
    for (QChar c : name)
        if (c.unicode() < 32 || c.unicode() == 127) return true;
    return false;
}

QString WithoutControlCharacters(const QString& name) {
    QString s;
    for (QChar c : name)
        if (c.unicode() >= 32 && c.unicode() != 127) s += c;
    return s;
}

bool IsListableName(const QString& name) {
    if (name.isEmpty() || name == "." || name == "..") return false;
    for (QChar c : name)
        if (c == '/' || c == '\\' || c.unicode() < 32 || c.unicode() == 127) return false;
    return true;
}

bool IsSafeNewName(const QString& name) {
    if (name.isEmpty() || !ObeysNameRule(name) || name.startsWith('.') || name.endsWith('.')) return false;
    return IsListableName(name);
}

QString CleanNewName(const QString& text) {
    const QString s = CleanFileNameText(WithoutControlCharacters(text));
    return IsSafeNewName(s) ? s : QString();
}
