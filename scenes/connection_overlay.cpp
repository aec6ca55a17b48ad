/*
 * Assembles the offline screen under the monitor's own object and wires its button to the
 * monitor's `Surrender`. The finished canvas is hidden and then handed over in `CanvasGO`, so
 * nothing here shows it.
 */
#include "scenes/connection_overlay.h"

#include "ads/m_connection.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "scenes/shop_view.h"
#include "scenes/ui_kit.h"
#include "shell/button_base.h"
#include "shell/m_ab.h"

namespace scenes {

using namespace engine;

void ConnectionOverlay::Build(game::M_Connection& monitor) {
    GameObject* canvas =
        GameObject::Create<RectTransform>("NoConnectionCanvas", monitor.transform());
    // Anchors in opposite corners make the canvas stretch with its parent instead of keeping a
    // fixed size.
    static_cast<RectTransform*>(canvas->transform())->SetAnchors({0, 0}, {1, 1});
    canvas->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    // The dim backdrop takes every press, so nothing under it plays on.
    Fill(Stretch("Blocker", canvas->transform()), Color{0.02f, 0.03f, 0.08f, 0.86f}, true);
    RectTransform* panel =
        Rect("Panel", canvas->transform(), {.position = {0.f, 80.f}, .size = {900.f, 760.f}});
    Fill(panel, Color{0.16f, 0.2f, 0.34f, 1.f});
    Label(Rect("Title", panel, {.position = {0.f, 230.f}, .size = {820.f, 160.f}}),
          "No Internet Connection", 64.f);
    Label(Rect("Hint", panel, {.position = {0.f, 40.f}, .size = {820.f, 200.f}}),
          "The match waits until you are back online.", 40.f, Color{0.85f, 0.88f, 0.95f, 1.f});
    game::ButtonBase* surrender = Button(
        "SurrenderButton", panel, {.position = {0.f, -230.f}, .size = {520.f, 150.f}}, "SURRENDER");
    // The handler refers to the monitor itself, so the monitor has to live as long as this button
    // can be pressed.
    surrender->OnClickEvent.Add(&monitor, &game::M_Connection::Surrender);
    // Left active, the backdrop would take every press while the game is online.
    canvas->SetActive(false);

    monitor.CanvasGO = canvas;
    monitor.ShopNotificationPrefab = ShopView::NotificationPrefab();
    monitor.PlaySpeed = game::M_AB::GameSpeed;
}

}  // namespace scenes
