#include "training/connect/ConnectRounds.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/SysRec.h"
#include "core/settings/TrainTypes.h"
#include "core/settings/UnitKeys.h"
#include "core/text/MarkupUtils.h"
#include "core/text/Random.h"
#include "render/AnswerCanon.h"
#include "render/PlainText.h"
#include "render/draw/ShownOrder.h"
#include "render/composer/Misspelling.h"
#include "training/query/QueryQueue.h"
#include "vocdb/EntryParser.h"
#include "training/services/Lesson.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

ConItemRec& Item(Lesson& lesson, int32_t i) { return lesson.ConItems[size_t(i)]; }
const ConItemRec& Item(const Lesson& lesson, int32_t i) { return lesson.ConItems[size_t(i)]; }

int32_t RandomBelow(int32_t n) { return n <= 1 ? 0 : std::min<int32_t>(int32_t(Rnd() * float(n)), n - 1); }

template <class T>
void Shuffle(std::vector<T>& v) {
    for (int32_t k = int32_t(v.size()) - 1; k > 0; --k) std::swap(v[size_t(k)], v[size_t(RandomBelow(k + 1))]);
}

const ConnectSource* SourceOf(const std::vector<ConnectSource>& sources, int32_t vocNr) {
    // The sources load in entry number order: found by halving, with a pass over
    // all of them for sources in another order.
    const auto at = std::lower_bound(sources.begin(), sources.end(), vocNr,
                                     [](const ConnectSource& src, int32_t nr) { return src.VocNr < nr; });
    if (at != sources.end() && at->VocNr == vocNr) return &*at;
    for (const ConnectSource& src : sources)
        if (src.VocNr == vocNr) return &src;
    return nullptr;
}

void AddField(Lesson& lesson, int16_t screen, int16_t kind, const QString& text, int32_t place, bool generated,
              bool given, int32_t vocNr) {
    GrowLinkTable(lesson, lesson.ConLinkCount + 1);
    ConLinkRec& l = lesson.ConLinks[size_t(++lesson.ConLinkCount)];
    l = ConLinkRec{};
    l.Long1 = screen;
    l.Int1 = kind;
    l.Text1 = text;
    l.Long2 = place;
    l.Text2 = generated ? QStringLiteral("m") : given ? QStringLiteral("g") : QString();
    l.Long3 = vocNr;
}

void DropOtherScreens(Lesson& lesson, int16_t screen) {
    int32_t kept = 0;
    for (int32_t i = 1; i <= lesson.ConLinkCount; ++i)
        if (lesson.ConLinks[size_t(i)].Long1 == screen) lesson.ConLinks[size_t(++kept)] = lesson.ConLinks[size_t(i)];
    for (int32_t i = kept + 1; i <= lesson.ConLinkCount; ++i) lesson.ConLinks[size_t(i)] = ConLinkRec{};
    lesson.ConLinkCount = kept;
}

// Puts the right side of a screen (the answers of its items and the fields
// without partner) on its places in the order the texts are read.
void SortRightPlaces(const StyleTable& styles, Lesson& lesson, int16_t screen, const std::vector<int32_t>& items) {
    std::vector<std::function<void(int32_t)>> setPlace;
    std::vector<int32_t> places;
    std::vector<EntryLine> lines;
    std::vector<QString> texts;
    auto take = [&](int32_t place, const QString& markup, std::function<void(int32_t)> set) {
        places.push_back(place);
        lines.push_back(MakeEntryLine(styles, markup));
        texts.push_back(FieldPlain(styles, markup));
        setPlace.push_back(std::move(set));
    };
    for (int32_t i : items)
        take(Item(lesson, i).Ints[kConRight], Item(lesson, i).Texts[1],
             [&lesson, i](int32_t p) { Item(lesson, i).Ints[kConRight] = int16_t(p); });
    for (int32_t i = 1; i <= lesson.ConLinkCount; ++i) {
        ConLinkRec& l = lesson.ConLinks[size_t(i)];
        if (l.Long1 == screen && l.Int1 == kConFieldRight) take(l.Long2, l.Text1, [&l](int32_t p) { l.Long2 = p; });
    }
    std::sort(places.begin(), places.end());
    const std::vector<size_t> order = ReadingOrder(lines, texts);
    for (size_t k = 0; k < order.size(); ++k) setPlace[order[k]](places[k]);
}

