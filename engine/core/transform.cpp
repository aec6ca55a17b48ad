/*
 * Setters store the local pose and mark the subtree dirty, and readers rebuild the cached world
 * pose from the parent chain when they next need it. World-space setters convert their value into
 * the parent's space and then go through the local setters, so the local pose is what is stored.
 * Reordering and re-parenting edit one sibling list, which is the parent's children or, for a
 * root, the scene's roots.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

void Transform::SetLocalPosition(const Vector3& value) {
    localPosition_ = value;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    // Normalizing here keeps rounding errors from building up over repeated Rotate calls.
    localRotation_ = value.normalized();
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& value) {
    localScale_ = value;
    MarkDirty();
}

void Transform::MarkDirty() {
    // Set before the early return, so a change is still flagged when the flag was cleared but the
    // transform has stayed dirty.
    hasChanged = true;
    if (dirty_) return;  // descendants of a dirty transform are dirty already
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    if (parent_ == nullptr) {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    } else {
        // This call must come first: it refreshes the parent, whose cached rotation and scale the
        // next two lines read directly. It also means a clean transform has clean ancestors, the
        // rule MarkDirty's early return depends on.
        worldPosition_ = parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_);
        worldRotation_ = (parent_->worldRotation_ * localRotation_).normalized();
        lossyScale_ = Vector3::Scale(parent_->lossyScale_, localScale_);
    }
    matrixDirty_ = true;
    dirty_ = false;
}

Vector3 Transform::position() const {
    UpdateWorld();
    return worldPosition_;
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

Vector3 Transform::lossyScale() const {
    UpdateWorld();
    return lossyScale_;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    if (matrixDirty_) {
        localToWorld_ = Matrix4x4::TRS(worldPosition_, worldRotation_, lossyScale_);
        matrixDirty_ = false;
    }
    return localToWorld_;
}

void Transform::SetPosition(const Vector3& value) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(const Quaternion& value) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    // A local delta is turned by the rotation but not scaled, so its length in world units stays
    // the same.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    // A world turn multiplies on the left and a local turn on the right; the local case needs no
    // parent pose.
    if (worldSpace)
        SetRotation(turn * rotation());
    else
        SetLocalRotation(localRotation_ * turn);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 direction = worldPoint - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    UpdateWorld();
    // Undoes translation, rotation and scale in that order. With the origin at (10,0,0), no
    // rotation and scale 2, the point (14,0,0) becomes (4,0,0) and then (2,0,0). An axis with zero
    // scale gives 0 instead of infinity.
    const Vector3 local = Quaternion::Inverse(worldRotation_) * (point - worldPosition_);
    auto safeDivide = [](float a, float b) { return b != 0.f ? a / b : 0.f; };
    return {safeDivide(local.x, lossyScale_.x), safeDivide(local.y, lossyScale_.y),
            safeDivide(local.z, lossyScale_.z)};
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

Transform* Transform::root() const {
    const Transform* node = this;
    while (node->parent_ != nullptr) node = node->parent_;
    return const_cast<Transform*>(node);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at the transform itself, so it counts as its own child; SetParent relies on
    // this to refuse self-parenting.
    for (const Transform* node = this; node != nullptr; node = node->parent_)
        if (node == ancestor) return true;
    return false;
}

std::vector<Transform*>& Transform::SiblingList() const {
    if (parent_ != nullptr) return parent_->children_;
    return gameObject()->scene()->roots_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle would make the parent walks in root and IsChildOf endless.
    if (newParent != nullptr && newParent->IsChildOf(this)) {
        Debug::LogError(fmt::format(
            "Cannot parent '{}' under '{}': it is the object itself or one of its children.",
            name(), newParent->name()));
        return;
    }
    // Pose and scene are read while the old links still stand, because both depend on the current
    // ancestors.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    Scene* scene = gameObject()->scene();

    // SiblingList goes by parent_, so the removal has to happen before parent_ changes.
    std::erase(SiblingList(), this);
    if (newParent == nullptr) {
        gameObject()->scene_ = scene;
        scene->roots_.push_back(this);
    } else {
        // A root carries the scene pointer itself; a child's is null.
        gameObject()->scene_ = nullptr;
        newParent->children_.push_back(this);
    }
    parent_ = newParent;
    ++parentChanges_;
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    // Needed when the local pose is kept: no setter has run then, yet the world pose may differ
    // under the new parent.
    MarkDirty();
    gameObject()->OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError(
            fmt::format("Transform child out of bounds: {} has no child {}.", name(), index));
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

// Each part is matched against direct children, and the first child with that name is taken
// without backtracking. With two children named "Body", "Body/Hand" searches just the first. An
// empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const auto it =
            std::find_if(node->children_.begin(), node->children_.end(),
                         [part](const Transform* child) { return child->name() == part; });
        if (it == node->children_.end()) return nullptr;
        node = *it;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(node);
}

int Transform::GetSiblingIndex() const {
    const auto& list = SiblingList();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    // Removing first makes the index the final position: moving a to 2 in [a, b, c] leaves [b, c],
    // then gives [b, c, a]. Out-of-range values clamp to either end.
    std::erase(list, this);
    const auto clamped =
        static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(clamped), this);
}

void Transform::SetAsLastSibling() {
    auto& list = SiblingList();
    std::erase(list, this);
    list.push_back(this);
}

}  // namespace engine
