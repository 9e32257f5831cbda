#include "mainwin/BarPictures.h"

#include "core/files/StartPaths.h"
#include "platform/FsPath.h"
#include "platform/ImageFile.h"

const QPixmap& BarPicture::Picture() const {
    if (picture_.isNull() && !gPicPath.isEmpty() && gPicPath != readFrom_) {
        readFrom_ = gPicPath;
        picture_ = QPixmap::fromImage(ReadImageFile(ToFsPath(gPicPath + "Bar/" + BarPictureName(kind_, index_))));
    }
    return picture_;
}

BarPictures::BarPictures()
    : imgDictUp("DictUp"), imgDictDown("DictDown"), imgCorrectUp("CorrectUp"), imgCorrectDown("CorrectDown"),
      imgEditUp("EditUp"), imgEditDown("EditDown"), imgInfoUp("InfoUp"),
      imgInfoDown("InfoDown"), imgFullScreen{BarPicture("FullScreen", 0), BarPicture("FullScreen", 1)} {
    for (int i = 1; i <= 10; ++i) {
        imgGenUp[size_t(i)] = BarPicture("GenUp", i);
        imgGenDown[size_t(i)] = BarPicture("GenDown", i);
    }
    for (int i = 1; i <= 3; ++i) {
        imgUserLevelOn[size_t(i)] = BarPicture("UserLevelOn", i);
        imgUserLevelOff[size_t(i)] = BarPicture("UserLevelOff", i);
    }
}

const BarPictures& BarPictures::Get() {
    static const BarPictures pictures;
    return pictures;
}

QString BarPictureName(const QString& kind, int index) {
    return index > 0 || kind == "FullScreen" ? QStringLiteral("%1%2.png").arg(kind).arg(index)
                                             : kind + QStringLiteral(".png");
}
