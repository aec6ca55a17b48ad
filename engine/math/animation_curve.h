// Float curve over time made of keyframes joined by cubic Hermite segments.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/math/mathf.h"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   ///< slope (value per second) arriving at the key
    float outTangent = 0.0f;  ///< slope leaving the key; infinite tangents make a step

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_, float inTangent_ = 0.0f, float outTangent_ = 0.0f)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys are sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys)
        : AnimationCurve(std::span(keys.begin(), keys.size())) {}
    explicit AnimationCurve(std::span<const Keyframe> keys) : keys_(keys.begin(), keys.end()) {
        std::stable_sort(keys_.begin(), keys_.end(),
                         [](const Keyframe& l, const Keyframe& r) { return l.time < r.time; });
    }

    /// Straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1) {
        const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
        return {Keyframe(t0, v0, 0.0f, slope), Keyframe(t1, v1, slope, 0.0f)};
    }
    /// Flat tangents at both ends (smooth start and stop).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1) {
        return {Keyframe(t0, v0), Keyframe(t1, v1)};
    }
    static AnimationCurve Constant(float t0, float t1, float v) {
        return {Keyframe(t0, v), Keyframe(t1, v)};
    }

    /// Value at `time`; before the first key / after the last it holds that key's value.
    /// An empty curve is 0.
    float Evaluate(float time) const {
        if (keys_.empty()) return 0.0f;
        if (time <= keys_.front().time) return keys_.front().value;
        if (time >= keys_.back().time) return keys_.back().value;
        const auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                                         [](float t, const Keyframe& k) { return t < k.time; });
        const Keyframe& k1 = *it;
        const Keyframe& k0 = *(it - 1);
        const float dt = k1.time - k0.time;
        if (dt <= 0.0f) return k1.value;
        const float m0 = k0.outTangent, m1 = k1.inTangent;
        if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;  // stepped
        const float s = (time - k0.time) / dt;
        const float s2 = s * s, s3 = s2 * s;
        const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
        const float h10 = s3 - 2.0f * s2 + s;
        const float h01 = -2.0f * s3 + 3.0f * s2;
        const float h11 = s3 - s2;
        return h00 * k0.value + h10 * dt * m0 + h01 * k1.value + h11 * dt * m1;
    }

    /// Inserts the key in time order and returns its index, or -1 if a key already has that time.
    int AddKey(const Keyframe& key) {
        const auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                         [](const Keyframe& k, float t) { return k.time < t; });
        if (it != keys_.end() && it->time == key.time) return -1;
        const auto index = it - keys_.begin();  // before insert: it may reallocate
        keys_.insert(it, key);
        return static_cast<int>(index);
    }
    /// Adds a key with flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    /// Replaces key `index` (re-sorting); returns its new index, or -1 when out of range or
    /// when another key already has that time.
    int MoveKey(int index, const Keyframe& key) {
        if (index < 0 || index >= length()) return -1;
        const Keyframe old = keys_[static_cast<std::size_t>(index)];
        RemoveKey(index);
        const int at = AddKey(key);
        if (at < 0) AddKey(old);
        return at;
    }
    void RemoveKey(int index) {
        if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
    }
    void ClearKeys() { keys_.clear(); }

    std::span<const Keyframe> keys() const { return keys_; }
    /// Number of keys (like the common engine's AnimationCurve.length).
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
