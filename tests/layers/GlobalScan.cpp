#include "GlobalScan.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <regex>

namespace globalscan {

namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") + 1 - first);
}

// The words of s, in order.
std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> words;
    for (size_t i = 0; i < s.size();) {
        if (IsWordChar(s[i]) && !(i > 0 && IsWordChar(s[i - 1]))) {
            size_t j = i;
            while (j < s.size() && IsWordChar(s[j])) ++j;
            words.push_back(s.substr(i, j - i));
            i = j;
        } else {
            ++i;
        }
    }
    return words;
}

bool HasWord(const std::string& s, const std::string& word) {
    for (const auto& w : Words(s))
        if (w == word) return true;
    return false;
}

// s with what stands inside <...>, (...), [...] and {...} removed, the brackets kept.
std::string TopLevel(const std::string& s) {
    std::string out;
    int depth = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool angleOpen = c == '<' && i > 0 && (IsWordChar(s[i - 1]) || s[i - 1] == ' ') && depth >= 0 &&
                               s.compare(i, 2, "<<") != 0 && s.compare(i, 2, "<=") != 0;
        if (c == '(' || c == '[' || c == '{' || angleOpen) {
            if (depth == 0) out += c;
            ++depth;
        } else if ((c == ')' || c == ']' || c == '}' || (c == '>' && depth > 0)) && depth > 0) {
            --depth;
            if (depth == 0) out += c;
        } else if (depth == 0) {
            out += c;
        }
    }
    return out;
}

// The position of the first top-level character of chars in s (outside every
// bracket pair), or npos. An '=' must stand alone (not "==", "<=", "operator=").
size_t FindTopLevel(const std::string& s, const std::string& chars) {
    int depth = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (depth == 0 && chars.find(c) != std::string::npos) {
            if (c != '=') return i;
            const char before = i > 0 ? s[i - 1] : ' ';
            const char after = i + 1 < s.size() ? s[i + 1] : ' ';
            const bool compound = std::string("=!<>+-*/%&|^").find(before) != std::string::npos || after == '=';
            const bool op = Trim(s.substr(0, i)).ends_with("operator");
            if (!compound && !op) return i;
        }
        const bool angleOpen = c == '<' && i > 0 && IsWordChar(s[i - 1]) && s.compare(i, 2, "<<") != 0 &&
                               s.compare(i, 2, "<=") != 0 && !Trim(s.substr(0, i)).ends_with("operator");
        if (c == '(' || c == '[' || c == '{' || angleOpen) ++depth;
        else if ((c == ')' || c == ']' || c == '}' || c == '>') && depth > 0) --depth;
    }
    return std::string::npos;
}

// The parts of s between its top-level commas.
std::vector<std::string> SplitTopLevel(const std::string& s) {
    std::vector<std::string> parts;
    std::string rest = s;
    for (size_t at = FindTopLevel(rest, ","); at != std::string::npos; at = FindTopLevel(rest, ",")) {
        parts.push_back(rest.substr(0, at));
        rest = rest.substr(at + 1);
    }
    parts.push_back(rest);
    return parts;
}

// The statement without the access labels and the Qt macros that lead it
// ("public:", "Q_OBJECT", "Q_DECLARE_METATYPE(X)") and without a template head.
std::string StripLead(std::string s) {
    static const std::regex lead(
        R"(^\s*((public|protected|private)(\s+slots)?\s*:(?!:)|signals\s*:|Q_SIGNALS\s*:|Q_[A-Z_]+\s*(\([^()]*\))?))");
    std::smatch m;
    while (std::regex_search(s, m, lead)) s = s.substr(size_t(m.length(0)));
    s = Trim(s);
    if (s.starts_with("template")) {
        // template <...>: drop the head up to its closing bracket.
        int depth = 0;
        for (size_t i = 8; i < s.size(); ++i) {
            if (s[i] == '<') ++depth;
            else if (s[i] == '>' && --depth == 0) return Trim(s.substr(i + 1));
        }
    }
    return s;
}

