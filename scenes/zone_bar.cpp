/*
 * Lays out a row of dark slots, each with a coloured part stretched over it, and a picture at the
 * right end, then hands the parts and the picture to a ZoningController on the bar object. The
 * parts start hidden, so the bar shows empty slots until something activates them.
 */
#include "scenes/zone_bar.h"

#include <string>

#include "arena/match/zoning_controller.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

constexpr engine::Color kSlot{0.f, 0.f, 0.f, 0.35f};
constexpr engine::Color kFirstSegment{1.f, 0.85f, 0.3f, 1.f};
constexpr float kSegmentWidth = 44.f;
constexpr float kSegmentGap = 6.f;
constexpr float kSegmentHeight = 26.f;
constexpr float kPictureGap = 12.f;
constexpr float kPicture = 84.f;

}  // namespace

void MakeZoneBar(engine::Transform* hud) {
    constexpr int kSegments = game::ZoningController::kLevelsPerZone;
    // The last segment has no gap after it: six segments give 6 * 50 - 6 = 294, and the whole bar
    // is 294 + 12 + 84 = 390 wide.
    constexpr float kBarWidth = kSegments * (kSegmentWidth + kSegmentGap) - kSegmentGap;
    // Top right, under the menu button: the segments, then the picture.
    engine::RectTransform* bar = Rect(
        "ZoneBar", hud,
        {{1.f, 1.f}, {1.f, 1.f}, {-24.f, -168.f}, {kBarWidth + kPictureGap + kPicture, kPicture}});
    auto* zoning = bar->gameObject()->AddComponent<game::ZoningController>();
    for (int i = 0; i < kSegments; ++i) {
        const float x = static_cast<float>(i) * (kSegmentWidth + kSegmentGap);
        engine::RectTransform* slot =
            Rect("Slot" + std::to_string(i), bar,
                 {{0.f, 0.5f}, {0.f, 0.5f}, {x, 0.f}, {kSegmentWidth, kSegmentHeight}});
        Fill(slot, kSlot);
        engine::Image* part =
            Fill(Stretch("Part", slot), i == 0 ? kFirstSegment : engine::Color::white);
        part->gameObject()->SetActive(false);
        // Parts are pushed from left to right, so an index in Parts matches the slot's number.
        zoning->Parts.push_back(part);
    }
    engine::RectTransform* picture =
        Rect("ZoneImage", bar, {{1.f, 0.5f}, {1.f, 0.5f}, {0.f, 0.f}, {kPicture, kPicture}});
    zoning->ZoneImage = Fill(picture, engine::Color::white);
}

}  // namespace scenes
