// ControllerColliderHit: what OnControllerColliderHit receives when CharacterController::Move
// touches a collider. Valid inside the message call only.
#pragma once

#include "engine/math/vector3.h"

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the hit collider's body, or nullptr
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector3 point;
    Vector3 normal;          // surface normal at the point, towards the controller
    Vector3 moveDirection;   // unit direction of the Move call's motion
    float moveLength = 0.f;  // how far the controller travelled in that Move call, metres
};

}  // namespace engine