// Texts for `count` fields without partner on one side. `taken` holds the plain
// texts already on that side; `answers` the answers to misspell; `wantCat` the
// categories to prefer (empty: none).
struct Filler {
    const StyleTable& styles;
    const ConnectSettings& s;
    const std::vector<ConnectSource>& sources;
    QSet<QString> taken;
    QSet<int32_t> usedVocs;

    struct Made {
        QString text;
        bool generated;
        int32_t vocNr;
        bool given = false;
    };

    bool Take(const QString& text) { return TakePlain(FieldPlain(styles, text)); }
    // The same for a text already made plain by FieldPlain.
    bool TakePlain(const QString& plain) {
        if (plain.trimmed().isEmpty() || taken.contains(plain)) return false;
        taken.insert(plain);
        return true;
    }

    // answers: the plain answers (FieldPlain) and their sides.
    void FromMisspellings(std::vector<Made>& out, int32_t count,
                          const std::vector<std::pair<QString, int16_t>>& answers) {
        // Each answer in turn gives misspellings until enough are made.
        for (int round = 0; round < 3 && int32_t(out.size()) < count && !answers.empty(); ++round) {
            for (const auto& [answer, side] : answers) {
                if (int32_t(out.size()) >= count) break;
                const int32_t want = std::max<int32_t>(
                    1, (count - int32_t(out.size()) + int32_t(answers.size()) - 1) / int32_t(answers.size()));
                QString made;
                try {
                    made = MakeMisspelling(styles, answer, side == 1 ? s.Lang1 : s.Lang2, s.MisMin, s.MisMax,
                                           int16_t(want + round));
                } catch (const std::runtime_error&) {
                    return;  // no rule table: the other entries fill in
                }
                for (const QString& m : made.split(kMisspellSep, Qt::SkipEmptyParts)) {
                    if (int32_t(out.size()) >= count) break;
                    if (Take(m)) out.push_back({m, true, 0});
                }
            }
        }
    }

    // The given wrong alternatives (text, entry) in the order handed in.
    void FromGiven(std::vector<Made>& out, int32_t count, const std::vector<std::pair<QString, int32_t>>& given) {
        for (const auto& [text, vocNr] : given) {
            if (int32_t(out.size()) >= count) break;
            if (Take(text)) out.push_back({text, false, vocNr, true});
        }
    }

    void FromEntries(std::vector<Made>& out, int32_t count, int16_t side, const QString& wantCat) {
        if (sources.empty()) return;
        // Entries of the wanted categories first, the others in a second pass.
        // Each pass tries entries at random first, so that the fields are not
        // neighbours in the file, then walks the file from a random start for
        // the rest.
        const int32_t n = int32_t(sources.size());
        auto consider = [&](const ConnectSource& src, int pass) {
            if (usedVocs.contains(src.VocNr)) return;
            if (pass == 0 && src.CatKey != wantCat) return;
            const QString& text = src.Words[size_t(side)];
            if (!TakePlain(SourcePlain(styles, src, side))) return;
            usedVocs.insert(src.VocNr);
            out.push_back({text, false, src.VocNr});
        };
        for (int pass = wantCat.isEmpty() ? 1 : 0; pass < 2 && int32_t(out.size()) < count; ++pass) {
            for (int32_t t = 0; t < 4 * count && int32_t(out.size()) < count; ++t)
                consider(sources[size_t(RandomBelow(n))], pass);
            const int32_t start = RandomBelow(n);
            for (int32_t k = 0; k < n && int32_t(out.size()) < count; ++k)
                consider(sources[size_t((start + k) % n)], pass);
        }
    }
};

int32_t ClampPairs(int32_t v) { return std::clamp<int32_t>(v, 1, 20); }

}  // namespace

