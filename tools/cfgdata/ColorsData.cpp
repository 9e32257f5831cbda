// Colors-A.dat: the colour scheme. It restates every built-in default of the
// scheme, so that the shipped file and the program agree slot by slot and a
// user who edits the file sees every key there is.
#include "CfgData.h"

#include "core/window/ColorScheme.h"

void WriteColorsDat(const QString& path) {
    // The "memo-karten:" spellings only repeat the memory-card slots: left out.
    std::vector<ColorKey> keys;
    for (const ColorKey& k : ColorKeys())
        if (!QString::fromUtf8(k.key).startsWith(QStringLiteral("memo-karten:"))) keys.push_back(k);
    SeqWriter out;
    out.Open(path);
    out.Header();
    out.Int(int32_t(keys.size()));
    out.EndRecord();
    for (const ColorKey& k : keys) {
        out.Str(QString::fromUtf8(k.key));
        out.Int(0);
        out.Int(k.red);
        out.Int(k.green);
        out.Int(k.blue);
        out.EndRecord();
    }
    out.Close();
}
