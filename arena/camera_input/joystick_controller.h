// JoystickController: turns the player's touch into the hero's motion. While the on-screen stick
// "MainJoystick" is held the hero runs its way, turns to face it and blends its run animation with
// the deflection; lifting the finger stops the hero and puts it into attack mode, touching again
// leaves it. A stick the keys hold does the same when it is taken and let go, as no finger touches
// then. The controller also applies its own gravity to the hero's character controller.
#pragma once

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/anim/animator.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/input/finger.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/joystick.h"

namespace game {

class JoystickController : public MonoBehaviour {
public:
    static constexpr const char* JOYSTIC_NAME = "MainJoystick";
    static constexpr float kGravity = -19.62f;
    static constexpr float kBlendPerDeflection = 6.f;

    static inline SingletonSlot<JoystickController> singleton;

    bool canControl = true;
    float CameraMoveSpeed = 4.f;
    float CameraForwardDistance = 4.f;
    /// Run speed in units per second minus 1; the hero retunes it every frame.
    float Speed = 300.f;
    float RotationSpeed = 250.f;
    Ref<engine::CharacterController> CharacterController;
    Ref<Animator> animator;
    /// The on-screen stick; found by `JOYSTIC_NAME` when the scene does not set it.
    Ref<engine::Joystick> joystick;
    Vector3 movePosition;
    Vector3 MoveDirection;
    /// Gravity velocity; only its vertical component changes.
    Vector3 Velocity;
    Quaternion TargetQuaternion = Quaternion::identity;
    bool isStop = false;
    float targetBlend = 0.f;
    float currentBlend = 0.f;
    int GroundMask = 0;
    Ref<Transform> GroundCheckTrans;
    /// Where the targeting tools point the hero; movement does not read it.
    Ref<Transform> LookAtObj;
    float GroundDistance = 0.4f;
    bool isGrounded = false;

    void Awake() override { singleton = this; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FindStick();
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void Touch();
    void Lift();
    bool MatchRunning() const;
    static bool MatchOver();
    void ApplyGravity(float dt);
    void ReadStick();
    void TurnAndBlend(float dt);

    bool searched_ = false;
    bool stickHeld_ = false;
};

}  // namespace game
