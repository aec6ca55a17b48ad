/*
 * Synthesises the game's effects and music as sample buffers, registers them as clips beside a
 * mixer, and builds the scene objects that play them. RenderedClips renders the samples on its
 * first call and keeps them for the process, while Register wraps them in new clips for the
 * running engine and returns early when the mixer is already there. MakeSceneAudio and AddSource
 * both call Register before loading by path, so callers need not. The rows of kTypedSounds feed
 * both the rendering and the manager's table, so a row's name joins a clip to its type.
 */
#include "scenes/sound_library.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_synth.h"
#include "engine/core/game_object.h"
#include "shell/audio_groups.h"
#include "shell/audio_manager.h"

namespace scenes {
namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSynth;
using engine::SynthTone;
using engine::Waveform;
using game::AudioType;

constexpr const char* kMixer = "Audio/MainMixer";
constexpr float kMusicVolume = 0.2f;

/// A short note: a plucked tone at `hz` from `start`.
SynthTone Note(Waveform wave, float hz, float start, float duration, float volume = 0.35f) {
    // Passing hz as both start and end pitch keeps the note level. The last value grows with the
    // length, so a 0.2 s note gets 0.09 and a 0.6 s note 0.27.
    return {wave, hz, hz, start, duration, volume, 0.004f, duration * 0.45f};
}

// make is a plain function pointer, so the lambdas in the table can't capture anything and take
// the name as an argument. The same name later forms the path "Audio/" + name in MakeSceneAudio.
struct TypedSound {
    AudioType type;
    const char* name;
    float volume;
    std::shared_ptr<AudioClip> (*make)(std::string);
};

// Bright and short for rewards, falling for failures, noise for stones.
const TypedSound kTypedSounds[] = {
    {AudioType::CoinCollected, "CoinCollected", 0.7f,
     [](std::string n) {
         return AudioSynth::Make(std::move(n),
                                 {Note(Waveform::Square, 988.f, 0.f, 0.07f, 0.25f),
                                  Note(Waveform::Square, 1319.f, 0.07f, 0.3f, 0.25f)});
     }},
    {AudioType::Powerup1, "Powerup1", 0.7f,
     [](std::string n) {
         return AudioSynth::Make(
             std::move(n), {{Waveform::Triangle, 330.f, 1320.f, 0.f, 0.35f, 0.5f, 0.01f, 0.f}});
     }},
    {AudioType::PowerUp2, "PowerUp2", 0.7f,
     [](std::string n) {
         return AudioSynth::Make(std::move(n), {Note(Waveform::Square, 523.f, 0.f, 0.07f, 0.2f),
                                                Note(Waveform::Square, 659.f, 0.06f, 0.07f, 0.2f),
                                                Note(Waveform::Square, 784.f, 0.12f, 0.07f, 0.2f),
                                                Note(Waveform::Square, 1047.f, 0.18f, 0.2f, 0.2f)});
     }},
    {AudioType::Balista, "Balista", 0.8f,
     [](std::string n) {
         return AudioSynth::Make(std::move(n),
                                 {{Waveform::Noise, 0.f, 0.f, 0.f, 0.12f, 0.4f, 0.002f, 0.03f},
                                  {Waveform::Saw, 220.f, 55.f, 0.f, 0.3f, 0.4f, 0.002f, 0.12f}});
     }},
    {AudioType::Win, "Win", 0.8f,
     [](std::string n) {
         // Three notes climb 0.13 s apart, then 1047 Hz and 523 Hz, an octave apart, start
         // together at 0.39 s and hold until 0.99 s.
         return AudioSynth::Make(std::move(n),
                                 {Note(Waveform::Triangle, 523.f, 0.f, 0.14f, 0.45f),
                                  Note(Waveform::Triangle, 659.f, 0.13f, 0.14f, 0.45f),
                                  Note(Waveform::Triangle, 784.f, 0.26f, 0.14f, 0.45f),
                                  Note(Waveform::Triangle, 1047.f, 0.39f, 0.6f, 0.5f),
                                  Note(Waveform::Square, 523.f, 0.39f, 0.6f, 0.12f)});
     }},
    {AudioType::Fail, "Fail", 0.8f,
     [](std::string n) {
         return AudioSynth::Make(std::move(n),
                                 {Note(Waveform::Saw, 392.f, 0.f, 0.25f, 0.25f),
                                  Note(Waveform::Saw, 370.f, 0.25f, 0.25f, 0.25f),
                                  {Waveform::Saw, 349.f, 196.f, 0.5f, 0.6f, 0.25f, 0.005f, 0.4f}});
     }},
    {AudioType::CastleUpgrade1, "CastleUpgrade1", 0.7f,
     [](std::string n) {
         // In the three upgrade chimes the second tone is 1.5 times the first (523 and 784 Hz
         // here), and the first rises from 523 to 587 to 659 Hz, so each one sounds higher than
         // the last.
         return AudioSynth::Make(std::move(n), {Note(Waveform::Sine, 523.f, 0.f, 0.5f, 0.4f),
                                                Note(Waveform::Sine, 784.f, 0.05f, 0.5f, 0.3f)});
     }},
    {AudioType::CastleUpgrade2, "CastleUpgrade2", 0.7f,
     [](std::string n) {
         return AudioSynth::Make(std::move(n), {Note(Waveform::Sine, 587.f, 0.f, 0.5f, 0.4f),
                                                Note(Waveform::Sine, 880.f, 0.05f, 0.5f, 0.3f)});
     }},
    {AudioType::CastleUpgrade3, "CastleUpgrade3", 0.7f,
     [](std::string n) {
         return AudioSynth::Make(std::move(n), {Note(Waveform::Sine, 659.f, 0.f, 0.5f, 0.4f),
                                                Note(Waveform::Sine, 988.f, 0.05f, 0.5f, 0.3f),
                                                Note(Waveform::Sine, 1319.f, 0.1f, 0.5f, 0.2f)});
     }},
    {AudioType::Stone, "Stone", 0.6f,
     [](std::string n) {
         return AudioSynth::Make(std::move(n),
                                 {{Waveform::Noise, 0.f, 0.f, 0.f, 0.06f, 0.4f, 0.001f, 0.015f},
                                  {Waveform::Sine, 180.f, 110.f, 0.f, 0.1f, 0.5f, 0.001f, 0.04f}});
     }},
    {AudioType::Button, "Button", 0.6f,
     [](std::string n) {
         return AudioSynth::Make(
             std::move(n), {{Waveform::Sine, 1100.f, 700.f, 0.f, 0.06f, 0.6f, 0.002f, 0.03f}});
     }},
    {AudioType::StoneFall, "StoneFall", 0.6f,
     [](std::string n) {
         return AudioSynth::Make(std::move(n),
                                 {{Waveform::Noise, 0.f, 0.f, 0.f, 0.2f, 0.4f, 0.002f, 0.06f},
                                  {Waveform::Sine, 140.f, 60.f, 0.f, 0.25f, 0.5f, 0.002f, 0.08f}});
     }},
};

void RegisterClip(std::shared_ptr<AudioClip> clip) {
    // The path is built in its own statement because the next call moves clip away; C++ doesn't
    // fix the order in which arguments are evaluated, so reading the name inside that call could
    // hit an emptied pointer.
    const std::string path = "Audio/" + clip->name();
    engine::Resources::Register<AudioClip>(path, std::move(clip));
}

/// A brick tapping on bricks; played pitched up 1.6 to 2.3 times.
std::shared_ptr<AudioClip> StoneCollect() {
    return AudioSynth::Make("StoneCollect",
                            {{Waveform::Triangle, 520.f, 420.f, 0.f, 0.07f, 0.6f, 0.001f, 0.02f},
                             {Waveform::Noise, 0.f, 0.f, 0.f, 0.02f, 0.2f, 0.001f, 0.005f}});
}

/// A rising bell; AudioGroups raises its pitch with the castle's level.
std::shared_ptr<AudioClip> CastleUpgrade() {
    return AudioSynth::Make("CastleUpgrade",
                            {{Waveform::Sine, 392.f, 784.f, 0.f, 0.25f, 0.4f, 0.005f, 0.f},
                             Note(Waveform::Sine, 784.f, 0.22f, 0.5f, 0.4f),
                             Note(Waveform::Triangle, 1175.f, 0.22f, 0.5f, 0.15f)});
}

/// Thuds of a hit body, each a little lower.
std::shared_ptr<AudioClip> Flesh(int index) {
    // Index 1 gives 145 Hz, 2 gives 120 and 3 gives 95; the tone then falls to half its pitch, so
    // Flesh3 ends at 47.5 Hz. From index 7 on the pitch would be negative.
    const float hz = 170.f - 25.f * static_cast<float>(index);
    return AudioSynth::Make("Flesh" + std::to_string(index),
                            {{Waveform::Noise, 0.f, 0.f, 0.f, 0.09f, 0.35f, 0.001f, 0.02f},
                             {Waveform::Sine, hz, hz * 0.5f, 0.f, 0.16f, 0.6f, 0.001f, 0.05f}});
}

/// The background loop: four bars of I-V-vi-IV, a soft bass on the strong beats, an arpeggio in
/// eighths and a light tick between them. Every note ends inside the loop, so it wraps cleanly.
std::shared_ptr<AudioClip> Music() {
    // 110 beats a minute make a beat of about 0.545 s, so a bar of four lasts about 2.18 s and the
    // four bars about 8.73 s.
    constexpr float kBeat = 60.f / 110.f;
    constexpr float kEighth = kBeat / 2.f;
    const struct {
        float bass;
        float chord[3];
    } bars[] = {{130.81f, {261.63f, 329.63f, 392.f}},
                {98.f, {246.94f, 293.66f, 392.f}},
                {110.f, {220.f, 261.63f, 329.63f}},
                {87.31f, {220.f, 261.63f, 349.23f}}};
    // Holds an index from 0 to 2 for each of the eight eighths, so it must keep eight entries for
    // the loop below.
    constexpr int kArpeggio[] = {0, 1, 2, 1, 0, 1, 2, 1};
    std::vector<SynthTone> tones;
    float bar = 0.f;
    for (const auto& chord : bars) {
        // A bass note lasts 1.9 beats, so the one on beat 2 is over at 3.9, before the next bar
        // starts or the loop wraps.
        for (float beat : {0.f, 2.f})
            tones.push_back({Waveform::Triangle, chord.bass, chord.bass, bar + beat * kBeat,
                             kBeat * 1.9f, 0.45f, 0.01f, 0.5f});
        for (int i = 0; i < 8; ++i) {
            // Doubling lifts the arpeggio an octave above the table: 261.63 Hz becomes 523.26 Hz.
            const float hz = chord.chord[kArpeggio[i]] * 2.f;
            const float at = bar + static_cast<float>(i) * kEighth;
            tones.push_back({Waveform::Sine, hz, hz, at, kEighth * 0.95f, 0.16f, 0.006f, 0.12f});
            if (i % 2 == 1)
                tones.push_back({Waveform::Noise, 0.f, 0.f, at, 0.03f, 0.04f, 0.001f, 0.008f});
        }
        bar += 4.f * kBeat;
    }
    // The rate given here has to be the one Render worked at, otherwise the music would play at
    // another speed and pitch.
    return AudioClip::Create("Music", AudioSynth::Render(tones), AudioSynth::kSampleRate);
}

/// The whoosh of an arrow leaving the bow.
std::shared_ptr<AudioClip> ArrowShot() {
    return AudioSynth::Make("ArrowShot",
                            {{Waveform::Noise, 0.f, 0.f, 0.f, 0.12f, 0.25f, 0.01f, 0.08f},
                             {Waveform::Sine, 900.f, 500.f, 0.f, 0.08f, 0.2f, 0.002f, 0.05f}});
}

// Keeps the data of a clip without the clip itself, so it can outlive the engine it was first
// rendered under.
struct RenderedClip {
    std::string name;
    std::shared_ptr<const std::vector<float>> samples;
    int frequency;
};

/// Every clip the game synthesises, rendered once per process: the samples are the slow part, and
/// each engine gets clips of its own made from them.
const std::vector<RenderedClip>& RenderedClips() {
    // A function-local static is initialised on the first call only, so a second engine in the
    // same process reuses the samples. The clips made on the way can go, as the shared pointer
    // keeps their samples alive.
    static const std::vector<RenderedClip> clips = [] {
        std::vector<RenderedClip> rendered;
        const auto keep = [&rendered](const std::shared_ptr<AudioClip>& clip) {
            rendered.push_back({clip->name(), clip->samples(), clip->frequency()});
        };
        for (const TypedSound& sound : kTypedSounds) keep(sound.make(sound.name));
        keep(StoneCollect());
        keep(CastleUpgrade());
        for (int index = 1; index <= 3; ++index) keep(Flesh(index));
        keep(Music());
        keep(ArrowShot());
        return rendered;
    }();
    return clips;
}

std::shared_ptr<AudioMixer> MakeMixer() {
    auto mixer = AudioMixer::Create("MainMixer");
    // Effects and Background are children of Master. MakeSceneAudio and AddSource look the groups
    // up by these names, so a renamed group has to change there too.
    engine::AudioMixerGroup* master = mixer->AddGroup("Master");
    mixer->ExposeParameter("masterVol", 0.f, master);
    mixer->ExposeParameter("effectsMasterVol", 0.f, mixer->AddGroup("Effects", master));
    mixer->ExposeParameter("backgroundMasterVol", 0.f, mixer->AddGroup("Background", master));
    return mixer;
}

template <typename T>
T* Load(const std::string& path) {
    return engine::Resources::Load<T>(path);
}

}  // namespace

