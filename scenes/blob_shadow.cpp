#include "scenes/blob_shadow.h"

#include "arena/actors/actor.h"
#include "arena/pickups/pile.h"
#include "engine/core/game_object.h"

namespace scenes {
namespace {

constexpr float kDarkness = 0.36f;
// The outer share of the disc over which it fades out.
constexpr float kFeather = 0.6f;
// Just above the floor, under the castles' circles.
constexpr float kShadowHeight = 0.02f;
// The stack's column, behind the shoulders (as the actor rig hangs it).
constexpr float kStackBehind = -0.62f;
constexpr float kStackRadius = 0.55f;
constexpr float kMarkerHeight = kShadowHeight + 0.01f;
constexpr float kMarkerRim = 0.12f;

/// A flat filled shape on the ground under `parent` that casts and takes no shadow.
engine::RangeRing* GroundDisc(const char* name, engine::Transform* parent, float radius,
                              float height) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({0.f, height, 0.f});
    auto* disc = object->AddComponent<engine::RangeRing>();
    disc->Circle(radius, 16);
    disc->SetSamplesPerSegment(2);
    disc->fill = true;
    disc->color = {0.f, 0.f, 0.f, 0.f};
    disc->outlineHeight = 0.f;
    disc->outlineWidth = 0.f;
    disc->shadowCastingMode = engine::ShadowCastingMode::Off;
    disc->receiveShadows = false;
    return disc;
}

engine::RangeRing* Shadow(const char* name, engine::Transform* parent, float radius) {
    engine::RangeRing* disc = GroundDisc(name, parent, radius, kShadowHeight);
    disc->fillColor = {0.f, 0.f, 0.f, kDarkness};
    disc->fillFeather = kFeather;
    return disc;
}

}  // namespace

engine::Transform* BlobShadow::Under(engine::Transform* parent, float radius) {
    return Shadow("BlobShadow", parent, radius)->transform();
}

BlobShadow* BlobShadow::UnderPile(engine::Transform* rig, game::Pile& pile, float radius) {
    engine::RangeRing* disc = Shadow("PileShadow", rig, radius);
    disc->transform()->SetPosition(pile.transform()->position() +
                                   engine::Vector3{0.f, kShadowHeight, 0.f});
    auto* shadow = disc->gameObject()->AddComponent<BlobShadow>();
    shadow->disc_ = disc;
    shadow->pile_ = &pile;
    return shadow;
}

BlobShadow* BlobShadow::UnderStack(game::Actor& actor) {
    engine::RangeRing* disc = Shadow("StackShadow", actor.transform(), kStackRadius);
    disc->transform()->SetLocalPosition({0.f, kShadowHeight, kStackBehind});
    auto* shadow = disc->gameObject()->AddComponent<BlobShadow>();
    shadow->disc_ = disc;
    shadow->carrier_ = &actor;
    return shadow;
}

engine::Transform* BlobShadow::Marker(engine::Transform* parent, float radius, float width,
                                      const engine::Color& color) {
    // Over the shadow it rings; a white rim outside the colour reads on any ground.
    engine::RangeRing* band = GroundDisc("Marker", parent, radius - kMarkerRim, kMarkerHeight);
    band->fillColor = color;
    band->fillHole = 1.f - (width - kMarkerRim) / (radius - kMarkerRim);
    engine::RangeRing* rim = GroundDisc("Rim", band->transform(), radius, 0.f);
    rim->fillColor = engine::Color::white;
    rim->fillHole = 1.f - kMarkerRim / radius;
    return band->transform();
}

bool BlobShadow::Shows() const {
    if (pile_)
        return pile_->gameObject()->activeInHierarchy() && pile_->transform()->childCount() > 0;
    return carrier_ && !carrier_->BackStack.empty();
}

void BlobShadow::LateUpdate() {
    const bool shows = Shows();
    if (disc_ && disc_->enabled() != shows) disc_->SetEnabled(shows);
}

}  // namespace scenes
