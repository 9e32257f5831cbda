#include "training/services/PartMedia.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/TrainTypes.h"
#include "core/text/LocText.h"
#include "core/text/TextHelpers.h"
#include "core/window/FormRegistry.h"
#include "core/window/frmTest.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "render/EntryWork.h"
#include "vocdb/ResultParts.h"

#include <QTimer>

#include <algorithm>
#include <limits>
#include <cmath>

namespace {
constexpr int32_t Opt_PlayAudioDelay = 74007;  // Single: seconds from showing an entry to its sound
// The properties of the media timer that name the entry work of a delayed request,
// the options of the lesson that asked for it, and the file and user's options it
// plays with.
constexpr const char* kRequestWork = "RequestWork";
constexpr const char* kRequestLessonOpts = "RequestLessonOpts";
constexpr const char* kRequestFile = "RequestFile";
constexpr const char* kRequestUserOpts = "RequestUserOpts";
constexpr const char* kRequestUserMediaRoot = "RequestUserMediaRoot";

template <typename T>
const T* RequestOwner(const QObject& timer, const char* property) {
    return reinterpret_cast<const T*>(timer.property(property).value<quintptr>());
}

void SetRequestOwner(QObject& timer, const char* property, const void* owner) {
    timer.setProperty(property, QVariant::fromValue(reinterpret_cast<quintptr>(owner)));
}

// The file name of one part and kind, from the composer's table or (parsed not
// null) the parser's; "" when there is none or the indexes lie outside the table.
QString PartFile(const EntryWork* work, const PartBoxes* parsed, int16_t textSlot, int16_t kind, int16_t part) {
    if (textSlot < 0 || textSlot >= kTextSlots || kind < 0 || part < 0) return {};
    if (parsed) {
        if (textSlot >= kMediaBoxes || kind >= kMediaKinds) return {};
        const auto& layers = parsed->Media[textSlot].File[kind];
        return part < static_cast<int>(layers.size()) ? layers[part] : QString();
    }
    if (!work || kind >= kSlotMediaKinds) return {};
    const auto& sets = work->SlotMedia[textSlot][kind];
    return part < static_cast<int>(sets.size()) ? sets[part] : QString();
}

bool HasFile(const EntryWork* work, const PartBoxes* parsed, int16_t textSlot, int16_t kind, int16_t part) {
    return !PartFile(work, parsed, textSlot, kind, part).trimmed().isEmpty();
}

QString SignedText(int number) {
    return number < 0 ? QString::number(number) : QStringLiteral(" ") + QString::number(number);
}
}  // namespace

void PlayPartMed(const MediaOwners& owners, const EntryWork* work, int16_t textSlot, int16_t& kind, int16_t part,
                 const PartBoxes* parsed, int16_t side, int16_t windowKind, int16_t soundMode, int16_t pictureMode,
                 QWidget* window) {
    Q_UNUSED(side);
    if (textSlot < 0 || textSlot >= kTextSlots) return;
    // The composer's count limits the composed media; the parser's layers are
    // bounded by their own table (PartFile).
    if (!parsed && (!work || part > work->SlotMediaCount[textSlot])) return;
    auto play = [&](int16_t k) {
        PlayMed(owners, work, textSlot, k, part, parsed, windowKind, soundMode, pictureMode, window);
    };
    if (parsed) {
        if (kind >= 0 && HasFile(work, parsed, textSlot, kind, part)) play(kind);
        return;
    }
    if (kind >= 0) {
        if (HasFile(work, nullptr, textSlot, kind, part)) play(kind);
        else MsgBox(LocText(QStringLiteral("Dieser Text ist mit keiner Media-Datei verknüpft!")), vbOKOnly);
        return;
    }
    // No kind given: at most one of picture, text and video is shown, then the sound plays.
    for (int16_t k : {kMedPicture, kMedText, kMedVideo}) {
        if (HasFile(work, nullptr, textSlot, k, part)) {
            kind = k;
            play(k);
            break;
        }
    }
    if (HasFile(work, nullptr, textSlot, kMedSound, part)) {
        kind = kMedSound;
        play(kMedSound);
    }
}

int16_t AudioSituation(int16_t trainingType, int16_t sideFlag) {
    const bool first = sideFlag == 1;
    switch (trainingType) {
        case kTrainingView: return 0;
        case kTrainingSuper: return 1;
        case kTrainingMatch: return 3;
        case kTrainingDictation: return 4;
        case kTrainingChoice: return first ? 5 : 6;
        case kTrainingMemo: return 7;
        case kTrainingWordSearch: return first ? 8 : 9;
        case kTrainingCrossword: return first ? 10 : 11;
        default: return 2;
    }
}

int16_t AudioPlayMode(int16_t situation, int16_t optionValue) {
    if (optionValue == 0) return 0;
    switch (situation) {
        case 0: return optionValue == 1 || optionValue == 3 ? 1 : 2;
        case 1:
        case 2:
        case 5:
        case 7: return optionValue == 1 ? 1 : 2;
        default: return 1;
    }
}

QString TrainingWindowName(int16_t trainingType) {
    switch (trainingType) {
        case kTrainingView:
        case kTrainingMatch:
        case kTrainingChoice: return QStringLiteral("frmConnect");
        case kTrainingSuper:
        case kTrainingQuery:
        case kTrainingDictation: return QStringLiteral("frmAbfrage");
        case kTrainingWordSearch:
        case kTrainingCrossword: return QStringLiteral("frmCrossword");
        default: return QStringLiteral("frmMemory");
    }
}

