/*
 * Projects the target to the screen each frame, moves the point to the opposite edge when the
 * target is lower than the hero, and clamps it to margins.
 */
#include "arena/pickups/quest_pointer.h"

#include <algorithm>

#include "arena/camera_input/player_view.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace game {

void QuestPointer::Update() {
    Camera* camera = Camera::main();
    auto* rect = img ? dynamic_cast<RectTransform*>(img->transform()) : nullptr;
    // With no camera, image or target the pointer stays where it last was.
    if (camera == nullptr || rect == nullptr || !Target) return;
    const Rect pixels = rect->rect();
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    // The margins bound the image's centre: an image 100 wide on a 1080 wide screen moves between
    // 50 and 1030.
    const float minX = pixels.width / 2.f;
    const float maxX = width - pixels.width / 2.f;
    const float minY = pixels.height / 2.f;
    const float maxY = height - pixels.height / 2.f;
    for (float margin : {minX, maxX, minY, maxY}) Debug::LogFormat("{}", margin);
    Vector3 p = camera->WorldToScreenPoint(Target->position());
    const PlayerView* hero = PlayerView::Live();
    // Only x is switched: on that screen a projected x of 300 becomes 1030, while y keeps its
    // projection.
    if (hero != nullptr && Target->position().y < hero->Body()->position().y)
        p.x = p.x < static_cast<float>(Screen::width() / 2) ? maxX : minX;
    // A pointer wider than the screen has crossed margins: keep it in the middle.
    rect->SetPosition({std::clamp(p.x, std::min(minX, maxX), std::max(minX, maxX)),
                       std::clamp(p.y, std::min(minY, maxY), std::max(minY, maxY)), 0.f});
}

}  // namespace game
