/*
 * Splits the work between a component that builds a proxy once, on waking, and the proxy, which
 * does the checks in its late update. The proxy copies the settings afresh each time, so changes
 * on the main component take effect while the game runs. With the matching modes on, the view is
 * tested every fourth frame and the distance every seventh. `distanceOk` carries the latest
 * distance result into the view test.
 */
#include "arena/decor/frustum_culling.h"

#include "engine/core/log.h"
#include "engine/core/objects.h"

namespace game {

void FrustumCulling::Awake() {
    if (autoCatchCamera) mainCam = Camera::main();
    if (!autoBuildObjects) return;
    GameObject* parent = GameObject::Find("FrustumCullingParent");
    if (parent == nullptr) parent = GameObject::Create("FrustumCullingParent");
    GameObject* proxy = GameObject::Create("FrustumCullingObject", parent->transform());
    proxy->transform()->SetPosition(transform()->position());
    go = proxy->AddComponent<FrustumCullingObject>();
    go->CopyProperties(*this);
}

void FrustumCullingObject::CopyProperties(FrustumCulling& source) {
    mainObject = source.gameObject();
    mainScript = &source;
    // The assignment below overwrites every shared setting, the camera included, so a proxy that
    // finds its own camera must save it first and put it back after.
    const Ref<Camera> ownCamera = mainCam;
    static_cast<FrustumCullingSettings&>(*this) = source;
    if (autoCatchCamera) mainCam = ownCamera;
}

void FrustumCullingObject::Start() {
    if (autoCatchCamera) mainCam = Camera::main();
}

// Viewport coordinates run from 0 to 1 across the screen, so the default pads keep an object shown
// until its position is 0.3 of a screen outside. The depth test rejects points behind the camera,
// whose x and y can still fall in range.
bool FrustumCullingObject::InView() const {
    const Vector3 point = mainCam->WorldToViewportPoint(mainObject->transform()->position());
    return point.z > 0.f && cameraLeftPad < point.x && point.x < cameraRightPad &&
           cameraTopPad < point.y && point.y < cameraBottomPad;
}

void FrustumCullingObject::Show(bool shown) {
    // `turnedOff` is the opposite of `shown` when the state is already right: false with `shown`
    // true returns here.
    if (turnedOff != shown) return;  // no change
    turnedOff = !shown;
    mainObject->SetActive(shown);
}

void FrustumCullingObject::LateUpdate() {
    // Without its main component (or object) there is nothing left to cull.
    if (!mainScript || !mainObject) {
        Destroy(gameObject());
        return;
    }
    CopyProperties(*mainScript);
    ++frames;
    if (distanceCull) ++distanceFrames;
    if (frames > 3) {
        frames = 0;
        if (!distanceCullOnly) {
            transform()->SetPosition(mainObject->transform()->position());
            transform()->SetRotation(mainObject->transform()->rotation());
            if (!mainCam) {
                Debug::LogWarning("No game camera set");
            } else {
                const bool inView = InView();
                // With `distanceCull` but no priority for distance, an object in view yet too far
                // keeps its present state: leaving the view hides it, and only being both in view
                // and near shows it again.
                if (!distanceCull)
                    Show(inView);
                else if (prioritizeDistance)
                    Show(inView && distanceOk);
                else if (!inView)
                    Show(false);
                else if (distanceOk)
                    Show(true);
            }
        }
    }
    if (distanceFrames >= 7) {
        distanceFrames = 0;
        if (mainCam) {
            const Vector3 offset =
                mainCam->transform()->position() - mainObject->transform()->position();
            // Comparing squares avoids a root. The limit itself counts as too far: with a limit of
            // 10, an offset of (6, 0, 8) gives 100 < 100, which is false.
            distanceOk = offset.sqrMagnitude() < distanceToCull * distanceToCull;
        }
        if (distanceCullOnly) Show(distanceOk);
    }
}

}  // namespace game
