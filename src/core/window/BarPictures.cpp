#include "core/window/BarPictures.h"

#include "core/files/StartPaths.h"
#include "platform/FsPath.h"
#include "platform/ImageFile.h"

namespace {

void Load(BarPictures& p) {
    const QString folder = gPicPath + "Bar/";
    auto load = [&](const QString& kind, int index = 0) {
        return QPixmap::fromImage(ReadImageFile(ToFsPath(folder + BarPictureName(kind, index))));
    };
    for (int i = 1; i <= 10; ++i) {
        p.imgGenUp[i] = load("GenUp", i);
        p.imgGenDown[i] = load("GenDown", i);
    }
    p.imgDictUp = load("DictUp");
    p.imgDictDown = load("DictDown");
    p.imgCorrectUp = load("CorrectUp");
    p.imgCorrectDown = load("CorrectDown");
    p.imgEditUp = load("EditUp");
    p.imgEditDown = load("EditDown");
    p.imgInfoUp = load("InfoUp");
    p.imgInfoDown = load("InfoDown");
    p.imgFullScreen[0] = load("FullScreen", 0);
    p.imgFullScreen[1] = load("FullScreen", 1);
    for (int i = 1; i <= 3; ++i) {
        p.imgUserLevelOn[i] = load("UserLevelOn", i);
        p.imgUserLevelOff[i] = load("UserLevelOff", i);
    }
}

}  // namespace

const BarPictures& BarPictures::Get() {
    static BarPictures pictures;
    static QString readFrom;
    // Asked for before the program folder was known, or in a folder without them:
    // read again from the folder known now.
    if (!gPicPath.isEmpty() && gPicPath != readFrom && pictures.imgGenUp[1].isNull()) {
        readFrom = gPicPath;
        Load(pictures);
    }
    return pictures;
}

QString BarPictureName(const QString& kind, int index) {
    return index > 0 || kind == "FullScreen" ? QStringLiteral("%1%2.png").arg(kind).arg(index)
                                             : kind + QStringLiteral(".png");
}
