/*
 * Checks that the generated pictures and materials can be loaded by name and look as their users
 * need. Pictures are judged by single pixels, such as clear corners on icons and plain white on
 * panels. SpriteLibrary has to be registered before its sprites are loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "scenes/material_library.h"
#include "scenes/sprite_library.h"
#include "tests/support/test_world.h"

namespace scenes {
namespace {

using engine::Texture2D;

class ArtLibraryTest : public engine::testing::WorldTest {};

TEST_F(ArtLibraryTest, IconsAreOpaqueInTheMiddleAndClearAtTheCorners) {
    SpriteLibrary::Register();
    SpriteLibrary::Register();  // a second call changes nothing
    for (const char* name : {"Coin", "Star", "Lock", "Heart", "Brick", "Circle"}) {
        const Texture2D* icon = engine::Resources::Load<Texture2D>(std::string("Sprites/") + name);
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_GT(icon->GetPixel(icon->width() / 2, icon->height() * 11 / 20).a, 200) << name;
        EXPECT_EQ(icon->GetPixel(0, 0).a, 0) << name;
        EXPECT_EQ(icon->GetPixel(icon->width() - 1, icon->height() - 1).a, 0) << name;
    }
    for (const char* name : {"Panel", "Button"}) {
        const Texture2D* panel = engine::Resources::Load<Texture2D>(std::string("Sprites/") + name);
        ASSERT_NE(panel, nullptr) << name;
        // The border marks the edges that keep their size when the picture is stretched.
        EXPECT_GT(panel->border.x, 0.f) << name;
        // A tint multiplies the picture's colour, so only pure white comes out as exactly the
        // tint.
        EXPECT_EQ(panel->GetPixel(panel->width() / 2, panel->height() / 3),
                  engine::Color32(255, 255, 255, 255))
            << name << " is white, for tinting";
    }
    for (int flag = 0; flag < SpriteLibrary::kFlags; ++flag) {
        const Texture2D* image =
            engine::Resources::Load<Texture2D>("Sprites/Flag_" + std::to_string(flag));
        ASSERT_NE(image, nullptr) << flag;
        EXPECT_EQ(image->GetPixel(0, 0).a, 255) << flag;
        // Three stripes: the first and the last differ.
        EXPECT_NE(image->GetPixel(2, 2), image->GetPixel(image->width() - 3, image->height() - 3))
            << flag;
    }
}

TEST_F(ArtLibraryTest, MaterialsResolveByNameAndUnknownNamesGiveNothing) {
    const auto grass = MaterialLibrary::Get("Grass");
    ASSERT_NE(grass, nullptr);
    // Both ways lead to the same object, not to equal copies, so a change made through one is seen
    // through the other.
    EXPECT_EQ(grass.get(), engine::Resources::Load<engine::Material>("Materials/Grass"));
    EXPECT_GT(grass->color().g, grass->color().r);
    EXPECT_NE(MaterialLibrary::Get("Roof")->color(), MaterialLibrary::Get("Stone")->color());
    // An unknown name gives null, so a caller that is unsure of a name has to check before using
    // the result.
    EXPECT_EQ(MaterialLibrary::Get("Chocolate"), nullptr);
}

}  // namespace
}  // namespace scenes
