/*
 * Sets up sound in two steps: mixer groups and clips are looked up in the engine's resources or
 * created there, then two player objects are built and pointed at them. GameMixer and Clip can be
 * called repeatedly, since they return what is already registered. The resources keep the mixer
 * and clips alive, and the players are given pointers to them. A second build thus adds new player
 * objects but reuses the sounds.
 */
#include "scenes/game_audio.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "shell/audio_groups.h"
#include "shell/audio_manager.h"

namespace scenes {
namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioMixerGroup;
using game::AudioType;

// Borrowed pointers; they stay valid as long as the registered mixer does.
struct Mixer {
    AudioMixerGroup* master;
    AudioMixerGroup* effects;
    AudioMixerGroup* background;
};

/// The mixer registered with this engine's resources (made on first use), which keeps its groups.
Mixer GameMixer() {
    constexpr const char* kPath = "Audio/GameMixer";
    // Looking first lets a second call, as from MakeAudioGroups, find the groups made by the
    // first.
    AudioMixer* mixer = engine::Resources::Load<AudioMixer>(kPath);
    if (mixer == nullptr) {
        std::shared_ptr<AudioMixer> created = AudioMixer::Create("GameMixer");
        AudioMixerGroup* master = created->AddGroup("Master");
        created->ExposeParameter("masterVol", 0.f, master);
        created->ExposeParameter("effectsMasterVol", 0.f, created->AddGroup("Effects", master));
        created->ExposeParameter("backgroundMasterVol", 0.f,
                                 created->AddGroup("Background", master));
        // Taken before the move below, which empties created.
        mixer = created.get();
        engine::Resources::Register<AudioMixer>(kPath, std::move(created));
    }
    const auto group = [mixer](std::string_view path) {
        // front() needs a match, so these paths must follow the parent and child names given to
        // AddGroup above.
        return mixer->FindMatchingGroups(path).front();
    };
    return {group("Master"), group("Master/Effects"), group("Master/Background")};
}

/// A placeholder clip registered under "Audio/" + name, made on first use.
AudioClip* Clip(const std::string& name, float seconds) {
    const std::string path = "Audio/" + name;
    // A known clip is returned whatever length is asked for. "button" is requested by both players
    // with 0.15 s, and they share one clip.
    if (auto* known = engine::Resources::Load<AudioClip>(path)) return known;
    std::shared_ptr<AudioClip> clip = AudioClip::Create(name, seconds);
    AudioClip* raw = clip.get();
    engine::Resources::Register<AudioClip>(path, std::move(clip));
    return raw;
}

void MakeAudioManager(engine::Transform* parent) {
    const Mixer mixer = GameMixer();
    auto* manager =
        engine::GameObject::Create("AudioManager", parent)->AddComponent<game::AudioManager>();
    manager->Mixer = mixer.master;
    manager->EffectsMixer = mixer.effects;
    manager->BackgroundMixer = mixer.background;
    struct Row {
        AudioType type;
        const char* clip;
        float seconds;
        float volume;
    };
    // Clip names become resource paths: "coin" is registered as "Audio/coin" with a length of 0.4
    // s and listed with volume 0.7.
    static constexpr Row kRows[] = {{AudioType::CoinCollected, "coin", 0.4f, 0.7f},
                                    {AudioType::Powerup1, "powerup1", 0.6f, 0.8f},
                                    {AudioType::PowerUp2, "powerup2", 0.6f, 0.8f},
                                    {AudioType::Balista, "balista", 0.8f, 0.9f},
                                    {AudioType::Win, "win", 2.5f, 1.f},
                                    {AudioType::Fail, "fail", 2.f, 1.f},
                                    {AudioType::CastleUpgrade1, "upgrade1", 1.f, 0.8f},
                                    {AudioType::CastleUpgrade2, "upgrade2", 1.f, 0.8f},
                                    {AudioType::CastleUpgrade3, "upgrade3", 1.f, 0.8f},
                                    {AudioType::Stone, "stone", 0.3f, 0.6f},
                                    {AudioType::Button, "button", 0.15f, 0.6f},
                                    {AudioType::StoneFall, "stone_fall", 0.5f, 0.6f}};
    // Each row is routed to the effects group, so the effects volume governs them all and the
    // background volume none.
    for (const Row& row : kRows)
        manager->AllAudioTypes.push_back(
            {row.type, Clip(row.clip, row.seconds), row.volume, mixer.effects});
}

void MakeAudioGroups(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("AudioGroups", parent);
    // Routed through the same effects group as the typed sounds.
    object->AddComponent<engine::AudioSource>()->outputAudioMixerGroup = GameMixer().effects;
    auto* groups = object->AddComponent<game::AudioGroups>();
    groups->StoneCollectClip = Clip("stone_collect", 0.2f);
    groups->CastLeUpgrade = Clip("castle_upgrade", 0.8f);
    groups->Button = Clip("button", 0.15f);
    for (const char* flesh : {"flesh1", "flesh2", "flesh3"})
        groups->FleshClips.emplace_back(Clip(flesh, 0.3f));
}

}  // namespace

void MakeGameAudio(engine::Transform* parent) {
    MakeAudioManager(parent);
    MakeAudioGroups(parent);
}

}  // namespace scenes
