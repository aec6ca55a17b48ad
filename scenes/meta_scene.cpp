#include "scenes/meta_scene.h"

#include "ads/m_ads.h"
#include "engine/core/game_object.h"
#include "scenes/scene_camera.h"
#include "scenes/scene_ui.h"
#include "scenes/shop_view.h"
#include "scenes/sound_library.h"
#include "shell/adds_manager.h"

namespace scenes {

void BuildMetaScene() {
    MakeMainCamera({0.f, 1.f, -10.f}, {0.f, 1.f, 0.f}, engine::Color::black);
    SoundLibrary::MakeSceneAudio();
    engine::GameObject* canvas =
        TitledCanvas("MetaCanvas", engine::Color{0.35f, 0.55f, 0.85f, 1.f}, "CITY");
    ShopView::MakeOpenButton(canvas->transform());
    engine::GameObject::Create("AddsManager")->AddComponent<game::AddsManager>();
    engine::GameObject::Create("M_Ads")->AddComponent<game::M_Ads>();
    MakeOpeningCover(canvas->transform());
}

}  // namespace scenes
