// The mutable globals of src/ are counted per layer against a checked-in budget
// (GlobalBudget.txt, one global a line): a new one fails the check with its name,
// and one removed asks for its line to go, so that the count only falls. The test
// and benchmark files that assign a global are held to their own list
// (GlobalWriters.txt) the same way.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "BuildPaths.h"
#include "GlobalScan.h"
#include "SourceTree.h"

namespace fs = std::filesystem;
using namespace globalscan;

namespace {

// The names of the mutable variables ScanVariables finds in a snippet.
std::vector<std::string> Names(const std::string& code) {
    std::vector<std::string> names;
    for (const auto& v : ScanVariables(sourcetree::Blanked(code))) names.push_back(v.name);
    return names;
}

// The lines of a list file that are entries: not blank, not a '#' comment.
std::vector<std::string> Entries(const std::string& text) {
    std::vector<std::string> entries;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty() && line[0] != '#') entries.push_back(line);
    }
    return entries;
}

std::multiset<std::string> Minus(const std::multiset<std::string>& a, const std::multiset<std::string>& b) {
    std::multiset<std::string> rest = a;
    for (const auto& x : b)
        if (auto it = rest.find(x); it != rest.end()) rest.erase(it);
    return rest;
}

std::string Listed(const std::multiset<std::string>& entries, const std::map<std::string, std::string>& where) {
    std::string text;
    for (const auto& e : entries) {
        const auto it = where.find(e);
        text += "  " + e + (it == where.end() ? "" : "   (" + it->second + ")") + "\n";
    }
    return text;
}

// What is wrong with the found entries of one group against its budget: more than
// the budget names the new ones; fewer asks for the gone lines to be removed; as
// many but others names both. Empty when they agree. where gives a found entry's
// place for the message.
std::string CompareWithBudget(const std::string& group, const std::multiset<std::string>& found,
                              const std::multiset<std::string>& budget,
                              const std::map<std::string, std::string>& where) {
    const auto added = Minus(found, budget), gone = Minus(budget, found);
    if (added.empty() && gone.empty()) return {};
    std::ostringstream out;
    out << group << ": " << found.size() << " found, budget " << budget.size() << ".\n";
    if (!added.empty())
        out << " New, not in the budget (hand the state down as an argument or a member instead):\n"
            << Listed(added, where);
    if (!gone.empty()) out << " Gone: lower the budget by removing these lines:\n" << Listed(gone, {});
    return out.str();
}

class SourceGlobals : public ::testing::Test {
protected:
    void SetUp() override {
        layers = sourcetree::ParseLayers(sourcetree::ReadFile((root / "src" / "LAYERS").string()));
        ASSERT_FALSE(layers.empty());
        files = sourcetree::SourceFiles((root / "src").string());
        for (const auto& file : files) {
            const auto vars = ScanVariables(sourcetree::Blanked(sourcetree::ReadFile((root / "src" / file).string())));
            if (file.ends_with(".h"))
                for (const auto& v : vars)
                    if (v.where == Where::Namespace) headerExterns.insert(Unqualified(v.name));
            scanned.emplace_back(file, vars);
        }
    }
    std::multiset<std::string> Budget(const std::string& name) const {
        const auto entries = Entries(sourcetree::ReadFile((root / "tests" / "layers" / name).string()));
        return {entries.begin(), entries.end()};
    }

    const fs::path root = GLOSSA_SOURCE_DIR;
    std::vector<std::string> layers;
    std::vector<std::string> files;  // relative to src/
    std::vector<std::pair<std::string, std::vector<Variable>>> scanned;
    std::set<std::string> headerExterns;
};

}  // namespace

