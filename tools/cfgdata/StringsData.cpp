// Strings.dat: nine texts that nothing reads; they name the program and its data.
#include "CfgData.h"

void WriteStringsDat(const QString& path) {
    const QString texts[9] = {
        QStringLiteral("Glossamarunder"),
        QStringLiteral("Hebräisch · Griechisch · Lateinisch"),
        QStringLiteral("2.00.0033"),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
    };
    SeqWriter out;
    out.Open(path);
    out.Header();
    for (const QString& t : texts) {
        PutText(out, t);
        out.EndRecord();
    }
    out.Close();
}
