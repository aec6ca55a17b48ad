/*
 * Builds a toy figure from primitive meshes hung on a tree of joints, then poses it and keeps its
 * limbs dressed like its torso. BuildBones makes the tree and returns plain pointers into it;
 * Build calls it under a new "Body" object and stores those pointers as Refs in a FighterFigure
 * component there. From then on Apply writes a pose into the joints, while LateUpdate carries the
 * torso's materials and visibility over to the other parts. A tree made by BuildBones alone has no
 * such component, so its owner must do both jobs.
 */
#include "scenes/fighter_figure.h"

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "scenes/prefab_parts.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

const engine::Color kEye{0.1f, 0.1f, 0.14f, 1.f};
const engine::Color kCheek{0.95f, 0.55f, 0.5f, 1.f};
const engine::Color kHair{0.33f, 0.2f, 0.12f, 1.f};

// The joint gets a position in its parent's space and no scale. Sizes go to the parts hung on it,
// so turning a joint swings what hangs below without stretching it.
Transform* Joint(const char* name, Transform* parent, const Vector3& at) {
    Transform* joint = GameObject::Create(name, parent)->transform();
    joint->SetLocalPosition(at);
    return joint;
}

/// What a figure is made of: its clothes, its bare skin (nullptr: no hands) and its limbs' shape.
struct Cloth {
    // A reference, so a Cloth must not outlive the caller's pointer; BuildBones keeps it on the
    // stack for the length of one call.
    const std::shared_ptr<Material>& clothes;
    std::shared_ptr<Material> skin;
    PrimitiveType limb;
};

/// An arm hanging from its shoulder: a sleeve in the clothes and a bare hand.
Transform* Arm(const char* name, Transform* spine, float side, FigureBones& bones,
               const Cloth& cloth) {
    // `side` is -1 for the left and 1 for the right. The spine joint stands at hip height, so the
    // shoulder is 0.55 + 0.56 = 1.11 above the feet.
    Transform* shoulder = Joint(name, spine, {0.42f * side, 0.56f, 0.f});
    // The sleeve's centre lies below the shoulder joint, so the arm swings from its top end and
    // not about its middle.
    bones.clothed.push_back(PrefabParts::Part("Sleeve", shoulder, cloth.limb, {0.f, -0.2f, 0.f},
                                              {0.2f, 0.22f, 0.2f}, cloth.clothes));
    if (cloth.skin)
        bones.bare.push_back(PrefabParts::Part("Hand", shoulder, PrimitiveType::Sphere,
                                               {0.f, -0.44f, 0.f}, {0.2f, 0.2f, 0.2f}, cloth.skin));
    return shoulder;
}

// The leg's centre is half the hip height below the joint and its vertical scale is the same half:
// with a mesh two units tall, 0.275 gives a length of 0.55, which reaches from the hip to the
// ground.
Transform* Leg(const char* name, Transform* hips, float side, FigureBones& bones,
               const Cloth& cloth) {
    Transform* hip = Joint(name, hips, {0.19f * side, FighterFigure::kHipHeight, 0.f});
    bones.clothed.push_back(
        PrefabParts::Part("Leg", hip, cloth.limb, {0.f, -FighterFigure::kHipHeight / 2.f, 0.02f},
                          {0.26f, FighterFigure::kHipHeight / 2.f, 0.28f}, cloth.clothes));
    return hip;
}

