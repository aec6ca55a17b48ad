// The `Game` scene's effects: the templates the effect pool (`SimplePool`) is filled with at match
// start, listed on the scene's `PoolSystem` (row 0 is the arrow, which the bows read); the typed
// effect templates of the particle manager; and the floating damage, shield and heal texts.
//
// Effects are placeholder art: short bursts of coloured particles (the brick burst in the brick's
// colour, a fiery flash for bombs and meteors, green for health, grey smoke), a fading trail for
// speed, a spinning marker for the indicator and a world text for the empty ballista. The one-shot
// effects end themselves once their particles are gone; the indicator and the empty-ballista text
// stay until their owner removes them.
#pragma once

namespace engine {
class GameObject;
class Transform;
struct Prefab;
}  // namespace engine

namespace game {
enum class ParticleType;
}

namespace scenes {

/// The `PoolSystem` object under `parent`, with its rows.
void MakePoolSystem(engine::Transform* parent);
/// The "ParticleManager" and "DamageHealPopUpManager" objects with their templates.
void MakeEffects();
/// The win's confetti, kept off under `parent` (the main camera, so it falls in view wherever
/// the win sequence points the camera) until the win shows it.
engine::GameObject* MakeLevelEndConfetti(engine::Transform* parent);
/// The template of one effect kind; it lives for the run.
const engine::Prefab& EffectPrefab(game::ParticleType type);

}  // namespace scenes
