// TweenManager: the engine service that owns and advances every tween.
//
// Tweens live in a slot table with generations: a `TweenId` goes stale when its tween is removed,
// and a stale id resolves to nothing. Each frame, in FramePhase::Tweens, every playing top-level
// tween advances by Time::deltaTime() (or Time::unscaledDeltaTime() when independent); nested
// tweens are driven by their sequence. Tweens created during the phase start advancing next frame.
//
// Removal is two-step: a removed tween is dead at once (its handles go stale, OnKill runs), and its
// slot is recycled at the end of the next Tweens phase, so a callback may kill its own tween, kill
// others or start new ones. Per frame the manager allocates nothing; slots grow only when more
// tweens live at once than ever before. A driver that fits is made in a cell kept for its slot
// (cells sit in slot order, in blocks that never move), so the frame reads drivers in order, as it
// reads the records; a larger one lives on the heap.
//
// Destroying the manager (with the engine) drops every tween without callbacks.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween_record.h"

namespace engine {

class TweenManager final : public EngineService {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;

    /// The running engine's manager, made on first use.
    static TweenManager& Get() { return Engine::Instance().Service<TweenManager>(); }
    /// The running engine's manager if there is one (handles use it, so they never make one).
    static TweenManager* Current();

    /// A tween of `duration` seconds (units per second once speed-based) driven by `driver`; a
    /// null driver makes a pure timer (delayed calls).
    TweenId Create(std::unique_ptr<TweenDriver> driver, float duration);
    /// The same with a `Driver` made from `args`, in its slot's cell when it fits.
    template <typename Driver, typename... Args>
    TweenId Emplace(float duration, Args&&... args) {
        if constexpr (SmallCells::Fits<Driver>())
            return EmplaceIn(smallCells_, duration, std::type_identity<Driver>{},
                             std::forward<Args>(args)...);
        else if constexpr (LargeCells::Fits<Driver>())
            return EmplaceIn(largeCells_, duration, std::type_identity<Driver>{},
                             std::forward<Args>(args)...);
        else
            return Create(std::make_unique<Driver>(std::forward<Args>(args)...), duration);
    }
    TweenId CreateSequence();

    /// The live record behind `id`, or nullptr when stale. Valid until the next tween is created.
    TweenRecord* Resolve(TweenId id);
    const TweenRecord* Resolve(TweenId id) const;
    /// Stable while the tween lives; nullptr when stale.
    TweenExtras* ExtrasOf(TweenId id);

    /// Advances every playing top-level tween (the Tweens phase calls it with the frame times).
    void Update(float deltaTime, float unscaledDeltaTime);

    /// Removes the tween; with `complete` it first completes it.
    void Kill(TweenId id, bool complete);
    /// Jumps to the end (of the current loop when endless) and runs OnComplete; a sequence's inner
    /// callbacks are skipped.
    void Complete(TweenId id);
    /// Rewinds to the start value and plays again, delay included.
    void Restart(TweenId id);
    /// Jumps to `elapsed` seconds after the delay, loops included (clamped to the tween's span).
    void Goto(TweenId id, float elapsed);

    using Match = std::function<bool(const TweenRecord&, const TweenExtras&)>;
    /// Kills every live top-level tween `match` accepts; returns how many.
    int KillWhere(const Match& match, bool complete);
    bool AnyWhere(const Match& match) const;

    /// Hands `child` to `sequence`, starting `at` seconds into it (its delay comes on top).
    /// Refused with an error when the child already started, is nested, is the sequence itself,
    /// or the sequence already started. Returns whether it was taken.
    bool Nest(TweenId sequence, TweenId child, float at);
    /// Adds a callback `at` seconds into `sequence` (refused once the sequence started).
    bool NestCallback(TweenId sequence, float at, std::function<void()> callback);
    /// Adds `seconds` of nothing at the end, or at the start shifting everything later (refused
    /// once the sequence started).
    bool AddInterval(TweenId sequence, float seconds, bool atStart);

