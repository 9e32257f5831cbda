// Web.dat: the address of the download list and of the program's web page. No
// download server exists for this program yet, so the list address is empty and
// the download window says that none is configured; an installation that runs a
// server writes its "http(s)://host/webdir.dat" address here.
#include "CfgData.h"

void WriteWebDat(const QString& path) {
    SeqWriter out;
    out.Open(path);
    out.Header();
    PutText(out, QString());
    out.EndRecord();
    PutText(out, QStringLiteral("https://www.glossamarunder.de/"));
    out.EndRecord();
    out.Close();
}
