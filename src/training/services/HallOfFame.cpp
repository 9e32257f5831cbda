#include "training/services/HallOfFame.h"

#include "core/files/PathHelpers.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/TextHelpers.h"
#include "platform/RunTimeError.h"
#include "users/Digest.h"
#include "users/UserFile.h"
#include "users/UserFileFormat.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cmath>

std::vector<FameRec> ReadFameRecs() {
    std::vector<FameRec> out;
    QSet<QString> read;
    for (const QString& folder : ListUserFolders()) {
        UserRec rec;
        rec.ShortName = folder;
        SetUserFolders(rec);
        const QString path = rec.DataPath + QStringLiteral("User.dat");
        const QFileInfo info(path);
        if (!info.isFile()) continue;
        // A user file that is a link, or reached twice through a linked folder, is
        // another user's file: each user is ranked once.
        if (info.isSymLink() || read.contains(info.canonicalFilePath())) continue;
        read.insert(info.canonicalFilePath());
        QString storedDigest;
        try {
            ReadUserFile(rec, path, storedDigest);
        } catch (const RunTimeError&) {
            continue;  // a damaged or foreign file of another user is passed over
        }
        FameRec f;
        f.Name = rec.FullName;
        if (MakeScoreDigest(rec) == storedDigest) {
            f.Lessons = rec.StatLessons[0];
            f.TrainTime = rec.StatTime[0];
            f.Trained = rec.StatEntries[0];
            f.Learned = rec.LearnedCount;
            f.Rating = rec.StatRating[0];
            f.Points = rec.StatPoints[0];
            f.Entered = rec.EnteredCount;
            f.EntryBonus = rec.EntryBonus;
        }
        out.push_back(f);
    }
    return out;
}

int64_t FameValue(const FameRec& rec, int category) {
    // Halves to the even neighbour, as the program's whole-number rule does.
    auto round = [](double v) { return static_cast<int64_t>(std::nearbyint(v)); };
    switch (category) {
        case 0: return int64_t(rec.Points) + rec.EntryBonus;
        case 1: return round(rec.TrainTime / 6000.0);
        case 2: return rec.Trained;
        case 3: return rec.Learned;
        case 4: return round(rec.Rating / 100.0);
        case 5: return rec.Entered;
        default: return 0;
    }
}

QString FameScoreText(int category, int64_t value) {
    if (category == 1) {
        // The whole hours as a decimal text with its leading blank, then the minutes.
        const int64_t hours = value / 60;
        const QString h = (hours >= 0 ? QStringLiteral(" ") : QString()) + LongToText(hours);
        return h + ':' + QStringLiteral("%1").arg(std::abs(value % 60), 2, 10, QLatin1Char('0'));
    }
    if (value > INT32_MAX || value < INT32_MIN) return LocaleThousands(value);
    return FormatThousands(static_cast<int32_t>(value));
}

QString FameScoreHeading(int category) {
    switch (category) {
        case 1: return LocText(QStringLiteral("Zeit (hh:mm)§hf1002§"));
        case 2:
        case 3:
        case 5: return LocText(QStringLiteral("Vokabeln§hf1003§"));
        default: return LocText(QStringLiteral("Punkte§hf1001§"));
    }
}

FameTable CalcHallOfFame(const std::vector<FameRec>& users) {
    FameTable t;
    t.ranks = std::clamp<int>(static_cast<int>(users.size()), 1, kFameRanks);
    for (int c = 0; c < kFameCategories; ++c) {
        std::vector<bool> placed(users.size(), false);
        for (int r = 0; r < t.ranks; ++r) {
            int best = -1;
            int64_t bestValue = -1;  // a value of 0 still places a user
            for (size_t u = 0; u < users.size(); ++u) {
                if (placed[u]) continue;
                const int64_t v = FameValue(users[u], c);
                if (v > bestValue) {
                    bestValue = v;
                    best = static_cast<int>(u);
                }
            }
            if (best < 0) break;
            placed[size_t(best)] = true;
            t.name[c][r] = users[size_t(best)].Name;
            t.score[c][r] = FameScoreText(c, bestValue);
        }
    }
    return t;
}
