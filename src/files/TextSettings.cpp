#include "files/TextSettings.h"

#include "core/files/SeqFile.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/SettingsFileDetail.h"
#include "core/settings/SettingsFiles.h"
#include "core/text/LocText.h"
#include "platform/RunTimeError.h"

#include <algorithm>


namespace {
QString Prefix(int side, const OptTable& fileOpts) {
    return fileOpts.Str(side == 1 ? Opt_LangName1 : Opt_LangName2) + QStringLiteral(": ");
}

// Every occurrence of from, searched on behind each replacement.
QString ReplaceAllExact(QString text, const QString& from, const QString& to) {
    if (from.isEmpty()) return text;
    qsizetype p = 0;
    while ((p = text.indexOf(from, p, Qt::CaseSensitive)) >= 0) {
        text.replace(p, from.size(), to);
        p += to.size();
    }
    return text;
}

// A list index limited to the list: -1 below it, the last index above it.
int16_t ListIndex(int16_t v, int16_t last) { return std::clamp<int16_t>(v, -1, last); }
}  // namespace

QString BuiltInCont(const OptTable& fileOpts) {
    return "[" + Prefix(1, fileOpts) + LocText(QStringLiteral("Stichwörter")) + "]<TAB>[" + Prefix(2, fileOpts) +
           LocText(QStringLiteral("Stichwörter")) + "]<ENTER>";
}

QString ContToNeutral(const QString& cont, const OptTable& fileOpts) {
    return ReplaceAllExact(ReplaceAllExact(cont, "[" + Prefix(1, fileOpts), QStringLiteral("[[1]:")),
                           "[" + Prefix(2, fileOpts), QStringLiteral("[[2]:"));
}

QString ContFromNeutral(const QString& cont, const OptTable& fileOpts) {
    return ReplaceAllExact(ReplaceAllExact(cont, QStringLiteral("[[1]:"), "[" + Prefix(1, fileOpts)),
                           QStringLiteral("[[2]:"), "[" + Prefix(2, fileOpts));
}

QString ContForOpenLanguages(const QString& cont, const QString& name1, const QString& name2,
                             const OptTable& fileOpts) {
    QString neutral = ReplaceAllExact(cont, "[" + name1 + QStringLiteral(": "), QStringLiteral("[[1]:"));
    neutral = ReplaceAllExact(neutral, "[" + name2 + QStringLiteral(": "), QStringLiteral("[[2]:"));
    return ContFromNeutral(neutral, fileOpts);
}

QStringList OpenLanguageNames(const OptTable& fileOpts) {
    return {fileOpts.Str(Opt_LangName1), fileOpts.Str(Opt_LangName2)};
}

void WriteTxFile(const QString& path, const TextTransferSettings& s, bool import, const OptTable& fileOpts) {
    SeqWriter out;
    out.Open(path);
    out.Header();
    auto text = [&](const QString& t) {
        out.Str(EncodeDatText(t));
        out.EndRecord();
    };
    auto number = [&](int32_t v) {
        out.Int(v);
        out.EndRecord();
    };
    text(s.FileDescription);
    text(s.First);
    text(ContToNeutral(s.Cont, fileOpts));
    text(s.Last);
    if (import) {
        out.BoolWord(s.Append);
        out.EndRecord();
        number(s.UseSep ? 1 : 0);
    } else {
        text(s.Num);
        number(s.GapStyle);
        number(s.GapLen ? 1 : 0);
        text(s.PreviewChar);
    }
    number(s.GapMark ? 1 : 0);
    number(s.GapMarkStyle);
    number(s.ShowMed ? 1 : 0);
    number(s.MedStyle);
    number(s.MedMark ? 1 : 0);
    number(s.MedMarkStyle);
    for (bool on : s.ShowAdd) number(on ? 1 : 0);
    out.Close();
}

void ReadTxSettings(const QByteArray& bytes, TextTransferSettings& s, bool import, const OptTable& fileOpts) {
    // Read into a copy, taken only when the file was read whole: a damaged file
    // never leaves half its values in the window.
    TextTransferSettings r = s;
    SeqReader in;
    in.OpenBytes(bytes);
    int32_t format = 0, version = 0;
    in.Header(format, version);
    r.FileDescription = DecodeDatText(in.Str());
    r.First = DecodeDatText(in.Str());
    r.Cont = ContFromNeutral(DecodeDatText(in.Str()), fileOpts);
    r.Last = DecodeDatText(in.Str());
    if (import) {
        r.Append = in.Int() != 0;
        r.UseSep = in.Int() != 0;
    } else {
        r.Num = DecodeDatText(in.Str());
        r.GapStyle = std::clamp<int16_t>(in.Int(), 0, 2);
        r.GapLen = in.Int() != 0;
        r.PreviewChar = DecodeDatText(in.Str());
    }
    r.GapMark = in.Int() != 0;
    r.GapMarkStyle = ListIndex(in.Int(), 3);
    r.GapMarkTyped.clear();
    r.ShowMed = in.Int() != 0;
    r.MedStyle = ListIndex(in.Int(), 2);
    r.MedMark = in.Int() != 0;
    r.MedMarkStyle = ListIndex(in.Int(), 3);
    r.MedMarkTyped.clear();
    for (bool& on : r.ShowAdd) on = in.Int() != 0;
    if (!in.AtWholeEnd()) RaiseError(errInputPastEnd);
    s = std::move(r);
}

bool LoadTxFile(const QString& path, TextTransferSettings& s, bool import, const OptTable& fileOpts) {
    return ReadUsersFileWhole(
        path, [&](const QByteArray& bytes, const QString&) { ReadTxSettings(bytes, s, import, fileOpts); },
        UsersFileWriter::User);
}

QString ReadTxDescription(const QString& path) {
    try {
        SeqReader in;
        in.Open(path);
        int32_t format = 0, version = 0;
        in.Header(format, version);
        return DecodeDatText(in.Str());
    } catch (const RunTimeError&) {
        return QString();
    }
}