// The qualified name that ends at position end (exclusive) of s: words joined by "::".
std::string NameBefore(const std::string& s, size_t end) {
    size_t i = end;
    while (i > 0 && IsSpace(s[i - 1])) --i;
    const size_t stop = i;
    while (i > 0) {
        if (IsWordChar(s[i - 1]) || s[i - 1] == '~') --i;
        else if (i >= 2 && s[i - 1] == ':' && s[i - 2] == ':') i -= 2;
        else break;
    }
    return s.substr(i, stop - i);
}

bool IsClassHead(const std::string& s) {
    static const std::regex head(R"(^(typedef\s+)?(class|struct|union|enum)\b)");
    return std::regex_search(s, head);
}

struct Declaration {
    std::string name;
    bool isConst = false;
};

// The variables a declaration statement declares (without its ';'), with whether
// each is const. A function declaration, a type, an alias declares none.
std::vector<Declaration> Declarations(const std::string& statement) {
    std::string s = StripLead(statement);
    if (s.empty()) return {};
    const auto words = Words(s);
    if (words.empty()) return {};
    static const std::set<std::string> notVariables = {"using",     "typedef",       "friend",   "namespace",
                                                       "template",  "static_assert", "return",   "operator",
                                                       "concept",   "goto",          "break",    "continue",
                                                       "co_return", "throw",         "delete",   "explicit"};
    if (notVariables.contains(words[0])) return {};
    if (IsClassHead(s)) {
        // struct S {...} gX: the declarators follow the body.
        const size_t close = s.rfind('}');
        if (close == std::string::npos || words[0] == "typedef") return {};
        const std::string rest = Trim(s.substr(close + 1));
        if (rest.empty()) return {};
        s = s.substr(0, s.find('{')) + " " + rest;
    }
    const auto declarators = SplitTopLevel(s);
    std::string specifiers;  // the type of the first declarator, shared by the others
    std::vector<Declaration> found;
    for (size_t k = 0; k < declarators.size(); ++k) {
        std::string d = declarators[k];
        const size_t init = FindTopLevel(d, "={");
        std::string head = Trim(init == std::string::npos ? d : d.substr(0, init));
        // A parenthesis: a pointer to a function, a variable set by a literal, or a function.
        static const std::regex funcPointer(R"(\(\s*[*&]\s*(const\s+)?([A-Za-z_][\w:]*)\s*\))");
        bool pointer = false, constPointer = false;
        std::string name;
        const size_t paren = FindTopLevel(head, "(");
        if (paren != std::string::npos) {
            std::smatch m;
            const std::string fromParen = head.substr(paren);
            if (std::regex_search(fromParen, m, funcPointer) && m.position(0) == 0) {
                name = m[2];
                pointer = true;
                constPointer = m[1].matched;
                head = head.substr(0, paren);
            } else {
                const std::string inside = Trim(head.substr(paren + 1));
                const bool literal = !inside.empty() && (inside[0] == '"' || inside[0] == '\'' ||
                                                         std::isdigit(static_cast<unsigned char>(inside[0])));
                if (!literal) return {};  // a function
                head = Trim(head.substr(0, paren));
            }
        }
        if (name.empty()) {
            // Arrays: the name stands before the first bracket.
            const size_t bracket = FindTopLevel(head, "[");
            if (bracket != std::string::npos) head = Trim(head.substr(0, bracket));
            name = NameBefore(head, head.size());
            if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) continue;
            head = head.substr(0, head.size() - name.size());
        }
        if (k == 0) specifiers = head;
        const std::string type = TopLevel(k == 0 ? head : specifiers + " " + head);
        const std::string own = TopLevel(head);
        bool isConst = HasWord(type, "constexpr") || constPointer;
        if (!isConst && !pointer) {
            const size_t star = own.rfind('*');
            if (star != std::string::npos) isConst = HasWord(own.substr(star), "const");
            else {
                const std::string base = TopLevel(specifiers);
                const size_t baseStar = base.rfind('*');
                isConst = baseStar != std::string::npos ? HasWord(base.substr(baseStar), "const") : HasWord(type, "const");
            }
        }
        if (Words(type).empty() && k == 0) return {};  // a call or an expression, no type
        found.push_back({name, isConst});
    }
    return found;
}

