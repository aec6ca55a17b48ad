/*
 * Builds the first scene and the services that outlive it. Objects made by Persistent carry
 * DontDestroy: the scene transition, user data, events, shop, connection overlay and M_AB;
 * localisation, tournament setup, installer and camera are made without it. The shop and
 * connection overlay are fully built and then switched off, and M_AB receives references to both.
 * The installer is created after all of these services, so they exist when it starts.
 */
#include "scenes/opening_scene.h"

#include "ads/m_connection.h"
#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "meta/shop/m_shop.h"
#include "scenes/connection_overlay.h"
#include "scenes/cover_animation.h"
#include "scenes/level_builder.h"
#include "scenes/level_end_unlock_page.h"
#include "scenes/scene_camera.h"
#include "scenes/scene_ui.h"
#include "scenes/shop_view.h"
#include "shell/dont_destroy.h"
#include "shell/m_ab.h"
#include "shell/m_events.h"
#include "shell/opening_installer.h"
#include "shell/quellon_localization_initializer.h"
#include "shell/quellon_localization_settings.h"
#include "shell/scene_transition.h"
#include "shell/user_data_manager.h"
#include "tournament/tournament_setup.h"

namespace scenes {
namespace {

using namespace engine;
using namespace game;

GameObject* Persistent(const char* name) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<DontDestroy>();
    return object;
}

Transition* TransitionCover(const char* name, Transform* parent, Color color) {
    // The cover must come with an Animator, since the Transition gets it by GetComponent. As
    // children of the persistent root, the covers survive with it.
    GameObject* cover = MakeCover(name, parent, color, TransitionCoverController());
    auto* transition = cover->AddComponent<Transition>();
    transition->Animator = cover->GetComponent<Animator>();
    return transition;
}

void BuildSceneTransition() {
    GameObject* root = Persistent("SceneTransition");
    auto* sceneTransition = root->AddComponent<SceneTransition>();
    sceneTransition->StandartTransition =
        TransitionCover("StandartTransition", root->transform(), Color{0.12f, 0.16f, 0.3f, 1.f});
    sceneTransition->MetaTransition =
        TransitionCover("MetaTransition", root->transform(), Color{0.3f, 0.18f, 0.1f, 1.f});
}

// Localisation is on for the languages the game has codes for; the texts are shown as written.
void RegisterLocalizationSettings() {
    auto settings = std::make_shared<QuellonLocalizationSettings>();
    settings->Localize = true;
    settings->PrimaryLanguage = "en";
    settings->SupportedLanguages = "en,fr,de,id,es,it,pt,ru,tr,ja,ko,zhcn,zhtw";
    settings->Dictionary = R"([{"en":"Play","fr":"Jouer","de":"Spielen"}])";
    // The key repeats the type's name, and a lookup must use the same text. BuildOpeningScene
    // registers the settings before it creates the initializer object, so they are in place when
    // that starts.
    Resources::Register<QuellonLocalizationSettings>("QuellonLocalizationSettings",
                                                     std::move(settings));
}

}  // namespace

void BuildOpeningScene() {
    RegisterLocalizationSettings();
    BuildSceneTransition();
    Persistent("UserDataManager")->AddComponent<UserDataManager>();
    Persistent("M_Events")->AddComponent<M_Events>();
    GameObject::Create("Localization")->AddComponent<QuellonLocalizationInitializer>();
    GameObject::Create("TournamentSetup")->AddComponent<TournamentSetup>();

    GameObject* shopObject = Persistent("M_Shop");
    auto* shop = shopObject->AddComponent<M_Shop>();
    GameObject* unlockPage =
        GameObject::Create<RectTransform>("UnlockSystem", shopObject->transform());
    shop->UnlockSystem = unlockPage->AddComponent<UnlockSystem>();
    BuildUnlockPage(*shop->UnlockSystem);
    // Switched off on its own, so showing the shop later does not bring up the unlock page with
    // it.
    unlockPage->SetActive(false);
    // The camera slides past the previews as the pages are swiped.
    shop->IsStaticCamera = false;
    ShopView::Build(*shop, LevelBuilder::AssetsDir() / "shop_items.json");
    shopObject->SetActive(false);

    GameObject* connection = Persistent("M_Connection");
    ConnectionOverlay::Build(*connection->AddComponent<M_Connection>());
    connection->SetActive(false);

    auto* ab = Persistent("M_AB")->AddComponent<M_AB>();
    // One field takes the shop's component, the other the overlay's whole object. Both objects are
    // inactive by now, so M_AB gets direct references rather than having to search for them.
    ab->M_Shop = shop;
    ab->M_ConnectionObject = connection;

    GameObject::Create("OpeningInstaller")->AddComponent<OpeningInstaller>();
    MakeMainCamera({0.f, 1.f, -10.f}, {0.f, 1.f, 0.f}, Color::black);
    TitledCanvas("OpeningCanvas", Color{0.95f, 0.75f, 0.3f, 1.f}, "STACKFORT");
}

}  // namespace scenes
