// TutorialController: the scripted first level. Three steps: collect bricks (until the hero
// carries 17), pour them into the castle (until it stands at level 3), defeat the one enemy, which
// joins the match only then; each step shows its guide and instruction, and the first two hand
// the camera to a short cut-away while the joystick rests. The HUD stays invisible until the
// enemy comes in. The enemy's death wins the level through the normal win sequence.
//
// The last step is set the moment the enemy is out, so it is never waited on again; its
// "Congratulations!" stays for a second of real time (the win's slow motion runs meanwhile).
#pragma once

#include <string>
#include <vector>

#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace game {

class Castle;
class Enemy;

class TutorialController : public MonoBehaviour {
public:
    static constexpr int kCollectStep = 1;
    static constexpr int kPourStep = 2;
    static constexpr int kFightStep = 3;
    static constexpr int kDoneStep = 4;
    /// More than this many carried bricks ends the collecting step.
    static constexpr std::size_t kBricksToCarry = 16;
    /// The castle's `castleIndex` must pass this (level 3 or higher).
    static constexpr int kCastleIndexToPass = 1;
    static constexpr float kCutAwayDelay = 0.2f;
    static constexpr float kCastleCutAway = 1.5f;
    static constexpr float kEnemyCutAway = 2.2f;
    static constexpr float kCongratulationsSeconds = 1.f;

    int TutorialSteps = kCollectStep;
    std::vector<Ref<GameObject>> TutSequences;
    Ref<Text> tmp;
    Ref<GameObject> EnemyCamera;
    Ref<GameObject> CastleCamera;
    Ref<Castle> EnemyCastle;
    Ref<game::Enemy> Enemy;
    int count = 0;
    std::size_t lastBackstackCount = 0;
    /// The HUD root, the enemy's standings row and the name it shows there.
    Ref<GameObject> InGameUI;
    Ref<Text> EnemyRowName;
    Ref<Text> EnemyRowLevel;
    std::string EnemyName;

    void Start() override;
    void Update() override;

    Routine CameraAnimation(Ref<GameObject> camera, float time);

private:
    void BeginPour();
    void BeginFight();
    void Finish();
    void ShowGuide(std::size_t index, bool show);
    void SetInstruction(const std::string& text, const Color& color);
    void SetHudAlpha(float alpha);
    Routine StartEnemyIntake();
    Routine ClearInstruction();
};

}  // namespace game
