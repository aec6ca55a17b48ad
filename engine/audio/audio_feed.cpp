/*
 * Turns recorded plays into mixer voices, with a slot's index doubling as its voice number. OnPlay
 * only fills a slot and queues its index in `started_`; the mixer is touched in Update alone.
 * Update starts the queued slots first, then refreshes every started one and frees those that have
 * ended.
 */
#include "engine/audio/audio_feed.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"

namespace engine {

AudioFeed::AudioFeed(AudioService& service) : service_(service) {
    started_.reserve(SoundMixer::kVoices);
    service_.recorder().OnPlay.Add(this, &AudioFeed::OnPlay);
}

AudioFeed::~AudioFeed() {
    service_.recorder().OnPlay.Remove(this, &AudioFeed::OnPlay);
}

AudioFeed::Slot* AudioFeed::FreeSlot() {
    for (Slot& slot : slots_)
        if (!slot.used) return &slot;
    return nullptr;
}

void AudioFeed::OnPlay(const AudioPlay& play) {
    const AudioClip* clip = play.clip.Get();
    // A clip created from an empty vector has a non-null `samples()`, hence the extra `empty()`
    // test.
    if (clip == nullptr || !clip->samples() || clip->samples()->empty()) return;
    Slot* slot = nullptr;
    // Only a main voice is looked up for reuse; a one-shot goes straight to a free slot and so
    // overlaps what its source already plays.
    if (play.kind == AudioPlayKind::Play)
        for (Slot& candidate : slots_)
            if (candidate.used && !candidate.oneShot && candidate.source == play.source)
                slot = &candidate;
    if (slot == nullptr) slot = FreeSlot();
    if (slot == nullptr) return;
    const bool oneShot = play.kind == AudioPlayKind::OneShot;
    const AudioSource* source = play.source.Get();
    // The recorded volume already includes the source's, so dividing by it leaves the one-shot's
    // scale: 0.4 recorded at source volume 0.5 gives 0.8. Refresh multiplies the current source
    // volume back in.
    const float base = source ? std::clamp(source->volume, 0.f, 1.f) : 1.f;
    // The mixer may still be reading the old samples until the next Update restarts this voice, so
    // their reference is carried over into the new slot.
    std::shared_ptr<const std::vector<float>> playing = std::move(slot->playing);
    *slot = Slot{play.source,
                 clip->samples(),
                 std::move(playing),
                 clip->frequency(),
                 base > 0.f ? play.volume / base : 0.f,
                 oneShot,
                 true,
                 false,
                 play.pitch,
                 0.f};
    Refresh(*slot);  // the source may be gone by the next Update
    const auto index = static_cast<std::size_t>(slot - slots_.data());
    // A source played twice before an Update reuses its slot, which must be queued only once.
    if (std::find(started_.begin(), started_.end(), index) == started_.end())
        started_.push_back(index);
}

bool AudioFeed::Refresh(Slot& slot) {
    const AudioSource* source = slot.source.Get();
    // Without its source a one-shot keeps its last gain and pitch and plays on, while a main voice
    // ends.
    if (source == nullptr) return slot.oneShot;
    if (!slot.oneShot) {
        if (!source->isPlaying() && !source->isPaused()) return false;
        slot.pitch = source->isPaused() ? 0.f : source->pitch;
    }
    const AudioMixerGroup* group = source->outputAudioMixerGroup.Get();
    const bool silent = source->mute || (!slot.oneShot && source->isPaused());
    slot.gain =
        silent ? 0.f
               : std::clamp(source->volume, 0.f, 1.f) * slot.scale * (group ? group->Gain() : 1.f);
    return true;
}

void AudioFeed::Update(SoundMixer& mixer) {
    mixer.SetMaster(service_.listenerVolume());
    mixer.SetPaused(service_.listenerPaused());
    for (const std::size_t index : started_) {
        Slot& slot = slots_[index];
        if (!slot.used) continue;
        Refresh(slot);
        slot.playing = slot.samples;
        const std::vector<float>& samples = *slot.playing;
        mixer.Start(index, samples.data(), samples.size(), slot.rate, slot.pitch, slot.gain,
                    !slot.oneShot && slot.source && slot.source->loop);
        slot.started = true;
    }
    started_.clear();
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        Slot& slot = slots_[index];
        if (!slot.used || !slot.started) continue;
        // Stop comes before the slot is reset, because the reset drops the reference to the
        // samples the voice reads.
        if (!mixer.Active(index) || !Refresh(slot)) {
            mixer.Stop(index);
            slot = Slot{};
            continue;
        }
        // Refresh returns true for a main voice only while its source exists, so the source can be
        // dereferenced here.
        const bool loop = !slot.oneShot && slot.source->loop;
        mixer.Set(index, slot.pitch, slot.gain, loop);
    }
}

}  // namespace engine
