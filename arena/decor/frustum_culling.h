// FrustumCulling: switches its object off while it is out of the main camera's view (and, with
// `distanceCull`, too far away). The checks run on a proxy, FrustumCullingObject, made under the
// scene object "FrustumCullingParent", because a switched-off object runs no updates of its own.
#pragma once

#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace game {

class FrustumCullingObject;

/// The culling settings a component and its proxy share.
struct FrustumCullingSettings {
    bool autoCatchCamera = true;
    Ref<Camera> mainCam;
    float cameraLeftPad = -0.3f;
    float cameraRightPad = 1.3f;
    float cameraTopPad = -0.3f;
    float cameraBottomPad = 1.3f;
    bool distanceCull = false;
    float distanceToCull = 0.f;
    bool prioritizeDistance = false;
    bool distanceCullOnly = false;
};

class FrustumCulling : public MonoBehaviour, public FrustumCullingSettings {
public:
    bool autoBuildObjects = true;
    Ref<FrustumCullingObject> go;

    void Awake() override;
};

class FrustumCullingObject : public MonoBehaviour, public FrustumCullingSettings {
public:
    Ref<GameObject> mainObject;
    Ref<FrustumCulling> mainScript;
    bool turnedOff = false;
    int frames = 0;
    int distanceFrames = 0;
    bool distanceOk = false;

    /// Takes the main component's object and settings (its camera only without auto-catching).
    void CopyProperties(FrustumCulling& source);
    void Start() override;
    void LateUpdate() override;

private:
    bool InView() const;
    void Show(bool shown);
};

}  // namespace game