// How a '{' in a declaration scope opens, from the statement before it.
enum class Brace { Namespace, Class, Initializer, Function };

Brace Classify(const std::string& statement, bool& unnamed) {
    const std::string s = StripLead(statement);
    static const std::regex ns(R"(^(inline\s+)?namespace\b\s*([\w:]*))");
    static const std::regex externC(R"(^extern\s*"\s*"$)");
    std::smatch m;
    if (std::regex_search(s, m, ns)) {
        unnamed = m[2].length() == 0;
        return Brace::Namespace;
    }
    if (std::regex_search(s, externC)) return Brace::Namespace;
    if (IsClassHead(s)) return Brace::Class;
    // Inside an open parenthesis (a default argument) or after a top-level '='.
    if (std::count(s.begin(), s.end(), '(') > std::count(s.begin(), s.end(), ')') ||
        FindTopLevel(s, "=") != std::string::npos)
        return Brace::Initializer;
    const std::string last = Trim(s);
    const char before = last.empty() ? ' ' : last.back();
    static const std::regex initList(R"(\)\s*:(?!:))");
    if (std::regex_search(TopLevel(s), initList))
        return IsWordChar(before) || before == '>' ? Brace::Initializer : Brace::Function;
    static const std::set<std::string> bodyWords = {"const", "override", "final", "noexcept", "mutable", "try",
                                                    "volatile"};
    if (IsWordChar(before) && s.find("->") == std::string::npos) {
        const auto words = Words(last);
        if (!bodyWords.contains(words.back())) return Brace::Initializer;
    }
    return FindTopLevel(s, "(") != std::string::npos ? Brace::Function : Brace::Initializer;
}

struct Frame {
    bool code = false;         // a function body or an initializer, else a declaration scope
    bool classScope = false;   // a class body
    bool filePrivate = false;  // inside an unnamed namespace
    bool endsStatement = false;  // the outer statement ends with this brace (a body, a namespace)
    std::string statement;     // declaration scope: the statement so far
    int statementLine = 0;
    std::string function;      // code: the function that holds it
    size_t staticStart = std::string::npos;  // code: where a "static" statement started
    int staticLine = 0;
};

}  // namespace

std::string Unqualified(const std::string& name) {
    const size_t at = name.rfind("::");
    return at == std::string::npos ? name : name.substr(at + 2);
}

