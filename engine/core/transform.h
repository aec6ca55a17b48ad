// Transform: an object's place in the hierarchy and its pose.
//
// Local position, rotation and scale are stored; the world pose is computed on demand and cached
// (a change marks the transform and its descendants dirty). `hasChanged` is set on every change of
// the world pose, including those inherited from a parent; whoever consumes it (physics) reads the
// pose, then clears it (a pose read first keeps the flag reaching the children of a transform still
// dirty). Children are ordered; the order is the sibling index and the hierarchy order of the
// lifecycle.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalPosition(const Vector3& value);
    void SetLocalRotation(const Quaternion& value);
    void SetLocalScale(const Vector3& value);
    void SetLocalEulerAngles(const Vector3& degrees) {
        SetLocalRotation(Quaternion::Euler(degrees));
    }

    Vector3 position() const;
    Quaternion rotation() const;
    /// World scale as far as a scale can describe it (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetPosition(const Vector3& value);
    void SetRotation(const Quaternion& value);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform& target) { LookAt(target.position()); }

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    Transform* parent() const { return parent_; }
    Transform* root() const;
    /// Re-parents (nullptr makes it a root of its scene). With `worldPositionStays` the world pose
    /// is kept; otherwise the local pose is kept. Changes the active state when the new parent's
    /// differs. Refuses to parent under itself or a descendant (logs an error).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// Counts re-parentings anywhere: what depends on an object's ancestors may keep its answer
    /// while this stays the same.
    static std::uint64_t ParentChanges() { return parentChanges_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// nullptr (and a logged error) when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    /// Finds a descendant by a path of names separated by '/', e.g. "Body/Hand".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    bool hasChanged = false;

private:
    friend class GameObject;
    friend class Engine;
    void MarkDirty();
    void UpdateWorld() const;
    std::vector<Transform*>& SiblingList() const;

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_{1, 1, 1};

    mutable bool dirty_ = true;
    mutable bool matrixDirty_ = true;  // the matrix is made only when something reads it
    mutable Vector3 worldPosition_{0, 0, 0};
    mutable Quaternion worldRotation_ = Quaternion::identity;
    mutable Vector3 lossyScale_{1, 1, 1};
    mutable Matrix4x4 localToWorld_ = Matrix4x4::identity;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    static inline std::uint64_t parentChanges_ = 0;
};

}  // namespace engine
