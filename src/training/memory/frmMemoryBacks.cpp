// The memory window's card backs and settings: the choice frame with the picture
// list, the preview and the two rows of chosen pictures; hatched or picture backs;
// the deal with the window's block size and order; the stored window settings.
#include "training/memory/frmMemory.h"

#include "core/hooks/CommandBar.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "core/window/ControlHelpers.h"
#include "core/window/WindowPlacement.h"
#include "media/MergeDir.h"
#include "platform/Dialogs.h"
#include "platform/FormProps.h"
#include "platform/FsPath.h"
#include "platform/PictureBox.h"
#include "platform/RegularFile.h"
#include "platform/SignalSound.h"
#include "training/memory/MemoBacks.h"
#include "training/memory/MemoDeal.h"
#include "training/memory/MemoLayout.h"
#include "training/services/Lesson.h"

#include <QComboBox>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

// Window options of the memory window.
constexpr int32_t Opt_MemoBlocks = 82186;    // Integer: list index of the block size
constexpr int32_t Opt_MemoOrder = 82187;     // Integer: 0 at random, 1 in bands
constexpr int32_t Opt_MemoTextSize = 82188;  // Integer: ticked text-field size 0..4
constexpr int32_t Opt_MemoBackKind = 82189;  // Integer: 0 hatched, 1 pictures
constexpr int32_t Opt_MemoQBacks = 85035;    // String: list positions of the question backs
constexpr int32_t Opt_MemoABacks = 85036;    // String: ... of the answer backs

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

MemoPicSize LibrarySize(int32_t i) {
    const MergeDirEntry* e = ProgramPictures().Entry(i);
    return e ? MemoPicSize{e->Width, e->Height} : MemoPicSize{};
}

}  // namespace

void frmMemory::BuildBackChoice() {
    f3dChooseWmfs = new QFrame(this);
    f3dChooseWmfs->setObjectName(QStringLiteral("f3dChooseWmfs"));
    // Rows from top to bottom, none covering another, within the client area at 800x600.
    f3dChooseWmfs->setGeometry(0, 0, 641, 450);
    f3dChooseWmfs->hide();
    lblChooseWmfs = MakeLabel(f3dChooseWmfs, QStringLiteral("lblChooseWmfs"),
                              QStringLiteral("Bitte wählen Sie Bilder für die Memo-Karten aus!"));
    lblChooseWmfs->setGeometry(8, 8, 620, 24);
    lstWmfs = new QListWidget(f3dChooseWmfs);
    lstWmfs->setObjectName(QStringLiteral("lstWmfs"));
    lstWmfs->setGeometry(8, 36, 250, 180);
    connect(lstWmfs, &QListWidget::currentRowChanged, this, [this] { lstWmfs_Click(); });
    imgWmfs = MakeLabel(f3dChooseWmfs, QStringLiteral("imgWmfs"));
    imgWmfs->setScaledContents(true);
    SetTag(imgWmfs, QStringLiteral("4110, 540, 2700, 2700"));
    lblForQuestions =
        MakeLabel(f3dChooseWmfs, QStringLiteral("lblForQuestions"), QStringLiteral("Rückseite der Fragekärtchen"));
    lblForQuestions->setGeometry(8, 224, 300, 20);
    lblForAnswers =
        MakeLabel(f3dChooseWmfs, QStringLiteral("lblForAnswers"), QStringLiteral("Rückseite der Antwortkärtchen"));
    lblForAnswers->setGeometry(8, 318, 300, 20);
    for (int n = 1; n <= kMemoMaxBacks; ++n) {
        imgForQ[size_t(n)] = MakeLabel(f3dChooseWmfs, QStringLiteral("imgForQ(%1)").arg(n));
        imgForA[size_t(n)] = MakeLabel(f3dChooseWmfs, QStringLiteral("imgForA(%1)").arg(n));
        for (QLabel* l : {imgForQ[size_t(n)], imgForA[size_t(n)]}) {
            l->setScaledContents(true);
            l->hide();
        }
    }
    SetTag(imgForQ[1], QStringLiteral("2280, 3690, 975, 975"));
    SetTag(imgForA[1], QStringLiteral("2280, 5100, 975, 975"));
    const char* captions[4] = {"Bild &hinzufügen", "Bild hin&zufügen", "Bild &entfernen", "Bild ent&fernen"};
    const int tops[4] = {246, 340, 276, 370};
    for (int i = 0; i < 4; ++i) {
        cmdWmf[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), f3dChooseWmfs);
        cmdWmf[size_t(i)]->setObjectName(QStringLiteral("cmdWmf(%1)").arg(i));
        cmdWmf[size_t(i)]->setGeometry(8, tops[i], 132, 26);
        connect(cmdWmf[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdWmf_Click(i); });
    }
    auto* order = new QFrame(f3dChooseWmfs);
    order->setObjectName(QStringLiteral("f3dOrder"));
    order->setGeometry(8, 414, 625, 30);
    auto* lblBlocks = MakeLabel(order, QStringLiteral("lblBlocks"), QStringLiteral("An&ordnung der Karten:"));
    lblBlocks->setGeometry(0, 4, 140, 22);
    cboBlocks = new QComboBox(order);
    cboBlocks->setObjectName(QStringLiteral("cboBlocks"));
    cboBlocks->setGeometry(144, 2, 200, 24);
    lblBlocks->setBuddy(cboBlocks);
    optOrder[0] = new QRadioButton(QStringLiteral("Zufällig &verteilt"), order);
    optOrder[0]->setObjectName(QStringLiteral("optOrder(0)"));
    optOrder[0]->setGeometry(354, 4, 130, 22);
    optOrder[0]->setChecked(true);
    optOrder[1] = new QRadioButton(QStringLiteral("In &Querstreifen"), order);
    optOrder[1]->setObjectName(QStringLiteral("optOrder(1)"));
    optOrder[1]->setGeometry(490, 4, 130, 22);
}

