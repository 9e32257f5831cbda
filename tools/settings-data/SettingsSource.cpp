#include "SettingsSource.h"

#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysRec.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct Line {
    int number;
    QStringList fields;
};

// The lines of a source: "#" starts a comment line, fields are separated by "|".
std::vector<Line> ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw SourceError(path + ": cannot be read");
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    std::vector<Line> out;
    for (int i = 0; i < lines.size(); ++i) {
        const QString text = lines[i].trimmed();
        if (text.isEmpty() || text.startsWith('#')) continue;
        QStringList fields = text.split('|');
        for (QString& f : fields) f = f.trimmed();
        out.push_back({i + 1, fields});
    }
    return out;
}

[[noreturn]] void Fail(const QString& path, const Line& line, const QString& what) {
    throw SourceError(QString("%1:%2: %3").arg(path).arg(line.number).arg(what));
}

double Number(const QString& path, const Line& line, const QString& text) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v)) Fail(path, line, "not a number: " + text);
    return v;
}

int32_t Whole(const QString& path, const Line& line, const QString& text, double lo, double hi) {
    const double v = Number(path, line, text);
    if (v != std::floor(v) || v < lo || v > hi) Fail(path, line, "not a whole number in range: " + text);
    return int32_t(v);
}

}  // namespace

void ReadOptionSource(const QString& path, int group) {
    // The shipped option files hold the user's groups, which the session keeps.
    OptTable& opts = CurrentSession().Opts;
    GroupReset(opts, group);
    QSet<int32_t> seen;
    for (const Line& line : ReadLines(path)) {
        if (line.fields.size() < 2) Fail(path, line, "expected key | value");
        const int32_t key = Whole(path, line, line.fields[0], 0, 999999);
        const int type = (key / 1000) % 10;
        if (key / 10000 != group || GetOptSlot(key, type) < 0) Fail(path, line, "not a key of the group");
        if (seen.contains(key)) Fail(path, line, "key given twice");
        seen.insert(key);
        const QString& value = line.fields[1];
        switch (type) {
            case optBool: opts.SetBool(key, Whole(path, line, value, 0, 1) != 0); break;
            case optInt: opts.SetInt(key, int16_t(Whole(path, line, value, -32768, 32767))); break;
            case optLong:
                opts.SetLong(key, Whole(path, line, value, std::numeric_limits<int32_t>::min(),
                                        std::numeric_limits<int32_t>::max()));
                break;
            case optSng: opts.SetSng(key, float(Number(path, line, value))); break;
            default:
                if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"'))
                    Fail(path, line, "a text stands in double quotes");
                opts.SetStr(key, value.mid(1, value.size() - 2));
                break;
        }
    }
}

void ReadSystemSource(const QString& path, int kind, int learnCount) {
    struct Box {
        Line line;
        QString right, wrong;  // targets as written ("G" or a number)
        QString rightDelay, wrongDelay;
        int16_t lessonSys;
    };
    std::vector<SysRec> systems;
    std::vector<std::vector<Box>> boxes;
    int builtIn = -1;

    for (const Line& line : ReadLines(path)) {
        const QString& what = line.fields[0];
        if (what == "builtin" && line.fields.size() == 2) {
            builtIn = Whole(path, line, line.fields[1], 0, 32767);
        } else if (what == "system" && line.fields.size() == 2) {
            systems.emplace_back();
            systems.back().Name = line.fields[1];
            boxes.emplace_back();
        } else if (what == "info" && line.fields.size() == 2 && !systems.empty()) {
            systems.back().Info = line.fields[1];
        } else if (what == "box" && !systems.empty() && line.fields.size() == (kind == 1 ? 7 : 6)) {
            const int number = Whole(path, line, line.fields[1], 1, kSysMaxBoxes);
            if (number != int(boxes.back().size()) + 1) Fail(path, line, "boxes are numbered 1, 2, 3, ...");
            const int16_t lessonSys = kind == 1 ? int16_t(Whole(path, line, line.fields[6], 1, learnCount)) : 0;
            boxes.back().push_back({line, line.fields[2], line.fields[4], line.fields[3], line.fields[5], lessonSys});
        } else {
            Fail(path, line,
                 "expected builtin, system, info or a box line of " + QString::number(kind == 1 ? 7 : 6) + " fields");
        }
    }
    if (builtIn < 0 || builtIn > int(systems.size())) throw SourceError(path + ": builtin count missing or too large");

    for (size_t s = 0; s < systems.size(); ++s) {
        SysRec& sys = systems[s];
        const int n = int(boxes[s].size());
        if (n < 1) throw SourceError(path + ": system without boxes: " + sys.Name);
        sys.BoxCount = n;
        for (int i = 1; i <= n; ++i) {
            const Box& b = boxes[s][i - 1];
            // A target is a query box or the learned box "G"; an arrow into "G" has no delay.
            auto target = [&](const QString& t, int lowest) {
                return int16_t(t == "G" ? n + 1 : Whole(path, b.line, t, lowest, n));
            };
            auto delay = [&](const QString& d, int16_t to) {
                if (to == n + 1) {
                    if (d != "-") Fail(path, b.line, "an arrow into the learned box has no delay");
                    return 0.0f;
                }
                const double v = Number(path, b.line, d);
                if (v < kSysDelayMin[kind] || v > kSysDelayMax[kind]) Fail(path, b.line, "delay out of range");
                return float(v);
            };
            sys.RightTarget[i] = target(b.right, i + 1);
            sys.WrongTarget[i] = target(b.wrong, 1);
            sys.RightDelay[i] = delay(b.rightDelay, sys.RightTarget[i]);
            sys.WrongDelay[i] = delay(b.wrongDelay, sys.WrongTarget[i]);
            sys.LessonSys[i] = b.lessonSys;
        }
    }

    GrowSysTable(CurrentSession().Systems, int32_t(systems.size()));
    for (size_t s = 0; s < systems.size(); ++s) CurrentSession().Systems.Rows[kind][s + 1] = systems[s];
    CurrentSession().Systems.Count[kind] = int32_t(systems.size());
    CurrentSession().Systems.BuiltinCount[kind] = int16_t(builtIn);
}

void ReadPrinterSource(const QString& path, PrinterSettings& printer) {
    QSet<QString> seen;
    for (const Line& line : ReadLines(path)) {
        if (line.fields.size() != 2) Fail(path, line, "expected name | value");
        const QString& name = line.fields[0];
        const double v = Number(path, line, line.fields[1]);
        if (name == "colour") {
            printer.InColor = Whole(path, line, line.fields[1], 0, 1) != 0;
        } else {
            if (v < 0 || v > 5) Fail(path, line, "margins lie between 0 and 5 cm");
            if (name == "left") printer.Margins.Left = float(v);
            else if (name == "right") printer.Margins.Right = float(v);
            else if (name == "top") printer.Margins.Top = float(v);
            else if (name == "bottom") printer.Margins.Bottom = float(v);
            else Fail(path, line, "unknown setting " + name);
        }
        seen.insert(name);
    }
    if (seen.size() != 5) throw SourceError(path + ": left, right, top, bottom and colour are all needed");
}
