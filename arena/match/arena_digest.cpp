/*
 * Feeds the arena's state into a running hash and prints it with a result word and the time. The
 * order of the `Add` calls is part of the digest: moving, adding or dropping one changes the
 * result, so lines written before and after such a change cannot be compared. `Of` and `Line` work
 * on the level they are given, while the logging calls take the scene's.
 */
#include "arena/match/arena_digest.h"

#include <cmath>
#include <vector>

#include "arena/actors/actor.h"
#include "arena/castles/castle.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace game {
namespace {

// Holds the running hash. Each byte is mixed in by xor before the multiplication, the order that
// FNV-1a requires, and the unsigned type lets the product wrap modulo 2^64.
class Fnv1a {
public:
    // Takes the eight bytes lowest first by shifting, not by reading memory, so the machine's byte
    // order does not matter. A value of −1 goes in as eight 0xff bytes.
    void Add(std::int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xffu;
            hash_ *= kPrime;
        }
    }
    // 1.2341 and 1.2344 both become 1234, and a count of −20 becomes −20000.
    void Add(float value) { Add(static_cast<std::int64_t>(std::llround(value * 1000.0))); }
    void Add(const Vector3& value) {
        Add(value.x);
        Add(value.y);
        Add(value.z);
    }
    std::uint64_t hash() const { return hash_; }

private:
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash_ = 14695981039346656037ull;
};

// The list position stands for the owner because a pointer's value can differ from run to run. An
// owner missing from the list gives −1.
std::int64_t IndexOf(const std::vector<Ref<Actor>>& actors, const Actor* actor) {
    for (std::size_t i = 0; i < actors.size(); ++i)
        if (actors[i].Get() == actor) return static_cast<std::int64_t>(i);
    return -1;
}

}  // namespace

std::uint64_t ArenaDigest::Of(const Level* level) {
    Fnv1a hash;
    if (level == nullptr) return hash.hash();
    for (const Ref<Actor>& actor : level->Actors) {
        if (!actor) continue;
        hash.Add(actor->transform()->position());
        hash.Add(actor->CurrentHealth);
        hash.Add(static_cast<std::int64_t>(actor->isAlive));
    }
    std::vector<Castle*> castles;
    level->GetComponentsInChildren(castles, true);
    for (const Castle* castle : castles) {
        hash.Add(castle->transform()->position());
        hash.Add(castle->StackCount);
        hash.Add(IndexOf(level->Actors, castle->ActorBelong.Get()));
    }
    // This count includes empty entries, which the loop below passes over.
    hash.Add(static_cast<std::int64_t>(level->ActiveBlocks.size()));
    for (const Ref<Transform>& brick : level->ActiveBlocks)
        if (brick) hash.Add(brick->position());
    hash.Add(static_cast<std::int64_t>(level->DeactiveBlocks.size()));
    return hash.hash();
}

std::string ArenaDigest::Line(std::string_view result, const Level* level) {
    // Padding to sixteen hex digits keeps leading zeros, so every digest has the same width.
    return fmt::format("Arena digest => result={} time={:.3f} digest={:016x}", result,
                       Time::timeSinceLevelLoad(), Of(level));
}

void ArenaDigest::Log(std::string_view result) {
    Debug::Log(Line(result, Level::Singleton()));
}

void ArenaDigest::LogRunEnd() {
    const GameManager* manager = GameManager::Singleton();
    Log(manager == nullptr ? "NoMatch" : manager->Result());
}

}  // namespace game