std::vector<Variable> ScanVariables(const std::string& text) {
    std::vector<Variable> found;
    std::vector<Frame> frames(1);
    int line = 1;
    auto declare = [&](const Frame& f, const std::string& statement, int at) {
        const std::string s = StripLead(statement);
        const auto words = Words(s);
        bool isStatic = false, isExtern = false, isInline = false;
        for (const auto& w : words) {
            if (w == "static") isStatic = true;
            else if (w == "extern") isExtern = true;
            else if (w == "inline") isInline = true;
            else if (w != "constexpr" && w != "constinit" && w != "const" && w != "thread_local" && w != "mutable")
                break;
        }
        if (f.classScope && !(isStatic && isInline)) return;  // members live in objects; statics where defined
        for (const auto& d : Declarations(s)) {
            if (d.isConst) continue;
            Variable v;
            v.name = d.name;
            v.line = at;
            v.where = f.classScope ? Where::Class : Where::Namespace;
            v.isExtern = isExtern;
            v.filePrivate = isStatic || f.filePrivate;
            found.push_back(v);
        }
    };
    // A closing brace: the statement around the block ends with it or goes on.
    auto close = [&] {
        if (frames.size() == 1) return;  // unbalanced: a fault of the file, not ours to report
        const bool ends = frames.back().endsStatement;
        frames.pop_back();
        Frame& outer = frames.back();
        if (outer.code) return;
        if (ends) outer.statement.clear();
        else outer.statement += "}";
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        Frame& f = frames.back();
        if (c == '\n') ++line;
        if (f.code) {
            if (c == 's' && text.compare(i, 6, "static") == 0 && !(i > 0 && IsWordChar(text[i - 1])) &&
                !(i + 6 < text.size() && IsWordChar(text[i + 6])) && f.staticStart == std::string::npos) {
                size_t b = i;
                while (b > 0 && IsSpace(text[b - 1])) --b;
                const char before = b > 0 ? text[b - 1] : ';';
                if (before == ';' || before == '{' || before == '}' || (before == ':' && !(b > 1 && text[b - 2] == ':'))) {
                    f.staticStart = i;
                    f.staticLine = line;
                }
            } else if (c == ';' && f.staticStart != std::string::npos) {
                const std::string statement = text.substr(f.staticStart, i - f.staticStart);
                for (const auto& d : Declarations(statement)) {
                    if (d.isConst) continue;
                    found.push_back({f.function + "()::" + d.name, f.staticLine, Where::Function, false, true});
                }
                f.staticStart = std::string::npos;
            } else if (c == '{') {
                Frame inner;
                inner.code = true;
                inner.function = f.function;
                frames.push_back(inner);
            } else if (c == '}') {
                close();
            }
            continue;
        }
        // A declaration scope: namespace or class.
        if (c == ';') {
            declare(f, f.statement, f.statementLine);
            f.statement.clear();
        } else if (c == '{') {
            bool unnamed = false;
            const Brace kind = Classify(f.statement, unnamed);
            Frame inner;
            inner.filePrivate = f.filePrivate;
            if (kind == Brace::Namespace) {
                inner.filePrivate = f.filePrivate || unnamed;
                inner.endsStatement = true;
                f.statement.clear();
            } else if (kind == Brace::Class) {
                inner.classScope = true;
                f.statement += "{";
            } else {
                inner.code = true;
                inner.endsStatement = kind == Brace::Function;
                const std::string head = StripLead(f.statement);
                const size_t end = FindTopLevel(head, kind == Brace::Function ? "(" : "=");
                inner.function = NameBefore(head, end == std::string::npos ? head.size() : end);
                f.statement += "{";
            }
            frames.push_back(inner);
        } else if (c == '}') {
            close();
        } else {
            if (Trim(f.statement).empty() && !IsSpace(c)) f.statementLine = line;
            f.statement += c;
        }
    }
    return found;
}

bool CountsAsGlobal(const Variable& v, bool header, const std::set<std::string>& headerExterns) {
    if (header || v.where != Where::Namespace) return true;
    if (v.isExtern) return false;
    return v.filePrivate || !headerExterns.contains(Unqualified(v.name));
}

}  // namespace globalscan

