#include "files/TextSave.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "platform/Win1252.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbRecordset.h"
#include "platform/db/DbRowView.h"
#include "platform/RunTimeError.h"
#include "render/EntryWork.h"
#include "render/RunRec.h"
#include "render/composer/Composer.h"
#include "vocdb/EntryParser.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SortEngine.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"

#include <algorithm>
#include <cmath>

bool TextOut::Write(const QString& text, bool flush) {
    if (!IsPreview()) {
        // Encoded straight into the buffer; ASCII is the same in code page 1252.
        const qsizetype at = bytes_.size();
        if (bytes_.capacity() < at + text.size()) bytes_.reserve(std::max(at + text.size(), 2 * bytes_.capacity()));
        bytes_.resize(at + text.size());
        char* dst = bytes_.data() + at;
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                *dst++ = char(c.unicode());
                continue;
            }
            if (!HasCode1252(c)) ++unmapped_;
            *dst++ = char(Asc(c));
        }
        return true;
    }
    if (full_) return false;
    buffer_ += text;
    if (buffer_.size() < 1024 && !flush) return true;
    bool more = true;
    if (buffer_.size() + preview_.size() < previewLength_) {
        preview_ += buffer_;
    } else {
        preview_ += buffer_.left(std::max<qsizetype>(0, previewLength_ - preview_.size())) + QStringLiteral("...");
        more = false;
        full_ = true;
    }
    buffer_.clear();
    return more;
}

namespace {
// One "[name]" of a main part, found once per run: where it stands, its element and
// whether it opens a pair of further-sentence elements with the next one.
struct ElemSpot {
    qsizetype open = 0, close = 0;
    int32_t elem = 0;        // 0: no such element, the spot becomes empty
    bool pairsNext = false;  // its value may run on through the next spot
};

// The state of one export run.
struct ExportRun {
    DbDatabase& db;
    VocList& list;  // the personal list of the file: ratings and learning dates
    const StyleTable& styles;  // the styles the entries name
    // The options the composer reads: the file's, the lesson's and the user's.
    const OptTable& fileOpts;
    const OptTable& lessonOpts;
    const OptTable& userOpts;
    const TemplateElems& elems;
    const TextTransferSettings& s;
    TextMarks marks;
    QString gapChar;
    QString pairName[3];
    QString lang[3];
    double today = 0;
    QString tpl[4];
    int langColumn[3] = {-2, -2, -2};  // field index of each side's column, -2 before the first look-up
    QString mainPart;                  // the main part for which spots holds the places
    bool spotsFound = false;
    std::vector<ElemSpot> spots;
    EntryWork work;  // each entry as parsed and composed

    ExportRun(OpenVocFile& file, const OptTable& lessonOptions, const OptTable& userOptions, const StyleTable& st,
              const TemplateElems& e, const TextTransferSettings& settings)
        : db(file.Db), list(file.List), styles(st), fileOpts(file.Opts()), lessonOpts(lessonOptions),
          userOpts(userOptions), elems(e), s(settings) {
        marks = GetMarks(s);
        gapChar = s.GapStyle == 1 ? QStringLiteral("_") : s.GapStyle == 2 ? QStringLiteral(".") : QString();
        for (int32_t i = 1; i <= elems.Count; ++i) {
            const TemplateElemRec& e = elems[i];
            if (e.Kind == kElemLang && ElemPart(e) == 3) pairName[std::clamp<int>(ElemSide(e), 1, 2)] = e.Caption;
        }
        lang[1] = file.Opts().Str(Opt_LangName1);
        lang[2] = file.Opts().Str(Opt_LangName2);
        today = std::floor(double(GetNowSng(true)));
        for (int16_t p = 1; p <= 3; ++p) tpl[p] = MakeTextTemplate(p, s, marks);
    }

