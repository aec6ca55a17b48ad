// The manager's storage for one tween slot. Hot timing state lives in `TweenRecord` (a dense
// array walked every frame); callbacks, the driver, ids and sequence items live in `TweenExtras`,
// allocated once per slot and reused, so their addresses stay put while a callback runs even if
// new tweens grow the record array.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_driver.h"

namespace engine {

enum class LoopType : uint8_t {
    Restart,      // every loop starts again from the start value
    Yoyo,         // every other loop plays backwards
    Incremental,  // every loop adds the change once more (sequences restart instead)
};

/// A generational slot reference: `index` is the slot + 1 (0 means none).
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    friend bool operator==(TweenId, TweenId) = default;
};

/// One entry of a sequence: a nested tween or a callback at `at` seconds into the sequence.
struct SequenceItem {
    static constexpr uint32_t kCallback = UINT32_MAX;
    float at = 0.f;
    uint32_t child = kCallback;  // slot of the nested tween
    std::function<void()> callback;
};

/// Deletes a driver made on the heap, or only destroys one made in its slot's cell.
struct TweenDriverDeleter {
    bool inCell = false;
    void operator()(TweenDriver* driver) const {
        if (inCell)
            driver->~TweenDriver();
        else
            delete driver;
    }
};
using TweenDriverPtr = std::unique_ptr<TweenDriver, TweenDriverDeleter>;

struct TweenExtras {
    TweenDriverPtr driver;
    ObjectId link;                        // the owner the tween dies with (see Tween::SetLink)
    std::optional<AnimationCurve> curve;  // replaces the ease, sampled over [0, 1]
    std::function<void()> onStart, onUpdate, onComplete, onKill;
    std::string stringId;
    std::optional<int> intId;
    std::vector<SequenceItem> items;  // sorted by `at`, insertion order among equals
    float lastAt = 0.f;               // where the last item went, for Join

    void Reset() {
        driver.reset();
        link = {};
        curve.reset();
        onStart = onUpdate = onComplete = onKill = nullptr;
        stringId.clear();
        intId.reset();
        items.clear();
        lastAt = 0.f;
    }
};

/// Which callbacks a tween has, kept in its record so the frame loop needn't look at the extras.
enum TweenCallback : uint8_t { kOnStart = 1, kOnUpdate = 2, kOnComplete = 4, kOnKill = 8 };

// One cache line: the frame loop reads nothing else for a running tween but its driver.
struct alignas(64) TweenRecord {
    TweenDriver* driver = nullptr;  // owned by the extras
    ObjectId target;
    uint32_t generation = 1;
    uint32_t parent = 0;   // slot + 1 of the sequence driving it; 0 at top level
    int loops = 1;         // -1 endless
    int loop = 0;          // loops completed
    float duration = 0.f;  // seconds of one loop; units per second until a speed-based tween starts
    float position = 0.f;  // seconds into the current loop
    float overshoot = kDefaultOvershoot;
    float period = 0.f;
    float delay = 0.f;
    float delayElapsed = 0.f;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    uint8_t callbacks = 0;  // TweenCallback bits
    // The frame's common case tests the first eight flags at once: keep them together.
    bool alive : 1 = false;
    bool isSequence : 1 = false;
    bool started : 1 = false;
    bool delayDone : 1 = false;
    bool playing : 1 = true;
    bool complete : 1 = false;
    bool hasCurve : 1 = false;  // the extras hold a curve that replaces the ease
    bool linked : 1 = false;    // the extras hold a link to an owner
    bool autoKill : 1 = true;
    bool independent : 1 = false;  // advanced by unscaled time
    bool relative : 1 = false;
    bool speedBased : 1 = false;
    bool walked : 1 = false;  // a sequence has walked its items in the current loop
};
static_assert(sizeof(TweenRecord) == 64);

}  // namespace engine
