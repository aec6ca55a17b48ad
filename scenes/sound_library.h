// The game's sounds: clips the program synthesises at start-up, registered with Resources under
// "Audio/<name>", and the two sound players each scene carries.
//
//   Resources::Load<AudioClip>("Audio/CoinCollected")   // any AudioType name but None
//   Resources::Load<AudioClip>("Audio/Music")           // the background loop
//   Resources::Load<AudioClip>("Audio/StoneCollect")    // AudioGroups' clips: "StoneCollect",
//                                                       // "CastleUpgrade", "Flesh1".."Flesh3"
//   Resources::Load<AudioClip>("Audio/ArrowShot")       // an arrow's shot
//   Resources::Load<AudioMixer>("Audio/MainMixer")      // groups Master, Master/Effects,
//                                                       // Master/Background
#pragma once

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace scenes {

class SoundLibrary {
public:
    /// Registers every clip and the mixer with the running engine's resources; once per engine.
    static void Register();
    /// Objects "AudioManager" (a row per typed sound, through the effects group) and
    /// "AudioGroups" (its own source for the button; the gameplay sources resolve to the hero's)
    /// and "Music" (the background loop through the background group, playing).
    static void MakeSceneAudio();
    /// A quiet-until-asked source on `object` through the effects group (the hero's, for
    /// one-shots).
    static engine::AudioSource* AddSource(engine::GameObject& object);
};

}  // namespace scenes