ConnectSettings ConnectSettings::FromOptions(const OptTable& lessonOpts, const OptTable& fileOpts,
                                             const OptTable& userOpts) {
    ConnectSettings s;
    s.Type = lessonOpts.Int(Opt_TrainingType);
    s.Pairs = int16_t(s.Type == 6 ? 1 : ClampPairs(lessonOpts.Int(Opt_ConPairs)));
    s.WrongL = int16_t(s.Type == 4 ? std::clamp<int32_t>(lessonOpts.Int(Opt_ConWrongL), 0, 20 - s.Pairs) : 0);
    s.WrongR = int16_t(
        s.Type == 1 ? 0 : std::clamp<int32_t>(lessonOpts.Int(Opt_ConWrongR), 0, s.Type == 6 ? 19 : 20 - s.Pairs));
    s.MisGen = lessonOpts.Int(Opt_AltMisGen) != 0;
    s.UseGiven = s.Type != 1 && lessonOpts.Bool(Opt_AltWrong);
    s.Exam = lessonOpts.Int(Opt_UnitMode) == 1;
    s.SortChoices = s.Type == 6 && userOpts.Bool(Opt_MCSort);
    s.Lang1 = fileOpts.Str(Opt_LangName1);
    s.Lang2 = fileOpts.Str(Opt_LangName2);
    s.MisMin = userOpts.Int(Opt_SpellMisMin);
    s.MisMax = userOpts.Int(Opt_SpellMisMax);
    return s;
}

namespace {

// The contents of the main lines of the word section of a side in markup; a
// text without <wrd> is one line.
QStringList MainLines(const QString& markup) {
    const qsizetype w = markup.indexOf(QStringLiteral("<wrd>"));
    if (w < 0) return {markup};
    const qsizetype wEnd = markup.indexOf(QStringLiteral("</wrd>"), w);
    const QString part = markup.mid(w + 5, wEnd < 0 ? -1 : wEnd - w - 5);
    QStringList lines;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype open = part.indexOf(QStringLiteral("<lin>"), pos);
        if (open < 0) break;
        qsizetype end = part.indexOf(QStringLiteral("</lin>"), open);
        if (end < 0) end = part.size();
        lines << part.mid(open + 5, end - open - 5);
        pos = end + 6;
    }
    return lines;
}

}  // namespace

QString WordsOfSide(const QString& markup) {
    if (markup.indexOf(QStringLiteral("<wrd>")) < 0) return markup.trimmed();
    QStringList lines;
    for (QString line : MainLines(markup)) {
        // Additional information (alternatives, info texts) and media are not
        // part of the words a field shows.
        line = RemoveMedParts(RemoveAddTags(line));
        // Separators (line breaks and the like) are layout, not words.
        for (;;) {
            const qsizetype s = line.indexOf(QStringLiteral("<sep>"));
            const qsizetype e = s < 0 ? -1 : line.indexOf(QStringLiteral("</sep>"), s);
            if (e < 0) break;
            line.remove(s, e + 6 - s);
        }
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    }
    return lines.join(QStringLiteral("; "));
}

QStringList WrongOfSide(const StyleTable& styles, const QString& markup) {
    QStringList out;
    for (const QString& line : MainLines(markup)) {
        // Only the line's own additional information: a gap's alternatives
        // stand for the gap, not for the whole words.
        const QString own = RemovePartsFromStart(line, QLatin1String("<gap"), QLatin1String("</gap>"));
        for (qsizetype a = own.indexOf(QStringLiteral("<add>")); a >= 0;
             a = own.indexOf(QStringLiteral("<add>"), a + 5)) {
            const qsizetype aEnd = own.indexOf(QStringLiteral("</add>"), a);
            const QString add = own.mid(a + 5, aEnd < 0 ? -1 : aEnd - a - 5);
            for (qsizetype k = add.indexOf(QStringLiteral("<wro>")); k >= 0;
                 k = add.indexOf(QStringLiteral("<wro>"), k + 5)) {
                const qsizetype kEnd = add.indexOf(QStringLiteral("</wro>"), k);
                if (kEnd < 0) break;
                const QString text = RemoveMedParts(RemoveLeadSep(add.mid(k + 5, kEnd - k - 5))).trimmed();
                if (!FieldPlain(styles, text).isEmpty() && !out.contains(text)) out << text;
            }
            if (aEnd < 0) break;
        }
    }
    return out;
}

