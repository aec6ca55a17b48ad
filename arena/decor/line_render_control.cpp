/*
 * Measures the distance to the target each frame and feeds it to both line length and texture
 * tiling; without a target everything keeps its last state.
 */
#include "arena/decor/line_render_control.h"

#include "engine/core/transform.h"

namespace game {

void LineRenderControl::Start() {
    lR = GetComponent<LineRenderer>();
    rend = GetComponent<Renderer>();
}

void LineRenderControl::Update() {
    if (!target) return;
    const Vector3 to = target->transform()->position();
    const float d = Vector3::Distance(transform()->position(), to);
    if (lR) lR->SetPosition(1, {0.f, 0.f, d});
    if (mat) mat->SetTextureScale(kDistanceTexture, {d, 1.f});
    // Compared every frame, so a different `mat` set at run time is picked up.
    if (rend && mat && rend->sharedMaterial() != mat.get()) rend->SetSharedMaterial(mat);
    transform()->LookAt(to);
}

}  // namespace game