    // Finds the spots of a main part once: the element names are looked up here,
    // not again for every entry. A "[" without a later "]" ends the search; the rest
    // is text.
    void FindSpots(const QString& cont) {
        mainPart = cont;
        spotsFound = true;
        spots.clear();
        std::vector<QString> names;
        qsizetype pos = 0;
        for (;;) {
            const qsizetype open = cont.indexOf('[', pos);
            if (open < 0) break;
            const qsizetype close = cont.indexOf(']', open + 1);
            if (close < 0) break;
            ElemSpot spot;
            spot.open = open;
            spot.close = close;
            names.push_back(cont.mid(open + 1, close - open - 1));
            spot.elem = FindTemplateElem(elems, names.back(), false);
            spots.push_back(spot);
            pos = close + 1;
        }
        for (size_t k = 0; k + 1 < spots.size(); ++k) {
            if (spots[k].elem <= 0) continue;
            const TemplateElemRec& e = elems[spots[k].elem];
            if (e.Kind != kElemLang || ElemPart(e) != 3) continue;
            spots[k].pairsNext = names[k + 1] == pairName[3 - std::clamp<int>(ElemSide(e), 1, 2)];
        }
    }

    // Composes the column of side into slot by the template of part.
    template <class Row>
    int32_t Compose(Row& rs, int side, int slot, int part) {
        int& i = langColumn[side];
        if (i == -2) i = rs.FieldIndex(lang[side]);
        ParseVocText(work.Parsed, slot, i < 0 ? QString() : NullToStr(rs.Value(i)), false, QString());
        ComposeVocText(styles, fileOpts, lessonOpts, userOpts, work, work.Parsed, work.Gaps, slot, tpl[part], 0,
                       int16_t(side), 0, 0);
        return work.RunCount[size_t(slot)];
    }

    void AppendSingle(QString& out, int slot, int32_t runs) {
        if (runs < 1) return;
        int line = work.Runs[size_t(slot)][1].paraNo, col = 0;
        for (int32_t k = 1; k <= runs; ++k) {
            const RunRec& r = work.Runs[size_t(slot)][size_t(k)];
            while (r.paraNo > line) {
                out += QChar(182);
                ++line;
                col = 0;
            }
            while (col < r.tabCol) {
                out += QStringLiteral(" - ");
                ++col;
            }
            out += GetRunText(work, slot, k, gapChar, s.GapLen);
        }
    }

    // Appends the value of a language element; with a pair of further-sentence
    // elements (the next spot given) the sentences of both sides alternate, with the
    // main part's texts before and between them, and true is returned: the next spot
    // is used up.
    template <class Row>
    bool AppendElemText(QString& out, Row& rs, const TemplateElemRec& e, QStringView before, QStringView between,
                        bool paired) {
        const int side = std::clamp<int>(ElemSide(e), 1, 2), part = ElemPart(e);
        const int32_t runs = Compose(rs, side, part, part);
        if (!paired) {
            AppendSingle(out, part, runs);
            return false;
        }
        const int other = 3 - side;
        const int32_t runs2 = Compose(rs, other, other, 3);
        if (runs < 1 && runs2 < 1) return false;
        const int slotOf[2] = {part, other};
        const int32_t counts[2] = {runs, runs2};
        int32_t at[2] = {1, 1};
        int32_t sentence[2];
        for (int k = 0; k < 2; ++k) sentence[k] = counts[k] >= 1 ? work.Runs[size_t(slotOf[k])][1].lineNo - 1 : 0;
        bool firstPass = true;
        while (at[0] <= counts[0] || at[1] <= counts[1]) {
            for (int k = 0; k < 2; ++k) {
                ++sentence[k];
                if (k == 0 && !firstPass) out += before;
                if (k == 1) out += between;
                while (at[k] <= counts[k] && work.Runs[size_t(slotOf[k])][size_t(at[k])].lineNo <= sentence[k]) {
                    out += GetRunText(work, slotOf[k], at[k], gapChar, s.GapLen);
                    ++at[k];
                }
            }
            firstPass = false;
        }
        return true;
    }