void frmMemory::FillPictureList() {
    lstWmfs->blockSignals(true);
    lstWmfs->clear();
    lstWmfs->setToolTip(QString());
    lstWmfs->addItems(MemoBackCaptions(ProgramPictures()));
    lstWmfs->setCurrentRow(-1);
    lstWmfs->blockSignals(false);
    mnuCards->menuAction()->setVisible(lstWmfs->count() > 0);
}

bool frmMemory::Hatched() const { return mnuCardsHatch->isChecked() || lstWmfs->count() == 0; }

QImage frmMemory::BackImage(int32_t libraryIndex) {
    auto it = backImages_.find(libraryIndex);
    if (it != backImages_.end()) return it->second;
    QImage img;
    const QString path = MergeFileRead(user_, libraryIndex, QString(), QStringLiteral("mem"));
    if (!path.isEmpty()) {
        QByteArray bytes;
        if (ReadPlainFile(ToFsPath(path), kMaxPictureFileSize, bytes)) img.loadFromData(bytes);
        KillMergeTmp(user_);
    }
    backImages_[libraryIndex] = img;
    return img;
}

bool frmMemory::Deal(float ratio, int32_t qCount, int32_t aCount) {
    MemoDealInput in;
    in.width = int32_t(std::lround(picCard->ScaleWidth()));
    in.height = int32_t(std::lround(picCard->ScaleHeight()));
    in.pairs = lesson_.Opts().Long(Opt_UnitCount);
    in.blockSize = int16_t(cboBlocks->currentIndex() >= 0 ? cboBlocks->currentIndex() + 1 : 1);
    in.inBands = optOrder[1]->isChecked();
    in.ratio = ratio;
    in.qCount = std::max<int32_t>(qCount, 1);
    in.aCount = std::max<int32_t>(aCount, 1);
    mnuCardsWmf->setText(QStringLiteral("&Bilder ..."));
    mnuCards->menuAction()->setVisible(lstWmfs->count() > 0);
    if (!DealCards(Game, in)) {
        // The window is too small for the lesson: the board stays as it was.
        if (isVisible() && picCard->isVisible() && !settingUp_) TellTooSmall();
        return false;
    }
    ShowBookmark(0);
    ShowCorrectButton(0);
    return true;
}

void frmMemory::TellTooSmall() {
    MsgBox(QStringLiteral("Das Fenster ist zu klein für die Karten dieser Lektion. Bitte vergrößern Sie das Fenster!"),
           vbOKOnly);
}

