/*
 * Holds material slots, world bounds and registration shared by the drawable components. Two
 * parallel vectors carry the materials: one the pointers, the other whether each slot is already a
 * private copy. OnEnable and OnDisable mirror each other, so a simulated renderer enters and
 * leaves both registry lists together.
 */
#include "engine/render/renderer.h"

#include "engine/core/transform.h"
#include "engine/render/render_registry.h"

namespace engine {

Material* Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front().get();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterials({std::move(material)});
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // Resets every flag along with the slots, so the next material() call copies the newly
    // assigned material.
    owned_.assign(materials_.size(), false);
}

Material* Renderer::material() {
    return materials_.empty() ? nullptr : InstanceAt(0);
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t slot = 0; slot < materials_.size(); ++slot) InstanceAt(slot);
    return materials_;
}

Material* Renderer::InstanceAt(std::size_t slot) {
    std::shared_ptr<Material>& held = materials_[slot];
    // An empty slot gives nullptr; an owned one is returned as is, so repeated calls yield the
    // same copy.
    if (held == nullptr || owned_[slot]) return held.get();
    held = std::make_shared<Material>(*held);
    held->name += " (Instance)";
    owned_[slot] = true;
    return held.get();
}

Bounds Renderer::bounds() const {
    return WorldBounds(Bounds(Vector3::zero, Vector3::one));
}

Bounds Renderer::WorldBounds(const Bounds& local) const {
    const Matrix4x4& toWorld = transform()->localToWorldMatrix();
    Bounds world(toWorld.MultiplyPoint3x4(local.center), Vector3::zero);
    // Bits 0, 1 and 2 choose the x, y and z signs, so corner 5 is (+, -, +). All eight are needed
    // because rotation can make any corner the extreme one.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f,
                           (corner & 4) ? 1.f : -1.f);
        world.Encapsulate(
            toWorld.MultiplyPoint3x4(local.center + Vector3::Scale(local.extents, sign)));
    }
    return world;
}

Bounds Renderer::BoundsOfPoints(const std::vector<Vector3>& points) const {
    if (points.empty()) return Bounds(transform()->position(), Vector3::zero);
    // Starting at a real point keeps the world origin out of the box.
    Bounds result(points.front(), Vector3::zero);
    for (const Vector3& point : points) result.Encapsulate(point);
    return result;
}

void Renderer::OnEnable() {
    RenderRegistry& registry = RenderRegistry::Get();
    registry.Add(this);
    if (simulated_) registry.AddSimulated(this);
}

void Renderer::OnDisable() {
    RenderRegistry& registry = RenderRegistry::Get();
    registry.Remove(this);
    if (simulated_) registry.RemoveSimulated(this);
}

}  // namespace engine
