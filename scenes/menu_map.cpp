/*
 * Builds the level map: a scrolling list of rows with three islands each, and a reward panel above
 * it. Rows, chests and the "YOU" cloud are prefabs whose lambdas run only when a copy is made,
 * while BuildLevelMap creates the fixed frame around them and wires it into the LevelMap. Parts
 * that depend on a level's state, such as rings, dots, locks and lids, are created hidden. The
 * finished map is returned inactive, so the caller has to switch it on.
 */
#include "scenes/menu_map.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/infinite_list.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "meta/level_map/chest_behaviour.h"
#include "meta/level_map/island_container.h"
#include "meta/level_map/level_map.h"
#include "meta/level_map/level_map_island.h"
#include "scenes/ui_kit.h"
#include "shell/button_base.h"

namespace scenes {
namespace {

using namespace engine;

// Used for the row's size, the dots that lead down to the next row and the map's `Heights`, so
// these three stay in step.
constexpr float kRowHeight = 300.f;
// Has to match the entries of kIslandX. Island also treats index 1 as the raised middle one, so
// another count needs changes there.
constexpr int kIslands = 3;
constexpr int kDots = 3;
// Island x positions along a row: the path zig-zags left to right, then right to left.
constexpr float kIslandX[kIslands] = {-300.f, 0.f, 300.f};
// Canvas units per island unit: the bodies sink 15 below their islands' middles and the one of
// the level to play rises to 25 above.
constexpr float kIslandUnit = 10.f;

// Hands the rectangle back, so a part can be created, hidden and stored in one expression.
RectTransform* Show(RectTransform* rect, bool active) {
    rect->gameObject()->SetActive(active);
    return rect;
}

// Lives at namespace scope because every island keeps its address. Only the chest itself is
// visible in a new copy; lid, lock, arrow, ripple, shine and coins start hidden, each behind its
// own field.
const Prefab kChest{
    "MapChest", [](Transform* parent) {
        // At the island's shoulder, clear of its number.
        RectTransform* root =
            Rect("Chest", parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {115.f, 72.f}, {110.f, 90.f}});
        auto* chest = root->gameObject()->AddComponent<game::ChestBehaviour>();
        // Drawn white: the picture carries the colours and the behaviour tints it when opened.
        chest->renderer = Paint(root, Color::white, "Chest", true);
        RectTransform* lid =
            Rect("Lid", root, {{0.5f, 1.f}, {0.5f, 0.5f}, {0.f, 10.f}, {120.f, 30.f}});
        Paint(lid, Color{0.95f, 0.8f, 0.2f, 1.f}, "Panel");
        chest->OpenLid = Show(lid, false)->gameObject();
        chest->LockObject =
            Show(Rect("Lock", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {56.f, 56.f}}), false)
                ->gameObject();
        Paint(static_cast<RectTransform*>(chest->LockObject->transform()), Color::white, "Lock");
        RectTransform* arrow =
            Rect("Arrow", root, {{0.5f, 1.f}, {0.5f, 0.5f}, {0.f, 50.f}, {50.f, 50.f}});
        Paint(arrow, Color::white, "Star");
        chest->arrow = Show(arrow, false)->gameObject();
        RectTransform* ripple =
            Rect("Ripple", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {150.f, 150.f}});
        Paint(ripple, Color{1.f, 1.f, 0.6f, 0.35f}, "Circle");
        chest->ripple = Show(ripple, false)->gameObject();
        RectTransform* shine =
            Rect("Shine", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {220.f, 220.f}});
        Paint(shine, Color{1.f, 0.95f, 0.5f, 0.5f}, "Circle");
        chest->ShineParticle = Show(shine, false)->gameObject();
        RectTransform* coins =
            Rect("Coins", root, {{0.5f, 1.f}, {0.5f, 0.5f}, {0.f, 30.f}, {60.f, 60.f}});
        Paint(coins, Color::white, "Coin");
        chest->CoinParticle = Show(coins, false)->gameObject();
        return root->gameObject();
    }};

// `j` is the place in the row, from 0 to 2. The middle island sits 60 units higher than its
// neighbours, at 30 against -30.
game::LevelMapIsland* Island(Transform* row, int j) {
    RectTransform* rect =
        Rect("Island_" + std::to_string(j), row,
             {{0.5f, 0.5f}, {0.5f, 0.5f}, {kIslandX[j], j == 1 ? 30.f : -30.f}, {170.f, 170.f}});
    auto* island = rect->gameObject()->AddComponent<game::LevelMapIsland>();
    RectTransform* ring =
        Rect("Circle", rect, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {220.f, 220.f}});
    Paint(ring, Color{1.f, 1.f, 1.f, 0.8f}, "Circle");
    island->Circle = Show(ring, false)->gameObject();
    RectTransform* body =
        Rect("Body", rect, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {210.f, 168.f}});
    // The picture is a child of its own, so it can sink or rise while the island's position stays
    // put; the number hangs on it and moves along.
    island->Body = Paint(body, Color::white, "Island");
    island->HeightUnit = kIslandUnit;
    island->LevelNumberText = LabelIn("Number", body, "1", 64.f, kButtonText);
    island->Chest = &kChest;
    // Dots towards the next island of the row; the last island's lead down to the first of the
    // next row, below it (the map's levels go down the screen).
    for (int d = 0; d < kDots; ++d) {
        // Gives 0.25, 0.5 and 0.75 for three dots: dividing by one more than their count keeps
        // them off both islands' centres.
        const float t = (d + 1.f) / (kDots + 1.f);
        // Vector from this island to the next. From island 0 it is (300, 60), with dots at (75,
        // 15), (150, 30) and (225, 45). From island 2 it is (-600, -300), back to the left and one
        // row down. The 300 and 60 repeat the spacing in kIslandX and the offsets above, so they
        // must change together.
        const Vector2 towards = j + 1 < kIslands ? Vector2{300.f, (j == 0 ? 60.f : -60.f)}
                                                 : Vector2{kIslandX[0] - kIslandX[j], -kRowHeight};
        const Vector2 at = towards * t;
        RectTransform* dot =
            Rect("Dot_" + std::to_string(d), rect, {{0.5f, 0.5f}, {0.5f, 0.5f}, at, {26.f, 26.f}});
        Paint(dot, Color{1.f, 1.f, 1.f, 0.9f}, "Circle");
        // Stored from the nearest dot to the farthest, so walking the list follows the path.
        island->PathPoints.push_back(Show(dot, false));
    }
    return island;
}