/// A big round head with eyes and cheeks (with `face`); its top is where hats go.
void Head(Transform* spine, FigureBones& bones, const std::shared_ptr<Material>& skin, bool face) {
    bones.head = Joint("mixamorig:Head", spine, {0.f, 0.7f, 0.f});
    bones.bare.push_back(PrefabParts::Part("Face", bones.head, PrimitiveType::Sphere,
                                           {0.f, 0.36f, 0.f}, {0.74f, 0.7f, 0.72f}, skin));
    // Hair over the back and top, so a figure seen from behind is not bald.
    bones.bare.push_back(PrefabParts::Part("Hair", bones.head, PrimitiveType::Sphere,
                                           {0.f, 0.4f, -0.06f}, {0.78f, 0.7f, 0.72f},
                                           PrefabParts::Paint("Hair", kHair)));
    // The offset is taken from the head joint, which already stands at 0.55 + 0.7 = 1.25, leaving
    // 1.96 - 1.25 = 0.71. The 0.7 here must stay equal to the head joint's height above, or the
    // top moves off kHeadTop.
    bones.headTop = Joint("mixamorig:HeadTop_End", bones.head,
                          {0.f, FighterFigure::kHeadTop - FighterFigure::kHipHeight - 0.7f, 0.f});
    if (!face) return;
    const auto eye = PrefabParts::Paint("Eye", kEye);
    const auto cheek = PrefabParts::Paint("Cheek", kCheek);
    // Eyes and cheeks are mirrored across x and pushed towards +z, the way the figure faces. They
    // go into `bare`, so they keep their own paint when the clothes change.
    for (const float side : {-1.f, 1.f}) {
        bones.bare.push_back(PrefabParts::Part("Eye", bones.head, PrimitiveType::Sphere,
                                               {0.13f * side, 0.42f, 0.32f}, {0.1f, 0.14f, 0.06f},
                                               eye));
        bones.bare.push_back(PrefabParts::Part("Cheek", bones.head, PrimitiveType::Sphere,
                                               {0.22f * side, 0.3f, 0.27f}, {0.1f, 0.06f, 0.05f},
                                               cheek));
    }
}

}  // namespace

const engine::Color FighterFigure::kSkin{0.98f, 0.8f, 0.64f, 1.f};

FigureBones FighterFigure::BuildBones(Transform* parent, const std::shared_ptr<Material>& clothes,
                                      PrimitiveType shape, bool details) {
    FigureBones bones;
    const auto skin = PrefabParts::Paint("Skin", kSkin);
    // Plain cylinders make limbs for a fraction of a capsule's triangles.
    const Cloth cloth{clothes, details ? skin : nullptr,
                      details ? PrimitiveType::Capsule : PrimitiveType::Cylinder};
    // This joint lies at the parent's origin, level with the feet. The legs and the upper body
    // each add kHipHeight themselves, so raising this joint would lift the whole figure off the
    // ground.
    bones.hips = Joint("mixamorig:Hips", parent, Vector3::zero);
    bones.leftLeg = Leg("mixamorig:LeftUpLeg", bones.hips, -1.f, bones, cloth);
    bones.rightLeg = Leg("mixamorig:RightUpLeg", bones.hips, 1.f, bones, cloth);
    // The upper body is a sibling of the legs, so turning it leaves them alone. The spine sits at
    // the same point as a second pivot: Apply turns the spine and never this joint, so a turn set
    // through upperBody() adds to the pose.
    bones.upperBody = Joint("UpperBody", bones.hips, {0.f, kHipHeight, 0.f});
    bones.spine = Joint("mixamorig:Spine", bones.upperBody, Vector3::zero);
    // Rounded shapes read as a belly; flat-sided characters are a little slimmer.
    const Vector3 size = shape == PrimitiveType::Capsule || shape == PrimitiveType::Sphere
                             ? Vector3{0.78f, 0.4f, 0.62f}
                             : Vector3{0.72f, 0.72f, 0.56f};
    // The torso is returned by itself and not put in `clothed`, because it is the source
    // LateUpdate copies from.
    bones.torso = PrefabParts::Part("Torso", bones.spine, shape, {0.f, 0.36f, 0.f}, size, clothes);
    Head(bones.spine, bones, skin, details);
    bones.leftArm = Arm("mixamorig:LeftArm", bones.spine, -1.f, bones, cloth);
    bones.rightArm = Arm("mixamorig:RightArm", bones.spine, 1.f, bones, cloth);
    // Arms hang a little out from the belly.
    bones.leftArm->SetLocalRotation(Quaternion::Euler(0.f, 0.f, -8.f));
    // The same 8 degrees that Apply adds to the arms' roll, so a figure that was never posed
    // stands like one given a zero pose. Change both together.
    bones.rightArm->SetLocalRotation(Quaternion::Euler(0.f, 0.f, 8.f));
    return bones;
}

