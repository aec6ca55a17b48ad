/*
 * Builds the whole bolt at once in Trigger, then Simulate only counts time until it clears the
 * points. An empty point list is what marks the bolt as hidden.
 */
#include "engine/render/lightning_bolt.h"

#include "engine/core/random.h"

namespace engine {

void LightningBolt::Trigger() {
    const Transform* from = startTransform.Get();
    const Transform* to = endTransform.Get();
    points_.assign({from != nullptr ? from->position() : startPosition,
                    to != nullptr ? to->position() : endPosition});
    // At least one pass runs, so even 0 generations gives 3 points; 6 give 65.
    const int passes = Mathf::Clamp(generations, 1, kMaxGenerations);
    for (int pass = 0; pass < passes; ++pass) {
        Split(scratch_);
        points_.swap(scratch_);
    }
    shownFor_ = 0.f;
}

// `into` must not be points_, which is read while `into` is filled.
void LightningBolt::Split(std::vector<Vector3>& into) const {
    into.clear();
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vector3& a = points_[i];
        const Vector3& b = points_[i + 1];
        const Vector3 along = b - a;
        // The sideways push: a random direction with the component along the segment removed.
        const Vector3 side = Vector3::ProjectOnPlane(Random::onUnitSphere(), along).normalized();
        into.push_back(a);
        // A segment 10 long with chaos 0.15 moves its midpoint by at most 1.5.
        into.push_back((a + b) * 0.5f + side * (along.magnitude() * chaos * Random::value()));
    }
    into.push_back(points_.back());
}

void LightningBolt::Simulate(float deltaTime) {
    if (points_.empty()) return;
    shownFor_ += deltaTime;
    if (shownFor_ >= duration) points_.clear();
}

}  // namespace engine
