#include "editor/model/PreviewTemplate.h"

QString PreviewTemplate(const PreviewChoice& c, const QString& notText) {
    const QString main = QStringLiteral("0<a><b><c><p>01<a><=><b><=><c><e><wrd>1-999<p>01<a><=><b><=><c><e><phr>1-999");
    QString info = QStringLiteral("<+>");
    if (c.RigWro || c.Inf || c.Puz) {
        info += QStringLiteral("0<a> (<b>; <c>)");
        if (c.RigWro)
            info += QStringLiteral("<p>01<a>= <=><b><=><c><e><rig>1-999<p>01<a>") + notText +
                    QStringLiteral(" <=><b>, <c><e><wro>1-999");
        if (c.Inf) info += QStringLiteral("<p>01<a><=><b><=><c><e><inf>1-999");
        if (c.Puz) info += QStringLiteral("<p>01<a># <=><b>, <c><e><puz>1-999");
    }
    const QString media =
        c.Med ? QStringLiteral(
                    "<+>0<a><b><c><p>01<a><c><e><pic><p>01<a><c><e><vid><p>01<a><c><e><txt><p>01<a><c><e>"
                    "<pho><p>01<a><c><e><aud>")
              : QStringLiteral("<+>");
    return main + info + info + info + media + QStringLiteral("<+>1123<a><b><+>111110");
}
