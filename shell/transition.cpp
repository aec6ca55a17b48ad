/*
 * Splits a scene change over two calls joined by targetScene: TranslateScene stores it and sets
 * the trigger, and AnimEvent reads it when the clip fires its event. Without an animator no load
 * starts. The animator's speed doubles as the frozen flag that IsFrozen and BootCompleted test.
 */
#include "shell/transition.h"

#include <memory>

#include "engine/anim/animation_messages.h"
#include "engine/core/engine.h"
#include "shell/kestrane.h"
#include "shell/quellon_scene_manager.h"

namespace game {
namespace {

int ActiveBuildIndex() {
    return Engine::Instance().Scenes().GetActiveScene()->buildIndex();
}

}  // namespace

void Transition::Awake() {
    // The clip finds the handler by this string, so it must match the event name in the animation.
    RegisterMessage(this, "AnimEvent", [this](const AnimationEventArgs&) { AnimEvent(); });
}

void Transition::TranslateScene(QuellonScene scene, bool hideInterStatial,
                                const std::optional<std::string>& FS_Type) {
    // Only leaving a match can show an ad; the callback is empty because the change does not
    // depend on it.
    if (ActiveBuildIndex() == build_index::Game && !hideInterStatial &&
        Kestrane::IsInterstitialAvailable())
        Kestrane::ShowInterstitial([] {}, false, FS_Type.value_or(""));
    targetScene = scene;
    if (Animator) Animator->SetTrigger("Translate");
}

void Transition::AnimEvent() {
    if (ActiveBuildIndex() != build_index::Opening)
        if (IShop* shop = shop_.OrFindByName("M_Shop")) shop->CloseUnlockPage();
    if (!Animator) return;
    prevSpeed = Animator->speed;
    Animator->speed = 0.f;
    // Returns before a handler is added, so finishing the load does not lift this cover.
    if (targetScene == QuellonScene::Game) {
        QuellonSceneManager::LoadScene(QuellonScene::Game);
        return;
    }
    // One handler per load: it removes itself after restoring the cover.
    auto key = std::make_shared<HandlerKey>();
    *key = QuellonSceneManager::OnSceneLoadCompleted.Add(
        [self = Ref<Transition>(this), key](QuellonScene) {
            // Add returns the key only after the lambda exists, hence the shared pointer it is
            // read through here.
            QuellonSceneManager::OnSceneLoadCompleted.Remove(*key);
            if (self && self->Animator) self->Animator->speed = self->prevSpeed;
        });
    // Called after the handler is added, so the completion cannot be missed.
    QuellonSceneManager::LoadScene(targetScene);
}

bool Transition::IsFrozen() const {
    return Animator && Animator->speed == 0.f;
}

void Transition::BootCompleted() {
    if (IsFrozen()) Animator->speed = 1.f;
}

}  // namespace game