QString FieldPlain(const StyleTable& styles, const QString& markup) {
    return MakePlainText(styles, CanonicalMarkup(styles, markup)).simplified();
}

void MakePlainForms(const StyleTable& styles, ConnectSource& source) {
    for (size_t side : {1, 2}) source.Plain[side] = FieldPlain(styles, source.Words[side]);
    source.HasPlain = true;
}

QString SourcePlain(const StyleTable& styles, const ConnectSource& source, int16_t side) {
    const size_t k = size_t(std::clamp<int16_t>(side, 1, 2));
    return source.HasPlain ? source.Plain[k] : FieldPlain(styles, source.Words[k]);
}

void BuildConItems(const StyleTable& styles, Lesson& lesson, const std::vector<ConnectSource>& sources) {
    const int32_t n = std::clamp<int32_t>(lesson.Opts().Long(Opt_UnitCount), 0, UnitListCapacity(lesson));
    GrowTaskTable(lesson, n);
    QHash<int32_t, const ConnectSource*> byNr;
    for (const ConnectSource& src : sources) byNr.insert(src.VocNr, &src);
    for (int32_t i = 1; i <= n; ++i) {
        const UnitEntry& e = lesson.UnitList[size_t(i)];
        ConItemRec c;
        const int16_t side = e.Direction == 1 ? 2 : e.Direction == 2 ? (Rnd() < 0.5f ? 1 : 2) : 1;
        c.Ints[kConSide] = side;
        c.Longs[kConRow] = i;
        if (const ConnectSource* src = byNr.value(e.VocNr, nullptr)) {
            c.Texts[0] = src->Words[size_t(side)];
            c.Texts[1] = src->Words[size_t(3 - side)];
            c.Texts[2] = SourcePlain(styles, *src, int16_t(3 - side));
        } else {
            c.Texts[2] = FieldPlain(styles, c.Texts[1]);
        }
        c.Processed = lesson.Opts().Int(Opt_UnitMode) == 1 || lesson.Opts().Int(Opt_TrainingType) == kTrainingView
                          ? 0
                          : BoxProgress(lesson.UnitSys[0], e.Box);
        lesson.ConItems[size_t(i)] = c;
    }
    for (size_t i = size_t(n) + 1; i < lesson.ConItems.size(); ++i) lesson.ConItems[i] = ConItemRec{};
    lesson.ConItemCount = n;
    lesson.ConItemPos = n > 0 ? 1 : 0;
    lesson.ConLinkCount = 0;
}

int16_t BuildFixedScreens(const StyleTable& styles, Lesson& lesson, const ConnectSettings& s,
                          const std::vector<ConnectSource>& sources) {
    lesson.ConLinkCount = 0;
    const int32_t per = std::max<int32_t>(s.Pairs, 1);
    int16_t screen = 0;
    for (int32_t first = 1; first <= lesson.ConItemCount; first += per) {
        std::vector<int32_t> items;
        for (int32_t i = first; i < first + per && i <= lesson.ConItemCount; ++i) items.push_back(i);
        BuildScreen(styles, lesson, s, sources, items, ++screen, true);
    }
    return screen;
}

