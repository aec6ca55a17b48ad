#include "engine/audio/audio_recorder.h"

namespace engine {
namespace {

// Handlers get a copy: one that plays a sound appends to the list the record lives in.
template <typename T>
void Append(std::vector<T>& list, T record, const Event<const T&>& raised) {
    if (list.size() >= AudioRecorder::kMaxRecords)
        list.erase(list.begin(), list.begin() + AudioRecorder::kMaxRecords / 2);
    list.push_back(std::move(record));
    if (!raised.Empty()) raised.Invoke(T(list.back()));
}

}  // namespace

void AudioRecorder::Clear() {
    plays_.clear();
    haptics_.clear();
}

void AudioRecorder::Record(AudioPlay play) {
    Append(plays_, std::move(play), OnPlay);
}

void AudioRecorder::Record(HapticPlay haptic) {
    Append(haptics_, haptic, OnHaptic);
}

}  // namespace engine