TEST(GlobalScan, FindsTheMutableVariablesAndOnlyThem) {
    const struct {
        const char* code;
        std::vector<std::string> names;
    } cases[] = {
        {"extern int gA;\nextern const int kB;\nextern QString gC, gD;\n", {"gA", "gC", "gD"}},
        {"constexpr int kA = 1;\nconst QString kB = \"x\";\nstatic const int kC[] = {1, 2};\n", {}},
        {"const char* gName = \"x\";\nconst char* const kName = \"y\";\n", {"gName"}},
        {"std::vector<const Foo*> gList;\nstd::map<int, int> gMap{{1, 2}};\n", {"gList", "gMap"}},
        {"void (*gHook)(int) = nullptr;\nextern void (*gOther)();\nvoid (* const kFixed)() = &F;\n",
         {"gHook", "gOther"}},
        {"namespace {\nint count = 0;\nstruct S { int member; static int shared; };\n}\nint S::shared = 1;\n",
         {"count", "S::shared"}},
        {"int F(int a, int b = {});\nvoid G();\nQString gText(\"x\");\nusing T = int;\ntypedef int U;\n", {"gText"}},
        {"class C {\npublic:\n    C() : a_{1}, b_(2) { static int made = 0; ++made; }\n"
         "    static inline int live = 0;\n    static constexpr int kMax = 3;\n    int a_, b_;\n};\n",
         {"C()::made", "live"}},
        {"Foo& Foo::Default() {\n    static Foo* f = nullptr;\n    static const QRegularExpression re(\"a\");\n"
         "    if (x) { static std::once_flag once; }\n    return static_cast<Foo&>(*f);\n}\n",
         {"Foo::Default()::f", "Foo::Default()::once"}},
        {"struct { int x; } gAnon;\nenum class E { A, B };\nstruct Rec { int a = 1; };\n", {"gAnon"}},
        {"// int gComment;\nconst char* s = \"int gString;\";\n#define X int gMacro;\nchar c = u'{';\nint gAfter;\n",
         {"s", "c", "gAfter"}},
        {"auto f = [] { static int calls = 0; return ++calls; };\n", {"f()::calls", "f"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Names(c.code), c.names) << c.code;
}

TEST(GlobalScan, AGlobalDefinedForAHeaderCountsOnceInTheHeader) {
    const std::set<std::string> externs = {"gUser"};
    const struct {
        Variable v;
        bool header;
        bool counts;
    } cases[] = {
        {{"gUser", 1, Where::Namespace, true, false}, true, true},     // the header's extern
        {{"gUser", 1, Where::Namespace, false, false}, false, false},  // its definition
        {{"gUser", 1, Where::Namespace, true, false}, false, false},   // an extern in a .cpp
        {{"gOwn", 1, Where::Namespace, false, false}, false, true},    // declared by no header
        {{"gUser", 1, Where::Namespace, false, true}, false, true},    // a file's own of the same name
        {{"F()::n", 1, Where::Function, false, true}, false, true},
    };
    for (const auto& c : cases) EXPECT_EQ(CountsAsGlobal(c.v, c.header, externs), c.counts) << c.v.name;
}

TEST(GlobalScan, AssignmentsToGlobalsAreFoundInAnyForm) {
    const std::set<std::string> names = {"gUser", "gCount", "gList"};
    const struct {
        const char* code;
        std::vector<std::string> assigned;
    } cases[] = {
        {"gUser = gUserTemplate;", {"gUser"}},
        {"gUser.Stats[2].Points += 4;", {"gUser"}},
        {"++gCount; gList->x = 1;", {"gCount", "gList"}},
        {"gCount--;", {"gCount"}},
        {"if (gCount == 2 && gUser.Name != x) Use(gList[1]);", {}},
        {"other.gCount = 1; p->gUser = 2; // gList = 3\nQString s = \"gCount = 4\";", {}},
        {"int gCountOther = 1;", {}},
        {"CurrentSession().User.Name = x; CurrentFile()->Count += 2;",
         {"CurrentFile().Count", "CurrentSession().User"}},
        {"CurrentSession().Systems.Rows[1].Name = x; CurrentSession() = kept;",
         {"CurrentSession()", "CurrentSession().Systems"}},
        {"if (CurrentSession().User.Name == x) Use(CurrentFile()->Count);", {}},
        {"UserRec u = CurrentSession().User; x.CurrentFile = 1; Keep(CurrentSession());", {}},
    };
    const std::set<std::string> accessors = {"CurrentSession", "CurrentFile"};
    for (const auto& c : cases)
        EXPECT_EQ(AssignedGlobals(sourcetree::Blanked(c.code), names, accessors), c.assigned) << c.code;
}

// A ring of three files, each writing what the next reads, is one knot; a file
// that only reads, and a pair that only share what they read, stand apart.
TEST(GlobalScan, AKnotIsAClosedChainOfWrittenThenReadState) {
    const std::set<std::string> names = {"gX", "gY", "gZ", "gW"}, accessors = {"CurrentSession"};
    const char* const ring[] = {
        "gX = 1; Use(CurrentSession().User);",               // writes gX, reads the user
        "Use(gX); gY += 2;",                                 // reads gX, writes gY
        "if (gY) CurrentSession().User.Name = x;",           // reads gY, writes the user
        "Use(gX); Use(gY); Use(CurrentSession().Systems);",  // reads only
        "Use(gW);",
        "Use(gW);",  // share a state nobody writes
    };
    std::vector<StateUses> files;
    for (const char* code : ring) files.push_back(UsedStates(sourcetree::Blanked(code), names, accessors));
    EXPECT_EQ(LargestKnot(files), 3u);
    files.resize(2);  // without the third the chain is open
    EXPECT_EQ(LargestKnot(files), 1u);
    // Replacing the whole session reaches a reader of one of its members.
    files = {UsedStates(sourcetree::Blanked("CurrentSession() = kept; Use(gX);"), names, accessors),
             UsedStates(sourcetree::Blanked("Use(CurrentSession().User); gX = 1;"), names, accessors)};
    EXPECT_EQ(LargestKnot(files), 2u);
}

TEST(GlobalScan, TheBudgetNamesNewEntriesAndAsksForGoneOnesToBeRemoved) {
    const std::multiset<std::string> budget = {"core/A.cpp gA", "core/B.h gB"};
    const std::map<std::string, std::string> where = {{"core/C.h gC", "src/core/C.h:7"}};
    EXPECT_EQ(CompareWithBudget("core", budget, budget, where), "");
    const std::string more = CompareWithBudget("core", {"core/A.cpp gA", "core/B.h gB", "core/C.h gC"}, budget, where);
    EXPECT_NE(more.find("3 found, budget 2"), std::string::npos) << more;
    EXPECT_NE(more.find("core/C.h gC   (src/core/C.h:7)"), std::string::npos) << more;
    const std::string fewer = CompareWithBudget("core", {"core/A.cpp gA"}, budget, where);
    EXPECT_NE(fewer.find("lower the budget by removing these lines:\n  core/B.h gB"), std::string::npos) << fewer;
    // A global that moved to another file: as many, but the budget must follow.
    const std::string moved = CompareWithBudget("core", {"core/A.cpp gA", "core/D.h gB"}, budget, where);
    EXPECT_NE(moved.find("core/D.h gB"), std::string::npos) << moved;
    EXPECT_NE(moved.find("core/B.h gB"), std::string::npos) << moved;
}

TEST_F(SourceGlobals, MutableGlobalsStayWithinTheBudgetOfTheirLayer) {
    std::map<std::string, std::multiset<std::string>> found, budget;
    std::map<std::string, std::string> where;
    for (const auto& [file, vars] : scanned) {
        const std::string layer =
            sourcetree::LayerName(layers, sourcetree::LayerOf(layers, sourcetree::FolderOf(file)));
        for (const auto& v : vars) {
            if (!CountsAsGlobal(v, file.ends_with(".h"), headerExterns)) continue;
            const std::string entry = file + " " + v.name;
            found[layer].insert(entry);
            where[entry] = "src/" + file + ":" + std::to_string(v.line);
        }
    }
    for (const auto& entry : Budget("GlobalBudget.txt")) {
        const std::string file = entry.substr(0, entry.find(' '));
        budget[sourcetree::LayerName(layers, sourcetree::LayerOf(layers, sourcetree::FolderOf(file)))].insert(entry);
    }
    std::string problems, counts;
    size_t total = 0;
    for (const auto& layer : layers) {
        problems += CompareWithBudget("Layer " + layer, found[layer], budget[layer], where);
        counts += " " + layer + " " + std::to_string(found[layer].size());
        total += found[layer].size();
    }
    problems += CompareWithBudget("No layer", found["(none)"], budget["(none)"], where);
    std::cout << "Mutable globals per layer:" << counts << "; total " << total << "\n";
    EXPECT_TRUE(problems.empty()) << "The mutable globals of src/ differ from tests/layers/GlobalBudget.txt:\n"
                                  << problems;
}

// The functions that hand out a state object of the whole run: a test writing
// through one of them sets a global as much as one assigning a variable.
const std::set<std::string> kStateAccessors = {
    "CurrentSession", "CurrentVocFile",  "CurrentSelection", "CurrentPrinter",  "CurrentChapters", "CurrentMainState",
    "CurrentLesson",  "CurrentTutorium", "CurrentPrintRun",  "CurrentSysChart", "CurrentSysEdit",  "ProgramStyles"};

// The largest group of src/ files tied by written-then-read state: change how one of
// them sets a global and any other may see it. The number only falls; lower it when
// the test says so.
constexpr size_t kLargestKnot = 2;

TEST_F(SourceGlobals, TheLargestKnotOfFilesTiedByStateOnlyShrinks) {
    std::vector<StateUses> files;
    for (const auto& file : sourcetree::SourceFiles((root / "src").string()))
        files.push_back(UsedStates(sourcetree::Blanked(sourcetree::ReadFile((root / "src" / file).string())),
                                   headerExterns, kStateAccessors));
    const size_t knot = LargestKnot(files);
    std::cout << "Largest knot of src/ files tied by written-then-read state: " << knot << " of " << files.size()
              << "\n";
    EXPECT_LE(knot, kLargestKnot) << "More files are tied by shared state than before; hand the state down instead";
    EXPECT_GE(knot, kLargestKnot) << "The knot shrank to " << knot << ": set kLargestKnot to it";
}

TEST(GlobalScan, AccessorCallsCountOutsideTheMakingOfTheProgramState) {
    const std::string code =
        "Session& CurrentSession();\n"                                  // a declaration
        "Session& CurrentSession() { static Session s; return s; }\n"  // the definition
        "ProgramState ProgramState::Make() { return {CurrentSession(), CurrentVocFile()}; }\n"
        "frmA& frmA::Default() { return *new frmA(CurrentSession()); }\n"
        "frmB* frmB::Make(int k) { if (k) { return new frmB(CurrentVocFile()); } return nullptr; }\n"
        "void Load() { Read(CurrentSession().User, CurrentVocFile()); }\n"
        "void Other() { x.CurrentSession(); CurrentSessionX(); CurrentSession(1); }\n"
        "int Tail() { return CurrentVocFile().Mode; }\n";
    std::vector<std::string> found;
    for (const auto& call : FetchingCalls(sourcetree::Blanked(code), {"CurrentSession", "CurrentVocFile"}))
        found.push_back(call.name + ":" + std::to_string(call.line));
    EXPECT_EQ(found, (std::vector<std::string>{"CurrentSession:4", "CurrentVocFile:5", "CurrentSession:6",
                                               "CurrentVocFile:6", "CurrentSession:7", "CurrentVocFile:8"}));
}

// Every call of a state accessor in src/ outside ProgramState::Make() is listed in
// AccessorCalls.txt ("file accessor", once per call): a new one fails with its
// place, and one handed down instead asks for its line to go. A window gets its
// objects from the maker the start registers for it.
TEST_F(SourceGlobals, StateIsFetchedOnlyWhereTheProgramStateIsMadeOrWhereTheListAllows) {
    std::multiset<std::string> found;
    std::map<std::string, std::string> where;
    for (const auto& file : files)
        for (const auto& call :
             FetchingCalls(sourcetree::Blanked(sourcetree::ReadFile((root / "src" / file).string())), kStateAccessors)) {
            const std::string entry = file + " " + call.name;
            found.insert(entry);
            where[entry] = "src/" + file + ":" + std::to_string(call.line);
        }
    std::cout << "State accessor calls outside ProgramState::Make(): " << found.size() << "\n";
    const std::string problems = CompareWithBudget("Accessor calls", found, Budget("AccessorCalls.txt"), where);
    EXPECT_TRUE(problems.empty()) << "Take the object as a parameter or a member instead:\n" << problems;
}

TEST_F(SourceGlobals, TestFilesThatAssignAGlobalStayWithinTheirList) {
    std::multiset<std::string> found;
    std::map<std::string, std::string> where;
    for (const char* folder : {"tests", "bench"})
        for (const auto& file : sourcetree::SourceFiles((root / folder).string())) {
            const auto assigned =
                AssignedGlobals(sourcetree::Blanked(sourcetree::ReadFile((root / folder / file).string())),
                                headerExterns, kStateAccessors);
            if (assigned.empty()) continue;
            const std::string entry = std::string(folder) + "/" + file;
            found.insert(entry);
            where[entry] = "assigns " + assigned.front() + (assigned.size() > 1 ? " and others" : "");
        }
    std::cout << "Test and benchmark files that assign a global: " << found.size() << "\n";
    const std::string problems =
        CompareWithBudget("Test files assigning globals", found, Budget("GlobalWriters.txt"), where);
    EXPECT_TRUE(problems.empty()) << "Set up the state in a fixture, or hand it down:\n" << problems;
}
