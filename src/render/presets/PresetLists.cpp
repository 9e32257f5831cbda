#include "render/presets/PresetLists.h"

#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptTable.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"

#include <QAbstractButton>
#include <QDir>
#include <QListWidget>
#include <exception>

namespace {

// Where a list entry keeps the name it was added under (its text may carry the
// standard mark).
constexpr int kPresetNameRole = Qt::UserRole;

struct PresetKind {
    const char* ext;
    const char* folder;      // under Data/
    int32_t standardOption;  // 0: none
    QString UserRec::*personal;
};

const PresetKind kKinds[kPresetKinds] = {
    {".sty", "Sty/", 0, &UserRec::StyPath},     {".prc", "Prc/", 85042, &UserRec::PrcPath},
    {".prl", "Prl/", 85044, &UserRec::PrlPath}, {".txl", "Txl/", 85047, &UserRec::TxlPath},
    {".txs", "Txs/", 85048, &UserRec::TxsPath},
};

// Removes leading and trailing blanks (only blanks, as the name rules say).
QString TrimBlanks(const QString& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return s.mid(a, b - a);
}

bool ValidKind(int16_t kind) { return kind >= 0 && kind < kPresetKinds; }

// The files of a folder that end in the extension, in the order the folder lists them.
QStringList PresetFiles(const QString& folder, const QString& ext) {
    QDir dir(ToFsPath(folder));
    if (!dir.exists()) return {};
    return dir.entryList({"*" + ext}, QDir::Files, QDir::Unsorted);
}

}  // namespace

QString PresetExt(int16_t kind) { return ValidKind(kind) ? kKinds[kind].ext : QString(); }

QString PresetSharedFolder(int16_t kind) {
    return ValidKind(kind) && !Program().Paths.Data.isEmpty() ? Program().Paths.Data + kKinds[kind].folder : QString();
}

QString PresetPersonalFolder(const UserRec& user, int16_t kind) {
    return ValidKind(kind) ? user.*(kKinds[kind].personal) : QString();
}

void AddPresetToList(const OptTable& userOpts, int16_t kind, const QString& name, QListWidget* list) {
    if (!ValidKind(kind) || !list) return;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(kPresetNameRole).toString().compare(name, Qt::CaseInsensitive) == 0) return;
    const int32_t option = kKinds[kind].standardOption;
    const QString standard = option ? userOpts.Str(option) : QString();
    const bool isStandard = option && name.toUpper() == standard.toUpper();
    auto* item = new QListWidgetItem(isStandard ? name + gStdMark : name);
    item->setData(kPresetNameRole, name);
    list->addItem(item);
}

void FillPresetList(const UserRec& user, const OptTable& userOpts, int16_t kind, QListWidget* list,
                    QAbstractButton* button) {
    if (list) list->clear();
    if (kind < 0 || kind >= kPresetKinds) return;
    const QString ext = PresetExt(kind);
    try {
        for (const QString& folder : {PresetSharedFolder(kind), PresetPersonalFolder(user, kind)}) {
            if (folder.isEmpty()) continue;
            for (const QString& file : PresetFiles(folder, ext)) {
                QString name = file;
                if (name.right(ext.size()).compare(ext, Qt::CaseInsensitive) == 0) name.chop(ext.size());
                AddPresetToList(userOpts, kind, name, list);
            }
        }
    } catch (const std::exception&) {
        // An unreadable folder ends the filling; what was listed stays.
    }
    if (kind >= 1 && button) button->setVisible(list && list->currentRow() >= 0 && list->currentItem()->isSelected());
}

void FileListKillElement(const UserRec& user, const OptTable& userOpts, int16_t kind, const QString& name,
                         QListWidget* list, QAbstractButton* button) {
    if (!ValidKind(kind)) return;
    const QString personal = PresetPersonalFolder(user, kind);
    if (personal.isEmpty()) return;
    const QString ext = PresetExt(kind);
    // A name from the list is one path element; anything else names no saved setting.
    if (name.isEmpty() || name.contains('/') || name.contains('\\') || name == "." || name == "..") return;
    const QString path = personal + name + ext;
    if (path.contains('*')) return;
    try {
        if (FileExists(path)) {
            const QString question = FormatMsg(
                LocText("Möchten Sie die persönlichen Einstellungen mit dem Namen '~1' wirklich löschen?"), {name});
            if (MsgBox(question, vbYesNoCancel + vbQuestion + vbDefaultButton3, LocText("Warnung")) == vbYes) {
                KillFile(path);
                FillPresetList(user, userOpts, kind, list, button);
            }
        } else if (FileExists(PresetSharedFolder(kind) + name + ext)) {
            MsgBox(LocText("Sie können nur Ihre persönlichen Einstellungen löschen!"), vbOKOnly);
        } else {
            MsgBox(LocText("Datei nicht gefunden!"), vbOKOnly);
            FillPresetList(user, userOpts, kind, list, button);
        }
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), "modMain.FileListKillElement", personal);
    }
}

QString MakeFileNameText(const QString& text, int16_t maxLength) {
    QString s = text;
    s.remove('?');
    s.remove('"');
    for (QChar c : {QChar('\\'), QChar('/'), QChar('<'), QChar('>'), QChar('|')}) s.replace(c, '-');
    s.replace(':', ' ');
    s.replace('*', ' ');
    s = TrimBlanks(TrimBlanks(s).left(std::max<int>(0, maxLength)));
    // A name of dots alone would leave its folder.
    if (s == "." || s == "..") s.clear();
    return s;
}
