#include "users/UserFileFormat.h"

#include "core/files/SeqFile.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/UserRec.h"
#include "platform/RunTimeError.h"
#include "platform/Win1252.h"
#include "users/Digest.h"

#include <algorithm>

namespace {

// The user file has the topic list from this format number on and the reserved
// values from this program version on.
constexpr int32_t kFormatWithTopics = 200;
constexpr int32_t kVersionWithReserved = 20023;
constexpr int kStoredRecentFiles = 8;
constexpr int kTopicValues = 3;  // values on each topic line
// The run-time error of a file whose contents contradict its own counts (invalid file format).
constexpr int32_t kErrBadFileFormat = 321;

const QChar kEscape = QChar(0xFF);

}  // namespace

QString EncodeUserText(const QString& text) {
    const QString escaped = EncodeDatText(text);
    QString out;
    out.reserve(escaped.size());
    for (QChar c : escaped) {
        if (HasCode1252(c)) {
            out += c;
        } else {
            out += kEscape;
            out += 'U';
            out += QString::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
        }
    }
    return out;
}

QString DecodeUserText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != kEscape) {
            out += c;
            continue;
        }
        if (i + 1 >= text.size()) break;  // an escape at the very end is dropped
        const QChar next = text[++i];
        switch (next.unicode()) {
            case '0': out += QChar(0); break;
            case '1': out += kEscape; break;
            case '2': out += QChar(26); break;
            case '3': out += QChar('"'); break;
            case 'U': {
                bool ok = false;
                const ushort code = text.mid(i + 1, 4).toUShort(&ok, 16);
                if (ok && i + 4 < text.size()) {
                    out += QChar(code);
                    i += 4;
                }
                break;
            }
            default: break;  // an unknown escape is dropped with its character
        }
    }
    return out;
}

void WriteUserFile(const UserRec& rec, const QString& path, const QString* scoreDigest,
                   SeqWriter::UsersFolderCheck check) {
    SeqWriter out;
    out.Open(path, check);
    auto line = [&out](std::initializer_list<int32_t> values) {
        for (int32_t v : values) out.Int(v);
        out.EndRecord();
    };
    auto text = [&out](const QString& value) {
        out.Str(EncodeUserText(value));
        out.EndRecord();
    };

    out.Header();
    line({rec.UserId});
    text(rec.StoredShortName);
    text(rec.FullName);
    text(rec.PasswordDigest);
    out.Dbl(rec.CreatedAt);
    out.Dbl(rec.LoginAt);
    out.Dbl(rec.FailedLoginAt);
    out.Dbl(rec.LastUseAt);
    out.Int(rec.LastMilestone);
    out.EndRecord();
    line({rec.Sessions});
    for (int i = 0; i < kStatCategories; ++i)
        line({rec.StatLessons[i], rec.StatTime[i], rec.StatEntries[i], rec.StatRating[i], rec.StatPoints[i]});
    line({rec.LearnedCount, rec.EnteredCount, rec.EntryBonus});
    out.Bool(rec.V1Imported);
    out.EndRecord();
    // The code's alphabet needs no escape; a code kept from a file is escaped,
    // since it may hold anything.
    out.Str(scoreDigest ? EncodeDatText(*scoreDigest) : MakeScoreDigest(rec));
    out.EndRecord();
    line({rec.DictSearches, rec.DictScrolls, rec.DictLookups});
    line({rec.V1FileCount, rec.V1EntryCount});
    line({kTopicCount});
    for (int j = 1; j <= kTopicCount; ++j) line({rec.TopicFirstUse[j], rec.TopicVisits[j], rec.TopicTime[j]});
    line({rec.HelpCalls});
    line({rec.DayIndex});
    for (int k = 1; k <= kDaySlots; ++k) {
        line({rec.DayDate[k]});
        line({rec.DaySessions[k], rec.DayLessons[k], rec.DayTime[k]});
        line({rec.DayEntries[k], rec.DayLearned[k], rec.DayRating[k], rec.DayPoints[k]});
        line({rec.DayEntered[k], rec.DayBonus[k]});
    }
    // File names of this system may hold a double quote, which a quoted value
    // cannot: recent files are escaped like every other text.
    for (int n = 1; n <= kStoredRecentFiles; ++n) text(rec.RecentFiles[n]);
    for (int n = 0; n <= kFuncKeyTexts; ++n) text(rec.FuncKeyTexts[n]);
    for (int32_t v : rec.MainWinPlacement) line({v});
    text(rec.HiddenTemplates);
    line({rec.LastSetupIndex});
    for (int n = 0; n <= kLessonSetups; ++n) text(rec.LessonSetups[n]);
    line({kReservedLongs});
    for (int32_t v : rec.Reserved) line({v});
    out.Close();
}