int16_t TrainingWindowKind(int16_t trainingType) {
    const QString name = TrainingWindowName(trainingType);
    return name == QLatin1String("frmConnect") || name == QLatin1String("frmAbfrage") ? 2 : 1;
}

MediaOwners LessonMediaOwners(const OpenVocFile& file, const OptTable& lessonOpts, const OptTable& userOpts,
                              const QString& userMediaRoot) {
    return MediaOwners{file, userOpts, userMediaRoot, lessonOpts.Int(Opt_TrainingType)};
}

void SetMediaRequestWork(const EntryWork* work, const OpenVocFile* file, const OptTable* lessonOpts,
                         const OptTable* userOpts, const QString* userMediaRoot) {
    QTimer& timer = *frmTest::Default().tmrMedia;
    SetRequestOwner(timer, kRequestWork, work);
    SetRequestOwner(timer, kRequestFile, file);
    SetRequestOwner(timer, kRequestLessonOpts, lessonOpts);
    SetRequestOwner(timer, kRequestUserOpts, userOpts);
    SetRequestOwner(timer, kRequestUserMediaRoot, userMediaRoot);
}

QString MediaRequestText(int16_t textSlot, int16_t kind, int16_t part, int16_t side) {
    return SignedText(textSlot) + '/' + SignedText(kind) + '/' + SignedText(part) + '/' + SignedText(side);
}

namespace {

// Plays the sound of a delayed request ("slot/kind/part/side") from the entry work
// of the window that asked, while the training window of the current training
// type is shown and the relaxation break is not. The training type is read from
// the options of the lesson named with the request (SetMediaRequestWork), the
// sound's folder and delay from the file and user's options named with it; a
// request without them plays nothing.
void PlayRequestedMedia(const QString& tag) {
    QString request = tag;
    const QTimer& timer = *frmTest::Default().tmrMedia;
    const auto* lessonOpts = RequestOwner<OptTable>(timer, kRequestLessonOpts);
    const auto* file = RequestOwner<OpenVocFile>(timer, kRequestFile);
    const auto* userOpts = RequestOwner<OptTable>(timer, kRequestUserOpts);
    const auto* userMediaRoot = RequestOwner<QString>(timer, kRequestUserMediaRoot);
    if (!lessonOpts || !file || !userOpts || !userMediaRoot) return;
    QWidget* training = LoadedForm(TrainingWindowName(lessonOpts->Int(Opt_TrainingType)));
    QWidget* pause = LoadedForm(QStringLiteral("frmBreak"));
    if ((pause && pause->isVisible()) || !training || !training->isVisible()) return;
    int16_t box = 0, kind = 0, part = 0, side = 0;
    try {
        box = PopListInt(request);
        kind = PopListInt(request);
        part = PopListInt(request);
        side = PopListInt(request);
    } catch (const RunTimeError&) {
        return;  // a number out of range: no request this program wrote
    }
    if ((box != 1 && box != 2) || part <= 0) return;
    const auto* work = RequestOwner<EntryWork>(timer, kRequestWork);
    // Only the sound: picture mode 0 shows no picture, video or text.
    PlayPartMed(LessonMediaOwners(*file, *lessonOpts, *userOpts, *userMediaRoot), work, box, kind, part, nullptr, side,
                0, 1, 0, training);
}

// The holder's timer plays its requests here from the program's start on.
[[maybe_unused]] const bool kMediaTimerHooked = (gMediaTimerHook = &PlayRequestedMedia, true);

}  // namespace

void PlayMedByOpt(const OpenVocFile& file, const OptTable& lessonOpts, const OptTable& userOpts,
                  const QString& userMediaRoot, const EntryWork& work, int16_t sideFlag, int16_t textSlot, int16_t kind,
                  int16_t part, int16_t side) {
    const int16_t type = lessonOpts.Int(Opt_TrainingType);
    const int16_t situation = AudioSituation(type, sideFlag);
    const int16_t playMode = AudioPlayMode(situation, userOpts.Int(Opt_AudioPlayMode0 + situation));
    // The window is the caller itself, so it exists; it is never created here.
    QWidget* window = LoadedForm(TrainingWindowName(type));
    const int16_t windowKind = TrainingWindowKind(type);

    if (playMode == 2 && (kind == kMedSound || kind < 0) && HasFile(&work, nullptr, textSlot, kMedSound, part)) {
        // A later request replaces an earlier one that has not played yet.
        QTimer* timer = frmTest::Default().tmrMedia;
        timer->stop();
        timer->setProperty("Tag", MediaRequestText(textSlot, kind, part, side));
        SetMediaRequestWork(&work, &file, &lessonOpts, &userOpts, &userMediaRoot);
        const double ms = std::round(double(userOpts.Sng(Opt_PlayAudioDelay)) * 1000.0);
        timer->setInterval(int(std::clamp(ms, 0.0, double(std::numeric_limits<int>::max()))));
        timer->start();
    }
    int16_t played = kind;
    PlayPartMed(MediaOwners{file, userOpts, userMediaRoot, type}, &work, textSlot, played, part, nullptr, side,
                windowKind, playMode, 2, window);
}
