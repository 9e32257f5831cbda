#include "platform/media/MidiRender.h"

#include "platform/media/WavFile.h"

#include <QFile>
#include <QStringList>

#include <fluidsynth.h>

#include <vector>

namespace {
constexpr int kRate = 44100;
constexpr int kBlock = 1024;
constexpr int kMaxSeconds = 20 * 60;  // a file that never ends is cut here
constexpr int kTailSeconds = 1;       // lets the last notes fade out

void Quiet(int, const char*, void*) {}

struct Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    ~Synth() {
        if (player) {
            fluid_player_stop(player);
            fluid_player_join(player);
            delete_fluid_player(player);
        }
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};
}  // namespace

QString MidiSoundFont() {
    for (const char* p : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                          "/usr/share/soundfonts/default.sf2"}) {
        if (QFile::exists(p)) return QString::fromLatin1(p);
    }
    return {};
}

bool RenderMidiToWav(const QString& midiPath, const QString& wavPath, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, &Quiet, nullptr);
    const QString font = MidiSoundFont();
    if (font.isEmpty()) return fail(QStringLiteral("no sound font installed"));
    const QByteArray midi = QFile::encodeName(midiPath);
    if (!fluid_is_midifile(midi.constData())) return fail(QStringLiteral("not a MIDI file"));

    Synth s;
    s.settings = new_fluid_settings();
    fluid_settings_setstr(s.settings, "player.timing-source", "sample");
    fluid_settings_setint(s.settings, "synth.lock-memory", 0);
    fluid_settings_setnum(s.settings, "synth.sample-rate", kRate);
    s.synth = new_fluid_synth(s.settings);
    if (!s.synth || fluid_synth_sfload(s.synth, QFile::encodeName(font).constData(), 1) == FLUID_FAILED)
        return fail(QStringLiteral("the sound font cannot be loaded"));
    s.player = new_fluid_player(s.synth);
    if (!s.player || fluid_player_add(s.player, midi.constData()) != FLUID_OK ||
        fluid_player_play(s.player) != FLUID_OK)
        return fail(QStringLiteral("the MIDI file cannot be played"));

    QByteArray pcm;
    std::vector<int16_t> block(kBlock * 2);
    const int64_t maxFrames = int64_t(kMaxSeconds) * kRate;
    int64_t frames = 0;
    int64_t tail = int64_t(kTailSeconds) * kRate;
    while (frames < maxFrames && tail > 0) {
        if (fluid_player_get_status(s.player) != FLUID_PLAYER_PLAYING) tail -= kBlock;
        if (fluid_synth_write_s16(s.synth, kBlock, block.data(), 0, 2, block.data(), 1, 2) != FLUID_OK)
            return fail(QStringLiteral("the synthesizer failed"));
        pcm.append(reinterpret_cast<const char*>(block.data()), int(block.size() * sizeof(int16_t)));
        frames += kBlock;
    }
    return WriteWavFile(wavPath, pcm, 2, kRate, error);
}