void ReadUserFile(UserRec& rec, const QString& path, QString& storedScoreDigest) {
    SeqReader in;
    in.Open(path);
    const auto [format, version] = in.Header();
    auto text = [&in]() { return DecodeUserText(in.Str()); };

    rec.UserId = in.Long();
    rec.StoredShortName = text();
    rec.FullName = text();
    rec.PasswordDigest = text();
    rec.CreatedAt = in.Dbl();
    rec.LoginAt = in.Dbl();
    rec.FailedLoginAt = in.Dbl();
    rec.LastUseAt = in.Dbl();
    rec.LastMilestone = in.Long();
    rec.Sessions = in.Long();
    for (int i = 0; i < kStatCategories; ++i) {
        rec.StatLessons[i] = in.Long();
        rec.StatTime[i] = in.Long();
        rec.StatEntries[i] = in.Long();
        rec.StatRating[i] = in.Long();
        rec.StatPoints[i] = in.Long();
    }
    rec.LearnedCount = in.Long();
    rec.EnteredCount = in.Long();
    rec.EntryBonus = in.Long();
    rec.V1Imported = in.Bool();
    storedScoreDigest = in.Str();
    rec.DictSearches = in.Long();
    rec.DictScrolls = in.Long();
    rec.DictLookups = in.Long();
    if (format >= kFormatWithTopics) {
        rec.V1FileCount = in.Long();
        rec.V1EntryCount = in.Long();
        // Each topic stands on a line of three values, and the item after the
        // list (the help calls) on a line of one. A count that differs from the
        // lines really there would read every later item shifted, so the file is
        // taken as damaged: the topics that are there are kept and nothing after
        // them is read. Lines past the known topics are read and dropped.
        const int32_t count = in.Long();
        int32_t found = 0;
        while (in.ValuesOnLine() == kTopicValues) {
            const int32_t firstUse = in.Long();
            const int16_t visits = in.Int();
            const int32_t time = in.Long();
            ++found;
            if (found <= kTopicCount) {
                rec.TopicFirstUse[found] = firstUse;
                rec.TopicVisits[found] = visits;
                rec.TopicTime[found] = time;
            }
        }
        if (found != count) RaiseError(kErrBadFileFormat, path);
    }
    rec.HelpCalls = in.Long();
    rec.DayIndex = in.Int();
    for (int k = 1; k <= kDaySlots; ++k) {
        rec.DayDate[k] = in.Long();
        rec.DaySessions[k] = in.Int();
        rec.DayLessons[k] = in.Int();
        rec.DayTime[k] = in.Long();
        rec.DayEntries[k] = in.Long();
        rec.DayLearned[k] = in.Long();
        rec.DayRating[k] = in.Long();
        rec.DayPoints[k] = in.Long();
        rec.DayEntered[k] = in.Long();
        rec.DayBonus[k] = in.Long();
    }
    for (int n = 1; n <= kStoredRecentFiles; ++n) rec.RecentFiles[n] = text();
    for (int n = 0; n <= kFuncKeyTexts; ++n) rec.FuncKeyTexts[n] = text();
    for (int32_t& v : rec.MainWinPlacement) v = in.Long();
    rec.HiddenTemplates = text();
    rec.LastSetupIndex = in.Int();
    for (int n = 0; n <= kLessonSetups; ++n) rec.LessonSetups[n] = text();
    rec.Reserved.fill(0);
    if (version >= kVersionWithReserved) {
        const int32_t upper = in.Long();
        for (int32_t n = 0; n <= upper; ++n) {
            const int32_t v = in.Long();
            if (n <= kReservedLongs) rec.Reserved[n] = v;
        }
    }
}
