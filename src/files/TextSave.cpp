#include "files/TextSave.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "platform/Win1252.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbRecordset.h"
#include "render/RunRec.h"
#include "render/composer/Composer.h"
#include "vocdb/EntryParser.h"
#include "vocdb/FieldNames.h"
#include "vocdb/SortEngine.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"

#include <cmath>

bool TextOut::Write(const QString& text, bool flush) {
    if (!IsPreview()) {
        for (QChar c : text)
            if (!HasCode1252(c)) ++unmapped_;
        bytes_ += EncodeCp1252(text);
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
// The state of one export run.
struct ExportRun {
    DbDatabase& db;
    const TextTransferSettings& s;
    TextMarks marks;
    QString gapChar;
    QString pairName[3];
    QString lang[3];
    double today = 0;
    QString tpl[4];

    ExportRun(DbDatabase& d, const TextTransferSettings& settings) : db(d), s(settings) {
        marks = GetMarks(s);
        gapChar = s.GapStyle == 1 ? QStringLiteral("_") : s.GapStyle == 2 ? QStringLiteral(".") : QString();
        for (int32_t i = 1; i <= gTemplateElemCount; ++i) {
            const TemplateElemRec& e = gTemplateElems[size_t(i)];
            if (e.Kind == kElemLang && ElemPart(e) == 3) pairName[std::clamp<int>(ElemSide(e), 1, 2)] = e.Caption;
        }
        lang[1] = GetOptStr(Opt_LangName1);
        lang[2] = GetOptStr(Opt_LangName2);
        today = std::floor(double(GetNowSng(true)));
        for (int16_t p = 1; p <= 3; ++p) tpl[p] = MakeTextTemplate(p, s, marks);
    }

    // Composes the column of side into slot by the template of part.
    int32_t Compose(DbRecordset& rs, int side, int slot, int part) {
        const int i = rs.FieldIndex(lang[side]);
        ParseVocText(slot, i < 0 ? QString() : NullToStr(rs.Value(i)), false, QString());
        ComposeVocText(slot, tpl[part], 0, int16_t(side), 0, 0);
        return gRunCount[size_t(slot)];
    }

    QString Single(int slot, int32_t runs) {
        QString out;
        if (runs < 1) return out;
        int line = gRuns[size_t(slot)][1].paraNo, col = 0;
        for (int32_t k = 1; k <= runs; ++k) {
            const RunRec& r = gRuns[size_t(slot)][size_t(k)];
            while (r.paraNo > line) {
                out += QChar(182);
                ++line;
                col = 0;
            }
            while (col < r.tabCol) {
                out += QStringLiteral(" - ");
                ++col;
            }
            out += GetRunText(slot, k, gapChar, s.GapLen);
        }
        return out;
    }

    // The value of a language element; with a pair of further-sentence elements the
    // end of the replaced text moves to the second element's "]".
    QString ComposeElemText(DbRecordset& rs, const TemplateElemRec& e, const QString& cont, qsizetype searchPos,
                            qsizetype open, qsizetype close, qsizetype nextOpen, qsizetype nextClose,
                            const QString& nextName, qsizetype& replaceEnd) {
        const int side = std::clamp<int>(ElemSide(e), 1, 2), part = ElemPart(e);
        const int32_t runs = Compose(rs, side, part, part);
        if (!(part == 3 && nextClose > 0 && nextName == pairName[3 - side])) return Single(part, runs);
        const int other = 3 - side;
        const int32_t runs2 = Compose(rs, other, other, 3);
        if (runs < 1 && runs2 < 1) return QString();
        const QString before = cont.mid(searchPos, open - searchPos);
        const QString between = cont.mid(close + 1, nextOpen - close - 1);
        const int slotOf[2] = {part, other};
        const int32_t counts[2] = {runs, runs2};
        int32_t at[2] = {1, 1};
        int32_t sentence[2];
        for (int k = 0; k < 2; ++k) sentence[k] = counts[k] >= 1 ? gRuns[size_t(slotOf[k])][1].lineNo - 1 : 0;
        QString out;
        bool firstPass = true;
        while (at[0] <= counts[0] || at[1] <= counts[1]) {
            for (int k = 0; k < 2; ++k) {
                ++sentence[k];
                if (k == 0 && !firstPass) out += before;
                if (k == 1) out += between;
                while (at[k] <= counts[k] && gRuns[size_t(slotOf[k])][size_t(at[k])].lineNo <= sentence[k]) {
                    out += GetRunText(slotOf[k], at[k], gapChar, s.GapLen);
                    ++at[k];
                }
            }
            firstPass = false;
        }
        replaceEnd = nextClose;
        return out;
    }

    QString Value(DbRecordset& rs, int32_t nr, int32_t running, const TemplateElemRec& e) {
        switch (e.Kind) {
        case kKindKey:
        case kKindLink:
            return QString::number(NullToLong(rs.Value(e.Column)));
        case kKindEdited:
            return DateToText(NullToDate(rs.Value(e.Column))).trimmed();
        case kKindNumber:
            return QString::number(double(NullToSng(rs.Value(e.Column))), 'g', 7).replace('.', ',');
        case kKindRange:
        case kKindKeyword:
            return NullToStr(rs.Value(e.Column));
        case kElemCategory:
            return GetLinkedText(e.Table, NullToLong(rs.Value(e.LinkColumn)), e.Column, false);
        case kElemRunning:
            return QString::number(running);
        case kElemRating:
            return QString::number(GetVocValue(nr));
        case kElemLastDate:
            return DateToText(std::floor(GetVocLastLearn(nr) / 8640.0)).trimmed();
        case kElemAge: {
            const int32_t t = GetVocLastLearn(nr);
            if (t <= 0) return QStringLiteral("---");
            return QString::number(int64_t(today - std::floor(t / 8640.0)));
        }
        default:
            return QString();
        }
    }

    QString FillEntryElems(DbRecordset& rs, int32_t nr, int32_t running, QString cont) {
        gGapCounter = 0;
        qsizetype pos = 0;
        for (;;) {
            const qsizetype open = cont.indexOf('[', pos);
            if (open < 0) break;
            const qsizetype close = cont.indexOf(']', open + 1);
            if (close < 0) break;
            const QString name = cont.mid(open + 1, close - open - 1);
            const qsizetype nextOpen = cont.indexOf('[', close + 1);
            const qsizetype nextClose = nextOpen < 0 ? -1 : cont.indexOf(']', nextOpen + 1);
            const QString nextName = nextClose < 0 ? QString() : cont.mid(nextOpen + 1, nextClose - nextOpen - 1);
            const int32_t e = FindTemplateElem(name, false);
            qsizetype end = close;
            QString value;
            if (e > 0) {
                const TemplateElemRec& el = gTemplateElems[size_t(e)];
                value = el.Kind == kElemLang
                            ? ComposeElemText(rs, el, cont, pos, open, close, nextOpen, nextClose, nextName, end)
                            : Value(rs, nr, running, el);
            }
            cont.replace(open, end - open + 1, value);
            pos = open + value.size();
        }
        return cont;
    }
};
}  // namespace

bool CheckExportTemplate(const QString& cont, LayoutError& err) {
    err = LayoutError{};
    if (!cont.isEmpty() && cont.contains('[')) return true;
    err.Message =
        LocText(QStringLiteral("Bitte geben Sie an, wie die Textdatei aufgebaut sein soll, in die Sie Vokabeln exportieren "
                               "möchten!")) +
        "\r\n\r\n" + LocText(QStringLiteral("Klicken Sie dazu in das Feld 'Hauptteil' im Register 'Aufbau'")) + " " +
        LocText(QStringLiteral("und klicken Sie in der Liste 'Element einfügen' nacheinander die Elemente an, aus denen "
                               "ein Vokabeleintrag in der Textdatei bestehen soll.")) +
        " " +
        LocText(QStringLiteral("(Z.B. erst die fremdsprachigen Stichwörter, dann ein Tabulator <TAB>, dann die deutschen "
                               "Stichwörter, dann ein Zeilenvorschub <ENTER>)"));
    err.SelStart = 0;
    err.SelLength = int32_t(cont.size());
    return false;
}

TextExportResult RunTextExport(DbDatabase& db, const TextExportJob& job, TextOut& out) {
    TextExportResult res;
    ExportRun run(db, job.Settings);
    const QString first = ReplaceTabEnter(job.Settings.First);
    const QString cont = ReplaceTabEnter(job.Settings.Cont);
    const QString last = ReplaceTabEnter(job.Settings.Last);
    const int32_t start = int32_t(std::clamp(std::nearbyint(LeadingNumber(job.Settings.Num)), -1e9, 1e9));
    int32_t running = start - 1;
    bool more = out.Write(InsertNum(first, running + 1));
    DbReadScope scope(db);
    DbRecordset rs = db.OpenTable(kVocTable);
    rs.SetIndex(gKeyField);
    const int32_t total = int32_t(job.Entries.size());
    for (int32_t k = 0; k < total && more; ++k) {
        rs.Seek(QStringLiteral("="), DbValue(int64_t(job.Entries[size_t(k)])));
        if (!rs.NoMatch()) {
            ++running;
            ++res.written;
            more = out.Write(run.FillEntryElems(rs, job.Entries[size_t(k)], running, cont));
        }
        const int32_t left = total - k - 1;
        if (left % 10 == 0 && job.Progress && job.Progress(left)) {
            res.stopped = true;
            break;
        }
    }
    rs.Close();
    GetLinkedText(QString(), 0, QString(), true);
    out.Write(InsertNum(last, running), true);
    return res;
}

QString FillEntryElemsFor(DbDatabase& db, int32_t nr, const QString& cont, const TextTransferSettings& s, int32_t running) {
    ExportRun run(db, s);
    DbRecordset rs = db.OpenTable(kVocTable);
    rs.SetIndex(gKeyField);
    rs.Seek(QStringLiteral("="), DbValue(int64_t(nr)));
    if (rs.NoMatch()) return QString();
    const QString v = run.FillEntryElems(rs, nr, running, ReplaceTabEnter(cont));
    rs.Close();
    return v;
}
