#include "training/memory/MemoBacks.h"

#include "media/MergeDir.h"
#include "training/memory/MemoGame.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

QStringList MemoBackCaptions(const PictureLibrary& library) {
    QStringList captions;
    for (int32_t i = 1; i <= library.Count(); ++i) {
        const MergeDirEntry& e = library.Dir[size_t(i)];
        if (e.Package == QLatin1String("mem") && !e.Caption.isEmpty()) captions << e.Caption;
    }
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(captions.begin(), captions.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return captions;
}

int32_t MemoBackIndex(const PictureLibrary& library, const QString& caption) {
    for (int32_t i = 1; i <= library.Count(); ++i) {
        const MergeDirEntry& e = library.Dir[size_t(i)];
        if (e.Package == QLatin1String("mem") && e.Caption == caption) return i;
    }
    return 0;
}

bool AddMemoBack(MemoGame& g, int side, int32_t libraryIndex, int32_t item) {
    int32_t& count = side == 0 ? g.QBackCount : g.ABackCount;
    if (count >= kMemoMaxBacks) return false;
    ++count;
    (side == 0 ? g.QBackItem : g.ABackItem)[size_t(count)] = item;
    (side == 0 ? g.QBackPic : g.ABackPic)[size_t(count)] = libraryIndex;
    return true;
}

bool RemoveMemoBack(MemoGame& g, int side) {
    int32_t& count = side == 0 ? g.QBackCount : g.ABackCount;
    if (count <= 0) return false;
    // The picture number stays: cards dealt with it still carry it.
    (side == 0 ? g.QBackItem : g.ABackItem)[size_t(count)] = 0;
    --count;
    return true;
}

float MemoMeanRatio(const MemoGame& g, const MemoPicSizeFn& picSize) {
    double sum = 0;
    int n = 0;
    for (int side = 0; side < 2; ++side) {
        const int32_t count = side == 0 ? g.QBackCount : g.ABackCount;
        for (int32_t k = 1; k <= count; ++k) {
            const MemoPicSize s = picSize((side == 0 ? g.QBackPic : g.ABackPic)[size_t(k)]);
            if (s.width <= 0 || s.height <= 0) return float(2.0 / 3.0);
            sum += double(s.height) / s.width;
            ++n;
        }
    }
    return n > 0 ? float(sum / n) : float(2.0 / 3.0);
}

QString MemoBackItemsText(const MemoGame& g, int side) {
    const int32_t count = side == 0 ? g.QBackCount : g.ABackCount;
    const auto& items = side == 0 ? g.QBackItem : g.ABackItem;
    QString t;
    for (int32_t n = 1; n <= kMemoMaxBacks; ++n)
        t += QString::number(n <= count ? items[size_t(n)] : 0) + QLatin1Char('/');
    return t;
}

std::vector<int32_t> MemoBackItemsOf(const QString& text) {
    std::vector<int32_t> items;
    for (const QString& part : text.split(QLatin1Char('/'))) {
        bool ok = false;
        const int32_t v = part.trimmed().toInt(&ok);
        if (!ok || v == 0) break;
        if (v > 0) items.push_back(v);
    }
    return items;
}
