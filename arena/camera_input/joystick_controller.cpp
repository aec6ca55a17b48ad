/*
 * Turns stick and finger input into the hero's movement, frame by frame, while a match runs.
 * Update applies gravity, reads the stick, turns and blends, and moves the controller last, so a
 * move uses the input of its own frame. Finger events and changes in the stick's held state both
 * lead to Touch and Lift, which switch the hero between holding and opening fire.
 */
#include "arena/camera_input/joystick_controller.h"

#include <algorithm>

#include "arena/camera_input/match_phase.h"
#include "arena/camera_input/player_view.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/finger_events.h"
#include "engine/physics/physics.h"

namespace game {

void JoystickController::FindStick() {
    // Once: the HUD that holds the stick is shown at kick-off.
    if (joystick || searched_) return;
    // Set before the search, so a failed one is not repeated every frame.
    searched_ = true;
    if (GameObject* found = GameObject::Find(JOYSTIC_NAME))
        joystick = found->GetComponent<engine::Joystick>();
}

void JoystickController::OnEnable() {
    engine::FingerEvents::OnFingerDown.Add(this, &JoystickController::OnFingerDown);
    engine::FingerEvents::OnFingerUp.Add(this, &JoystickController::OnFingerUp);
}

void JoystickController::OnDisable() {
    isStop = true;
    targetBlend = 0.f;
    movePosition = Vector3::zero;
    engine::FingerEvents::OnFingerDown.Remove(this, &JoystickController::OnFingerDown);
    engine::FingerEvents::OnFingerUp.Remove(this, &JoystickController::OnFingerUp);
}

bool JoystickController::MatchRunning() const {
    const MatchPhase* match = MatchPhase::Live();
    return match != nullptr && match->Running();
}

bool JoystickController::MatchOver() {
    const MatchPhase* match = MatchPhase::Live();
    return match != nullptr && match->Over();
}

void JoystickController::OnFingerDown(const engine::Finger& /*finger*/) {
    Touch();
}

void JoystickController::OnFingerUp(const engine::Finger& /*finger*/) {
    Lift();
}

void JoystickController::Touch() {
    // Comes before the match check, so a touch holds fire even after the match, while Lift checks
    // first and then opens no fire. One touch can arrive here twice, from the finger event and
    // from ReadStick.
    if (PlayerView* hero = PlayerView::Live()) hero->HoldFire();
    if (MatchOver()) return;
    if (animator) animator->SetBool("Crouch", false);
}

void JoystickController::Lift() {
    if (MatchOver()) return;
    if (animator) animator->SetBool("Crouch", true);
    isStop = true;
    targetBlend = 0.f;
    if (PlayerView* hero = PlayerView::Live()) hero->OpenFire();
}

void JoystickController::Update() {
    if (!MatchRunning()) {
        if (animator) animator->SetFloat("Blend", 0.f);
        return;
    }
    FindStick();
    const float dt = Time::deltaTime();
    ApplyGravity(dt);
    ReadStick();
    TurnAndBlend(dt);
    if (!CharacterController) return;
    // Normalized, so the deflection changes the animation but not the pace: at Speed 4 the hero
    // covers 5 units per second.
    if (!isStop && MoveDirection.sqrMagnitude() > 0.f)
        CharacterController->Move(MoveDirection.normalized() * ((Speed + 1.f) * dt));
    // Standing still on the ground there is nothing to sweep.
    if (Velocity.y != 0.f) CharacterController->Move(Velocity * dt);
}

void JoystickController::ApplyGravity(float dt) {
    Velocity.y += kGravity * dt;
    const Vector3 probe = GroundCheckTrans ? GroundCheckTrans->position() : transform()->position();
    isGrounded = Physics::CheckSphere(probe, GroundDistance, GroundMask,
                                      engine::QueryTriggerInteraction::Ignore);
    // Only a falling body lands, so an upward velocity survives while the probe still touches the
    // ground. Landing sets the height to 0, which takes the ground to lie there.
    if (!isGrounded || Velocity.y >= 0.f) return;
    Vector3 position = transform()->position();
    position.y = 0.f;
    transform()->SetPosition(position);
    // Standing ends the fall; left to grow, every step off a ledge would drop like a stone.
    Velocity.y = 0.f;
}

void JoystickController::ReadStick() {
    const engine::Joystick* stick = joystick.Get();
    const bool held = stick != nullptr && stick->IsHeld();
    // Acts on the change only, so holding the stick does not call Touch every frame.
    if (held != stickHeld_) {
        stickHeld_ = held;
        held ? Touch() : Lift();
    }
    if (!held) {
        MoveDirection = Vector3::zero;
        return;
    }
    // Renewed in every held frame, because Lift sets it when any finger goes up, even if the stick
    // is still held.
    isStop = false;
    movePosition = MoveDirection = {stick->Horizontal(), 0.f, stick->Vertical()};
    // A deflection of 0.5 gives a blend of 3, a full one of 1 gives 6.
    targetBlend = movePosition.magnitude() * kBlendPerDeflection;
}

void JoystickController::TurnAndBlend(float dt) {
    // Without a direction the last target stays, so a stopped hero keeps facing the way it ran.
    if (MoveDirection.sqrMagnitude() > 0.f)
        TargetQuaternion = Quaternion::LookRotation(MoveDirection, Vector3::up);
    Transform* body = transform();
    // The step is capped at 1: with RotationSpeed 250 and a dt of 0.02 the product is 5, so the
    // turn completes within the frame.
    body->SetRotation(
        Quaternion::Slerp(body->rotation(), TargetQuaternion, std::min(dt * RotationSpeed, 1.f)));
    // Closes part of the gap each frame, 0.4 of it at Speed 10 and a dt of 0.02; the cap keeps a
    // long frame from overshooting.
    currentBlend += (targetBlend - currentBlend) * std::min(dt * Speed * 2.f, 1.f);
    if (animator) animator->SetFloat("Blend", currentBlend);
}

}  // namespace game
