#include "files/TextTemplate.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "render/EntryWork.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <algorithm>

namespace {
constexpr int kMaxGroupDepth = 7;

TemplateElemRec& AddElem(TemplateElems& elems, const QString& name, const QString& table, const QString& field,
                         int16_t kind, int16_t side = 0, int16_t part = 0, const QString& link = QString()) {
    TemplateElemRec& e = elems.Add();
    e = TemplateElemRec{};
    e.Caption = name;
    e.Table = table;
    e.Column = field;
    e.Kind = kind;
    e.Extra = int16_t(side * 10 + part);
    e.LinkColumn = link;
    return e;
}

// Replaces every occurrence of each spelling, searching on behind the replacement.
QString ReplaceSpellings(QString text, std::initializer_list<const char*> spellings, const QString& by) {
    for (const char* s : spellings) {
        const QString from = QString::fromLatin1(s);
        qsizetype p = 0;
        while ((p = text.indexOf(from, p, Qt::CaseSensitive)) >= 0) {
            text.replace(p, from.size(), by);
            p += by.size();
        }
    }
    return text;
}
}  // namespace

QString SeparatorLine() { return QString(30, QLatin1Char('-')); }

QString LangPrefix(int side, const OptTable& fileOpts) {
    return fileOpts.Str(side == 1 ? Opt_LangName1 : Opt_LangName2) + QStringLiteral(": ");
}

QStringList BuildTemplateElems(const OpenVocFile& file, bool import, TemplateElems& elems) {
    const DbDatabase& db = file.Db;
    elems.Count = 0;
    QStringList list = {QStringLiteral("<TAB>"), QStringLiteral("<ENTER>")};
    auto add = [&](const TemplateElemRec& e) { list << e.Caption; };
    if (import) add(AddElem(elems, QStringLiteral("..."), QString(), QString(), kElemSkip));
    list << SeparatorLine();
    for (int16_t side = 1; side <= 2; ++side) {
        const QString lang = file.Opts().Str(side == 1 ? Opt_LangName1 : Opt_LangName2);
        add(AddElem(elems, LangPrefix(side, file.Opts()) + LocText(QStringLiteral("Stichwörter")), kVocTable, lang,
                    kElemLang, side, 1));
        if (import) {
            add(AddElem(elems, LangPrefix(side, file.Opts()) + LocText(QStringLiteral("Satz")), kVocTable, lang,
                        kElemLang, side, 2));
        } else {
            add(AddElem(elems, LangPrefix(side, file.Opts()) + LocText(QStringLiteral("erster Satz")), kVocTable, lang,
                        kElemLang, side, 2));
            add(AddElem(elems, LangPrefix(side, file.Opts()) + LocText(QStringLiteral("weitere Sätze")), kVocTable,
                        lang, kElemLang, side, 3));
        }
    }
    list << SeparatorLine();
    QStringList columns;
    if (db.IsOpen()) {
        try {
            columns = db.FieldNames(kVocTable);
        } catch (...) {
            // An unreadable table offers no fields; the fixed elements stay usable.
            columns.clear();
        }
    }
    bool any = false;
    for (const QString& col : columns) {
        const int16_t kind = GetFieldType(db, col);
        if (kind == kKindLink) {
            const QString name = StripLinkSuffix(col);
            add(AddElem(elems, name, name, name, kElemCategory, 0, 0, col));
            any = true;
        } else if (kind >= kKindNumber && kind <= kKindKeyword) {
            add(AddElem(elems, col, kVocTable, col, kind));
            any = true;
        }
    }
    if (any) list << SeparatorLine();
    for (const QString& col : columns) {
        const int16_t kind = GetFieldType(db, col);
        if (kind == kKindKey || kind == kKindLink) add(AddElem(elems, col, kVocTable, col, kind));
    }
    add(AddElem(elems, LocText(QStringLiteral("Eingabedatum")), kVocTable, QStringLiteral("Edited"), kKindEdited));
    add(AddElem(elems, LocText(QStringLiteral("Fortlaufende Nummer")), QString(), QString(), kElemRunning));
    list << SeparatorLine();
    add(AddElem(elems, LocText(QStringLiteral("Trainings-Bewertung")), QString(), QString(), kElemRating));
    add(AddElem(elems, LocText(QStringLiteral("Alter in Tagen")), QString(), QString(), kElemAge));
    add(AddElem(elems, LocText(QStringLiteral("Letztes Lerndatum")), QString(), QString(), kElemLastDate));
    return list;
}