    template <class Row>
    QString Value(Row& rs, int32_t nr, int32_t running, const TemplateElemRec& e) {
        switch (e.Kind) {
            case kKindKey:
            case kKindLink: return QString::number(NullToLong(rs.Value(e.Column)));
            case kKindEdited: return DateToText(NullToDate(rs.Value(e.Column))).trimmed();
            case kKindNumber: return QString::number(double(NullToSng(rs.Value(e.Column))), 'g', 7).replace('.', ',');
            case kKindRange:
            case kKindKeyword: return NullToStr(rs.Value(e.Column));
            case kElemCategory: return GetLinkedText(db, e.Table, NullToLong(rs.Value(e.LinkColumn)), e.Column);
            case kElemRunning: return QString::number(running);
            case kElemRating: return QString::number(list.Value(nr));
            case kElemLastDate: return DateToText(std::floor(list.LastLearn(nr) / 8640.0)).trimmed();
            case kElemAge: {
                const int32_t t = list.LastLearn(nr);
                if (t <= 0) return QStringLiteral("---");
                return QString::number(int64_t(today - std::floor(t / 8640.0)));
            }
            default: return QString();
        }
    }

    // The main part with every spot replaced by its value for one entry. A value is
    // never searched for "[": only the main part's own brackets are elements.
    template <class Row>
    QString FillEntryElems(Row& rs, int32_t nr, int32_t running, const QString& cont) {
        if (!spotsFound || cont != mainPart) FindSpots(cont);
        work.Parsed.GapCounter = 0;
        QString out;
        out.reserve(cont.size() + 64);
        const QStringView main(cont);
        qsizetype pos = 0;
        for (size_t k = 0; k < spots.size(); ++k) {
            const ElemSpot& spot = spots[k];
            const QStringView before = main.mid(pos, spot.open - pos);
            out += before;
            pos = spot.close + 1;
            if (spot.elem <= 0) continue;
            const TemplateElemRec& el = elems[spot.elem];
            if (el.Kind != kElemLang) {
                out += Value(rs, nr, running, el);
                continue;
            }
            const bool paired = spot.pairsNext;
            const QStringView between =
                paired ? main.mid(spot.close + 1, spots[k + 1].open - spot.close - 1) : QStringView();
            if (AppendElemText(out, rs, el, before, between, paired)) {
                pos = spots[k + 1].close + 1;
                ++k;
            }
        }
        out += main.mid(pos);
        return out;
    }
};

// An entry of the ordered pass over the table: its values by position or by field
// name, as the table recordset whose fields the pass selects gives them.
struct ScannedEntry {
    const DbRowView& row;
    DbRecordset& table;
    int FieldIndex(const QString& name) const { return table.FieldIndex(name); }
    DbValue Value(int i) const { return row.Value(i); }
    DbValue Value(const QString& name) const {
        const int i = FieldIndex(name);
        if (i < 0) RaiseError(errDbItemNotFound, name);
        return row.Value(i);
    }
};

// The first and the largest number of entries read by one statement of the ordered
// pass: a preview or a stop after a few entries reads few rows.
constexpr int32_t kFirstScanEntries = 64;
constexpr int32_t kMostScanEntries = 8192;

}  // namespace

bool CheckExportTemplate(const QString& cont, LayoutError& err) {
    err = LayoutError{};
    if (!cont.isEmpty() && cont.contains('[')) return true;
    err.Message =
        LocText(
            QStringLiteral("Bitte geben Sie an, wie die Textdatei aufgebaut sein soll, in die Sie Vokabeln exportieren "
                           "möchten!")) +
        "\r\n\r\n" + LocText(QStringLiteral("Klicken Sie dazu in das Feld 'Hauptteil' im Register 'Aufbau'")) + " " +
        LocText(
            QStringLiteral("und klicken Sie in der Liste 'Element einfügen' nacheinander die Elemente an, aus denen "
                           "ein Vokabeleintrag in der Textdatei bestehen soll.")) +
        " " +
        LocText(
            QStringLiteral("(Z.B. erst die fremdsprachigen Stichwörter, dann ein Tabulator <TAB>, dann die deutschen "
                           "Stichwörter, dann ein Zeilenvorschub <ENTER>)"));
    err.SelStart = 0;
    err.SelLength = int32_t(cont.size());
    return false;
}