void SoundLibrary::Register() {
    // The registry key carries a "resources/" prefix that Resources paths leave out, so this looks
    // for resources/Audio/MainMixer.
    if (engine::Engine::Instance().Service<engine::AssetRegistry>().Contains("resources/" +
                                                                             std::string(kMixer)))
        return;
    for (const RenderedClip& clip : RenderedClips())
        RegisterClip(AudioClip::Create(clip.name, *clip.samples, clip.frequency));
    // Registered last because the check above reads its presence as proof that the clips are in as
    // well.
    engine::Resources::Register<AudioMixer>(kMixer, MakeMixer());
}

void SoundLibrary::MakeSceneAudio() {
    Register();
    AudioMixer* mixer = Load<AudioMixer>(kMixer);
    auto* manager = engine::GameObject::Create("AudioManager")->AddComponent<game::AudioManager>();
    manager->Mixer = mixer->FindMatchingGroups("Master").front();
    manager->EffectsMixer = mixer->FindMatchingGroups("Effects").front();
    manager->BackgroundMixer = mixer->FindMatchingGroups("Background").front();
    for (const TypedSound& sound : kTypedSounds)
        manager->AllAudioTypes.push_back({sound.type,
                                          Load<AudioClip>(std::string("Audio/") + sound.name),
                                          sound.volume, manager->EffectsMixer});

    engine::GameObject* groupsObject = engine::GameObject::Create("AudioGroups");
    AddSource(*groupsObject);
    auto* groups = groupsObject->AddComponent<game::AudioGroups>();
    groups->StoneCollectClip = Load<AudioClip>("Audio/StoneCollect");
    groups->CastLeUpgrade = Load<AudioClip>("Audio/CastleUpgrade");
    groups->Button = Load<AudioClip>("Audio/Button");
    for (int index = 1; index <= 3; ++index)
        groups->FleshClips.push_back(Load<AudioClip>("Audio/Flesh" + std::to_string(index)));

    // Quiet under the effects; the listener volume the sound setting switches mutes it too.
    auto* music = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
    // Clip, loop, volume and group are set before Play so that playback starts with them.
    music->clip = Load<AudioClip>("Audio/Music");
    music->loop = true;
    music->volume = kMusicVolume;
    music->outputAudioMixerGroup = manager->BackgroundMixer;
    music->Play();
}

engine::AudioSource* SoundLibrary::AddSource(engine::GameObject& object) {
    // Makes the mixer available even if this is the first sound call in the engine, as the Load
    // below dereferences its result.
    Register();
    auto* source = object.AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->outputAudioMixerGroup = Load<AudioMixer>(kMixer)->FindMatchingGroups("Effects").front();
    return source;
}

}  // namespace scenes
