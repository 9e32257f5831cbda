#include "users/Digest.h"

#include "core/settings/UserRec.h"
#include "core/text/NumberRules.h"
#include "platform/RunTimeError.h"
#include "platform/Win1252.h"

#include <sodium.h>

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The constants of the score check code. They are fixed for the life of every
// stored user file: changing one makes every stored score code fail.
constexpr int kMult = 31;            // character multiplier: 255 * 31 + i stays in 16 bits up to i = 24,862
const QString kPad = "5081";         // pad text, four digits
constexpr double kRotation = 0.382;  // where the digit string is cut for its rotation
constexpr int kBase = 32;            // 999 div 32 = 31, so two characters of 32 cover 0..999
// 32 characters that lower-casing leaves unchanged, without '"' and ','.
const QString kAlphabet = "q7w2e9r4t6y1u8i3o5p0asdfghjklzxc";

// The value of a text read from the left, blanks ignored (0 for an empty text).
int64_t ValueOf(const QString& text) { return static_cast<int64_t>(LeadingNumber(text)); }

QString NumText(int64_t value) { return LongToText(value); }

// Stage 1: every character adds a four-digit value to a running sum, whose
// decimal text is appended.
QString CodesToDigits(const QString& text) {
    QString r;
    int64_t a = 0;
    for (int i = 1; i <= text.size(); ++i) {
        const int c = Asc(text[i - 1]);
        // The product is a 16-bit value; the multiplier keeps it from wrapping for
        // every text the program digests (at most 99 characters).
        const int16_t v = static_cast<int16_t>(i + c * kMult);
        const QString joined = kPad + NumText(i) + NumText(v);
        const int64_t x = ValueOf(joined.right(4));
        a = (a + x) % 10000;
        r += NumText(a);
    }
    return r;
}

// Stage 2: blocks of five digits, taken from the end, are summed; each sum's last
// five digits are split into a three-digit and a two-digit factor whose product
// is appended.
QString DigitsToProducts(const QString& r) {
    const int l = 5 * (static_cast<int>(r.size()) / 5 + 1);
    const QString h = (r + r).left(l);
    const int n = std::max(1, static_cast<int>(std::lround(h.size() / 5.0)));
    QString s;
    int64_t a = 0;
    for (int b = n; b >= 1; --b) {
        a += ValueOf(h.mid(5 * b - 5, 5));
        const QString t = (" " + NumText(a)).right(5);
        a = ValueOf(t);
        int d[6] = {0, 0, 0, 0, 0, 0};
        for (int k = 1; k <= 5; ++k)
            if (k <= t.size() && t[k - 1].isDigit()) d[k] = t[k - 1].digitValue();
        const int64_t three = d[4] * 100 + d[1] * 10 + d[5];
        const int64_t two = d[3] * 10 + d[2];
        s += NumText(three * two);
    }
    return s;
}

// Stage 3: the rotated product string, in groups of three digits, each group
// written as two characters of the alphabet.
QString ProductsToCode(const QString& s) {
    const int len = static_cast<int>(s.size());
    const int k = std::max(1, static_cast<int>(std::floor(len * kRotation)));
    const QString t = (s + s).mid(k - 1, len);
    const int l = 3 * (static_cast<int>(t.size()) / 3 + 1);
    const QString h = (t + t).left(l);
    const int n = static_cast<int>(std::lround(h.size() / 3.0));
    QString code;
    for (int g = 1; g <= n; ++g) {
        const int64_t y = ValueOf(h.mid(3 * g - 3, 3));
        // y is at most 999; a negative value cannot arise from digits alone.
        const int q = static_cast<int>(std::clamp<int64_t>(y / kBase, 0, kAlphabet.size() - 1));
        const int rest = static_cast<int>(std::clamp<int64_t>(y % kBase, 0, kAlphabet.size() - 1));
        code += kAlphabet[q];
        code += kAlphabet[rest];
    }
    return code;
}

// The cost parameters a stored digest may ask for: those the program writes, with
// a small margin. A digest asking for more (a crafted file) would hold the sign-in
// for minutes or exhaust the memory, so it is taken as not matching.
constexpr unsigned long long kMaxOps = crypto_pwhash_OPSLIMIT_INTERACTIVE + 2;
constexpr size_t kMaxMemKiB = crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024 * 2;

// Reads the "$argon2id$v=19$m=...,t=...,p=...$" head of a digest; false when it is
// not of that form or asks for more than the bounds.
bool CostWithinBounds(const QString& digest) {
    const QStringList parts = digest.split('$');
    // "", "argon2id", "v=19", "m=..,t=..,p=..", salt, hash
    if (parts.size() != 6 || !parts[0].isEmpty() || parts[1] != "argon2id") return false;
    const QStringList costs = parts[3].split(',');
    if (costs.size() != 3 || !costs[0].startsWith("m=") || !costs[1].startsWith("t=") || !costs[2].startsWith("p="))
        return false;
    bool okM = false, okT = false, okP = false;
    const qulonglong mem = costs[0].mid(2).toULongLong(&okM);
    const qulonglong ops = costs[1].mid(2).toULongLong(&okT);
    const qulonglong lanes = costs[2].mid(2).toULongLong(&okP);
    return okM && okT && okP && mem >= 1 && mem <= kMaxMemKiB && ops >= 1 && ops <= kMaxOps && lanes == 1;
}

bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

QString MakeDigest(const QString& text) {
    if (text.isEmpty()) return QString();
    return ProductsToCode(DigitsToProducts(CodesToDigits(text)));
}

QString MakeScoreDigest(const UserRec& rec) {
    const int64_t totals[] = {rec.Sessions,       rec.StatLessons[0], rec.StatTime[0],
                              rec.StatEntries[0], rec.StatRating[0],  rec.StatPoints[0],
                              rec.LearnedCount,   rec.EnteredCount,   rec.EntryBonus};
    QString text;
    for (int64_t v : totals) text += NumText(v);
    return MakeDigest(text);
}

QString MakePasswordDigest(const QString& password) {
    if (password.isEmpty()) return QString();
    // An empty result would mean "no password": a failure must never give it.
    if (!SodiumReady()) RaiseError(errOutOfMemory, "password digest");
    const QByteArray plain = password.toLower().toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, plain.constData(), static_cast<unsigned long long>(plain.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        RaiseError(errOutOfMemory, "password digest");
    return QString::fromLatin1(out);
}

bool PasswordMatches(const QString& storedDigest, const QString& typed) {
    if (storedDigest.isEmpty()) return typed.isEmpty();
    if (!SodiumReady()) return false;
    // A digest text is short plain ASCII; anything else read from the file is no digest.
    if (storedDigest.size() >= crypto_pwhash_STRBYTES) return false;
    for (QChar c : storedDigest)
        if (c.unicode() < 32 || c.unicode() > 126) return false;
    if (!CostWithinBounds(storedDigest)) return false;
    const QByteArray stored = storedDigest.toLatin1();
    const QByteArray plain = typed.toLower().toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), plain.constData(),
                                    static_cast<unsigned long long>(plain.size())) == 0;
}
