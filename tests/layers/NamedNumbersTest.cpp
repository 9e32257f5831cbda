// Option keys and training types are written by their names. A bare number is
// refused where a name is in sight: an option key that core/settings/OptKeys.h,
// a header the file includes or the file itself names, and a training type
// (core/settings/TrainTypes.h) compared with, switched on, assigned to or handed
// over where the code holds one.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <vector>
#include "BuildPaths.h"

namespace {

// The text with comments, string and character literals blanked; same length, so
// positions and line numbers stay.
QString Blanked(const QString& text) {
    QString out = text;
    const qsizetype n = text.size();
    auto blank = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < n; ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        if (text.mid(i, 2) == "//") {
            qsizetype j = text.indexOf('\n', i);
            if (j < 0) j = n;
            blank(i, j);
            i = j;
        } else if (text.mid(i, 2) == "/*") {
            qsizetype j = text.indexOf("*/", i + 2);
            j = j < 0 ? n : j + 2;
            blank(i, j);
            i = j;
        } else if (c == 'R' && text.mid(i, 2) == "R\"" &&
                   (i == 0 || !(text[i - 1].isLetterOrNumber() || text[i - 1] == '_'))) {
            const qsizetype open = text.indexOf('(', i);
            const QString close = ")" + text.mid(i + 2, open - i - 2) + "\"";
            qsizetype j = open < 0 ? -1 : text.indexOf(close, open);
            j = j < 0 ? n : j + close.size();
            blank(i + 1, j);
            i = j;
        } else if (c == '"' || (c == '\'' && !(i > 0 && text[i - 1].isLetterOrNumber()))) {
            qsizetype j = i + 1;
            while (j < n && text[j] != c && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
            blank(i + 1, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

int LineAt(const QString& text, qsizetype pos) { return int(text.left(pos).count('\n')) + 1; }

// The brace depth before each position.
std::vector<int> Depths(const QString& text) {
    std::vector<int> out(size_t(text.size()) + 1);
    int d = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        out[size_t(i)] = d;
        if (text[i] == '{') ++d;
        else if (text[i] == '}') --d;
    }
    out.back() = d;
    return out;
}

// The end of the block that holds start.
qsizetype BlockEnd(const QString& text, qsizetype start) {
    int d = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text[i] == '{') ++d;
        else if (text[i] == '}' && --d < 0) return i;
    }
    return text.size();
}

const QString kIntType = QStringLiteral("(?:int32_t|int16_t|int|long|unsigned)");
const QRegularExpression kNameDef(
    QStringLiteral(R"(constexpr\s+%1\s+((?:Opt_|kOpt)\w+)\s*=\s*(\d+)\s*[;,])").arg(kIntType));
const QRegularExpression kMoreDef(QStringLiteral(R"(,\s*((?:Opt_|kOpt)\w+)\s*=\s*(\d+)\s*[;,])"));
// An option read or written by key: through the session's forwarders or on an
// owner's table (opts.Bool(key), file.Opts().SetStr(key, v)).
const QRegularExpression kOptCall(QStringLiteral(
    R"((?:\b(?:Get|Set)Opt(?:Bool|Int|Long|Sng|Str|Slot)|(?:\.|->)(?:Set)?(?:Bool|Int|Long|Sng|Str))\s*\(\s*(\d+)\s*(?=[,)]))"));
const QRegularExpression kInclude(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"),
                                  QRegularExpression::MultilineOption);

// Expressions that hold a training type, and the numbers 1 to 11 that name one.
const QString kTrainSource = QStringLiteral(
    R"((?:(?:\bGetOpt|\b\w+(?:\(\))?(?:\.|->)(?:Opts\(\)(?:\.|->))?)Int\(\s*(?:Opt_TrainingType|kOptTrainingType|22002)\s*\))"
    R"(|\b(?:\w+(?:\.|->))?TrainType\b(?:\(\))?|\b(?:\w+(?:\.|->))?trainingType\b|\btrainType\b)"
    R"(|\bgTrainDefaultType\b|\bPanel\(\)(?:\.|->)Selected\(\)|\bActivationTrainType\(\)))");
const QString kTypeNumber = QStringLiteral(R"((1[01]|[1-9])\b(?!\s*[.\w]))");
const QString kCompare = QStringLiteral(R"((?:==|!=|<=|>=|<(?![<=])|>(?![>=])))");

struct Named {
    std::map<qint64, std::set<QString>> byValue;  // value -> names
};

// The option-key names a text defines at namespace level (a line starting with
// the definition), with their positions.
std::vector<std::tuple<qsizetype, QString, qint64>> KeyNames(const QString& blanked, bool anyLevel) {
    std::vector<std::tuple<qsizetype, QString, qint64>> out;
    for (const QRegularExpression* re : {&kNameDef, &kMoreDef}) {
        auto it = re->globalMatch(blanked);
        while (it.hasNext()) {
            const auto m = it.next();
            const qsizetype lineStart = blanked.lastIndexOf('\n', m.capturedStart()) + 1;
            if (!anyLevel && (blanked[lineStart] == ' ' || blanked[lineStart] == '\t')) continue;
            out.emplace_back(m.capturedStart(), m.captured(1), m.captured(2).toLongLong());
        }
    }
    return out;
}

// Bare option keys of one file where a name is in sight: the names of OptKeys.h,
// of the headers the file includes (relative to src/) and of the file itself.
QStringList BareOptionKeys(const QString& text, const std::map<QString, Named>& headers, const Named& optKeys) {
    const QString blanked = Blanked(text);
    std::set<QString> included;
    auto inc = kInclude.globalMatch(text);
    while (inc.hasNext()) included.insert(inc.next().captured(1));
    const auto own = KeyNames(blanked, false);
    QStringList found;
    auto it = kOptCall.globalMatch(blanked);
    while (it.hasNext()) {
        const auto m = it.next();
        const qint64 v = m.captured(1).toLongLong();
        QString name;
        for (const auto& [pos, n, value] : own)
            if (value == v && pos < m.capturedStart()) name = n;
        if (name.isEmpty() && optKeys.byValue.count(v)) name = *optKeys.byValue.at(v).begin();
        for (const auto& [header, named] : headers)
            if (name.isEmpty() && included.count(header) && named.byValue.count(v)) name = *named.byValue.at(v).begin();
        if (!name.isEmpty())
            found << QStringLiteral("%1: option key %2 is named %3")
                         .arg(LineAt(text, m.capturedStart()))
                         .arg(v)
                         .arg(name);
    }
    return found;
}

// Bare training-type numbers of one file.
QStringList BareTrainTypes(const QString& text) {
    const QString blanked = Blanked(text);
    const auto depth = Depths(blanked);
    struct Local {
        QString name;
        qsizetype from, to;
    };
    std::vector<Local> locals;
    const QRegularExpression decl(
        QStringLiteral(R"(\b(?:const\s+)?(?:%1|auto)\s+(\w+)\s*=\s*(%2)\s*;)").arg(kIntType, kTrainSource));
    auto d = decl.globalMatch(blanked);
    while (d.hasNext()) {
        const auto m = d.next();
        locals.push_back({m.captured(1), m.capturedEnd(), BlockEnd(blanked, m.capturedStart())});
    }
    auto holdsType = [&](const QString& expr, qsizetype at) {
        if (QRegularExpression(QRegularExpression::anchoredPattern(kTrainSource)).match(expr).hasMatch()) return true;
        for (const Local& l : locals)
            if (l.name == expr && l.from <= at && at < l.to) return true;
        return false;
    };
    QString source = kTrainSource;
    if (!locals.empty()) {
        QStringList names;
        for (const Local& l : locals) names << QRegularExpression::escape(l.name);
        source = QStringLiteral(R"((?:%1|(?<![.>\w])(?:%2)\b))").arg(kTrainSource, names.join('|'));
    }
    QStringList found;
    auto report = [&](qsizetype at, const QString& number, const char* how) {
        found << QStringLiteral("%1: training type %2 %3").arg(LineAt(text, at)).arg(number, QLatin1String(how));
    };
    auto each = [&](const QString& pattern, auto take) {
        auto it = QRegularExpression(pattern).globalMatch(blanked);
        while (it.hasNext()) take(it.next());
    };
    each(QStringLiteral("(%1)\\s*%2\\s*%3").arg(source, kCompare, kTypeNumber), [&](const QRegularExpressionMatch& m) {
        const QString after = blanked.mid(m.capturedEnd(), 3).trimmed();
        if (!after.isEmpty() && QStringLiteral("+-*/%").contains(after[0]) && !after.startsWith("++") &&
            !after.startsWith("--"))
            return;
        if (holdsType(m.captured(1), m.capturedStart())) report(m.capturedStart(2), m.captured(2), "compared");
    });
    each(QStringLiteral("(?<![\\w.])%1\\s*%2\\s*(%3)").arg(kTypeNumber, kCompare, source),
         [&](const QRegularExpressionMatch& m) {
             const QString before = blanked.left(m.capturedStart()).trimmed().right(1);
             if (!before.isEmpty() && QStringLiteral("+-*/%").contains(before)) return;
             if (holdsType(m.captured(2), m.capturedStart())) report(m.capturedStart(1), m.captured(1), "compared");
         });
    each(QStringLiteral("\\bswitch\\s*\\(\\s*(%1)\\s*\\)\\s*\\{").arg(source), [&](const QRegularExpressionMatch& m) {
        if (!holdsType(m.captured(1), m.capturedStart())) return;
        const qsizetype body = m.capturedEnd(), end = BlockEnd(blanked, body);
        auto c = QRegularExpression(QStringLiteral("\\bcase\\s+%1\\s*:").arg(kTypeNumber))
                     .globalMatch(blanked.mid(body, end - body));
        while (c.hasNext()) {
            const auto k = c.next();
            if (depth[size_t(body + k.capturedStart(1))] == depth[size_t(body)])
                report(body + k.capturedStart(1), k.captured(1), "as a case");
        }
    });
    each(QStringLiteral("(%1)\\s*=(?!=)\\s*%2\\s*[;,)]").arg(source, kTypeNumber),
         [&](const QRegularExpressionMatch& m) {
             if (!m.captured(1).contains(QStringLiteral("Int(")) && holdsType(m.captured(1), m.capturedStart()))
                 report(m.capturedStart(2), m.captured(2), "assigned");
         });
    each(QStringLiteral(R"((?:\bSetOpt|(?:\.|->)Set)Int\(\s*(?:Opt_TrainingType|kOptTrainingType|22002)\s*,\s*%1\s*\))")
             .arg(kTypeNumber),
         [&](const QRegularExpressionMatch& m) { report(m.capturedStart(1), m.captured(1), "stored"); });
    each(
        QStringLiteral(R"(\b(?:TrainTypeName|TrainingWindowName|TrainingWindowKind|TrainTypeAvailable)\s*\(\s*%1\s*\))")
            .arg(kTypeNumber),
        [&](const QRegularExpressionMatch& m) { report(m.capturedStart(1), m.captured(1), "handed over"); });
    return found;
}

QString Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

TEST(NamedNumbers, BareOptionKeysAreFoundWhereANameIsInSight) {
    Named optKeys;
    optKeys.byValue[22002] = {QStringLiteral("Opt_TrainingType")};
    std::map<QString, Named> headers;
    headers[QStringLiteral("lesson/Keys.h")].byValue[52023] = {QStringLiteral("Opt_ViewPairs")};
    const struct {
        const char* text;
        int bare;
    } cases[] = {
        {"int a = GetOptInt(22002);", 1},
        {"int a = GetOptInt(Opt_TrainingType);", 0},
        {"SetOptStr(99999, x); // no name anywhere", 0},
        {"// GetOptInt(22002) in a comment\nQString s = \"GetOptInt(22002)\";", 0},
        {"#include \"lesson/Keys.h\"\nSetOptInt(52023, 4);", 1},
        {"SetOptInt(52023, 4);  // the header is not included", 0},
        {"constexpr int32_t Opt_Own = 41001;\nvoid f() { GetOptBool(41001); }", 1},
        {"void f() { GetOptBool(41001); }\nconstexpr int32_t Opt_Own = 41001;", 0},  // named only below
        {"GetOptSlot(22002, 2);", 1},
        {"int a = lesson.Opts().Int(22002);", 1},
        {"opts->SetStr(41001, x);\nconstexpr int32_t Opt_Own = 41001;", 0},
        {"constexpr int32_t Opt_Own = 41001;\nvoid f() { opts.SetBool(41001, true); }", 1},
        {"int a = rs.Int(3);  // a number that names no option", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BareOptionKeys(QString::fromUtf8(c.text), headers, optKeys).size(), c.bare) << c.text;
}

TEST(NamedNumbers, BareTrainingTypesAreFoundWhereATypeIsHeld) {
    const struct {
        const char* text;
        int bare;
    } cases[] = {
        {"if (GetOptInt(Opt_TrainingType) == 5) f();", 1},
        {"if (CurrentLesson().Opts().Int(Opt_TrainingType) == 5) f();", 1},
        {"if (GetOptInt(Opt_TrainingType) == kTrainingDictation) f();", 0},
        {"if (f.TrainType >= 1 && f.TrainType <= 9) g();", 2},
        {"if (3 == rec.TrainType) g();", 1},
        {"const int t = f.TrainType;\nif (t == 8 || t != 9) g();", 2},
        {"void a() { const int t = f.TrainType; }\nvoid b(int t) { if (t == 8) g(); }", 0},  // another t
        {"if (x.t == 8) g();", 0},
        {"if (kind == 3) g();", 0},
        {"if (trainType == 0 || trainType == -1) g();", 0},  // no type: none
        {"switch (trainingType) {\n case 1: return 0;\n case 4: { switch (k) { case 2: break; } }\n}", 2},
        {"f.TrainType = 4;\nSetOptInt(Opt_TrainingType, 3);\nTrainTypeName(9);", 3},
        {"if (GetOptInt(Opt_TrainingType) == 2 + k) g();", 0},
        {"if (lesson.Opts().Int(Opt_TrainingType) == 6) f();", 1},
        {"switch (Unit.Opts().Int(kOptTrainingType)) {\n case 3: break;\n}", 1},
        {"lesson_.Opts().SetInt(Opt_TrainingType, 7);", 1},
        {"if (opts->Int(Opt_TrainingType) == kTrainingQuery) f();", 0},
        {"int y = trainType + 4;", 0},
        {"// if (trainType == 3)\nQString s = \"trainType == 3\";", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(BareTrainTypes(QString::fromUtf8(c.text)).size(), c.bare) << c.text;
}

TEST(NamedNumbers, SourcesWriteOptionKeysAndTrainingTypesByName) {
    const QString root = QStringLiteral(GLOSSA_SOURCE_DIR);
    std::vector<QString> files;
    for (const char* top : {"/src", "/tests"}) {
        QDirIterator it(root + QLatin1String(top), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) files.push_back(it.next());
    }
    std::sort(files.begin(), files.end());
    Named optKeys;
    std::map<QString, Named> headers;
    const QString src = root + "/src/";
    for (const QString& file : files) {
        if (!file.startsWith(src) || !file.endsWith(".h")) continue;
        for (const auto& [pos, name, value] : KeyNames(Blanked(Read(file)), true)) {
            headers[file.mid(src.size())].byValue[value].insert(name);
            if (file.endsWith("/core/settings/OptKeys.h")) optKeys.byValue[value].insert(name);
        }
    }
    ASSERT_FALSE(optKeys.byValue.empty()) << "src/core/settings/OptKeys.h names no option key";
    QStringList found;
    for (const QString& file : files) {
        // This test spells the numbers it looks for.
        if (file.endsWith("/NamedNumbersTest.cpp")) continue;
        const QString text = Read(file);
        for (const QString& f : BareOptionKeys(text, headers, optKeys) + BareTrainTypes(text))
            found << file.mid(root.size() + 1) + ":" + f;
    }
    EXPECT_TRUE(found.isEmpty()) << found.size() << " numbers stand where a name is in sight:\n"
                                 << found.join('\n').toStdString();
}