    /// Live top-level tweens.
    int ActiveCount() const;

private:
    using Callback = std::function<void()> TweenExtras::*;

    // Cells of `Size` bytes, one per slot and in slot order, in blocks made when a slot in them
    // first needs one.
    template <std::size_t Size>
    class DriverCells {
    public:
        template <typename Driver>
        static constexpr bool Fits() {
            return sizeof(Driver) <= Size && alignof(Driver) <= alignof(Cell);
        }
        void* At(uint32_t slot) {
            const std::size_t block = slot / kPerBlock;
            if (block >= blocks_.size()) blocks_.resize(block + 1);
            if (!blocks_[block]) blocks_[block] = std::make_unique_for_overwrite<Cell[]>(kPerBlock);
            return &blocks_[block][slot % kPerBlock];
        }

    private:
        struct alignas(16) Cell {
            std::byte bytes[Size];
        };
        static constexpr std::size_t kPerBlock = 256;
        std::vector<std::unique_ptr<Cell[]>> blocks_;
    };

    using SmallCells = DriverCells<64>;
    using LargeCells = DriverCells<128>;

    template <typename Cells, typename Driver, typename... Args>
    TweenId EmplaceIn(Cells& cells, float duration, std::type_identity<Driver>, Args&&... args) {
        const uint32_t slot = Allocate();
        try {
            void* cell = cells.At(slot);
            return Place(slot,
                         TweenDriverPtr(::new (cell) Driver(std::forward<Args>(args)...), {true}),
                         duration);
        } catch (...) {
            Remove(slot, false);
            throw;
        }
    }

    uint32_t Allocate();
    TweenId Place(uint32_t slot, TweenDriverPtr driver, float duration);
    // The common frame: a started tween that stays inside its current loop, nothing to finish,
    // with no curve, loop kind, owner or timer to look at.
    static bool Plain(const TweenRecord& record, float position);
    void Glide(uint32_t slot, float position);
    void Advance(uint32_t slot, float deltaTime);
    bool Start(uint32_t slot);
    void MoveTo(uint32_t slot, int loop, float position, bool forceFinish);
    void MoveToElapsed(uint32_t slot, float elapsed);
    void Render(uint32_t slot, int loop, float position);
    bool Walk(uint32_t slot, int loop, float position);
    bool WalkPass(uint32_t slot, int loop, float from, float to);
    bool WalkItems(uint32_t slot, float from, float to);
    bool MoveChildren(uint32_t slot, float to, bool forward);
    bool Rewind(uint32_t slot);
    void Remove(uint32_t slot, bool notify);
    void Fire(uint32_t slot, TweenCallback bit, Callback which);
    TweenRecord* EditableSequence(TweenId sequence, const char* what);
    TweenRecord* Controllable(TweenId id);
    void InsertItem(uint32_t sequence, SequenceItem item);
    void Flush();

    // The target and the linked owner, when set, still exist.
    bool OwnersAlive(uint32_t slot) const;
    // Held (at any depth) by the sequence being completed.
    bool Silenced(uint32_t slot) const;
    float SpanOf(const TweenRecord& record) const;
    float ElapsedOf(const TweenRecord& record) const;
    bool Alive(uint32_t slot) const { return records_[slot].alive; }
    TweenRecord& At(uint32_t slot) { return records_[slot]; }

    Engine& engine_;
    int hook_ = 0;
    std::vector<TweenRecord> records_;
    // Before the extras, so they outlive the drivers made in them. A float tween's driver fits
    // the small ones, so the frame reads one line of it.
    SmallCells smallCells_;
    LargeCells largeCells_;
    std::vector<std::unique_ptr<TweenExtras>> extras_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> dead_;    // removed, recycled at the next flush
    std::vector<uint32_t> active_;  // top-level slots in creation order (dead ones until flush)
    bool activeChanged_ = false;    // some slot in active_ died or was nested since the flush
    static constexpr uint32_t kNone = UINT32_MAX;
    uint32_t silenced_ = kNone;  // slot whose Complete is running: its inner callbacks are skipped
};

}  // namespace engine
