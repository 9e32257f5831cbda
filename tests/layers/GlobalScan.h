#pragma once
// Finds the variables of a C++ source that hold state for the whole run: variables
// at namespace scope, static data members defined in a class, and static variables
// inside functions, none of them const. A small parser over text with comments and
// literals blanked; it knows the forms this project writes, not all of C++.
#include <string>
#include <set>
#include <vector>

namespace globalscan {

enum class Where {
    Namespace,  // at namespace scope (an extern declaration or a definition)
    Class,      // a static data member defined inside its class (inline static)
    Function,   // a static variable inside a function body
};

struct Variable {
    std::string name;  // as written, with its qualification; Function: "Func()::name"
    int line = 0;
    Where where = Where::Namespace;
    bool isExtern = false;     // declared extern
    bool filePrivate = false;  // static or inside an unnamed namespace
};

// The mutable variables of one file's blanked text (sourcetree::Blanked).
std::vector<Variable> ScanVariables(const std::string& blanked);

// The mutable globals among the variables of one file: in a header every
// variable found; in a .cpp file the function statics, the class statics, the
// file-private definitions and the definitions whose name no header declares
// extern (headerExterns, the unqualified names). An extern declaration in a .cpp
// file refers to a global counted where it is defined.
bool CountsAsGlobal(const Variable& v, bool header, const std::set<std::string>& headerExterns);

// The unqualified name: the part after the last "::".
std::string Unqualified(const std::string& name);

}  // namespace globalscan

namespace globalscan {

// What one file does with the state of the whole run: the globals (and the
// objects handed out by accessors, told apart by their first member, as
// "CurrentSession().User") it assigns, and those it only reads.
struct StateUses {
    std::set<std::string> written, read;
};
StateUses UsedStates(const std::string& blanked, const std::set<std::string>& names,
                     const std::set<std::string>& accessors);

// The size of the largest group of files tied by written-then-read state: every
// file of it reaches every other through a chain of "writes a state that the next
// one reads" (the largest strongly connected component).
size_t LargestKnot(const std::vector<StateUses>& files);

// The names of globals (from names) that a blanked source assigns to: with "=", a
// compound assignment, "++" or "--", the whole variable or a member or element of
// it ("gUser.Sessions = 4", "gList[2] += 1"). Sorted, each once.
// accessors names the functions that hand out a state object held for the whole
// run (CurrentSession() and the like): a write through one of them, as in
// "CurrentSession().User.Name = x", counts as a write to that object.
std::vector<std::string> AssignedGlobals(const std::string& blanked, const std::set<std::string>& names,
                                         const std::set<std::string>& accessors = {});

// A call of a state accessor (CurrentSession() and the like) in a blanked source.
struct AccessorCall {
    std::string name;
    int line = 0;
};

// The calls of the accessors outside the places that may fetch a state object: the
// bodies of a window's Default() and Make() functions, which make the window once
// and hand it what it keeps. The accessors' own declarations and definitions are
// not calls.
std::vector<AccessorCall> FetchingCalls(const std::string& blanked, const std::set<std::string>& accessors);

}  // namespace globalscan
