/*
 * Turns the city file into a row of prebuilt city stages, three virtual cameras and the upgrade
 * interface, all wired into one CityManager. ReadCity validates the whole file first and gives
 * either complete data or none. BuildStages then makes one more stage than there are steps, and
 * every stage holds its own copies of the pieces bought so far. The interface builders fill the
 * manager's fields in an order that matters, because later parts read earlier ones.
 */
#include "scenes/menu_city.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/city/city_manager.h"
#include "meta/city/upgrade_button_force.h"
#include "meta/rewards/xp_level_bar.h"
#include "scenes/level_builder.h"
#include "scenes/material_library.h"
#include "scenes/ui_kit.h"
#include "shell/button_base.h"

namespace scenes {
namespace {

using namespace engine;

// Returns false when a number is missing or a size is not above zero; `piece` may then be half
// filled, so the caller must drop it. A missing shape, or a name other than "Cylinder", gives a
// cube, and without a material string the piece stays "Stone". The position's y is 0: pieces are
// placed by their base on the ground.
bool ReadPiece(const Json& json, CityPiece& piece) {
    if (!json.is_object()) return false;
    for (const char* key : {"x", "z", "width", "height"})
        if (!json.contains(key) || !json[key].is_number()) return false;
    piece.shape =
        json.value("shape", "Cube") == "Cylinder" ? PrimitiveType::Cylinder : PrimitiveType::Cube;
    piece.position = {json["x"].get<float>(), 0.f, json["z"].get<float>()};
    piece.width = json["width"].get<float>();
    piece.height = json["height"].get<float>();
    if (json.contains("material") && json["material"].is_string())
        piece.material = json["material"].get<std::string>();
    return piece.width > 0.f && piece.height > 0.f;
}

void Shape(const char* name, Transform* holder, PrimitiveType shape, const Vector3& at,
           const Vector3& size, const char* material) {
    GameObject* part = GameObject::Create(name, holder);
    part->transform()->SetLocalPosition(at);
    part->transform()->SetLocalScale(size);
    auto* renderer = part->AddComponent<MeshRenderer>();
    renderer->primitive = shape;
    renderer->SetSharedMaterial(MaterialLibrary::Get(material));
}

/// A house: its walls in the piece's material, a roof, a door and windows on the face the
/// camera sees.
void House(const CityPiece& piece, Transform* holder) {
    const Vector3& at = piece.position;
    const float w = piece.width;
    const float h = piece.height;
    // The roof differs from the walls, so a house whose walls are "Roof" gets a wooden one.
    const char* roof = piece.material == "Roof" ? "Wood" : "Roof";
    // The centre sits half the roof's own height above the walls, so its base meets their top.
    // With w = 2 and h = 3 the centre is at 3.6 and the roof, 1.2 tall, runs from 3.0 to 4.2.
    Shape("Roof", holder, PrimitiveType::Pyramid, at + Vector3{0.f, h + 0.3f * w, 0.f},
          {w * 1.15f, 0.6f * w, w * 1.15f}, roof);
    // The cameras stand on the negative z side, so this is the near wall. The extra 0.02 brings
    // the parts out of the wall: the door, 0.06 deep, shows 0.05 in front and keeps 0.01 inside,
    // so no gap opens behind it.
    const float face = at.z - w / 2.f - 0.02f;
    Shape("Door", holder, PrimitiveType::RoundedCube, {at.x, 0.28f, face}, {0.3f, 0.56f, 0.06f},
          "Wood");
    // A row is added only while 0.3 of wall is left above its middle. With h = 2 rows come at 0.85
    // and 1.55, and 2.25 is too high, which makes four windows; a house of 1.15 or less gets none.
    for (float y = 0.85f; y + 0.3f < h; y += 0.7f)
        for (const float side : {-1.f, 1.f})
            Shape("Window", holder, PrimitiveType::Cube, {at.x + side * w / 4.f, y, face},
                  {0.22f, 0.26f, 0.05f}, "Water");
}

/// A round piece: a tree when it is leaves, else a tower with a pointed roof.
void Round(const CityPiece& piece, Transform* holder) {
    const Vector3& at = piece.position;
    const float w = piece.width;
    const float h = piece.height;
    if (piece.material == "Leaves") {
        // A cylinder is two units tall at unit scale, so a y scale of 0.3h gives a trunk of 0.6h
        // standing on the ground. For h = 2 it reaches from 0 to 1.2.
        Shape("Trunk", holder, PrimitiveType::Cylinder, at + Vector3{0.f, h * 0.3f, 0.f},
              {w * 0.25f, h * 0.3f, w * 0.25f}, "Wood");
        // The centre is 0.4w above the trunk's top while half the crown's height is 0.475w, so the
        // crown swallows the trunk's end and the two never come apart.
        Shape("Crown", holder, PrimitiveType::Sphere, at + Vector3{0.f, h * 0.6f + w * 0.4f, 0.f},
              {w, w * 0.95f, w}, "Leaves");
        return;
    }
    // The same rule as for a house roof: raised by half of its height of 0.8w, the cone rests on
    // the tower's top.
    Shape("Roof", holder, PrimitiveType::Cone, at + Vector3{0.f, h + 0.4f * w, 0.f},
          {w * 1.15f, 0.8f * w, w * 1.15f}, piece.material == "Roof" ? "Wood" : "Roof");
}

/// One building under a holder at the stage's origin, so the holder can rise and land at zero.
void MakePiece(const CityPiece& piece, Transform* stage, const std::string& name) {
    GameObject* holder = GameObject::Create(name, stage);
    GameObject* body = GameObject::Create("Body", holder->transform());
    const bool round = piece.shape == PrimitiveType::Cylinder;
    // A cylinder is two units tall at unit scale.
    const float height = round ? piece.height / 2.f : piece.height;
    // The position uses the real height and the scale the halved one. A cylinder 3 tall is centred
    // at 1.5 with a y scale of 1.5, so its base stays at 0, as a cube's does.
    body->transform()->SetLocalPosition(piece.position + Vector3{0.f, piece.height / 2.f, 0.f});
    body->transform()->SetLocalScale({piece.width, height, piece.width});
    auto* renderer = body->AddComponent<MeshRenderer>();
    renderer->primitive = piece.shape;
    renderer->SetSharedMaterial(MaterialLibrary::Get(piece.material));
    if (piece.material == "Leaves") body->SetActive(false);  // the tree draws its own
    if (round)
        Round(piece, holder->transform());
    else
        House(piece, holder->transform());
}

// The position must be set before LookAt, which works out the direction from where the object
// stands. All views aim at a point just above the city's middle.
GameObject* VirtualView(const std::string& name, Transform* parent, const Vector3& position,
                        int priority) {
    GameObject* view = GameObject::Create(name, parent);
    view->transform()->SetPosition(position);
    view->transform()->LookAt(Vector3{0.f, 0.5f, 0.f});
    view->AddComponent<VirtualCamera>()->priority = priority;
    return view;
}

// For n pieces this makes stages 0 to n. Stage s holds pieces 0 to s - 2 directly and piece s - 1
// under "New", so the newest can move alone; stage 3 has pieces 0 and 1 in place and piece 2 under
// "New". As pieces are not shared between stages, 28 steps mean 406 buildings, so the cost grows
// with the square of the steps.
void BuildStages(game::CityManager& city, const CityData& data, Transform* world) {
    GameObject* ground = GameObject::Create("Ground", world);
    // This cylinder is 0.4 tall and centred at -0.1, so the grass lies at 0.1. Pieces start at 0
    // and reach slightly into it, which hides their lower edge, and the plaza rises to 0.2 and
    // stays visible.
    ground->transform()->SetLocalScale({18.f, 0.2f, 18.f});
    ground->transform()->SetLocalPosition({0.f, -0.1f, 0.f});
    auto* grass = ground->AddComponent<MeshRenderer>();
    grass->primitive = PrimitiveType::Cylinder;
    grass->SetSharedMaterial(MaterialLibrary::Get("Grass"));
    grass->shadowCastingMode = ShadowCastingMode::Off;
    Shape("Plaza", world, PrimitiveType::Cylinder, {0.f, 0.1f, 0.f}, {3.f, 0.1f, 3.f}, "Stone");
    const int steps = static_cast<int>(data.pieces.size());
    for (int s = 0; s <= steps; ++s) {
        GameObject* stage = GameObject::Create("Stage_" + std::to_string(s), world);
        // Stops one short of s, leaving the newest piece to the holder below; for stages 0 and 1
        // it does nothing.
        for (int k = 0; k + 1 < s; ++k)
            MakePiece(data.pieces[k], stage->transform(), "Piece_" + std::to_string(k));
        // Made for stage 0 too, where it stays empty, so each entry of `levelInfos` has a valid
        // object here.
        GameObject* fresh = GameObject::Create("New", stage->transform());
        if (s > 0)
            MakePiece(data.pieces[s - 1], fresh->transform(), "Piece_" + std::to_string(s - 1));
        // Every stage starts hidden; none is chosen here.
        stage->SetActive(false);
        // The index in `parts` and `levelInfos` is the stage number, so both lists must be empty
        // on entry and filled in step. Each info pairs the stage before with this one's new piece;
        // stage 0 has no stage before it and gets an empty reference.
        city.parts.push_back(stage);
        city.levelInfos.push_back({s > 0 ? city.parts[s - 1] : Ref<GameObject>(), fresh});
    }
}

// The player's experience level beside the money: a badge with the level and a thin fill bar.
void BuildXPLevelBar(Transform* hud) {
    RectTransform* root =
        Rect("XPLevelBar", hud, {{0.5f, 1.f}, {0.5f, 0.5f}, {280.f, -60.f}, {150.f, 80.f}});
    Paint(root, kPanelColor, "Panel");
    auto* xp = root->gameObject()->AddComponent<game::XPLevelBar>();
    xp->LvlText = LabelIn(
        "LvlText", Rect("Level", root, {{0.5f, 0.6f}, {0.5f, 0.5f}, {0.f, 0.f}, {150.f, 50.f}}),
        "0", 40.f);
    RectTransform* track =
        Rect("Track", root, {{0.5f, 0.f}, {0.5f, 0.5f}, {0.f, 14.f}, {120.f, 14.f}});
    Paint(track, Color{0.2f, 0.22f, 0.3f, 1.f}, "Panel");
    xp->Bar = Paint(Stretch("Bar", track), Color{0.3f, 0.55f, 1.f, 1.f}, "Panel");
    // The fill amount only has an effect on an image of the filled type, so the type and direction
    // are set before it.
    xp->Bar->type = Image::Type::Filled;
    xp->Bar->fillMethod = Image::FillMethod::Horizontal;
    xp->Bar->SetFillAmount(0.f);
}

void BuildProgress(game::CityManager& city, Transform* hud) {
    RectTransform* bar =
        Rect("Progress", hud, {{0.5f, 1.f}, {0.5f, 0.5f}, {0.f, -150.f}, {760.f, 90.f}});
    Paint(bar, kPanelColor, "Panel");
    RectTransform* track =
        Rect("Track", bar, {{0.5f, 0.5f}, {0.5f, 0.5f}, {50.f, 0.f}, {600.f, 44.f}});
    Paint(track, Color{0.2f, 0.22f, 0.3f, 1.f}, "Panel");
    RectTransform* fill =
        Rect("Fill", track, {{0.f, 0.5f}, {0.5f, 0.5f}, {300.f, 0.f}, {600.f, 44.f}});
    // With a centred pivot the fill covers the track from 0 to 600. Moving the pivot to its left
    // edge and the position to 0 keeps that rectangle, but scaling x now grows it from the left: a
    // scale of 0.25 shows the first 150 units.
    fill->SetPivot({0.f, 0.5f});
    fill->SetAnchoredPosition({0.f, 0.f});
    Paint(fill, Color{0.35f, 0.85f, 0.4f, 1.f}, "Panel");
    fill->SetLocalScale({0.f, 1.f, 1.f});
    city.RectTransformFill = fill;
    city.RectTransformFillText = LabelIn("FillText", track, "0 / 1000", 34.f);
    RectTransform* level =
        Rect("Level", bar, {{0.f, 0.5f}, {0.5f, 0.5f}, {70.f, 0.f}, {90.f, 90.f}});
    Paint(level, Color{0.3f, 0.55f, 1.f, 1.f}, "Circle");
    city.LvlText = LabelIn("LvlText", level, "0", 46.f);
    RectTransform* money =
        Rect("Money", hud, {{0.5f, 1.f}, {0.5f, 0.5f}, {0.f, -60.f}, {360.f, 80.f}});
    Paint(money, kPanelColor, "Panel");
    Paint(Rect("Coin", money, {{0.f, 0.5f}, {0.5f, 0.5f}, {45.f, 0.f}, {60.f, 60.f}}), Color::white,
          "Coin");
    city.MoneyText = LabelIn("MoneyText", money, "0", 50.f);
    BuildXPLevelBar(hud);
}

// The button carries two stacked layers, one for a price the player can pay and a grey one for a
// price that is too high. Both are left active here. `cityHud` must already have its CanvasGroup,
// as it is looked up below.
void BuildButtons(game::CityManager& city, Transform* hud, GameObject* cityHud) {
    game::ButtonBase* upgrade =
        Button("UpgradeButton", hud, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -165.f}, {560.f, 170.f}},
               "", SlicedButton(Color{0.3f, 0.75f, 0.35f, 1.f}));
    RectTransform* affordable = Stretch("Affordable", upgrade->transform());
    RectTransform* tooDear = Stretch("TooDear", upgrade->transform());
    Paint(tooDear, Color{0.45f, 0.45f, 0.45f, 1.f}, "Button");
    // Each layer gets its own coin and price label: `Price` on the affordable one, `Price2` on the
    // grey one. A new price has to be written to both.
    for (auto [holder, price] : {std::pair{affordable, &city.Price}, {tooDear, &city.Price2}}) {
        Paint(Rect("Coin", holder, {{0.3f, 0.3f}, {0.5f, 0.5f}, {0.f, 0.f}, {50.f, 50.f}}),
              Color::white, "Coin");
        *price =
            Label(Rect("Price", holder, {{0.55f, 0.3f}, {0.5f, 0.5f}, {0.f, 0.f}, {260.f, 60.f}}),
                  "", 44.f, kButtonText);
    }
    // Added after the two layers, so the caption draws over the grey one as well and needs no
    // second copy.
    city.ButtonText = Label(Rect("Caption", upgrade->transform(),
                                 {{0.5f, 0.7f}, {0.5f, 0.5f}, {0.f, 0.f}, {540.f, 70.f}}),
                            "UPGRADE", 52.f, kButtonText);
    city.Upgradebutton = upgrade;
    city.PlayButton =
        Button("PlayButton", hud, {{0.5f, 0.f}, {0.5f, 0.5f}, {0.f, 380.f}, {560.f, 140.f}}, "PLAY",
               SlicedButton());
    auto* force = upgrade->gameObject()->AddComponent<game::UpgradeButtonForce>();
    force->MainCanvasGroup = cityHud->GetComponent<CanvasGroup>();
    // Once enabled, this group frees the button from the settings of the groups above it, so it
    // can stay usable while the rest of the interface is blocked. Until then it is disabled and
    // the button follows the interface's group.
    auto* own = upgrade->gameObject()->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    own->SetEnabled(false);
    force->ButtonCanvasGroup = own;
    // Copies the field set above, so the play button has to exist by now.
    force->PlayButton = city.PlayButton;
}

}  // namespace