namespace globalscan {

namespace {

size_t SkipSpace(const std::string& s, size_t i) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    return i;
}

// The end of the bracket pair that opens at i, or npos.
size_t PairEnd(const std::string& s, size_t i) {
    const char open = s[i], close = open == '[' ? ']' : ')';
    int depth = 0;
    for (size_t k = i; k < s.size(); ++k) {
        if (s[k] == open) ++depth;
        else if (s[k] == close && --depth == 0) return k + 1;
    }
    return std::string::npos;
}

// The assignment operator at i: "=", "+=", "<<=", ...; "==" is none.
bool IsAssignmentAt(const std::string& s, size_t i) {
    static const char* const ops[] = {"<<=", ">>=", "+=", "-=", "*=", "/=", "%=", "|=", "&=", "^=", "++", "--"};
    for (const char* op : ops)
        if (s.compare(i, std::char_traits<char>::length(op), op) == 0) return true;
    return s.compare(i, 1, "=") == 0 && s.compare(i, 2, "==") != 0;
}

// Calls visit(word, at, end) for each whole word of s (letters, digits and '_'),
// where at and end are the word's first position and the one behind it.
template <class Visit>
void ForEachWord(const std::string& s, Visit visit) {
    for (size_t i = 0; i < s.size();) {
        if (!IsWordChar(s[i]) || (i > 0 && IsWordChar(s[i - 1]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < s.size() && IsWordChar(s[end])) ++end;
        visit(s.substr(i, end - i), i, end);
        i = end;
    }
}

}  // namespace

StateUses UsedStates(const std::string& s, const std::set<std::string>& names, const std::set<std::string>& accessors) {
    StateUses uses;
    ForEachWord(s, [&](const std::string& word, size_t at, size_t end) {
        const bool accessor = accessors.contains(word);
        if (!names.contains(word) && !accessor) return;
        // A member of another object with the same name is not the global.
        size_t b = at;
        while (b > 0 && IsSpace(s[b - 1])) --b;
        if (b > 0 && (s[b - 1] == '.' || (b > 1 && s[b - 1] == '>' && s[b - 2] == '-'))) return;
        const bool prefixStep = b > 1 && (s.compare(b - 2, 2, "++") == 0 || s.compare(b - 2, 2, "--") == 0);
        // An accessor is called with nothing between its brackets; what it hands
        // out is told apart by its first member: CurrentSession().User.
        std::string key = word;
        size_t k = SkipSpace(s, end);
        if (accessor) {
            if (k >= s.size() || s[k] != '(') return;
            k = SkipSpace(s, k + 1);
            if (k >= s.size() || s[k] != ')') return;
            k = SkipSpace(s, k + 1);
            key += "()";
            if (k < s.size() && (s[k] == '.' || s.compare(k, 2, "->") == 0)) {
                size_t m = SkipSpace(s, k + (s[k] == '.' ? 1 : 2));
                const size_t from = m;
                while (m < s.size() && IsWordChar(s[m])) ++m;
                key += "." + s.substr(from, m - from);
            }
        }
        // Members and elements: gX.Field, gX->Field, gX[k], in any chain.
        while (k < s.size()) {
            if (s[k] == '[') {
                k = PairEnd(s, k);
                if (k == std::string::npos) break;
            } else if (s[k] == '.' || s.compare(k, 2, "->") == 0) {
                k = SkipSpace(s, k + (s[k] == '.' ? 1 : 2));
                while (k < s.size() && IsWordChar(s[k])) ++k;
            } else {
                break;
            }
            k = SkipSpace(s, k);
        }
        const bool written = prefixStep || (k != std::string::npos && k < s.size() && IsAssignmentAt(s, k));
        (written ? uses.written : uses.read).insert(key);
    });
    return uses;
}

std::vector<std::string> AssignedGlobals(const std::string& s, const std::set<std::string>& names,
                                         const std::set<std::string>& accessors) {
    const StateUses uses = UsedStates(s, names, accessors);
    return {uses.written.begin(), uses.written.end()};
}

size_t LargestKnot(const std::vector<StateUses>& files) {
    // Edges from each file that writes a state to each other file that reads it.
    std::map<std::string, std::vector<size_t>> readers;
    for (size_t f = 0; f < files.size(); ++f)
        for (const auto& key : files[f].read) readers[key].push_back(f);
    std::vector<std::set<size_t>> next(files.size());
    for (size_t f = 0; f < files.size(); ++f)
        for (const auto& key : files[f].written) {
            // Replacing a whole object ("CurrentSession() = ...") reaches the readers
            // of each of its members as well.
            const bool whole = key.ends_with("()");
            for (auto it = readers.lower_bound(key); it != readers.end(); ++it) {
                if (it->first != key && !(whole && it->first.starts_with(key + "."))) break;
                for (size_t r : it->second)
                    if (r != f) next[f].insert(r);
            }
        }
    // Tarjan's strongly connected components, walked without recursion.
    const size_t none = SIZE_MAX;
    std::vector<size_t> index(files.size(), none), low(files.size(), 0);
    std::vector<bool> onStack(files.size(), false);
    std::vector<size_t> stack;
    size_t counter = 0, largest = 0;
    for (size_t root = 0; root < files.size(); ++root) {
        if (index[root] != none) continue;
        std::vector<std::pair<size_t, std::set<size_t>::const_iterator>> walk;
        auto enter = [&](size_t v) {
            index[v] = low[v] = counter++;
            stack.push_back(v);
            onStack[v] = true;
            walk.emplace_back(v, next[v].begin());
        };
        enter(root);
        while (!walk.empty()) {
            auto& [v, it] = walk.back();
            if (it != next[v].end()) {
                const size_t w = *it++;
                if (index[w] == none) enter(w);
                else if (onStack[w]) low[v] = std::min(low[v], index[w]);
                continue;
            }
            const size_t done = v;
            walk.pop_back();
            if (!walk.empty()) low[walk.back().first] = std::min(low[walk.back().first], low[done]);
            if (low[done] != index[done]) continue;
            size_t size = 0, w = none;
            do {
                w = stack.back();
                stack.pop_back();
                onStack[w] = false;
                ++size;
            } while (w != done);
            largest = std::max(largest, size);
        }
    }
    return largest;
}

namespace {

// The spans of the bodies of the one function that may fetch state,
// ProgramState::Make(), from its opening brace to the closing one. The start makes
// the program's state there and hands it on; every window gets its objects from the
// makers registered with it.
std::vector<std::pair<size_t, size_t>> MakerBodies(const std::string& s) {
    std::vector<std::pair<size_t, size_t>> spans;
    for (const char* head : {"ProgramState::Make"}) {
        for (size_t at = s.find(head); at != std::string::npos; at = s.find(head, at + 1)) {
            size_t k = SkipSpace(s, at + std::char_traits<char>::length(head));
            if (k >= s.size() || s[k] != '(') continue;
            k = PairEnd(s, k);
            if (k == std::string::npos) continue;
            k = SkipSpace(s, k);
            if (k >= s.size() || s[k] != '{') continue;
            int depth = 0;
            size_t end = k;
            for (; end < s.size(); ++end) {
                if (s[end] == '{') ++depth;
                else if (s[end] == '}' && --depth == 0) break;
            }
            spans.emplace_back(k, end);
        }
    }
    return spans;
}

}  // namespace

std::vector<AccessorCall> FetchingCalls(const std::string& s, const std::set<std::string>& accessors) {
    std::vector<AccessorCall> calls;
    const auto bodies = MakerBodies(s);
    ForEachWord(s, [&](const std::string& word, size_t at, size_t end) {
        if (!accessors.contains(word)) return;
        size_t k = SkipSpace(s, end);
        if (k >= s.size() || s[k] != '(') return;
        k = SkipSpace(s, k + 1);
        if (k >= s.size() || s[k] != ')') return;
        // A declaration or definition names a reference type before the name and
        // ends in ';' or a body: "Session& CurrentSession() {".
        size_t b = at;
        while (b > 0 && IsSpace(s[b - 1])) --b;
        const size_t after = SkipSpace(s, k + 1);
        size_t type = b > 0 && s[b - 1] == '&' ? b - 1 : 0;
        while (type > 0 && IsSpace(s[type - 1])) --type;
        const bool declared = type > 0 && IsWordChar(s[type - 1]) && after < s.size() &&
                              (s[after] == ';' || s[after] == '{');
        if (declared) return;
        bool inMaker = false;
        for (const auto& [from, to] : bodies) inMaker = inMaker || (at > from && at < to);
        if (inMaker) return;
        calls.push_back({word, int(std::count(s.begin(), s.begin() + std::ptrdiff_t(at), '\n')) + 1});
    });
    return calls;
}

}  // namespace globalscan