// Islands are added from left to right, so an index in `LevelMapIslands` is also the place in the
// row.
const Prefab kRow{"MapRow", [](Transform* parent) {
                      RectTransform* row =
                          Rect("Row", parent,
                               {{0.5f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {1000.f, kRowHeight}});
                      auto* container = row->gameObject()->AddComponent<game::IslandContainer>();
                      for (int j = 0; j < kIslands; ++j)
                          container->LevelMapIslands.push_back(Island(row, j));
                      return row->gameObject();
                  }};

const Prefab kCloud{
    "MapCloud", [](Transform* parent) {
        // The cloud's own rectangle is centred on its parent and draws nothing; the visible puff
        // hangs 110 units higher. The cloud can thus be placed right on an island's middle without
        // hiding the number.
        RectTransform* cloud =
            Rect("Cloud", parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 90.f}});
        // Drawn over the island's top edge, clear of its number.
        RectTransform* puff =
            Rect("Puff", cloud, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 110.f}, {200.f, 90.f}});
        Paint(puff, Color{1.f, 1.f, 1.f, 0.95f}, "Panel");
        LabelIn("You", puff, "YOU", 40.f, Color{0.2f, 0.3f, 0.6f, 1.f});
        return cloud->gameObject();
    }};

void BuildRewardPanel(game::LevelMap& map, Transform* canvas) {
    RectTransform* panel = Stretch("RewardPanel", canvas);
    Paint(panel, Color{0.f, 0.f, 0.f, 0.75f}, "Panel", true);
    map.RewardCanvas = panel->gameObject()->AddComponent<CanvasGroup>();
    // A child of the canvas and not of the panel, so it neither fades nor disappears with the
    // panel, and being added later it draws above it.
    RectTransform* anchor =
        Rect("ChestSpot", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 250.f}, {10.f, 10.f}});
    map.RewardAnchor = anchor;
    Label(Rect("Title", panel, {{0.5f, 0.7f}, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 120.f}}), "REWARD!",
          90.f, kButton);
    map.RewardImage =
        Paint(Rect("Image", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {240.f, 240.f}}),
              Color::white, "Coin");
    map.tmp = Label(Rect("Text", panel, {{0.5f, 0.4f}, {0.5f, 0.5f}, {0.f, 0.f}, {800.f, 100.f}}),
                    "", 70.f);
    map.GetItButton =
        Button("GetIt", panel, {{0.5f, 0.25f}, {0.5f, 0.5f}, {0.f, 0.f}, {480.f, 140.f}}, "GET IT",
               SlicedButton());
    map.GemSprites = {"Coin", "Coin", "Coin"};
    // Hidden last; the panel covers the full screen and would otherwise darken the map from the
    // start.
    panel->gameObject()->SetActive(false);
}

}  // namespace

game::LevelMap* BuildLevelMap(Transform* canvas) {
    RectTransform* root = Stretch("LevelMap", canvas);
    // Switched off before the LevelMap is added, so the component does not start while its fields
    // are still empty.
    root->gameObject()->SetActive(false);
    auto* map = root->gameObject()->AddComponent<game::LevelMap>();
    RectTransform* global = Stretch("MapView", root);
    Paint(global, Color{0.2f, 0.55f, 0.85f, 1.f}, "Backdrop");
    map->GlobalCanvas = global->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* viewport =
        Rect("Viewport", global, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -20.f}, {1080.f, 1500.f}});
    viewport->gameObject()->AddComponent<RectMask2D>();
    // Nearly transparent, but it covers the whole viewport, so a drag that begins between two
    // islands still has something to hit.
    Paint(viewport, Color{1.f, 1.f, 1.f, 0.01f}, "Panel", true);
    RectTransform* content =
        Rect("Content", viewport, {{0.5f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 0.f}});
    // The height starts at 0. With the pivot at the top, any height given later extends downwards
    // and the first row stays at the upper edge.
    content->SetPivot({0.5f, 1.f});
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;
    // Scrolling stops dead at both ends, with no overshoot to spring back from.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    auto* list = viewport->gameObject()->AddComponent<InfiniteList>();
    list->itemPrefab = kRow;
    map->ScrollRect = scroll;
    map->Scroll = list;
    // The cast drops any fraction, so kRowHeight should stay a whole number or the map's figure
    // and the real rows drift apart.
    map->Heights = static_cast<int>(kRowHeight);
    map->CloudPrefab = &kCloud;
    map->ItemSource = &game::LevelMap::ShopItems;
    // Comes after the map view, so the panel draws over it; as a child of `root` it is hidden
    // together with the map.
    BuildRewardPanel(*map, root);
    return map;
}

}  // namespace scenes
