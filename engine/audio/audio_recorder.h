// AudioRecorder: what was played, for tests and for a front end that makes the sounds.
//
// The audio service records every `Play`, every `PlayOneShot` and every haptic at the moment it is
// asked for, then raises `OnPlay` / `OnHaptic` with the record. A front end subscribes; tests read
// the lists. The lists keep at most `kMaxRecords` entries each: when full, the older half goes, so
// an endless headless run stays bounded. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/haptic_type.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {

class AudioClip;
class AudioSource;

enum class AudioPlayKind { Play, OneShot };

struct AudioPlay {
    AudioPlayKind kind = AudioPlayKind::Play;
    /// Seconds of real time since start-up (audio ignores the time scale).
    double time = 0.0;
    uint64_t frame = 0;
    /// Names as they were when played; the refs read empty once their objects are gone.
    std::string clipName;
    std::string sourceName;
    Ref<AudioClip> clip;
    Ref<AudioSource> source;
    /// Path of the output mixer group; empty when the source has none.
    std::string group;
    /// The source's volume (0..1), times the volume scale for a one-shot.
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    /// What a listener hears: `volume` × listener volume × group gain; 0 when muted.
    float effectiveVolume = 1.f;
};

struct HapticPlay {
    HapticType type = HapticType::SoftImpact;
    double time = 0.0;
    uint64_t frame = 0;
};

class AudioRecorder {
public:
    static constexpr std::size_t kMaxRecords = 4096;

    const std::vector<AudioPlay>& Plays() const { return plays_; }
    const std::vector<HapticPlay>& HapticPlays() const { return haptics_; }
    void Clear();

    void Record(AudioPlay play);
    void Record(HapticPlay haptic);

    Event<const AudioPlay&> OnPlay;
    Event<const HapticPlay&> OnHaptic;

private:
    std::vector<AudioPlay> plays_;
    std::vector<HapticPlay> haptics_;
};

}  // namespace engine