// ---- Hatched or pictures

// Once a pair is found the backs stay as dealt: a board dealt without pictures
// cannot switch to pictures, so the item is greyed instead of ticking to no effect.
void frmMemory::RefreshCardsMenu() {
    const MemoGame& g = Game;
    bool pictures = !g.BacksFixed;
    for (int32_t k = 1; !pictures && k <= g.BoardPlaces && k < int32_t(g.Cards.size()); ++k)
        pictures = MemoBackPicture(g, k) != 0;
    mnuCardsWmf->setEnabled(pictures);
    if (!pictures) {
        mnuCardsHatch->setChecked(true);
        mnuCardsWmf->setChecked(false);
    }
}

void frmMemory::mnuCardsHatch_Click() {
    mnuCardsHatch->setChecked(true);
    mnuCardsWmf->setChecked(false);
    Game.Hatched = true;
    Form_Resize();
}

void frmMemory::mnuCardsWmf_Click() {
    mnuCardsWmf->setChecked(true);
    mnuCardsHatch->setChecked(false);
    Game.Hatched = false;
    if (Game.BacksFixed) Form_Resize();
    else ShowBackChoice();
}

void frmMemory::mnuTextSize_Click(int index) {
    for (int i = 0; i < 5; ++i) mnuTextSize[size_t(i)]->setChecked(i == index);
    Form_Resize();
}

// ---- The choice dialog

void frmMemory::lstWmfs_Click() {
    ChosenPic = 0;
    const QListWidgetItem* item = lstWmfs->currentItem();
    if (!item) return;
    lstWmfs->setToolTip(item->text());
    ChosenPic = MemoBackIndex(ProgramPictures(), item->text());
    if (ChosenPic == 0) return;
    imgWmfs->clear();
    const MemoPicSize s = LibrarySize(ChosenPic);
    try {
        FitToTagRect(imgWmfs, int16_t(std::clamp(s.width, 0, 32767)), int16_t(std::clamp(s.height, 0, 32767)));
    } catch (...) {
        return;  // a picture that cannot be placed leaves the preview empty
    }
    imgWmfs->setPixmap(QPixmap::fromImage(BackImage(ChosenPic)));
    imgWmfs->show();
}

void frmMemory::AddBack(int side) {
    if (ChosenPic <= 0) return;
    MemoGame& g = Game;
    if (!AddMemoBack(g, side, ChosenPic, lstWmfs->currentRow())) {
        Sound(1);
        return;
    }
    const int32_t n = side == 0 ? g.QBackCount : g.ABackCount;
    auto& images = side == 0 ? imgForQ : imgForA;
    int32_t x, y, w, h;
    ParseTagRect(GetTag(images[1]), x, y, w, h);
    auto num = [](double v) { return QStringLiteral(" ") + QString::number(v); };
    SetTag(images[size_t(n)], num(x + (n - 1) * w * 1.05) + QLatin1Char(',') + num(y) + QLatin1Char(',') + num(w) +
                                  QLatin1Char(',') + num(h));
    const MemoPicSize s = LibrarySize(ChosenPic);
    try {
        FitToTagRect(images[size_t(n)], int16_t(std::clamp(s.width, 0, 32767)),
                     int16_t(std::clamp(s.height, 0, 32767)));
    } catch (...) {
        // A picture that cannot be placed keeps its former place; the game is not touched.
    }
    images[size_t(n)]->setPixmap(QPixmap::fromImage(BackImage(ChosenPic)));
    images[size_t(n)]->raise();
    images[size_t(n)]->show();
}

void frmMemory::cmdWmf_Click(int index) {
    if (ChosenPic <= 0) return;
    if (index == 0 || index == 1) {
        AddBack(index);
        return;
    }
    const int side = index - 2;
    const int32_t n = side == 0 ? Game.QBackCount : Game.ABackCount;
    if (!RemoveMemoBack(Game, side)) return;
    QLabel* img = (side == 0 ? imgForQ : imgForA)[size_t(n)];
    img->clear();
    img->hide();
}

