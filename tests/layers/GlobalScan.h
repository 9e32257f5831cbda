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

// The names of globals (from names) that a blanked source assigns to: with "=", a
// compound assignment, "++" or "--", the whole variable or a member or element of
// it ("gUser.Sessions = 4", "gList[2] += 1"). Sorted, each once.
std::vector<std::string> AssignedGlobals(const std::string& blanked, const std::set<std::string>& names);

}  // namespace globalscan
