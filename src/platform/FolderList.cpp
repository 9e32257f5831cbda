#include "platform/FolderList.h"

#include "platform/RunTimeError.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

namespace {
constexpr int kPathRole = Qt::UserRole;
constexpr int kIndentPerLevel = 2;
}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemActivated, this, &FolderList::OpenItem);
}

void FolderList::SetPath(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir()) RaiseError(errPathNotFound, path);
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    const bool changed = clean != path_;
    path_ = clean;
    Fill();
    if (changed) emit Change();
}

void FolderList::Refresh() { Fill(); }

void FolderList::OpenItem(QListWidgetItem* item) {
    if (!item) return;
    try {
        SetPath(item->data(kPathRole).toString());
    } catch (const RunTimeError&) {
        // The folder vanished since the list was filled: show the list anew.
        Fill();
    }
}

void FolderList::Fill() {
    clear();
    // The chain from the root down to the shown folder.
    QStringList chain;
    for (QDir d(path_);;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    int level = 0;
    for (const QString& folder : chain) {
        const QString name = (folder == "/" || QDir(folder).isRoot()) ? folder : QFileInfo(folder).fileName();
        auto* item = new QListWidgetItem(QString(level * kIndentPerLevel, ' ') + name, this);
        item->setData(kPathRole, folder);
        ++level;
    }
    setCurrentRow(count() - 1);
    // The subfolders of the shown folder, one level deeper.
    const QStringList subs = QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subs) {
        auto* item = new QListWidgetItem(QString(level * kIndentPerLevel, ' ') + sub, this);
        item->setData(kPathRole, QDir(path_).filePath(sub));
    }
}
