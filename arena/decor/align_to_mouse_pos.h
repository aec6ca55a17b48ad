// AlignToMousePos: keeps a UI element over a world object: each frame the element's anchored
// position is the object's viewport point spread over `CanvasRect`, centred.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game {

class AlignToMousePos : public MonoBehaviour {
public:
    Ref<Transform> reference;
    Vector3 worldPos;
    Ref<Camera> cam;
    Ref<Canvas> canvas;
    Ref<RectTransform> rectTransform;
    Ref<RectTransform> CanvasRect;

    void Start() override;
    void Update() override;
};

}  // namespace game