void BuildScreen(const StyleTable& styles, Lesson& lesson, const ConnectSettings& s,
                 const std::vector<ConnectSource>& sources, const std::vector<int32_t>& items, int16_t screen,
                 bool keepOthers) {
    if (!keepOthers) DropOtherScreens(lesson, -1);
    const int32_t count = int32_t(items.size());
    const int32_t wrongL = s.Type == 4 ? s.WrongL : 0;
    const int32_t wrongR = s.Type == 1 ? 0 : s.WrongR;
    // Places: type 1 keeps the list order; otherwise random on each side.
    std::vector<int32_t> left(size_t(count + wrongL)), right(size_t(count + wrongR));
    for (size_t k = 0; k < left.size(); ++k) left[k] = int32_t(k) + 1;
    for (size_t k = 0; k < right.size(); ++k) right[k] = int32_t(k) + 1;
    if (s.Type != 1) {
        Shuffle(left);
        Shuffle(right);
    }
    Filler leftFill{styles, s, sources, {}, {}}, rightFill{styles, s, sources, {}, {}};
    std::vector<std::pair<QString, int16_t>> answers;
    // The given wrong alternatives of the screen's entries: shown sides, answers.
    std::vector<std::pair<QString, int32_t>> givenL, givenR;
    for (int32_t k = 0; k < count; ++k) {
        ConItemRec& c = Item(lesson, items[size_t(k)]);
        c.Ints[kConScreen] = screen;
        c.Ints[kConLeft] = int16_t(s.Type == 6 ? 1 : left[size_t(k)]);
        c.Ints[kConRight] = s.Type == 1 ? int16_t(0) : int16_t(right[size_t(k)]);
        c.Longs[kConState] = kConOpen;
        // The answer's plain text, kept in the item since the items were built (made
        // here for an item read from a lesson file that lacks it).
        const QString answerPlain = c.Texts[2].isEmpty() ? FieldPlain(styles, c.Texts[1]) : c.Texts[2];
        rightFill.TakePlain(answerPlain);
        const int32_t row = c.Longs[kConRow];
        const ConnectSource* src = nullptr;
        if (row >= 1 && row < int32_t(lesson.UnitList.size())) {
            leftFill.usedVocs.insert(lesson.UnitList[size_t(row)].VocNr);
            rightFill.usedVocs.insert(lesson.UnitList[size_t(row)].VocNr);
            src = SourceOf(sources, lesson.UnitList[size_t(row)].VocNr);
            if (src && s.UseGiven && s.Type != 1) {
                for (const QString& w : src->Wrong[size_t(c.Ints[kConSide])]) givenL.push_back({w, src->VocNr});
                for (const QString& w : src->Wrong[size_t(3 - c.Ints[kConSide])]) givenR.push_back({w, src->VocNr});
            }
        }
        // The shown side's plain text as its source made it, unless the item holds
        // another text (a lesson file read back after the entry changed).
        const int16_t shown = c.Ints[kConSide];
        if (src && (shown == 1 || shown == 2) && src->Words[size_t(shown)] == c.Texts[0])
            leftFill.TakePlain(SourcePlain(styles, *src, shown));
        else leftFill.Take(c.Texts[0]);
        answers.push_back({answerPlain, int16_t(3 - c.Ints[kConSide])});
    }
    if (count == 0) return;
    const int16_t leftSide = Item(lesson, items[0]).Ints[kConSide];
    // Categories of the asked entry that the alternatives prefer (type 6).
    QString cat;
    if (s.Type == 6) {
        const int32_t row = Item(lesson, items[0]).Longs[kConRow];
        if (row >= 1 && row < int32_t(lesson.UnitList.size()))
            if (const ConnectSource* src = SourceOf(sources, lesson.UnitList[size_t(row)].VocNr)) cat = src->CatKey;
    }
    // More given alternatives than places: a random choice among them.
    Shuffle(givenL);
    Shuffle(givenR);
    auto fill = [&](Filler& f, int32_t wanted, int16_t side, bool misspell,
                    const std::vector<std::pair<QString, int32_t>>& given) {
        std::vector<Filler::Made> made;
        f.FromGiven(made, wanted, given);
        if (misspell) f.FromMisspellings(made, wanted, answers);
        f.FromEntries(made, wanted, side, cat);
        return made;
    };
    const auto leftMade = fill(leftFill, wrongL, leftSide, false, givenL);
    const auto rightMade = fill(rightFill, wrongR, int16_t(3 - leftSide), s.MisGen, givenR);
    for (size_t k = 0; k < leftMade.size(); ++k)
        AddField(lesson, screen, kConFieldLeft, leftMade[k].text, left[size_t(count) + k], leftMade[k].generated,
                 leftMade[k].given, leftMade[k].vocNr);
    // Too few texts: the places of the right side close up behind the answers.
    std::vector<int32_t> rightPlaces(right.begin() + count, right.end());
    if (rightMade.size() < rightPlaces.size()) {
        const int32_t total = count + int32_t(rightMade.size());
        std::vector<int32_t> free;
        for (int32_t p = 1; p <= total; ++p) free.push_back(p);
        Shuffle(free);
        for (int32_t k = 0; k < count; ++k) Item(lesson, items[size_t(k)]).Ints[kConRight] = int16_t(free[size_t(k)]);
        rightPlaces.assign(free.begin() + count, free.end());
    }
    if (s.Type == 1) return;
    for (size_t k = 0; k < rightMade.size(); ++k)
        AddField(lesson, screen, kConFieldRight, rightMade[k].text, rightPlaces[k], rightMade[k].generated,
                 rightMade[k].given, rightMade[k].vocNr);
    if (s.SortChoices) SortRightPlaces(styles, lesson, screen, items);
    if (leftMade.size() < size_t(wrongL)) {
        // Left places close up the same way.
        const int32_t total = count + int32_t(leftMade.size());
        std::vector<int32_t> free;
        for (int32_t p = 1; p <= total; ++p) free.push_back(p);
        Shuffle(free);
        for (int32_t k = 0; k < count; ++k) Item(lesson, items[size_t(k)]).Ints[kConLeft] = int16_t(free[size_t(k)]);
        int32_t j = count;
        for (int32_t i = 1; i <= lesson.ConLinkCount; ++i) {
            ConLinkRec& l = lesson.ConLinks[size_t(i)];
            if (l.Long1 == screen && l.Int1 == kConFieldLeft) l.Long2 = free[size_t(j++)];
        }
    }
}

