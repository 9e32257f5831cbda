#include "core/text/PatternMatch.h"

#include "platform/Win1252.h"

#include <vector>

namespace {

enum class TokKind { Star, Any, Digit, Char, List };

struct Token {
    TokKind kind;
    QChar ch;      // Char
    QString list;  // List: single characters and ranges "a-z" as triples
    bool negated = false;
};

// The order of characters in ranges: Windows-1252 codes, characters without a code
// after them by their own value.
int CodeOf(QChar c) { return HasCode1252(c) ? Asc(c) : 256 + c.unicode(); }

bool InList(const Token& t, QChar c) {
    const int code = CodeOf(c);
    const QString& l = t.list;
    for (qsizetype i = 0; i < l.size(); ++i) {
        if (i + 2 < l.size() && l[i + 1] == QLatin1Char('-')) {
            if (code >= CodeOf(l[i]) && code <= CodeOf(l[i + 2])) return true;
            i += 2;
        } else if (l[i] == c) {
            return true;
        }
    }
    return false;
}

bool TokenMatches(const Token& t, QChar c) {
    switch (t.kind) {
        case TokKind::Any: return true;
        case TokKind::Digit: return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        case TokKind::Char: return c == t.ch;
        case TokKind::List: return InList(t, c) != t.negated;
        case TokKind::Star: break;
    }
    return false;
}

// Every token but "*" stands for exactly one character.
std::vector<Token> Tokenize(const QString& pattern) {
    std::vector<Token> out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('*')) {
            if (out.empty() || out.back().kind != TokKind::Star) out.push_back({TokKind::Star, {}, {}});
        } else if (c == QLatin1Char('?')) {
            out.push_back({TokKind::Any, {}, {}});
        } else if (c == QLatin1Char('#')) {
            out.push_back({TokKind::Digit, {}, {}});
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0) {
                out.push_back({TokKind::Char, c, {}});
                continue;
            }
            QString list = pattern.mid(i + 1, close - i - 1);
            i = close;
            if (list.isEmpty()) continue;  // "[]" stands for nothing
            Token t{TokKind::List, {}, {}};
            if (list.startsWith(QLatin1Char('!'))) {
                t.negated = true;
                list.remove(0, 1);
            }
            t.list = list;
            out.push_back(t);
        } else {
            out.push_back({TokKind::Char, c, {}});
        }
    }
    return out;
}

}  // namespace

bool MatchPattern(const QString& text, const QString& pattern) {
    const std::vector<Token> toks = Tokenize(pattern);
    const size_t nt = toks.size();
    const qsizetype ns = text.size();
    size_t t = 0;
    qsizetype s = 0;
    // The last "*" seen and the text position it was tried at: on a mismatch it
    // takes one more character. Every other token takes exactly one character, so
    // going back to the last "*" is enough.
    size_t starTok = nt;
    qsizetype starText = 0;
    while (s < ns) {
        if (t < nt && toks[t].kind == TokKind::Star) {
            starTok = t++;
            starText = s;
        } else if (t < nt && TokenMatches(toks[t], text[s])) {
            ++t;
            ++s;
        } else if (starTok < nt) {
            t = starTok + 1;
            s = ++starText;
        } else {
            return false;
        }
    }
    while (t < nt && toks[t].kind == TokKind::Star) ++t;
    return t == nt;
}