int32_t FindTemplateElem(const TemplateElems& elems, const QString& name, bool last) {
    int32_t found = 0;
    for (int32_t i = 1; i <= elems.Count; ++i) {
        if (elems[i].Caption.compare(name, Qt::CaseInsensitive) != 0) continue;
        found = i;
        if (!last) break;
    }
    return found;
}

QString ReplaceTabEnter(const QString& text) {
    const QString tabbed = ReplaceSpellings(text, {"<TAB>", "<Tab>", "<tab>"}, QStringLiteral("\t"));
    return ReplaceSpellings(tabbed, {"<ENTER>", "<Enter>", "<enter>"}, QStringLiteral("\r\n"));
}

QString InsertNum(const QString& text, int32_t number) {
    return ReplaceSpellings(text, {"{NUM}"}, QString::number(number));
}

bool GetMarkPair(bool on, int16_t index, const QString& typed, int16_t kind, QString& begin, QString& end) {
    Q_UNUSED(kind);
    begin.clear();
    end.clear();
    if (!on) return true;
    static const char* const kPairs[4][2] = {{"(", ")"}, {"[", "]"}, {"<", ">"}, {"{", "}"}};
    if (index >= 0 && index <= 3) {
        begin = QString::fromLatin1(kPairs[index][0]);
        end = QString::fromLatin1(kPairs[index][1]);
        return true;
    }
    const qsizetype dots = typed.indexOf(QStringLiteral("..."));
    if (dots >= 1 && typed.size() - dots - 3 <= 1) {
        begin = typed.left(dots);
        end = typed.mid(dots + 3);
        return true;
    }
    if (typed.size() == 2) {
        begin = typed.left(1);
        end = typed.mid(1);
        return true;
    }
    return false;
}

QString MarkPairMessage(int16_t kind, const QString& typed) {
    const QString head = kind == 1 ? LocText(QStringLiteral("Markierung der Lücken ~1 unklar!"))
                                   : LocText(QStringLiteral("Markierung der Media-Verweise ~1 unklar!"));
    return FormatMsg(head, {typed}) + " " +
           LocText(QStringLiteral("Bitte verwenden Sie eine der vorgegebenen Einstellungen oder das Format X...Y zur "
                                  "Eingabe der Markierungen X und Y."));
}

TextMarks GetMarks(const TextTransferSettings& s, QStringList* problems) {
    TextMarks m;
    if (!GetMarkPair(s.GapMark, s.GapMarkStyle, s.GapMarkTyped, 1, m.GapBegin, m.GapEnd) && problems)
        *problems << MarkPairMessage(1, s.GapMarkTyped);
    if (!GetMarkPair(s.MedMark, s.MedMarkStyle, s.MedMarkTyped, 2, m.MedBegin, m.MedEnd) && problems)
        *problems << MarkPairMessage(2, s.MedMarkTyped);
    return m;
}

QString MakeTextTemplate(int16_t part, const TextTransferSettings& s, const TextMarks& m) {
    QString t = QStringLiteral("0{a}{b}{c}");
    switch (part) {
        case 1: t += QStringLiteral("<p>01<a><=><b><=><c><e><wrd>1-999"); break;
        case 2: t += QStringLiteral("<p>01<a><b><c><e><phr>1-1"); break;
        case 3: t += QStringLiteral("<p>01<a><b><c><e><phr>2-999"); break;
        default: return QString();
    }
    QString add = QStringLiteral("<+>0");
    if (s.ShowAdd[0] && (s.ShowAdd[1] || s.ShowAdd[2] || s.ShowAdd[3])) {
        add += QStringLiteral("<a> (<b>; <c>)");
        if (s.ShowAdd[1]) add += QStringLiteral("<p>01<a>= <=><b><=><c><e><rig>1-999");
        if (s.ShowAdd[2])
            add += "<p>01<a>" + LocText(QStringLiteral("nicht:")) + QStringLiteral(" <=><b><=><c><e><wro>1-999");
        if (s.ShowAdd[3]) add += QStringLiteral("<p>01<a><=><b><=><c><e><inf>1-999");
    }
    t += add + add + add;
    t += QStringLiteral("<+>0");
    if (s.ShowMed)
        t += "<a> " + m.MedBegin + "<b>; <c>" + m.MedEnd +
             QStringLiteral(
                 "<p>01<a><b>, <c><e><pic><p>01<a><b>, <c><e><vid><p>01<a><b>, <c><e><txt>"
                 "<p>01<a><b>, <c><e><pho><p>01<a><b>, <c><e><aud>");
    t += QStringLiteral("<+>11");
    if (s.GapStyle >= 0) t += QStringLiteral("20");
    t += "<a>" + m.GapBegin + "<b>" + m.GapEnd;
    t += QStringLiteral("<+>") + (s.ShowMed ? QStringLiteral("11") : QStringLiteral("01"));
    if (s.MedStyle >= 0 && s.MedStyle <= 2) t += QString::number(s.MedStyle + 2);
    t += QStringLiteral("010");
    return t;
}

