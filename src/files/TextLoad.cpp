#include "files/TextLoad.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/TextDecode.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbRecordset.h"
#include "platform/fonts/TypedCodes.h"
#include "vocdb/ColFontSpec.h"
#include "vocdb/EditorStamp.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>

namespace {
const QString kEdited = QStringLiteral("Edited");
const QString kFilter = QStringLiteral("Filter");
const QString kSort = QStringLiteral("Sort");

// A stored column counts as empty when its markup is one of the empty forms.
bool ColumnEmpty(const QString& stored, int side) {
    auto fromEnt = [](const QString& t) {
        const qsizetype p = t.indexOf(QStringLiteral("<ent>"));
        return p < 0 ? t : t.mid(p);
    };
    const QString t = fromEnt(stored);
    return t == fromEnt(MakeEmptyVocText(side)) ||
           t == QStringLiteral("<ent>\r\n <wrd>\r\n  <lin></lin>\r\n </wrd>\r\n</ent>") ||
           t == QStringLiteral("<ent>\r\n</ent>");
}

// The message text with every ~N replaced by item N in one pass, so that a "~" in
// a text of the file or of the main part stays as it stands.
QString FillOnce(const QString& pattern, const QStringList& items) {
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const int k = i + 1 < pattern.size() && pattern[i] == u'~' ? pattern[i + 1].digitValue() : -1;
        if (k >= 1 && k <= items.size()) {
            out += items[k - 1];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// A personal value to set once the entries are committed.
struct PersonalChange {
    int32_t nr;
    bool value;  // the rating, else the last-learn time
    int32_t v;
};

class Importer {
public:
    Importer(OpenVocFile& file, const TextImportJob& job, const StyleTable& styles)
        : db_(file.Db), list_(file.List), job_(job), items_(job.Items) {
        marks_ = GetMarks(job.Settings);
        rules_.Marks = marks_;
        rules_.Styles = &styles;
        rules_.FileOpts = &file.Opts();
        rules_.ShowAdd = job.Settings.ShowAdd[0];
        rules_.MedMarkStyle = job.Settings.MedMarkStyle;
        for (int s = 1; s <= 2; ++s) {
            rules_.StyleTag[s] = GetColStyleTag(s);
            rules_.Font[s] = GetColFontSpec(file.Opts(), s);
        }
        lang_[1] = file.Opts().Str(Opt_LangName1);
        lang_[2] = file.Opts().Str(Opt_LangName2);
        today_ = double(GetNowSng(true));
        for (size_t i = 1; i < items_.size(); ++i) {
            leadsBreak_ = leadsBreak_ || items_[i].Lead.contains(QLatin1Char('\n'));
            leadsTab_ = leadsTab_ || items_[i].Lead.contains(QLatin1Char('\t'));
        }
        // One entry a line: the entry ends in a line end and the next begins with an element.
        lineBased_ = items_.size() > 3 && items_[2].Lead.isEmpty() && items_.back().Lead.endsWith(QLatin1Char('\n'));
        // Exactly one line an entry: no other text of the main part holds a line break,
        // so an element never reads past the end of its line.
        oneLine_ = lineBased_ && items_.back().Lead == QLatin1String("\r\n");
        for (size_t i = 2; i + 1 < items_.size() && oneLine_; ++i)
            oneLine_ = !items_[i].Lead.contains(QLatin1Char('\n')) && !items_[i].Lead.contains(QLatin1Char('\r'));
        // Entries made of lines (one entry a line among them): every line break of an
        // entry is one the main part names, so an element's text ends in its line, and
        // a new entry begins at a line start (the main part begins with an element) or
        // at the text that introduces it. After an entry that does not fit, reading
        // finds its way back at the next line.
        byLines_ = leadsBreak_ && (lineBased_ || !items_[2].Lead.isEmpty());
        for (size_t i = 2; i < items_.size(); ++i) longestLead_ = std::max(longestLead_, items_[i].Lead.size());
        // The texts that part elements inside one line (a spreadsheet's ";", the " = "
        // of a typed list): a line of nothing else is an empty row, not an entry. They
        // are kept without their blanks, since the blanks around them are passed over
        // on their own.
        for (size_t i = 3; i < items_.size(); ++i) {
            const QString lead = items_[i].Lead.trimmed();
            if (!lead.isEmpty() && !lead.contains(QLatin1Char('\n')) && !lead.contains(QLatin1Char('\r')))
                separators_.push_back(lead);
        }
    }

    // text as ReadImportText gives it; barred the sorted lines whose entries are not
    // stored (too long, or not decodable).
    TextImportResult Run(const QString& text, std::vector<int64_t> barred) {
        barred_ = std::move(barred);
        TextImportResult res;
        const QString first = ReplaceTabEnter(job_.Settings.First);
        const QString last = ReplaceTabEnter(job_.Settings.Last);
        qsizetype pos = 0;
        if (!first.isEmpty()) {
            pos = text.indexOf(first);
            if (pos < 0) {
                res.outcome = TextImportResult::NothingFound;
                return res;
            }
            pos += first.size();
        }
        // A closing text the file does not hold ends the main part at the end of the file.
        qsizetype limit = text.size();
        if (!last.isEmpty()) {
            const qsizetype q = text.indexOf(last, pos);
            if (q >= 0) limit = q;
        }
        PrepareAppend();
        db_.BeginTrans();
        try {
            rs_ = db_.OpenTable(kVocTable);
            rs_.SetIndex(gKeyField);
            for (size_t f = 0; f < kFixedFields; ++f) fixed_[f] = rs_.FieldIndex(FixedName(f));
            text_ = &text;
            bodyStart_ = pos;
            const bool stopped = Read(QStringView(text).mid(pos, limit - pos));
            if (!stopped && open_) WriteEntry();
            rs_.Close();
            if (stopped) {
                db_.Rollback();
                res.outcome = TextImportResult::Stopped;
                return res;
            }
            db_.CommitTrans();
        } catch (const std::exception& e) {
            if (rs_.IsOpen()) rs_.Close();
            db_.Rollback();
            res.outcome = TextImportResult::Failed;
            res.detail = QString::fromUtf8(e.what());
            return res;
        }
        for (const PersonalChange& c : personal_) {
            if (c.value) list_.SetValue(c.nr, c.v);
            else list_.SetLastLearn(c.nr, c.v);
        }
        res.count = count_;
        res.skippedLines = skipped_;
        res.leftOutLines = std::move(leftOutLines_);
        res.leftOutReason = leftOutReason_;
        res.refusedChars = refusedChars_;
        res.refusedLines = refusedLines_;
        res.outcome = count_ < 1 ? TextImportResult::NothingFound : TextImportResult::Imported;
        return res;
    }

    // The barred lines that stood in entries read, in order.
    const std::vector<int64_t>& BarredMet() const { return barredHit_; }

private:
    void PrepareAppend() {
        if (!job_.Settings.Append) return;
        DbRecordset rs = db_.OpenRecordset(QStringLiteral("SELECT * FROM \"Voc\" ORDER BY \"Nr\" DESC LIMIT 1"));
        if (rs.Eof()) return;
        reuseLast_ = true;
        for (int s = 1; s <= 2; ++s) {
            const int i = rs.FieldIndex(lang_[s]);
            if (i >= 0 && !ColumnEmpty(NullToStr(rs.Value(i)), s)) reuseLast_ = false;
        }
    }

    // The followers of item cur, collected once per item: they depend on the
    // main part alone, not on the text read.
    void SetFollowers(int32_t cur) {
        if (followersOf_.size() < items_.size()) followersOf_.resize(items_.size());
        auto& known = followersOf_[size_t(cur)];
        if (!known) {
            known = std::make_unique<std::vector<FollowerRec>>();
            CollectFollowers(items_, cur, *known);
        }
        followers_ = known.get();
    }

    // The earliest lead of the followers in the body from pos: the follower and the
    // place; the search widens step by step so that a rare lead does not make every
    // element read the rest of the file.
    int FindLead(QStringView body, qsizetype pos, qsizetype& at) const {
        qsizetype window = 256;
        for (;;) {
            const qsizetype end = std::min<qsizetype>(body.size(), pos + window);
            int best = -1;
            qsizetype bestAt = -1;
            for (size_t k = 0; k < followers_->size(); ++k) {
                const QString& lead = (*followers_)[k].Lead;
                const qsizetype stop = std::min<qsizetype>(body.size(), end + lead.size() - 1);
                const qsizetype q = body.mid(pos, stop - pos).indexOf(lead);
                if (q >= 0 && (best < 0 || pos + q < bestAt)) {
                    best = int(k);
                    bestAt = pos + q;
                }
            }
            if (best >= 0) {
                at = bestAt;
                return best;
            }
            if (end >= body.size()) return -1;
            window *= 2;
        }
    }

    // A cell as a spreadsheet writes it into a CSV file: between double quotes when it
    // holds a separator of the main part or a quote (doubled inside). When the item at
    // pos is such a cell, text gets its content, at and the result are FindLead's for
    // the place after the closing quote, and after is that place; else after is 0.
    // Other quoted items stay as they stand: a quote may be a letter of a glyph font.
    int QuotedCell(QStringView body, qsizetype pos, QString& text, qsizetype& at, qsizetype& after) {
        after = 0;
        if (pos >= body.size() || body[pos] != u'"') return -1;
        qsizetype q = pos + 1;
        bool doubled = false;
        for (;;) {
            q = body.indexOf(u'"', q);
            if (q < 0) return -1;
            if (q + 1 < body.size() && body[q + 1] == u'"') {
                doubled = true;
                q += 2;
                continue;
            }
            break;
        }
        const QStringView inner = body.mid(pos + 1, q - pos - 1);
        bool needed = doubled;
        for (size_t i = 2; i < items_.size() && !needed; ++i)
            needed = !items_[i].Lead.isEmpty() && inner.contains(items_[i].Lead);
        if (!needed) return -1;
        qsizetype leadAt = -1;
        const int f = FindLead(body.left(SearchEnd(body, q + 1)), q + 1, leadAt);
        if (f >= 0 ? leadAt != q + 1 : q + 1 != body.size()) return -1;
        text = inner.toString().replace(QStringLiteral("\"\""), QStringLiteral("\""));
        at = leadAt;
        after = q + 1;
        return f;
    }

    // Where the search for the next separator from pos ends: for a text that ends
    // in its line, behind the line end (far enough for a separator that begins
    // there), so that an element never takes in the next line.
    qsizetype SearchEnd(QStringView body, qsizetype pos) {
        if (!inLine_) return body.size();
        const qsizetype end = LineEnd(body, pos);
        return std::min<qsizetype>(body.size(), end + std::max<qsizetype>(2, longestLead_));
    }

    // Whether the text of item cur ends in its line: with one entry a line every
    // item's, with entries of several lines an element's (a skipped text "..." may
    // span lines).
    bool EndsInLine(int32_t cur) const {
        if (oneLine_) return true;
        const TemplateItemRec& it = items_[size_t(cur)];
        return byLines_ && it.Elem != 0 && it.Kind != kElemSkip;
    }

    // The place of the next line end (CR LF) at or after pos, or the end of the body.
    qsizetype LineEnd(QStringView body, qsizetype pos) {
        if (pos < lineFrom_ || pos > lineEnd_) {
            lineFrom_ = pos;
            const qsizetype e = body.indexOf(QStringView(u"\r\n"), pos);
            lineEnd_ = e < 0 ? body.size() : e;
        }
        return lineEnd_;
    }

    // Whether the entry may end after the current item: one of its followers ends it.
    bool CouldEnd() const {
        const int32_t count = int32_t(items_.size()) - 1;
        for (const FollowerRec& f : *followers_)
            if (f.NewEntry || f.Item == count) return true;
        return false;
    }

    // Reads the body; true when stopped. The element texts of an entry are kept
    // until the entry is complete: an entry that does not fit the main part is not
    // stored at all (its lines are counted), one that fits is stored as a whole.
    bool Read(QStringView body) {
        const int32_t count = int32_t(items_.size()) - 1;
        int32_t cur = 2;
        bool starts = true;
        qsizetype pos = 0;
        int32_t shown = -1;
        for (;;) {
            if (starts) {
                Flush();
                if (lineBased_) SkipBlankLines(body, pos);
                entryAt_ = pos;
            }
            SetFollowers(cur);
            if (followers_->empty()) break;
            qsizetype at = -1;
            QString piece;
            const qsizetype pieceAt = pos;
            qsizetype after = 0;
            inLine_ = EndsInLine(cur);
            int f = QuotedCell(body, pos, piece, at, after);
            if (after == 0) f = FindLead(body.left(SearchEnd(body, pos)), pos, at);
            if (inLine_ && after == 0 && pos < body.size()) {
                const qsizetype end = LineEnd(body, pos);
                if (end < body.size() && (f >= 0 ? at > end : lineBased_ || !OnlyBlanks(body.mid(end)))) {
                    // The line ends before the separator that must follow: the entry
                    // does not fit up to here, and reading goes on at the next line.
                    Keep(cur, body.mid(pos, end - pos).toString(), pieceAt, end + 2, false);
                    MissingSeparator(cur, pieceAt);
                    pos = end + 2;
                    if (lineBased_) {
                        Flush();
                        cur = 2;
                        starts = true;
                    } else {
                        // The text up to the next entry's introducing text belongs to
                        // the entry left out.
                        cur = count;
                        starts = false;
                    }
                    continue;
                }
                // Blank lines at the end of the file are no text of the last element.
                if (f < 0 && end < body.size()) {
                    Keep(cur, body.mid(pos, end - pos).toString(), pieceAt, end, false);
                    if (!CouldEnd()) MissingSeparator(cur, pieceAt);
                    break;
                }
            }
            if (f < 0) {
                if (pos >= body.size() && after == 0) {
                    // Nothing left: the entry read so far ends here, if the main part lets it.
                    if (byLines_ && !entry_.empty() && !CouldEnd()) MissingSeparator(cur, pieceAt);
                    break;
                }
                // The rest of the file is the text of this element.
                if (after == 0) piece = body.mid(pos).toString();
                Keep(cur, piece, pieceAt, body.size(), after > 0);
                if (byLines_ && !CouldEnd()) MissingSeparator(cur, pieceAt);
                break;
            }
            if (after == 0) piece = body.mid(pos, at - pos).toString();
            Keep(cur, piece, pieceAt, at, after > 0);
            const FollowerRec& follower = (*followers_)[size_t(f)];
            pos = at + follower.Lead.size();
            cur = follower.Item;
            starts = follower.NewEntry;
            if (cur == count && items_[2].Lead.isEmpty()) {
                cur = 2;
                starts = true;
            }
            if (count_ % 10 == 0 && count_ != shown) {
                shown = count_;
                if (job_.Progress && job_.Progress(count_)) return true;
            }
        }
        Flush();
        return false;
    }

    // Passes over empty lines, lines of blanks and tabs, and lines of nothing but
    // the separators between elements, where an entry would begin, counting them.
    void SkipBlankLines(QStringView body, qsizetype& pos) {
        for (;;) {
            qsizetype end = pos;
            for (qsizetype sep = 1; sep > 0; end += sep) {
                while (end < body.size() && (body[end] == u' ' || body[end] == u'\t')) ++end;
                sep = 0;
                for (const QString& s : separators_)
                    if (body.mid(end).startsWith(s)) sep = std::max(sep, s.size());
            }
            if (end < body.size() && body[end] == u'\r' && end + 1 < body.size() && body[end + 1] == u'\n') {
                end += 2;
            } else if (end < body.size() || end == pos) {
                return;  // a line with text, or nothing left
            }
            pos = end;
            ++skipped_;
        }
    }

    // Keeps the text of item cur read at pieceAt (ending before end) for the entry.
    // An element text that holds a line break or a tab where the main part uses them
    // to part elements has taken in a neighbour: the entry does not fit. A cell in
    // quotes holds what its writer put there.
    void Keep(int32_t cur, const QString& text, qsizetype pieceAt, qsizetype end, bool quoted) {
        const TemplateItemRec& it = items_[size_t(cur)];
        if (!quoted && it.Kind != kElemSkip && it.Elem != 0) {
            const bool tab = leadsTab_ && text.contains(QLatin1Char('\t'));
            if (tab || (leadsBreak_ && text.contains(QLatin1Char('\n'))))
                NotFitting(pieceAt,
                           FillOnce(tab ? LocText(QStringLiteral("enthält das Element ~1 einen Tabulator, wo der "
                                                                 "Aufbau keinen vorsieht."))
                                        : LocText(QStringLiteral("enthält das Element ~1 einen Zeilenumbruch, wo der "
                                                                 "Aufbau keinen vorsieht.")),
                                    {it.Text}));
        }
        entry_.push_back({cur, text, pieceAt});
        if (it.Elem == 0 && entryBad_) {
            // The text up to the next entry of an entry left out: its lines count up
            // to the last that holds more than blanks.
            qsizetype n = text.size();
            while (n > 0 && text[n - 1].isSpace()) --n;
            entryEnd_ = std::max(entryEnd_, pieceAt + n);
        } else {
            entryEnd_ = end;
        }
    }

    static bool OnlyBlanks(QStringView text) {
        for (QChar c : text)
            if (!c.isSpace()) return false;
        return true;
    }

    // The separator that must follow item cur is missing in the line of pieceAt.
    void MissingSeparator(int32_t cur, qsizetype pieceAt) {
        const QString& lead = followers_->back().Lead;
        QString what;
        if (lead == QLatin1String("\t")) what = LocText(QStringLiteral("der Tabulator (<TAB>)"));
        else if (lead == QLatin1String("\r\n")) what = LocText(QStringLiteral("das Zeilenende (<ENTER>)"));
        else what = FillOnce(LocText(QStringLiteral("die Zeichenfolge „~1“")), {Shown(lead)});
        const TemplateItemRec& it = items_[size_t(cur)];
        NotFitting(pieceAt, it.Elem != 0
                                ? FillOnce(LocText(QStringLiteral("fehlt nach dem Element ~1 ~2.")), {it.Text, what})
                                : FillOnce(LocText(QStringLiteral("fehlt ~1.")), {what}));
    }

    // Marks the entry as not fitting; the first reason of the run is kept, with
    // the line it stands in and the beginning of that line.
    void NotFitting(qsizetype pieceAt, const QString& why) {
        entryBad_ = true;
        if (!leftOutReason_.isEmpty() || !leftOutLines_.empty()) return;
        const qsizetype at = bodyStart_ + pieceAt;
        const qsizetype from = at > 0 ? text_->lastIndexOf(QLatin1Char('\n'), at - 1) + 1 : 0;
        qsizetype to = text_->indexOf(QLatin1String("\r\n"), from);
        if (to < 0) to = text_->size();
        QString line = text_->mid(from, std::min<qsizetype>(to - from, 41));
        if (to - from > 40) {
            line.truncate(line.at(39).isHighSurrogate() ? 39 : 40);
            line += QChar(0x2026);
        }
        leftOutReason_ = FillOnce(LocText(QStringLiteral("In Zeile ~1 („~2“) ~3")),
                                  {QString::number(LineAt(pieceAt)), Shown(line), why});
    }

    // A text of the file as a message shows it: tabs and line ends as the main
    // part writes them.
    static QString Shown(QString text) {
        return text.replace(QLatin1String("\r\n"), QLatin1String("<ENTER>"))
            .replace(QLatin1Char('\t'), QLatin1String("<TAB>"));
    }

    // Whether the entry read holds a barred line; the lines it holds are noted.
    bool HoldsBarredLine() {
        if (barred_.empty()) return false;
        const int64_t first = LineAt(entryAt_);
        const int64_t last = LineAt(std::max(entryAt_, entryEnd_ - 1));
        auto it = std::lower_bound(barred_.begin(), barred_.end(), first);
        bool holds = false;
        for (; it != barred_.end() && *it <= last; ++it) {
            holds = true;
            if (barredHit_.empty() || barredHit_.back() != *it) barredHit_.push_back(*it);
        }
        return holds;
    }

    // Stores the entry read, or counts its lines as left out when it does not fit.
    // An entry that holds a barred line is not stored and not counted as left out:
    // its lines are named for what they hold.
    void Flush() {
        if (entry_.empty()) return;
        if (HoldsBarredLine()) {
            entry_.clear();
            entryBad_ = false;
            return;
        }
        if (entryBad_) {
            const int64_t first = LineAt(entryAt_);
            const int64_t last = LineAt(std::max(entryAt_, entryEnd_ - 1));
            for (int64_t l = first; l <= last; ++l) leftOutLines_.push_back(l);
        } else {
            StartEntry();
            for (const Piece& p : entry_) {
                pieceAt_ = p.at;
                Store(items_[size_t(p.item)], p.text);
            }
            WriteEntry();
        }
        entry_.clear();
        entryBad_ = false;
    }

    // Characters an element held that its side's font cannot store: named with the
    // line they stood in.
    void NoteRefused(const QString& chars) {
        for (const QChar c : chars)
            if (!refusedChars_.contains(c)) refusedChars_ += c;
        const int64_t line = LineAt(pieceAt_);
        if (refusedLines_.empty() || refusedLines_.back() != line) refusedLines_.push_back(line);
    }

    // The line of the file (from 1) that holds the place pos of the body. The count
    // goes on from the place asked last, forward or back.
    int64_t LineAt(qsizetype pos) {
        const qsizetype at = bodyStart_ + pos;
        const QStringView text(*text_);
        if (at >= countedTo_) linesBefore_ += text.mid(countedTo_, at - countedTo_).count(QLatin1Char('\n'));
        else linesBefore_ -= text.mid(at, countedTo_ - at).count(QLatin1Char('\n'));
        countedTo_ = at;
        return 1 + linesBefore_;
    }

    void StartEntry() {
        if (open_) WriteEntry();
        for (auto& side : texts_) side[0].clear(), side[1].clear();
        touched_[0] = touched_[1] = false;
        bool added = false;
        if (job_.Settings.Append || over_ >= job_.OverwriteList.size()) {
            if (reuseLast_) {
                reuseLast_ = false;
                rs_.MoveLast();
                rs_.Edit();
                SetFixed(kFilterField, DbValue(1));
                SetFixed(kSortField, FixedValue(kKeyField));
                SetFixed(kEditedField, DbValue(today_));
            } else {
                added = true;
            }
        } else {
            const int32_t nr = job_.OverwriteList[over_++];
            rs_.Seek(QStringLiteral("="), DbValue(int64_t(nr)));
            if (rs_.NoMatch()) {
                added = true;
            } else {
                rs_.Edit();
                SetFixed(kEditedField, DbValue(today_));
            }
        }
        if (added) {
            rs_.AddNew();
            SetFixed(kFilterField, DbValue(1));
            SetFixed(kSortField, FixedValue(kKeyField));
            SetFixed(kEditedField, DbValue(today_));
        }
        if (!job_.EditorShortName.isEmpty()) StampEditor(rs_, job_.EditorShortName);
        nr_ = int32_t(FixedValue(kKeyField).asDouble());
        open_ = true;
    }

    void WriteEntry() {
        for (int s = 1; s <= 2; ++s) {
            int& i = langColumn_[s];
            if (i == -2) i = rs_.FieldIndex(lang_[s]);
            if (i < 0) continue;
            if (touched_[s - 1]) rs_.SetValue(i, DbValue(ImportColumnText(texts_[s - 1][0], texts_[s - 1][1])));
            else if (rs_.Value(i).isNull()) rs_.SetValue(i, DbValue(UntouchedColumnText()));
        }
        rs_.Update();
        open_ = false;
        ++count_;
    }

    // The fields every entry sets, found by name once per import rather than once
    // an entry; a field the table lacks is asked for by name, which raises its error.
    enum FixedField : size_t { kKeyField, kFilterField, kSortField, kEditedField, kFixedFields };
    static const QString& FixedName(size_t f) {
        switch (f) {
            case kFilterField: return kFilter;
            case kSortField: return kSort;
            case kEditedField: return kEdited;
            default: return gKeyField;
        }
    }
    void SetFixed(FixedField f, const DbValue& value) {
        if (fixed_[f] >= 0) rs_.SetValue(fixed_[f], value);
        else rs_.SetValue(FixedName(f), value);
    }
    DbValue FixedValue(FixedField f) const { return fixed_[f] >= 0 ? rs_.Value(fixed_[f]) : rs_.Value(FixedName(f)); }

    static double DayOf(const QString& text) {
        double day = 0;
        if (!TextToDate(text.trimmed(), day)) throw RunTimeError(13, text.left(40));
        return day;
    }

    void Store(const TemplateItemRec& it, const QString& text) {
        switch (it.Kind) {
            case kElemLang: {
                // An empty item (a list's sentence column left blank) is passed over: it
                // would give the entry an empty line to learn.
                if (text.trimmed().isEmpty()) break;
                const int s = std::clamp<int>(it.Side, 1, 2);
                QString refused;
                texts_[s - 1][it.Part == 1 ? 0 : 1] += TextToVocLines(text, int16_t(s), it.Part, rules_, &refused);
                touched_[s - 1] = true;
                if (!refused.isEmpty()) NoteRefused(refused);
                break;
            }
            case kKindEdited: rs_.SetValue(it.Code, DbValue(DayOf(text))); break;
            case kKindLink:
            case kKindNumber: rs_.SetValue(it.Code, DbValue(LeadingNumber(text))); break;
            case kKindRange:
            case kKindKeyword:
                if (!text.isEmpty()) rs_.SetValue(it.Code, DbValue(text));
                break;
            case kElemCategory: StoreCategory(it, text); break;
            case kElemRating: {
                const double v = std::nearbyint(LeadingNumber(text));
                personal_.push_back({nr_, true, int32_t(std::clamp(v, 0.0, 100.0))});
                break;
            }
            case kElemLastDate: {
                const double day = std::clamp(std::floor(DayOf(text)), 0.0, today_);
                personal_.push_back({nr_, false, int32_t(std::llround(day * 8640))});
                break;
            }
            case kElemAge: {
                const double age = std::floor(std::clamp(LeadingNumber(text), 0.0, today_));
                personal_.push_back({nr_, false, int32_t(std::llround((today_ - age) * 8640))});
                break;
            }
            default: break;  // running number, skipped text, entry number, braces
        }
    }

    // Links the entry to the row of the category's list table whose column holds the
    // text, adding the row when there is none.
    void StoreCategory(const TemplateItemRec& it, const QString& text) {
        if (!db_.TableExists(it.Table)) return;
        const QStringList fields = db_.FieldNames(it.Table);
        if (!fields.contains(it.Code)) return;
        const QString table = "\"" + QString(it.Table).replace('"', "\"\"") + "\"";
        const QString column = "\"" + QString(it.Code).replace('"', "\"\"") + "\"";
        DbRecordset cat = db_.OpenRecordset(
            "SELECT \"Nr\" FROM " + table + " WHERE " + column + " = ? ORDER BY \"Nr\" LIMIT 1", {DbValue(text)});
        int64_t nr = -1;
        if (!cat.Eof()) nr = int64_t(cat.Value(0).asDouble());
        cat.Close();
        if (nr < 0 && text.isEmpty()) {
            // An empty text matches a category row whose text is Null.
            DbRecordset nul = db_.OpenRecordset("SELECT \"Nr\" FROM " + table + " WHERE " + column +
                                                " IS NULL ORDER BY \"Nr\" LIMIT 1");
            if (!nul.Eof()) nr = int64_t(nul.Value(0).asDouble());
            nul.Close();
            if (nr < 0) return;
        }
        if (nr < 0) {
            DbRecordset add = db_.OpenTable(it.Table);
            add.AddNew();
            nr = int64_t(add.Value(QStringLiteral("Nr")).asDouble());
            add.SetValue(it.Code, DbValue(text));
            add.Update();
            add.Close();
        }
        rs_.SetValue(it.LinkColumn, DbValue(nr));
    }

    DbDatabase& db_;
    VocList& list_;  // the personal list of the file: ratings and learning dates
    const TextImportJob& job_;
    std::vector<TemplateItemRec> items_;
    std::vector<std::unique_ptr<std::vector<FollowerRec>>> followersOf_;  // by item
    const std::vector<FollowerRec>* followers_ = nullptr;                 // of the current item
    TextMarks marks_;
    VocLineRules rules_;
    QString lang_[3];
    int langColumn_[3] = {-2, -2, -2};  // field index of each side's column, -2 before the first look-up
    double today_ = 0;
    DbRecordset rs_;
    std::array<int, kFixedFields> fixed_{};  // by FixedField: its field in rs_, -1 when missing
    bool open_ = false;
    std::vector<QString> separators_;
    bool reuseLast_ = false;
    size_t over_ = 0;
    int32_t nr_ = 0;
    int32_t count_ = 0;
    QString texts_[2][2];
    bool touched_[2] = {false, false};
    std::vector<PersonalChange> personal_;
    bool leadsBreak_ = false, leadsTab_ = false, lineBased_ = false, oneLine_ = false, byLines_ = false;
    bool inLine_ = false;  // the current item's text ends in its line
    qsizetype longestLead_ = 0;
    const QString* text_ = nullptr;
    qsizetype bodyStart_ = 0, pieceAt_ = 0;
    int32_t skipped_ = 0;
    qsizetype countedTo_ = 0;  // the line count of LineAt reaches up to here
    int64_t linesBefore_ = 0;
    qsizetype lineFrom_ = 0, lineEnd_ = -1;  // LineEnd's last answer holds from lineFrom_ on
    // The entry being read: its element texts, where it began and where its last
    // text ended, and whether it does not fit the main part.
    struct Piece {
        int32_t item;
        QString text;
        qsizetype at;
    };
    std::vector<Piece> entry_;
    qsizetype entryAt_ = 0, entryEnd_ = 0;
    bool entryBad_ = false;
    std::vector<int64_t> leftOutLines_;
    QString leftOutReason_;
    std::vector<int64_t> barred_, barredHit_;  // lines whose entries are not stored, those met
    QString refusedChars_;
    std::vector<int64_t> refusedLines_;
};
}  // namespace

bool PrepareImportTemplate(const TemplateElems& elems, const QString& cont, std::vector<TemplateItemRec>& items,
                           LayoutError& err) {
    err = LayoutError{};
    if (cont.isEmpty() || !cont.contains('[')) {
        err.Message =
            LocText(QStringLiteral("Bitte geben Sie an, wie die Textdatei aufgebaut ist, aus der Sie Vokabeln "
                                   "importieren möchten!")) +
            "\r\n\r\n" + LocText(QStringLiteral("Klicken Sie dazu in das Feld 'Hauptteil' im Register 'Aufbau'")) +
            " " +
            LocText(QStringLiteral("und klicken Sie in der Liste 'Element einfügen' nacheinander die Elemente an, "
                                   "aus denen ein Vokabeleintrag in der Textdatei aufgebaut ist.")) +
            " " +
            LocText(QStringLiteral("(Z.B. erst die fremdsprachigen Stichwörter, dann ein Tabulator <TAB>, dann die "
                                   "deutschen Stichwörter, dann ein Zeilenvorschub <ENTER>)"));
        err.SelStart = 0;
        err.SelLength = int32_t(cont.size());
        return false;
    }
    items = ParseTemplate(elems, cont, err);
    if (err.IsError()) return false;
    CheckDelimiting(items, err);
    if (err.IsError()) return false;
    for (size_t i = 1; i < items.size(); ++i) items[i].Lead = ReplaceTabEnter(items[i].Lead);
    return true;
}

namespace {
// Every line end, CR LF, LF or CR, becomes CR LF. CR CR LF, what a second
// conversion of CR LF files leaves, is one line end too, not an empty line.
QString WithCrLf(const QString& in) {
    if (!in.contains(QLatin1Char('\n')) && !in.contains(QLatin1Char('\r'))) return in;
    QString out;
    out.reserve(in.size() + in.size() / 16);
    const qsizetype n = in.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = in[i];
        if (c == u'\r' || c == u'\n') {
            out += QLatin1String("\r\n");
            if (c == u'\r' && i + 2 < n && in[i + 1] == u'\r' && in[i + 2] == u'\n') i += 2;
            else if (c == u'\r' && i + 1 < n && in[i + 1] == u'\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// "3, 17, 40" and, past ten lines, how many more.
QString LineList(const std::vector<int64_t>& lines) {
    QStringList shown;
    for (size_t i = 0; i < lines.size() && i < 10; ++i) shown << QString::number(lines[i]);
    QString out = shown.join(QStringLiteral(", "));
    if (lines.size() > 10)
        out += FormatMsg(LocText(QStringLiteral(" und ~1 weitere")), {QString::number(lines.size() - 10)});
    return out;
}
}  // namespace

QString TextImportMessage(const TextImportResult& r, const QString& path) {
    // The lines that did not fit, how many, which, and why the first did not.
    QString leftOut;
    if (!r.leftOutLines.empty()) {
        const size_t n = r.leftOutLines.size();
        leftOut = "\r\n\r\n" +
                  (n == 1 ? LocText(QStringLiteral("1 Zeile passt nicht zum angegebenen Aufbau und wurde nicht "
                                                   "eingelesen."))
                          : FormatMsg(LocText(QStringLiteral("~1 Zeilen passen nicht zum angegebenen Aufbau und wurden "
                                                             "nicht eingelesen (Zeilen ~2).")),
                                      {QString::number(n), LineList(r.leftOutLines)})) +
                  " " + r.leftOutReason + " " +
                  (n == 1 ? LocText(QStringLiteral("Bitte prüfen Sie diese Zeile und den angegebenen Aufbau."))
                          : LocText(QStringLiteral("Bitte prüfen Sie diese Zeilen und den angegebenen Aufbau.")));
    }
    // The entries not stored for a line too long or not decodable, with the lines.
    QString barred;
    if (!r.longLines.empty())
        barred += "\r\n\r\n" +
                  FormatMsg(r.longLines.size() == 1
                                ? LocText(QStringLiteral("Zeile ~1 ist länger als ~2 Zeichen und hält so keine "
                                                         "Vokabel: ihr Eintrag wurde nicht eingelesen."))
                                : LocText(QStringLiteral("Die Zeilen ~1 sind länger als ~2 Zeichen und halten so keine "
                                                         "Vokabeln: ihre Einträge wurden nicht eingelesen.")),
                            {LineList(r.longLines), QString::number(kMaxImportLineChars)});
    if (!r.undecodedLines.empty())
        barred += "\r\n\r\n" +
                  FormatMsg(r.undecodedLines.size() == 1
                                ? LocText(QStringLiteral("Zeile ~1 enthält Bytes, die in der Zeichenkodierung der "
                                                         "Textdatei kein Zeichen sind: ihr Eintrag wurde nicht "
                                                         "eingelesen."))
                                : LocText(QStringLiteral("Die Zeilen ~1 enthalten Bytes, die in der Zeichenkodierung "
                                                         "der Textdatei kein Zeichen sind: ihre Einträge wurden nicht "
                                                         "eingelesen.")),
                            {LineList(r.undecodedLines)});
    if (!barred.isEmpty()) barred += " " + LocText(QStringLiteral("Bitte prüfen Sie diese Zeilen in der Textdatei."));
    switch (r.outcome) {
        case TextImportResult::NothingFound:
            return LocText(QStringLiteral("Es wurden keine Vokabeln gefunden. Bitte überprüfen Sie, ob der Aufbau der "
                                          "Textdatei mit dem von Ihnen angegebenen Aufbau übereinstimmt!")) +
                   (leftOut.isEmpty() && barred.isEmpty()
                        ? QString()
                        : leftOut + barred + " " + LocText(QStringLiteral("Die Vokabeldatei ist unverändert.")));
        case TextImportResult::Refused: return r.detail;
        case TextImportResult::Stopped:
            return LocText(QStringLiteral("Das Einlesen wurde abgebrochen; die Vokabeldatei ist unverändert."));
        case TextImportResult::Failed: return LocText(QStringLiteral("Die Vokabeldatei ist unverändert."));
        case TextImportResult::Imported: break;
    }
    QString out =
        r.count == 1
            ? FormatMsg(LocText(QStringLiteral("1 Vokabel wurde aus der Textdatei ~1 in die Vokabeldatei importiert!")),
                        {path})
            : FormatMsg(
                  LocText(QStringLiteral("~1 Vokabeln wurden aus der Textdatei ~2 in die Vokabeldatei importiert!")),
                  {QString::number(r.count), path});
    out += leftOut + barred;
    if (r.skippedLines > 0)
        out += "\r\n\r\n" + (r.skippedLines == 1
                                 ? LocText(QStringLiteral("1 leere Zeile wurde übersprungen."))
                                 : FormatMsg(LocText(QStringLiteral("~1 leere Zeilen wurden übersprungen.")),
                                             {QString::number(r.skippedLines)}));
    if (!r.oddEncodingLines.empty())
        out +=
            "\r\n\r\n" +
            FormatMsg(
                r.oddEncodingLines.size() == 1
                    ? LocText(QStringLiteral("Die Textdatei ist in UTF-8 gespeichert, Zeile ~1 aber nicht: sie wurde "
                                             "als Windows-1252 (westeuropäisch) gelesen."))
                    : LocText(QStringLiteral("Die Textdatei ist in UTF-8 gespeichert, die Zeilen ~1 aber nicht: sie "
                                             "wurden als Windows-1252 (westeuropäisch) gelesen.")),
                {LineList(r.oddEncodingLines)}) +
            " " + LocText(QStringLiteral("Bitte prüfen Sie die Vokabeln dieser Zeilen."));
    if (!r.utf8Lines.empty())
        out +=
            "\r\n\r\n" +
            FormatMsg(
                r.utf8Lines.size() == 1
                    ? LocText(QStringLiteral("Die Textdatei ist in Windows-1252 (westeuropäisch) gespeichert, Zeile ~1 "
                                             "aber in UTF-8: sie wurde als UTF-8 gelesen."))
                    : LocText(QStringLiteral("Die Textdatei ist in Windows-1252 (westeuropäisch) gespeichert, die "
                                             "Zeilen ~1 aber in UTF-8: sie wurden als UTF-8 gelesen.")),
                {LineList(r.utf8Lines)}) +
            " " + LocText(QStringLiteral("Bitte prüfen Sie die Vokabeln dieser Zeilen."));
    if (!r.refusedChars.isEmpty()) {
        int kinds = 0;
        const QString named = NamedCharacters(r.refusedChars, &kinds);
        out += "\r\n\r\n" +
               FormatMsg(kinds == 1 ? LocText(QStringLiteral("Das Zeichen ~1 kann in der Schrift seiner Sprache nicht "
                                                             "gespeichert werden und wurde ausgelassen"))
                                    : LocText(QStringLiteral("Die Zeichen ~1 können in der Schrift ihrer Sprache nicht "
                                                             "gespeichert werden und wurden ausgelassen")),
                         {named}) +
               FormatMsg(r.refusedLines.size() == 1 ? LocText(QStringLiteral(" (Zeile ~1)."))
                                                    : LocText(QStringLiteral(" (Zeilen ~1).")),
                         {LineList(r.refusedLines)}) +
               " " + LocText(QStringLiteral("Bitte prüfen Sie die Vokabeln dieser Zeilen."));
    }
    return out;
}

QString ImportFileRefusalText(FileRefusal why) {
    switch (why) {
        case FileRefusal::Missing: return LocText(QStringLiteral("Datei nicht gefunden!"));
        case FileRefusal::NotRegular:
            return LocText(
                QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei, sondern ein Ordner, eine "
                               "Verknüpfung, ein Gerät oder eine Pipe. Sie wird nicht eingelesen."));
        case FileRefusal::TooLarge:
            return LocText(QStringLiteral("Die Textdatei ist zu groß, um eingelesen zu werden."));
        default: return LocText(QStringLiteral("Die Textdatei kann nicht gelesen werden."));
    }
}

FileRefusal CheckImportFile(const QString& fsPath) {
    if (!PathEntryExists(fsPath)) return FileRefusal::Missing;
    return IsPlainRegularFile(fsPath) ? FileRefusal::None : FileRefusal::NotRegular;
}

namespace {

// A character that no text holds: NUL and the other control characters but the tab
// and the line ends (after WithCrLf every line end is CR LF).
bool IsNoTextChar(char16_t c) { return (c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') || c == 0x7F; }

// A character that stands for bytes the file's encoding does not know: the
// replacement character of a broken UTF-16 pair or a cut-off last byte, a lone half
// of a pair, and the control characters of the codes Windows-1252 leaves unused.
bool IsUndecodedChar(const QString& text, qsizetype i) {
    const char16_t c = text[i].unicode();
    if (c == 0xFFFD || (c >= 0x80 && c <= 0x9F)) return true;
    if (QChar::isHighSurrogate(c)) return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
    if (QChar::isLowSurrogate(c)) return i == 0 || !text[i - 1].isHighSurrogate();
    return false;
}

// The name of a control character in a message: "NUL" or "Steuerzeichen 7".
QString ControlName(char16_t c) {
    return c == 0 ? LocText(QStringLiteral("ein Nullbyte"))
                  : FormatMsg(LocText(QStringLiteral("das Steuerzeichen Nr. ~1")), {QString::number(int(c))});
}

// Goes through the lines of the text once: false with the message when it is no
// text; else the lines too long and those with undecoded characters in notes.
bool CheckImportLines(const QString& text, QString& message, ImportTextNotes& notes) {
    int64_t line = 1;
    qsizetype lineStart = 0;
    bool undecoded = false;
    const auto endLine = [&](qsizetype end) {
        if (end - lineStart > kMaxImportLineChars) notes.longLines.push_back(line);
        if (undecoded) notes.undecodedLines.push_back(line);
        undecoded = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            endLine(i);
            ++i;
            ++line;
            lineStart = i + 1;
        } else if (IsNoTextChar(c)) {
            message = FormatMsg(LocText(QStringLiteral("Die Datei ist keine Textdatei: Zeile ~1 enthält ~2. Sie wird "
                                                       "nicht eingelesen; die Vokabeldatei ist unverändert.")),
                                {QString::number(line), ControlName(c)});
            return false;
        } else if (!undecoded && IsUndecodedChar(text, i)) {
            undecoded = true;
        }
    }
    endLine(text.size());
    return true;
}

// The lines of wanted that are in met too (both in order).
std::vector<int64_t> LinesMet(const std::vector<int64_t>& wanted, const std::vector<int64_t>& met) {
    std::vector<int64_t> out;
    std::set_intersection(wanted.begin(), wanted.end(), met.begin(), met.end(), std::back_inserter(out));
    return out;
}

}  // namespace

bool ReadImportText(const QString& path, QString& text, QString& message, ImportTextNotes* notes) {
    // Only a regular file in the chosen place, never through a link, and never
    // waiting on a pipe or reading a device without end.
    QByteArray bytes;
    FileRefusal why = FileRefusal::None;
    if (!ReadPlainFile(path, kMaxImportFileBytes, bytes, &why)) {
        message = ImportFileRefusalText(why);
        return false;
    }
    DecodedText decoded = DecodeTextLines(bytes);
    bytes.clear();
    text = WithCrLf(decoded.text);
    decoded.text.clear();
    ImportTextNotes found;
    // Nothing of a file that is no text is stored: it is refused before the import.
    if (!CheckImportLines(text, message, found)) {
        text.clear();
        if (notes) notes->notText = true;
        return false;
    }
    found.oddLines = std::move(decoded.oddLines);
    found.utf8Lines = std::move(decoded.utf8Lines);
    if (notes) *notes = std::move(found);
    return true;
}

TextImportResult RunTextImport(OpenVocFile& file, const TextImportJob& job, const StyleTable& styles) {
    QString text, message;
    ImportTextNotes notes;
    if (!ReadImportText(job.Path, text, message, &notes)) {
        TextImportResult r;
        // A file that was read but is no text is refused for its content; the other
        // refusals are failures to read it.
        r.outcome = notes.notText ? TextImportResult::Refused : TextImportResult::Failed;
        r.detail = message;
        return r;
    }
    std::vector<int64_t> barred;
    std::merge(notes.longLines.begin(), notes.longLines.end(), notes.undecodedLines.begin(), notes.undecodedLines.end(),
               std::back_inserter(barred));
    barred.erase(std::unique(barred.begin(), barred.end()), barred.end());
    Importer imp(file, job, styles);
    TextImportResult r = imp.Run(text, std::move(barred));
    r.oddEncodingLines = std::move(notes.oddLines);
    r.utf8Lines = std::move(notes.utf8Lines);
    if (r.outcome != TextImportResult::Failed && r.outcome != TextImportResult::Stopped) {
        r.longLines = LinesMet(notes.longLines, imp.BarredMet());
        r.undecodedLines = LinesMet(notes.undecodedLines, imp.BarredMet());
    }
    return r;
}