CityData ReadCity() {
    const auto path = LevelBuilder::AssetsDir() / "city.json";
    // A missing or unreadable file becomes a null value, which fails the first check below and
    // ends in the same error as a file without its lists.
    const Json json = ReadJsonFile(path).value_or(Json());
    CityData city;
    // Returns a fresh, empty CityData, so prices and pieces already read never leak out of a bad
    // file.
    const auto fail = [&](const std::string& why) {
        Debug::LogError("City data " + path.string() + ": " + why + "; the city has no steps");
        return CityData{};
    };
    if (!json.is_object() || !json.contains("prices") || !json["prices"].is_array() ||
        !json.contains("steps") || !json["steps"].is_array())
        return fail("no \"prices\" and \"steps\" lists");
    for (const Json& price : json["prices"]) {
        // The type is tested before the value is read, and the range is tested at 64 bits before
        // the narrowing to int: 3000000000 is refused here instead of wrapping round. A price of
        // 10.0 is refused too, as it is not stored as a whole number.
        if (!price.is_number_integer() || price.get<int64_t>() <= 0 ||
            price.get<int64_t>() > 1'000'000'000)
            return fail("a price is not a positive whole number");
        city.prices.push_back(price.get<int>());
    }
    for (const Json& step : json["steps"]) {
        CityPiece piece;
        if (!ReadPiece(step, piece)) return fail("a step is not a valid piece");
        city.pieces.push_back(piece);
    }
    // Price i belongs to piece i, so the lists must match in length. The number of steps itself is
    // free.
    if (city.prices.size() != city.pieces.size() || city.pieces.empty())
        return fail("as many prices as steps are needed");
    return city;
}

// `hud` must already carry its CanvasGroup. With empty data the city still gets its ground,
// cameras, interface and the bare stage 0, so callers need no special case.
game::CityManager* BuildCity(Transform* world, Transform* hud) {
    const CityData data = ReadCity();
    GameObject* root = GameObject::Create("City", world);
    auto* city = root->AddComponent<game::CityManager>();
    city->prices = data.prices;
    BuildStages(*city, data, root->transform());
    // Both first cameras outrank "BuildCamera", 20 against 5, but are switched off below, so among
    // these three the build view is the active one at the start.
    city->FirstCamera = VirtualView("FirstCamera", root->transform(), {0.f, 9.f, -11.f}, 20);
    city->FirstCamera2 = VirtualView("FirstCamera2", root->transform(), {0.f, 15.f, -18.f}, 20);
    VirtualView("BuildCamera", root->transform(), {0.f, 5.f, -7.f}, 5);
    city->FirstCamera->SetActive(false);
    city->FirstCamera2->SetActive(false);
    city->cg = hud->gameObject()->GetComponent<CanvasGroup>();
    BuildProgress(*city, hud);
    BuildButtons(*city, hud, hud->gameObject());
    return city;
}

}  // namespace scenes
