#include "print/PresetFiles.h"

#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "render/presets/PresetLists.h"
#include "render/presets/PrintItems.h"

#include <stdexcept>

namespace {
// The mark a list puts behind the standard setting: a no-break space and "(Standard)".
const QString kStdMark = QString(QChar(160)) + QStringLiteral("(Standard)");
}  // namespace

QString PresetBaseName(const QString& name, const QString& ext) {
    QString s = name;
    if (s.endsWith(kStdMark)) s.chop(kStdMark.size());
    if (s.right(ext.size()).compare(ext, Qt::CaseInsensitive) == 0) s.chop(ext.size());
    return s;
}

QString PresetReadPath(const UserRec& user, int16_t kind, const QString& name) {
    const QString ext = PresetExt(kind);
    const QString base = PresetBaseName(name, ext);
    // Only the two preset folders are read: a name is one path element.
    if (base.isEmpty() || base.contains('/') || base.contains('\\') || base == "." || base == "..") return {};
    const QString personal = PresetPersonalFolder(user, kind);
    if (!personal.isEmpty() && FileExists(personal + base + ext)) return personal + base + ext;
    const QString shared = PresetSharedFolder(kind);
    if (!shared.isEmpty() && FileExists(shared + base + ext)) return shared + base + ext;
    return {};
}

QString PresetSaveName(const QString& typed, const QString& ext) {
    QString s = typed.trimmed();
    if (s.right(ext.size()).compare(ext, Qt::CaseInsensitive) == 0) s.chop(ext.size());
    return MakeFileNameText(s, 40);
}

bool ReadPrintItemChecked(SeqReader& in, PrintItemRec& p, QString& problem) {
    int32_t v[11];
    for (int32_t& value : v) {
        if (in.AtEnd()) throw std::runtime_error("Datei zu kurz");
        value = in.Long();
    }
    const bool flagsOk = [&] {
        for (int i : {0, 2, 6, 8, 9, 10})
            if (v[i] != 0 && v[i] != -1 && v[i] != 1) return false;
        return true;
    }();
    if (!flagsOk || v[1] < 0 || v[1] > 999 || v[3] < 0 || v[3] > 999 || v[4] < 0 || v[4] > 2 || v[5] < 0 || v[5] > 3 ||
        v[7] < 0 || v[7] > 4) {
        problem = QStringLiteral("Ausgabeformat mit ungültigen Werten");
        return false;
    }
    auto flag = [](int32_t x) { return x != 0 ? int16_t(-1) : int16_t(0); };
    p.ShowMean = flag(v[0]);
    p.MaxMean = int16_t(v[1]);
    p.ShowSent = flag(v[2]);
    p.MaxSent = int16_t(v[3]);
    p.GapCont = int16_t(v[4]);
    p.GapStyle = int16_t(v[5]);
    p.ShowMed = flag(v[6]);
    p.MedStyle = int16_t(v[7]);
    p.ShowAdd[1] = flag(v[8]);
    p.ShowAdd[2] = flag(v[9]);
    p.ShowAdd[3] = flag(v[10]);
    CalcOutSimpleCapt(p);
    return true;
}
