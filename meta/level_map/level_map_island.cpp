/*
 * Redraws a recycled island for a new level number and starts the animations that lead from the
 * last won island to the current one. SetLevelNumber compares the number with the saved level, and
 * chest, path, body and ring follow from that. Since the same objects serve many numbers, running
 * tweens are killed and start values restored before new ones begin. The last won island also
 * reports itself to the map.
 */
#include "meta/level_map/level_map_island.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "meta/level_map/chest_behaviour.h"
#include "meta/level_map/level_map.h"

namespace game {

void LevelMapIsland::SetLevelNumber(int n) {
    LevelMap* map = LevelMap::I();
    const int saved = map != nullptr ? map->SavedLevel() : 1;
    LevelNumber = n;
    if (LevelNumberText) LevelNumberText->SetText(std::to_string(n));
    PlaceChest(n);
    DrawPath(saved, n);
    // With saved level 5, island 6 gets the back colour, island 5 the current colour and island 4
    // the next colour.
    if (Body && map != nullptr)
        Body->color = saved < n    ? map->IslandBackColor
                      : saved == n ? map->IslandCurrentColor
                                   : map->IslandNextColor;
    PlaceBody(saved == n);
    if (GameObject* circle = Circle.Get()) {
        Tweens::Kill(circle->transform());
        circle->SetActive(saved == n);
        if (saved == n) {
            circle->transform()->SetLocalScale(Vector3::zero);
            // The ring waits for the path: 12 dots take 12 * 0.05 = 0.6 s to start, so it grows at
            // 1.35 s, after the body began to rise at 0.8 s.
            TransformTweens::Scale(circle->transform(), 1.f, 0.5f)
                .SetDelay(PathSeconds() + 0.75f)
                .SetEase(Ease::OutElastic);
        }
    }
}

void LevelMapIsland::PlaceBody(bool current) {
    RectTransform* body = Body ? RectTransformOf(Body.Get()) : nullptr;
    if (body == nullptr) return;
    Tweens::Kill(body);
    // Resets the height first, because the island may have been risen or rising under its earlier
    // number.
    body->SetAnchoredPosition({body->anchoredPosition().x, kSunkY * HeightUnit});
    if (current)
        UiTweens::AnchorPosY(body, kRisenY * HeightUnit, kRiseSeconds)
            .SetDelay(PathSeconds() + 0.2f)
            .SetEase(Ease::OutElastic);
}

void LevelMapIsland::PlaceChest(int n) {
    if (ChestBehaviour_) Destroy(ChestBehaviour_->gameObject());
    // Cleared at once so chest() returns null when the new number has no chest, not the one being
    // destroyed.
    ChestBehaviour_.Reset();
    if (Chest == nullptr || !HasChest(n)) return;
    GameObject* chest = Instantiate(*Chest, transform());
    ChestBehaviour_ = chest->GetComponentInChildren<ChestBehaviour>();
    if (ChestBehaviour_) ChestBehaviour_->Initialize(n);
}

void LevelMapIsland::DrawPath(int saved, int n) {
    // Won islands further back show their dots at full size straight away; this one grows them in
    // turn.
    const bool lastWon = saved == n + 1;
    for (size_t i = 0; i < PathPoints.size(); ++i) {
        Transform* dot = PathPoints[i].Get();
        if (dot == nullptr) continue;
        Tweens::Kill(dot);
        dot->gameObject()->SetActive(saved > n);
        dot->SetLocalScale(Vector3::one);
        if (!lastWon) continue;
        dot->SetLocalScale(Vector3::zero);
        // Dot 3 starts growing at 0.15 s and gets its punch at 0.35 s, when the growth is over and
        // both tweens no longer share the scale.
        const float delay = kDotStagger * static_cast<float>(i);
        TransformTweens::Scale(dot, 1.f, kDotSeconds).SetDelay(delay).SetEase(Ease::OutExpo);
        TransformTweens::PunchScale(dot, Vector3::one * 0.25f, 0.5f, 10, 1.f)
            .SetDelay(delay + kDotSeconds);
    }
    if (lastWon)
        if (LevelMap* map = LevelMap::I()) map->SelectIsland(this);
}

}  // namespace game
