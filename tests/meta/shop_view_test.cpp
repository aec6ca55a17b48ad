// The shop's slides and its filmed previews, over the fixture's small shop.
#include <gtest/gtest.h>

#include "engine/io/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/raw_image.h"
#include "tests/meta/shop_fixture.h"

namespace game {
namespace {

using testing::ShopTest;

// Gives the shop a body that it can slide. Each test starts with the shop closed, so its first
// Open is the slide it observes.
class ShopSlideTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // Closes before the body is attached, so no slide of the body is left running into the
        // test.
        shop->Close();
        GameObject* body =
            GameObject::Create<RectTransform>("Body", shop->ShopCanvasGameObject->transform());
        body_ = static_cast<RectTransform*>(body->transform());
        // Stretched anchors measure the offsets from the parent's edges: both at zero means the
        // body fills the canvas.
        body_->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        shop->AnimationContainer = body_;
    }
    // How far the top edge hangs below the canvas top. An upper offset of -100 gives 100, and 0
    // means fully open.
    float Top() const { return -body_->offsetMax().y; }
    bool CanvasShown() const { return shop->ShopCanvasGameObject->activeSelf(); }

    RectTransform* body_ = nullptr;
};

TEST_F(ShopSlideTest, OpenSlidesInFromBelowAndCloseSlidesOutBeforeHiding) {
    shop->Open();
    EXPECT_FLOAT_EQ(Top(), M_Shop::kOpenSlide);
    // Both edges are shifted by the same distance, so the body moves without changing its height.
    EXPECT_FLOAT_EQ(body_->offsetMin().y, -M_Shop::kOpenSlide);
    world.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Top(), 0.f);
    EXPECT_FLOAT_EQ(body_->offsetMin().y, 0.f);
    // Read while the shop is open, because the closing slide is expected to end exactly one body
    // height down.
    const float height = body_->rect().height;
    shop->Close();
    // IsShown answers for what was asked last and changes at once. The canvas stays active until
    // the slide has ended.
    EXPECT_FALSE(shop->IsShown());
    EXPECT_TRUE(CanvasShown());  // still sliding out
    world.StepSeconds(0.3f);
    EXPECT_FALSE(CanvasShown());
    EXPECT_FLOAT_EQ(Top(), height);
}

TEST_F(ShopSlideTest, TheLastOfOpenAndCloseWinsMidSlide) {
    shop->Open();
    world.StepSeconds(0.1f);
    shop->Close();  // in the middle of the open slide
    // Long enough for the interrupted open slide to have finished too, so it would show here if it
    // had kept running beside the close.
    world.StepSeconds(0.4f);
    EXPECT_FALSE(CanvasShown());
    shop->Open();
    world.StepSeconds(0.05f);
    shop->Close();
    world.StepSeconds(0.05f);
    shop->Open();  // in the middle of the close slide: it must not hide the reopened shop
    world.StepSeconds(0.6f);
    EXPECT_TRUE(CanvasShown());
    EXPECT_TRUE(shop->IsShown());
    EXPECT_FLOAT_EQ(Top(), 0.f);
}

// A shop whose previews stand on holders of their own, filmed into a texture.
class ShopPreviewTest : public ShopTest {
protected:
    // Called while the shop is still inactive, so the pages built on its first frame already find
    // the stage, the camera and the picture.
    void Decorate() override {
        stage = GameObject::Create("Stage");
        shop->SCCameraPaginationContainer = stage->transform();
        shop->SCCameraPaginationPrefab = {
            "Holder", [](Transform* parent) { return GameObject::Create("Holder", parent); }};
        shop->SCPaginationPrefab = {"Tab", [](Transform* parent) {
                                        GameObject* tab = GameObject::Create("Tab", parent);
                                        tab->AddComponent<SCPagination>();
                                        return tab;
                                    }};
        shop->ShopCamera = GameObject::Create("ShopCamera")->AddComponent<Camera>();
        GameObject* picture =
            GameObject::Create<RectTransform>("Picture", shop->ShopCanvasGameObject->transform());
        auto* rect = static_cast<RectTransform*>(picture->transform());
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // With both anchors on one point the size delta is the size itself, so the texture made
        // for this picture should be 300 by 420.
        rect->SetSizeDelta({300.f, 420.f});
        shop->RawImageRenderTexture = picture->AddComponent<RawImage>();
    }
    // The page prefab brings a "Preview" child of its own. With a stage present the shop points
    // the page at a holder below the stage instead, and this returns whichever is set.
    Transform* Holder(int page) const {
        return shop->CurrentSCPages.at(static_cast<std::size_t>(page))->PreviewContainer.Get();
    }

    GameObject* stage = nullptr;
};

TEST_F(ShopPreviewTest, HatsAndCostumesStandOnTheirOwnHoldersFilmedIntoTheRawImage) {
    ASSERT_NE(Holder(0), nullptr);
    EXPECT_EQ(Holder(0)->parent(), stage->transform());
    EXPECT_EQ(Holder(1)->parent(), stage->transform());
    EXPECT_NE(Holder(0), Holder(1));
    world.StepSeconds(0.3f);  // the first refresh's outgoing previews spin away meanwhile
    // Two holders for three pages. A leftover preview still spinning on the stage would raise the
    // count, hence the wait.
    EXPECT_EQ(stage->transform()->childCount(), 2);  // the brick skins use the block slots
    // Only the shown page's holder is up.
    EXPECT_TRUE(Holder(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Holder(1)->gameObject()->activeSelf());
    RenderTexture* texture = shop->CurrentRenderTexture.get();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 300);
    EXPECT_EQ(texture->height(), 420);
    EXPECT_EQ(shop->ShopCamera->targetTexture.Get(), texture);
    EXPECT_EQ(shop->RawImageRenderTexture->texture, texture);
}

TEST_F(ShopPreviewTest, EquippingShowsTheNewItemOnItsHolder) {
    for (int id : {0, 1}) {
        // The id is captured by value, because the factory runs long after this loop has ended.
        // The distinct names tell which item's model is standing.
        Page(0).FindButton(id)->PreviewGameObjectPrefab = {
            "Hat" + std::to_string(id), [id](Transform* parent) {
                return GameObject::Create("Hat" + std::to_string(id), parent);
            }};
    }
    Item(0, 1).Grant();
    shop->Open();
    Item(0, 1).Click();
    // Gives the outgoing model time to go, so the one child left must be the new one.
    world.StepSeconds(0.6f);
    ASSERT_EQ(Holder(0)->childCount(), 1);
    EXPECT_EQ(Holder(0)->GetChild(0)->gameObject()->name, "Hat1");
}

}  // namespace
}  // namespace game