void frmMemory::ClearBacks() {
    Game.QBackCount = Game.ABackCount = 0;
    Game.QBackItem.fill(0);
    Game.ABackItem.fill(0);
    for (int n = 1; n <= kMemoMaxBacks; ++n)
        for (QLabel* l : {imgForQ[size_t(n)], imgForA[size_t(n)]}) {
            l->clear();
            l->hide();
        }
}

void frmMemory::cmdWmfOK_Click() {
    if (!f3dChooseWmfs->isVisible()) return;
    MemoGame& g = Game;
    Randomize();
    const int n = lstWmfs->count();
    for (int side = 0; side < 2; ++side) {
        if ((side == 0 ? g.QBackCount : g.ABackCount) != 0 || n == 0) continue;
        if (lstWmfs->currentRow() < 0) lstWmfs->setCurrentRow(std::clamp(MemoNearest(double(Rnd()) * n), 0, n - 1));
        if (ChosenPic <= 0) lstWmfs_Click();
        AddBack(side);
    }
    SetMouseBusy();
    if (g.QBackCount > 0 && g.ABackCount > 0) {
        Deal(MemoMeanRatio(g, LibrarySize), g.QBackCount, g.ABackCount);
    } else {
        mnuCardsHatch->setChecked(true);
        mnuCardsWmf->setChecked(false);
        g.Hatched = true;
        Deal(float(2.0 / 3.0), 1, 1);
    }
    ShowBoard();
    SetMouseNormal();
}

void frmMemory::cmdWmfCancel_Click() {
    if (f3dChooseWmfs->isVisible()) GoBack();
}

// ---- Stored settings

void frmMemory::LoadMemoOpts() {
    MemoGame& g = Game;
    if (lesson_.UnitResumed) {
        // The resumed game keeps its own backs: the lesson file's choice becomes the settings.
        mnuCardsHatch->setChecked(g.Hatched);
        mnuCardsWmf->setChecked(!g.Hatched);
        SaveMemoOpts();
    }
    InitTextLayout();
    cboBlocks->setCurrentIndex(std::clamp<int>(session_.Opts.Int(Opt_MemoBlocks), -1, cboBlocks->count() - 1));
    optOrder[size_t(std::clamp<int>(session_.Opts.Int(Opt_MemoOrder), 0, 1))]->setChecked(true);
    const int size = std::clamp<int>(session_.Opts.Int(Opt_MemoTextSize), 0, 4);
    for (int i = 0; i < 5; ++i) mnuTextSize[size_t(i)]->setChecked(i == size);
    const bool hatched = session_.Opts.Int(Opt_MemoBackKind) == 0;
    mnuCardsHatch->setChecked(hatched);
    mnuCardsWmf->setChecked(!hatched);
    ClearBacks();
    for (int side = 0; side < 2; ++side) {
        for (int32_t item : MemoBackItemsOf(session_.Opts.Str(side == 0 ? Opt_MemoQBacks : Opt_MemoABacks))) {
            if (item >= lstWmfs->count()) continue;
            lstWmfs->setCurrentRow(item);
            lstWmfs_Click();
            AddBack(side);
        }
    }
    if (lstWmfs->count() == 0 || g.QBackCount == 0 || g.ABackCount == 0) {
        mnuCardsHatch->setChecked(true);
        mnuCardsWmf->setChecked(false);
    }
    g.Hatched = mnuCardsHatch->isChecked();
}

void frmMemory::SaveMemoOpts() {
    session_.Opts.SetInt(Opt_MemoBlocks, int16_t(cboBlocks->currentIndex()));
    session_.Opts.SetInt(Opt_MemoOrder, int16_t(optOrder[0]->isChecked() ? 0 : optOrder[1]->isChecked() ? 1 : -1));
    int16_t size = 1;
    for (int i = 0; i < 5; ++i)
        if (mnuTextSize[size_t(i)]->isChecked()) size = int16_t(i);
    session_.Opts.SetInt(Opt_MemoTextSize, size);
    session_.Opts.SetInt(Opt_MemoBackKind, int16_t(mnuCardsHatch->isChecked() ? 0 : 1));
    session_.Opts.SetStr(Opt_MemoQBacks, MemoBackItemsText(Game, 0));
    session_.Opts.SetStr(Opt_MemoABacks, MemoBackItemsText(Game, 1));
}
