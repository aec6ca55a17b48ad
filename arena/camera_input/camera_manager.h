// CameraManager: owns the gameplay virtual camera. At scene start it points the camera at the hero
// and frames entry 0 of the active distance table; from then on the framing distance widens as
// the hero's castles grow (`SetCameraDistance()`, called by the hero's castles), so its holdings
// stay in view.
//
// The distance index is the sum of the levels above 1 over the hero's castles plus their count,
// minus 1. The `NewCamera` cohort reads `cameraDistancesOnAB`; an index past its end keeps its
// widest entry. The plain cohorts read `cameraDistances` and go on 4 units per index past its end.
// Without a gameplay camera every distance call does nothing and `GetCameraDistance` answers 40.
//
// Note the overloads: `SetCameraDistance(2)` picks table entry 2, `SetCameraDistance(60.f)` frames
// 60 units.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "arena/camera_input/match_phase.h"
#include "common/prelude.h"
#include "common/singleton_mono.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace game {

class CameraManager : public SingletonMono<CameraManager> {
public:
    static constexpr float kNoCameraDistance = 40.f;
    static constexpr float kPastTableStep = 4.f;

    /// The match, as the camera sees it.
    Ref<MatchPhase> GameManager;
    float blur = 0.f;
    float Vignet = 0.f;
    int Alpha = 0;
    Ref<Image> BloodScreenImage;
    Tween blurTween;
    Tween vignetteTween;
    Tween vignetteColorAlpha;
    Tween BloodScreenTween;
    Ref<Transform> WorldCoordinateTransform;
    bool isStarted = false;
    Ref<Camera> cam;
    Ref<VirtualCamera> GamePlayCamera;
    std::vector<float> cameraDistances;
    std::array<float, 7> cameraDistancesOnAB{27.f, 32.f, 37.f, 41.f, 46.f, 50.f, 55.f};

    void Start() override;
    void OnDestroy() override;

    /// Recomputes the framing from the hero's castles; logs "Camera distance => " on a change.
    void SetCameraDistance();
    /// Frames entry `index` of the active table (clamped to it).
    void SetCameraDistance(int index);
    /// Frames `value` world units.
    void SetCameraDistance(float value);
    float GetCameraDistance() const;
    /// The castle index of a hero's holdings (see the file comment); -1 without castles.
    static int HoldingsIndex(std::span<const int> castleIndices);
    /// Distance for index `a` of `table`: clamped into it, or, with `extend`, 4 more per step past
    /// its end. 0 for an empty table.
    static float DistanceAt(std::span<const float> table, int a, bool extend);
    /// The gameplay camera follows and looks at `target`.
    void FocusOn(Transform* target);

    /// The blood-screen flash.
    void ApplyDamageEffect();
    /// Drives `blur`, `Alpha` and `Vignet` up and back for an explosion at `tr`.
    void ApplyExplosionEffect(Transform* tr);

private:
    std::span<const float> ActiveTable() const;
    void KillEffects();
};

}  // namespace game
