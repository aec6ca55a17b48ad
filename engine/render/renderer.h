// Renderer: the base of everything the front end draws on an object — materials, sorting, shadows
// and world bounds. The front end walks `RenderRegistry::renderers()` and switches on `kind()`.
//
// Materials: `sharedMaterials` are the (possibly shared) materials as assigned. `material()` and
// `materials()` replace them, on first access, with copies this renderer owns (named
// "<name> (Instance)"), so changing them leaves the shared material and other renderers alone;
// from then on `sharedMaterial()` returns the copy too. Assigning shared materials drops the
// copies.
//
// Renderers that change over time (particles, trails, lightning) are advanced by the rig's tick
// through `Simulate` while enabled. Subclasses that override OnEnable/OnDisable call the base.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/render/material.h"

namespace engine {

enum class RendererKind { Mesh, Sprite, Line, Trail, Particles, RangeRing, LightningBolt };
enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Behaviour {
public:
    virtual RendererKind kind() const = 0;

    /// The first material slot, or nullptr when there is none.
    Material* sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    /// This renderer's own copy of the first material (made now if needed); nullptr without one.
    Material* material();
    /// Own copies of every material (made now if needed).
    const std::vector<std::shared_ptr<Material>>& materials();

    int sortingOrder = 0;  ///< higher draws later among transparent renderers
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    /// World-space axis-aligned bounds. The default is a unit cube around the Transform.
    virtual Bounds bounds() const;

    /// Advances time-driven state by `deltaTime` scaled seconds (only for simulated renderers).
    virtual void Simulate(float /*deltaTime*/) {}

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// `simulated`: this renderer is advanced every frame with `Simulate`.
    explicit Renderer(bool simulated = false) : simulated_(simulated) {}

    /// World bounds of a box given in the object's local space.
    Bounds WorldBounds(const Bounds& local) const;
    /// Bounds of a set of points (empty bounds at the Transform when there are none).
    Bounds BoundsOfPoints(const std::vector<Vector3>& points) const;

private:
    Material* InstanceAt(std::size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // per slot: the material is this renderer's own copy
    bool simulated_;
};

}  // namespace engine
