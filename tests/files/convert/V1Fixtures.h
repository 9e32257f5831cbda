#pragma once
// Version-1 files written byte for byte as version 1 wrote them: values separated
// by commas, records ending in CR LF, texts in double quotes, numbers as text, all
// in the Windows code page. The builders below make small vocabulary files, user
// files, learning-system files and printer files for the tests.
#include "platform/Win1252.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class V1Writer {
public:
    V1Writer& Str(const QString& text) { return Put('"' + EncodeCp1252(text) + '"'); }
    V1Writer& Num(double value) { return Put(QByteArray::number(value, 'g', 9)); }
    V1Writer& End() {
        bytes_ += "\r\n";
        open_ = false;
        return *this;
    }
    QByteArray Bytes() const { return open_ ? bytes_ + "\r\n" : bytes_; }
    bool Save(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(Bytes()) == Bytes().size();
    }

private:
    V1Writer& Put(const QByteArray& value) {
        if (open_) bytes_ += ',';
        bytes_ += value;
        open_ = true;
        return *this;
    }
    QByteArray bytes_;
    bool open_ = false;
};

struct V1FixtureEntry {
    QString Text1, Text2;
    int Chapter = 0;
    bool Learned = false, Selected = false;
    QString Attribute{};  // the trailing fields may be left out of a brace list
    QString Media1{}, Media2{};
};

struct V1FixtureVoc {
    QString Comment = QStringLiteral("Vokabeln zu Caesar");
    int Version = 35;
    QString Lang1 = QStringLiteral("Latein"), Lang2 = QStringLiteral("Deutsch");
    QString Special1, Special2;  // including any suffix
    int AttributeFlag = 1;
    std::vector<V1FixtureEntry> Entries;  // without the closing record
    QStringList Chapters;                 // without the closing record
    QStringList ChapterChoice{QStringLiteral("K"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    int Styles = 3;
    QStringList StyleFonts;  // the fonts of the first styles; the others are "Arial"
    // Counts that the file claims instead of the real ones.
    std::optional<int> ClaimedEntries, ClaimedChapters;
    std::optional<long> ClaimedStyles;

    QByteArray Bytes() const {
        V1Writer w;
        w.Str(Comment).End();
        w.Num(ClaimedEntries.value_or(int(Entries.size()) + 1))
            .Num(ClaimedChapters.value_or(int(Chapters.size()) + 1))
            .Num(Version)
            .End();
        w.Num(0).End();
        w.Str(QStringLiteral("Ton")).End();
        w.Str(QString()).End();
        w.Str(QStringLiteral("Bilder")).Str(QString()).End();
        w.Str(Lang1).Str(Lang2).Num(3).End();
        w.Num(0).End();
        w.Str(Special1).Str(Special2).End();
        w.Num(0).Num(0).Num(AttributeFlag).End();
        w.Num(double(ClaimedStyles.value_or(Styles))).End();
        w.Num(2).End();
        static const char* kShortcuts = "0fkuv";
        static const double kSizes[] = {12, 14, 10, 8, 20};
        for (int s = 0; s < Styles; ++s) {
            w.Str(QStringLiteral("Stil %1").arg(s + 1)).Str(QString(QLatin1Char(kShortcuts[s % 5]))).End();
            w.Str(s < StyleFonts.size() ? StyleFonts[s] : QStringLiteral("Arial")).Num(kSizes[s % 5]).Num(0).End();
            w.Num(s == 1 ? 1 : 0).Num(s == 2 ? 1 : 0).Num(0).Num(0).End();
            w.Num(0).Num(0).Num(0).Num(0).End();
            w.Str(QString()).Str(QString()).Num(0).End();
            for (int k = 0; k < 11; ++k) w.Num(0).End();
        }
        auto entry = [&](const V1FixtureEntry& e) {
            QString t1 = e.Text1, t2 = e.Text2;
            t1.replace(QLatin1Char('"'), QChar(0x20AC));  // character 128
            t2.replace(QLatin1Char('"'), QChar(0x20AC));
            w.Str(t1).Str(t2).End();
            w.Num(e.Chapter).End();
            w.Num(e.Learned ? -1 : 0).Num(e.Selected ? -1 : 0).Str(e.Attribute).End();
            w.Str(e.Media1).Str(e.Media2).End();
        };
        for (const V1FixtureEntry& e : Entries) entry(e);
        entry(V1FixtureEntry{});
        for (const QString& c : Chapters) w.Str(c).Num(0).Num(0).End();
        w.Str(QString()).Num(0).Num(0).End();
        for (const QString& t : ChapterChoice) w.Str(t);
        w.End();
        return w.Bytes();
    }
    bool Save(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(Bytes()) == Bytes().size();
    }
};

// One user of a version-1 "Users.dat".
struct V1FixtureUser {
    QString Short, Name;
    std::array<int, 6> S{};  // s1 .. s6
    int E1 = 0, E2 = 0;
    std::array<int, 73> V{};
    std::array<double, 5> F{};
};

inline QByteArray V1UsersBytes(int format, const std::vector<V1FixtureUser>& users, int claimed = -1) {
    V1Writer w;
    w.Num(format).Num(claimed >= 0 ? claimed : int(users.size())).End();
    int id = 1;
    for (const V1FixtureUser& u : users) {
        w.Num(id++).Str(u.Short).Str(u.Name).End();
        w.Num(u.S[0]).Num(u.S[1]).Num(u.S[2]).End();
        w.Num(u.S[3]).Num(u.S[4]).Num(u.S[5]).Num(0).End();
        w.Num(u.E1).Num(u.E2).End();
        for (int i = 0; i < 8; ++i) w.Str(QStringLiteral("F%1").arg(i)).Str(QString()).End();
        for (int x : u.V) w.Num(x);
        w.End();
        for (int i = 0; i < 5; ++i) w.Str(QString());
        w.End();
        for (double x : u.F) w.Num(x);
        w.End();
        for (int i = 0; i < 13; ++i) w.Str(QString());
        w.End();
        for (int i = 0; i < 10; ++i) w.Num(0);
        w.End();
        for (int i = 0; i < 3; ++i) w.Str(QStringLiteral("Arial")).Num(10).Num(0).Num(0).Num(0).End();
    }
    return w.Bytes();
}

// A version-1 learning-system file: systems named "System 1" .. "System n", each
// with areas boxes and the delays 1, 2, ... .
inline QByteArray V1LearnBytes(int count, int areas = 5, long claimed = -1) {
    V1Writer w;
    w.Num(30).Num(claimed >= 0 ? double(claimed) : count).End();
    for (int c = 1; c <= count; ++c) {
        w.Str(QStringLiteral("System %1").arg(c)).Num(areas).Num(0).End();
        for (int a = 1; a <= 8; ++a) w.Num(a * 3);
        w.End();
    }
    return w.Bytes();
}

inline QByteArray V1PrinterBytes(double l, double r, double t, double b) {
    V1Writer w;
    w.Num(0).Num(l).Num(r).Num(t).Num(b).Num(0).Num(0).End();
    return w.Bytes();
}

inline bool SaveBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
