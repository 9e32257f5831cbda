// The file form of an option group: a settings file of records (header, number
// of types, then per type its count and one record per value). Group 1 files of
// versions before 20030 kept the Tutorium's tutor system in an older form, which
// is converted when such a file is loaded.
#include "core/settings/OptStore.h"
#include "core/settings/OptGroupLoad.h"
#include "core/settings/OptStoreDetail.h"

#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "core/settings/OptKeys.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SysRec.h"
#include "core/text/TextHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"

namespace {

// The version from which group 1 files keep the tutor system as a full text.
constexpr int32_t kTutSysTextVersion = 20030;

// The tutor system of a Tutorium as older versions kept it in Opt_TutSysOld: the
// system number, the box count, eight pairs (old delay, lesson system) and the
// name. It becomes Opt_TutSysNr and a full system text in Opt_TutSysText.
void ConvertOldTutSys(OptTable& table) {
    QString old = table.Str(Opt_TutSysOld);
    if (old.isEmpty()) return;
    table.SetLong(Opt_TutSysNr, PopListInt(old));
    SysRec sys;
    sys.BoxCount = PopListLong(old);
    for (int box = 1; box <= 8; ++box) {
        sys.RightDelay[box] = PopListSng(old);
        sys.LessonSys[box] = PopListInt(old);
    }
    sys.Name = old;
    ConvertOldSysDelays(sys, 1, true);
    table.SetStr(Opt_TutSysText, FormatSys(sys));
}

}  // namespace

void GroupSave(const OptTable& table, int group, const QString& path) {
    table.CheckGroup(group);
    CreateFolderPath(path, true);
    if (group < 1 || group > kOptGroups) return;
    try {
        SeqWriter out;
        out.Open(ToFsPath(path));
        out.Header();
        out.Int(kOptTypes);
        out.EndRecord();
        const auto& start = gOptStart[group];
        for (int type = 1; type <= kOptTypes; ++type) {
            const int32_t n = gOptCount[group][type];
            out.Int(n);
            out.EndRecord();
            const int32_t s = start[type];
            for (int32_t i = 1; i <= n; ++i) {
                switch (type) {
                    case optBool: out.BoolOne(table.Bools[s + i]); break;
                    case optInt: out.Int(table.Ints[s + i]); break;
                    case optLong: out.Int(table.Longs[s + i]); break;
                    case optSng: out.Sng(table.Sngs[s + i]); break;
                    default: out.Str(EncodeDatText(table.Strs[s + i])); break;
                }
                out.EndRecord();
            }
        }
        out.Close();
    } catch (const RunTimeError&) {
        // The save ends silently; the writer leaves the former file in place.
    }
}

void GroupLoad(OptTable& table, int group, const QString& path) { GroupLoadReported(table, group, path, 0); }

namespace {

// Reads the values of the group from a settings file of records, from its header
// on, into the group. Every value starts from its default: nothing of a group read
// before stays beside a file of fewer values. Raises RunTimeError when a value is
// missing or of the wrong kind.
SeqHeader ReadGroupValues(OptTable& table, int group, SeqReader& in) {
    GroupReset(table, group);
    const SeqHeader header = in.Header();
    const int32_t types = std::min(in.Long(), int32_t(kOptTypes));
    const auto& start = gOptStart[group];
    for (int type = 1; type <= types; ++type) {
        const int32_t written = in.Long();
        const int32_t have = gOptCount[group][type];
        const int32_t s = start[type];
        for (int32_t i = 1; i <= written; ++i) {
            if (i > have) {
                in.Str();  // a value the group does not have
                continue;
            }
            switch (type) {
                case optBool: table.Bools[s + i] = in.Bool(); break;
                case optInt: table.Ints[s + i] = in.Int(); break;
                case optLong: table.Longs[s + i] = in.Long(); break;
                case optSng: table.Sngs[s + i] = in.Sng(); break;
                default: table.Strs[s + i] = DecodeDatText(in.Str()); break;
            }
        }
    }
    return header;
}

// What follows the values read from a file of the given version: the older tutor
// system converted.
void FinishGroupRead(OptTable& table, int group, int32_t version) {
    if (group == 1 && version < kTutSysTextVersion) ConvertOldTutSys(table);
}

}  // namespace

bool GroupLoadReported(OptTable& table, int group, const QString& path, int16_t reportLevel) {
    table.CheckGroup(group);
    if (group < 1 || group > kOptGroups) return false;
    try {
        SeqReader in;
        in.Open(ToFsPath(path));
        FinishGroupRead(table, group, ReadGroupValues(table, group, in).version);
        return true;
    } catch (const RunTimeError& e) {
        // What was read before the damage is dropped as well: half a group (half a
        // Tutorium's state) does not fit the defaults of the other half.
        GroupReset(table, group);
        ReportError(reportLevel, e.number(), "modMain.GroupLoad", path);
        return false;
    }
}

SeqHeader GroupReadWhole(OptTable& table, int group, const QByteArray& bytes) {
    table.CheckGroup(group);
    if (group < 1 || group > kOptGroups) RaiseError(errSubscriptOutOfRange);
    try {
        SeqReader in;
        in.OpenBytes(bytes);
        const SeqHeader header = ReadGroupValues(table, group, in);
        // A file cut inside its last value, or after it before its line end, may
        // have lost part of that value.
        if (!in.AtWholeEnd()) RaiseError(errInputPastEnd);
        FinishGroupRead(table, group, header.version);
        return header;
    } catch (...) {
        // Nothing of a file that is not whole stays: the group holds its defaults.
        GroupReset(table, group);
        throw;
    }
}