TextExportResult RunTextExport(OpenVocFile& file, const OptTable& lessonOpts, const OptTable& userOpts,
                               const StyleTable& styles, const TemplateElems& elems, const TextExportJob& job,
                               TextOut& out) {
    TextExportResult res;
    DbDatabase& db = file.Db;
    ExportRun run(file, lessonOpts, userOpts, styles, elems, job.Settings);
    const QString first = ReplaceTabEnter(job.Settings.First);
    const QString cont = ReplaceTabEnter(job.Settings.Cont);
    const QString last = ReplaceTabEnter(job.Settings.Last);
    const int32_t start = int32_t(std::clamp(std::nearbyint(LeadingNumber(job.Settings.Num)), -1e9, 1e9));
    int32_t running = start - 1;
    bool more = out.Write(InsertNum(first, running + 1));
    DbReadScope scope(db);
    DbRecordset rs = db.OpenTable(kVocTable);
    rs.SetIndex(gKeyField);
    const std::vector<int32_t>& entries = job.Entries;
    const int32_t total = int32_t(entries.size());
    int32_t k = 0;
    // Entry k found (row) or not; then the progress, which may stop the run.
    auto visit = [&](auto* row) {
        if (row) {
            ++running;
            ++res.written;
            more = out.Write(run.FillEntryElems(*row, entries[size_t(k)], running, cont));
        }
        const int32_t left = total - k - 1;
        ++k;
        if (left % 10 == 0 && job.Progress && job.Progress(left)) res.stopped = true;
    };
    auto going = [&] { return k < total && more && !res.stopped; };
    if (std::is_sorted(entries.begin(), entries.end())) {
        // Entries in number order are read in passes over the table in that order,
        // not sought one by one.
        QStringList fields;
        for (int i = 0; i < rs.FieldCount(); ++i) fields << DbQuoteName(rs.Field(i).name);
        const int keyColumn = rs.FieldIndex(gKeyField);
        if (keyColumn < 0) RaiseError(errDbItemNotFound, gKeyField);
        const QString key = DbQuoteName(gKeyField);
        const QString sql = "SELECT " + fields.join(QLatin1String(", ")) + " FROM " + DbQuoteName(kVocTable) +
                            " WHERE " + key + " BETWEEN ? AND ? ORDER BY " + key;
        for (int32_t chunk = kFirstScanEntries; going(); chunk = std::min(2 * chunk, kMostScanEntries)) {
            const int32_t end = std::min(total, k + chunk);
            db.ScanRows(sql, {DbValue(int64_t(entries[size_t(k)])), DbValue(int64_t(entries[size_t(end - 1)]))},
                        [&](const DbRowView& row) {
                            const int64_t nr = NullToLong(row.Value(keyColumn));
                            ScannedEntry entry{row, rs};
                            while (k < end && going() && entries[size_t(k)] < nr)
                                visit(static_cast<ScannedEntry*>(nullptr));
                            while (k < end && going() && entries[size_t(k)] == nr) visit(&entry);
                        });
            while (k < end && going()) visit(static_cast<ScannedEntry*>(nullptr));
        }
    } else {
        while (going()) {
            rs.Seek(QStringLiteral("="), DbValue(int64_t(entries[size_t(k)])));
            visit(rs.NoMatch() ? nullptr : &rs);
        }
    }
    rs.Close();
    CloseLinkedTexts();
    out.Write(InsertNum(last, running), true);
    return res;
}

QString FillEntryElemsFor(OpenVocFile& file, const OptTable& lessonOpts, const OptTable& userOpts,
                          const StyleTable& styles, const TemplateElems& elems, int32_t nr, const QString& cont,
                          const TextTransferSettings& s, int32_t running) {
    ExportRun run(file, lessonOpts, userOpts, styles, elems, s);
    DbRecordset rs = file.Db.OpenTable(kVocTable);
    rs.SetIndex(gKeyField);
    rs.Seek(QStringLiteral("="), DbValue(int64_t(nr)));
    if (rs.NoMatch()) return QString();
    const QString v = run.FillEntryElems(rs, nr, running, ReplaceTabEnter(cont));
    rs.Close();
    return v;
}
