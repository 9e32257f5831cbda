#include "mainwin/BarPictures.h"

#include "core/settings/ProgramData.h"
#include "platform/FsPath.h"
#include "platform/ImageControl.h"
#include "platform/ImageFile.h"

#include <QEvent>
#include <QTimer>

const QPixmap& BarPicture::Picture() const {
    if (picture_.isNull() && !Program().Paths.Pic.isEmpty() && Program().Paths.Pic != readFrom_) {
        readFrom_ = Program().Paths.Pic;
        picture_ =
            QPixmap::fromImage(ReadImageFile(ToFsPath(Program().Paths.Pic + "Bar/" + BarPictureName(kind_, index_))));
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

BarPictureFiller::BarPictureFiller(QWidget* window) : QObject(window), window_(window) {
    window_->installEventFilter(this);
}

void BarPictureFiller::Add(ImageControl* image, const BarPicture& picture) {
    if (painted_ || image->isVisible()) {
        image->SetPicture(picture);
        return;
    }
    waiting_.emplace_back(image, &picture);
    image->installEventFilter(this);
}

void BarPictureFiller::Give(size_t i) {
    auto [image, picture] = waiting_[i];
    waiting_.erase(waiting_.begin() + qsizetype(i));
    image->removeEventFilter(this);
    image->SetPicture(*picture);
}

void BarPictureFiller::Fill() {
    while (!waiting_.empty()) Give(waiting_.size() - 1);
}

bool BarPictureFiller::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        for (size_t i = 0; i < waiting_.size(); ++i)
            if (waiting_[i].first == watched) {
                Give(i);
                break;
            }
    } else if (event->type() == QEvent::Paint && watched == window_ && !painted_) {
        painted_ = true;
        window_->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { Fill(); });
    }
    return false;
}