std::vector<int32_t> NextQueueRows(Lesson& lesson, int16_t pairs, const std::function<void()>& drawn,
                                   const std::vector<int32_t>& avoid) {
    std::vector<int32_t> rows, held;
    int32_t length = std::max<int32_t>(lesson.Opts().Long(Opt_UnitQueueLen), 0);
    GrowUnitQueue(lesson, length + pairs + 10);
    CompactQueue(lesson.UnitQueue, length);
    int32_t p = 1;
    while (int32_t(rows.size()) < pairs) {
        if (p > length || lesson.UnitQueue[size_t(p)] == 0) {
            const int32_t drawnCount = lesson.Opts().Long(Opt_UnitDrawn);
            int32_t added = lesson.Opts().Long(Opt_UnitAdded);
            int32_t row = 0;
            if (drawnCount < lesson.Opts().Long(Opt_UnitCount2)) {
                row = drawnCount + 1;
                lesson.Opts().SetLong(Opt_UnitDrawn, row);
            } else if (added > 0) {
                QString list = lesson.Opts().Str(Opt_UnitAddedList);
                row = TakePutBack(list, added);
                lesson.Opts().SetLong(Opt_UnitAdded, added);
                lesson.Opts().SetStr(Opt_UnitAddedList, list);
            }
            if (row < 1 || row >= int32_t(lesson.UnitList.size())) {
                if (p > length) break;
                ++p;
                continue;
            }
            GrowUnitQueue(lesson, p + 10);
            lesson.UnitQueue[size_t(p)] = row;
            length = std::max(length, p);
            lesson.UnitList[size_t(row)].Box = -1;
            lesson.BoxCount[0][1] += 1;
            lesson.BoxCount[0][0] = lesson.Opts().Long(Opt_UnitAdded) + lesson.Opts().Long(Opt_UnitCount) -
                                    lesson.Opts().Long(Opt_UnitDrawn) - lesson.Opts().Long(Opt_UnitRemoved);
            if (drawn) drawn();
        }
        const int32_t row = lesson.UnitQueue[size_t(p)];
        auto& to = std::find(avoid.begin(), avoid.end(), row) == avoid.end() ? rows : held;
        if (std::find(to.begin(), to.end(), row) == to.end()) to.push_back(row);
        ++p;
    }
    // As in the query window an entry is not asked twice in a row: the rows of
    // the screen before come again only when nothing else is left.
    for (int32_t row : held)
        if (int32_t(rows.size()) < pairs) rows.push_back(row);
    lesson.Opts().SetLong(Opt_UnitQueueLen, length);
    return rows;
}

