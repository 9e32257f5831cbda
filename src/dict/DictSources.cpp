#include "dict/DictSources.h"

#include "core/settings/ProgramData.h"
#include "core/settings/UserRec.h"
#include "dict/DictCatalogue.h"
#include "dict/DictOptions.h"
#include "vocdb/VocDb.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The base names of the ".vt2" files of a folder (extension in any case).
QStringList VocFilesIn(const QString& folder) {
    QStringList out;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        if (f.suffix().compare("vt2", Qt::CaseInsensitive) == 0) out << f.completeBaseName();
    return out;
}

// The dictionaries of the catalogue listed for the folder, SGML files first, then
// LFG files, each in directory order; with the ones to select.
void ListDictionaries(const DictCatalogue& cat, const QString& folder, const QStringList& savedSel,
                      QStringList& present, QStringList& toSelect, bool& dictFiles) {
    QStringList files;
    for (const char* ext : {"sgml", "lfg"})
        for (const QFileInfo& f : QDir(Program().Paths.Dic).entryInfoList(QDir::Files, QDir::Unsorted))
            if (f.suffix().compare(QLatin1String(ext), Qt::CaseInsensitive) == 0) files << f.fileName();
    dictFiles = !files.isEmpty();
    QStringList listed;
    int selectedCount = 0;
    for (const QString& file : files) {
        for (int32_t i = 1; i <= cat.Count; ++i) {
            const DictCatRec& c = cat.Rows[size_t(i)];
            if (c.FileName.compare(file, Qt::CaseInsensitive) != 0) continue;
            const bool ofFolder =
                folder.compare(c.Lang1, Qt::CaseInsensitive) == 0 || folder.compare(c.Lang2, Qt::CaseInsensitive) == 0;
            if (!folder.isEmpty() && !ofFolder) continue;
            const QString text = " " + c.Title;
            present << text;
            listed << text;
            const bool select = savedSel.isEmpty() ? ofFolder : savedSel.contains(c.Title.toUpper());
            if (select) {
                toSelect << text;
                ++selectedCount;
            }
        }
    }
    // The dictionaries-only list without a saved choice searches every dictionary.
    if (folder.isEmpty() && savedSel.isEmpty() && selectedCount == 0) toSelect << listed;
}

}  // namespace

DictSourceList MakeDictSourceList(const QString& ownVocRoot, const QString& langFolder, const QStringList& savedSel,
                                  const QStringList& savedOrder) {
    DictSourceList list;
    QStringList present, toSelect;
    list.Catalogue = LoadDict();
    ListDictionaries(list.Catalogue, langFolder, savedSel, present, toSelect, list.DictFiles);
    if (!langFolder.isEmpty()) {
        if (savedSel.isEmpty() && !ShippedDictVoc(langFolder).isEmpty())
            toSelect << kDictFileLead + ShippedDictVoc(langFolder);
        for (const QString& name : VocFilesIn(Program().Paths.Voc + langFolder)) present << kDictFileLead + name;
        if (!ownVocRoot.isEmpty())
            for (const QString& name : VocFilesIn(ownVocRoot + langFolder))
                present << kDictFileLead + kDictPrivateMark + name;
        for (const QString& item : present)
            if (savedSel.contains(item.mid(1).toUpper())) toSelect << item;
    }
    for (const QString& text : OrderDictList(present, savedOrder))
        list.Items.push_back({text, toSelect.contains(text)});
    return list;
}

QString DictVocFilePath(const QString& ownVocRoot, const QString& langFolder, const QString& listName) {
    if (listName.startsWith(kDictPrivateMark))
        return ownVocRoot + langFolder + "/" + listName.mid(kDictPrivateMark.size()) + kVocExt;
    return Program().Paths.Voc + langFolder + "/" + listName + kVocExt;
}

bool DictFilesPresent() {
    for (const QFileInfo& f : QDir(Program().Paths.Dic).entryInfoList(QDir::Files, QDir::Unsorted))
        if (f.suffix().compare(QLatin1String("sgml"), Qt::CaseInsensitive) == 0 ||
            f.suffix().compare(QLatin1String("lfg"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList DictLanguageFolders(const QString& ownVocRoot) {
    QStringList out;
    for (const QString& root : {Program().Paths.Voc, ownVocRoot}) {
        if (root.isEmpty()) continue;
        for (const QString& d : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            if (!out.contains(d, Qt::CaseInsensitive)) out << d;
    }
    return out;
}