QString GetRunText(const EntryWork& work, int32_t slot, int32_t run, const QString& gapChar, bool gapLen) {
    const RunRec& r = work.Runs[size_t(slot)][size_t(run)];
    if (!gapChar.isEmpty() && r.kind == 1 && r.partGroup == 2) return gapChar.repeated(gapLen ? r.text.size() : 10);
    return r.text;
}

std::vector<TemplateItemRec> ParseTemplate(const TemplateElems& elems, const QString& cont, LayoutError& err) {
    err = LayoutError{};
    std::vector<TemplateItemRec> items(1);
    const QString text = "{" + cont + "}";
    int depth = 0;
    int16_t groups = 0;
    int16_t groupOfDepth[kMaxGroupDepth + 3] = {};
    qsizetype from = 0, leadStart = 0;
    for (;;) {
        qsizetype p = -1;
        for (QChar c : {QChar('{'), QChar('['), QChar('}')}) {
            const qsizetype q = text.indexOf(c, from);
            if (q >= 0 && (p < 0 || q < p)) p = q;
        }
        if (p < 0) break;
        TemplateItemRec it;
        it.Lead = text.mid(leadStart, p - leadStart);
        it.LeadPos = int32_t(leadStart + 1);
        it.Pos = int32_t(p + 1);
        it.EndPos = it.Pos;
        const QChar c = text[p];
        if (c == '{') {
            it.Level = int16_t(depth);
            ++depth;
            if (depth > kMaxGroupDepth + 1) {
                err.Message = FormatMsg(
                    LocText(QStringLiteral("Mehr als ~1 Ebenen von geschweiften Klammern sind nicht erlaubt!")),
                    {QString::number(kMaxGroupDepth)});
                return {};
            }
            it.GroupId = groups;
            groupOfDepth[depth] = groups++;
            it.Text = it.Code = QStringLiteral("{");
        } else if (c == '[') {
            const qsizetype close = text.indexOf(']', p + 1);
            if (close < 0) {
                err.Message = LocText(QStringLiteral("Klammer ] fehlt!"));
                err.SelStart = int32_t(p - 1);
                err.SelLength = int32_t(cont.size() - (p - 1));
                return {};
            }
            const QString name = text.mid(p + 1, close - p - 1);
            const int32_t e = FindTemplateElem(elems, name, true);
            if (e == 0) {
                err.Message = FormatMsg(LocText(QStringLiteral("Unbekanntes Element ~1!")), {"[" + name + "]"});
                err.SelStart = int32_t(p - 1);
                err.SelLength = int32_t(close - p + 1);
                return {};
            }
            const TemplateElemRec& el = elems[e];
            it.Level = int16_t(depth);
            it.GroupId = groupOfDepth[depth];
            it.EndPos = int32_t(close + 1);
            it.Text = "[" + name + "]";
            it.Code = el.Column;
            it.Table = el.Table;
            it.LinkColumn = el.LinkColumn;
            it.Kind = el.Kind;
            it.Side = ElemSide(el);
            it.Part = ElemPart(el);
            it.Elem = e;
        } else {
            it.Level = int16_t(depth);
            it.GroupId = groupOfDepth[depth];
            const bool outerClose = p == text.size() - 1;
            if (!outerClose && depth <= 1) {
                err.Message = LocText(QStringLiteral("Überschüssige Klammer } !"));
                err.SelStart = int32_t(p - 1);
                err.SelLength = 1;
                return {};
            }
            --depth;
            it.Text = it.Code = QStringLiteral("}");
        }
        items.push_back(it);
        from = it.EndPos;
        leadStart = from;
    }
    if (depth > 0) {
        err.Message = LocText(QStringLiteral("Klammer } fehlt!"));
        err.SelStart = int32_t(cont.size());
        err.SelLength = 0;
        return {};
    }
    // Each group's items belong to its opening item.
    const int32_t n = int32_t(items.size()) - 1;
    for (int32_t i = 1; i <= n; ++i) {
        if (items[size_t(i)].Code != QLatin1String("{")) continue;
        const int16_t g = items[size_t(i)].GroupId;
        for (int32_t j = i; j <= n; ++j) {
            if (items[size_t(j)].GroupId != g) continue;
            items[size_t(j)].GroupStart = int16_t(i);
            if (j > i && items[size_t(j)].Code == QLatin1String("}")) break;
        }
    }
    return items;
}