FighterFigure* FighterFigure::Build(Transform* actor, const std::shared_ptr<Material>& clothes,
                                    bool details) {
    GameObject* body = GameObject::Create("Body", actor);
    const FigureBones bones =
        BuildBones(body->transform(), clothes, PrimitiveType::Capsule, details);
    auto* figure = body->AddComponent<FighterFigure>();
    figure->bones_[kBody] = body->transform();
    figure->bones_[kUpperBody] = bones.upperBody;
    figure->bones_[kSpine] = bones.spine;
    figure->bones_[kHead] = bones.head;
    figure->bones_[kLeftArm] = bones.leftArm;
    figure->bones_[kRightArm] = bones.rightArm;
    figure->bones_[kLeftLeg] = bones.leftLeg;
    figure->bones_[kRightLeg] = bones.rightLeg;
    figure->headTop_ = bones.headTop;
    figure->torso_ = bones.torso;
    figure->clothed_.assign(bones.clothed.begin(), bones.clothed.end());
    figure->bare_.assign(bones.bare.begin(), bones.bare.end());
    // The limbs already wear `clothes`, so recording it here spares the first LateUpdate a copy.
    // The pointer serves as an identity to compare and is not dereferenced.
    figure->shown_ = clothes.get();
    return figure;
}

// Sets absolute local rotations, so poses do not add up and a field left at zero brings its joint
// back to rest. A joint whose Ref has gone empty is skipped and the others still move.
void FighterFigure::Apply(const FigurePose& pose) {
    const auto turn = [this](Bone bone, const Quaternion& rotation) {
        if (Transform* transform = bones_[bone].Get()) transform->SetLocalRotation(rotation);
    };
    // Replaces the whole local position of "Body", so any other offset given to that object is
    // lost at the next pose.
    if (Transform* body = bones_[kBody].Get()) body->SetLocalPosition(Vector3::up * pose.lift);
    turn(kBody, Quaternion::Euler(pose.bodyPitch, 0.f, pose.bodyRoll));
    turn(kSpine, Quaternion::Euler(pose.spine.x, pose.spine.y, pose.spine.z));
    turn(kHead, Quaternion::Euler(pose.headPitch, 0.f, 0.f));
    // Arms rest a little out from the belly.
    turn(kLeftArm, Quaternion::Euler(pose.leftArm.x, pose.leftArm.y, -8.f - pose.leftArm.z));
    // Positive roll moves both arms outwards, hence the mirrored signs: a roll of 30 gives -38 on
    // the left and 38 on the right.
    turn(kRightArm, Quaternion::Euler(pose.rightArm.x, pose.rightArm.y, 8.f + pose.rightArm.z));
    turn(kLeftLeg, Quaternion::Euler(pose.leftLeg, 0.f, 0.f));
    turn(kRightLeg, Quaternion::Euler(pose.rightLeg, 0.f, 0.f));
}

void FighterFigure::LateUpdate() {
    const MeshRenderer* torso = torso_.Get();
    if (torso == nullptr) return;
    const auto& slots = torso->sharedMaterials();
    // What the front end draws: a further slot dresses the first.
    const Material* shown =
        slots.size() > 1 && slots.back() ? slots.back().get() : torso->sharedMaterial();
    const bool visible = torso->enabled();
    // Compares the material's address, not its colour. Recolouring the shared material needs no
    // copy, since the limbs hold the same one.
    if (shown == shown_ && visible == visible_) return;
    shown_ = shown;
    visible_ = visible;
    for (const auto& part : clothed_)
        if (MeshRenderer* renderer = part.Get()) {
            // The full slot list is copied, not just `shown`, so the limbs draw the same layers as
            // the torso.
            renderer->SetSharedMaterials(slots);
            renderer->SetEnabled(visible);
        }
    // Bare parts follow the visibility alone and keep their skin, hair and eye materials.
    for (const auto& part : bare_)
        if (MeshRenderer* renderer = part.Get()) renderer->SetEnabled(visible);
}

}  // namespace scenes