int32_t ItemOfRow(const Lesson& lesson, int32_t row) {
    for (int32_t i = 1; i <= lesson.ConItemCount && i < int32_t(lesson.ConItems.size()); ++i)
        if (lesson.ConItems[size_t(i)].Longs[kConRow] == row) return i;
    return 0;
}

std::vector<int32_t> ItemsOfScreen(const Lesson& lesson, int16_t screen) {
    std::vector<int32_t> out;
    if (screen < 1) return out;
    for (int32_t i = 1; i <= lesson.ConItemCount && i < int32_t(lesson.ConItems.size()); ++i)
        if (lesson.ConItems[size_t(i)].Ints[kConScreen] == screen) out.push_back(i);
    std::sort(out.begin(), out.end(), [&lesson](int32_t a, int32_t b) {
        return Item(lesson, a).Ints[kConLeft] < Item(lesson, b).Ints[kConLeft];
    });
    return out;
}

int16_t LastScreen(const Lesson& lesson) {
    int16_t last = 0;
    for (int32_t i = 1; i <= lesson.ConItemCount && i < int32_t(lesson.ConItems.size()); ++i)
        last = std::max(last, lesson.ConItems[size_t(i)].Ints[kConScreen]);
    return last;
}

ConField FieldAt(const Lesson& lesson, int16_t screen, int16_t side, int32_t place) {
    ConField f;
    for (int32_t i : ItemsOfScreen(lesson, screen)) {
        const ConItemRec& c = Item(lesson, i);
        if ((side == 1 ? c.Ints[kConLeft] : c.Ints[kConRight]) == place) {
            f.exists = true;
            f.item = i;
            f.text = side == 1 ? c.Texts[0] : c.Texts[1];
            f.side = side == 1 ? c.Ints[kConSide] : int16_t(3 - c.Ints[kConSide]);
            return f;
        }
    }
    const int16_t kind = side == 1 ? kConFieldLeft : kConFieldRight;
    for (int32_t i = 1; i <= lesson.ConLinkCount && i < int32_t(lesson.ConLinks.size()); ++i) {
        const ConLinkRec& l = lesson.ConLinks[size_t(i)];
        if (l.Long1 == screen && l.Int1 == kind && l.Long2 == place) {
            f.exists = true;
            f.text = l.Text1;
            const std::vector<int32_t> items = ItemsOfScreen(lesson, screen);
            const int16_t leftSide = items.empty() ? int16_t(1) : Item(lesson, items[0]).Ints[kConSide];
            f.side = side == 1 ? leftSide : int16_t(3 - leftSide);
            return f;
        }
    }
    return f;
}

int32_t PlacesOn(const Lesson& lesson, int16_t screen, int16_t side) {
    int32_t most = 0;
    for (int32_t i : ItemsOfScreen(lesson, screen))
        most = std::max<int32_t>(most, Item(lesson, i).Ints[side == 1 ? kConLeft : kConRight]);
    const int16_t kind = side == 1 ? kConFieldLeft : kConFieldRight;
    for (int32_t i = 1; i <= lesson.ConLinkCount && i < int32_t(lesson.ConLinks.size()); ++i) {
        const ConLinkRec& l = lesson.ConLinks[size_t(i)];
        if (l.Long1 == screen && l.Int1 == kind) most = std::max(most, l.Long2);
    }
    return most;
}

int16_t BoxProgress(const SysRec& sys, int16_t box) {
    const int32_t n = std::clamp<int32_t>(sys.BoxCount, 1, kSysMaxBoxes);
    const int32_t b = std::clamp<int32_t>(std::abs(box), 0, n + 1);
    if (b >= n + 1) return 100;
    // Box 1 is the start; each box above it is a step towards the learned box.
    return int16_t(std::lround(100.0 * std::max(b - 1, 0) / double(n)));
}
