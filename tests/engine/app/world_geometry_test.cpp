/*
 * Builds one effect at a time, a line, a particle burst or a range ring, hands it to
 * WorldGeometry::Add and checks the triangles that vertices() gives back. The expected sizes are
 * vertex counts: a quad takes six, two separate triangles. Tests that add twice call Clear in
 * between, so the later counts cover the second Add alone.
 */
#include "engine/app/world_geometry.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/range_ring.h"
#include "tests/support/test_world.h"

namespace engine::testing {
namespace {

// A camera at z = -10 looking along +Z at effects around the origin.
class WorldGeometryTest : public WorldTest {
protected:
    template <typename T>
    T* Make() {
        return GameObject::Create("effect")->AddComponent<T>();
    }

    WorldGeometry geometry;
    // Looking straight along +Z keeps camera-facing shapes in the XY plane, which is why the tests
    // can expect z to stay at 0.
    ViewPoint view{{0.f, 0.f, -10.f}, Vector3::forward, Vector3::up, false};
};

TEST_F(WorldGeometryTest, ALineIsARibbonOfItsWidthTurnedToTheCamera) {
    auto* line = Make<LineRenderer>();
    line->positions = {{-1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}};
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = Color::red;
    line->endColor = Color::blue;
    geometry.Add(*line, view);
    const auto& v = geometry.vertices();
    ASSERT_EQ(v.size(), 6u);
    for (const Vertex& vertex : v) {
        // The width is split evenly about the centre line at y = 0: 0.5 gives 0.25 to either side.
        EXPECT_NEAR(std::fabs(vertex.position.y), 0.25f, 1e-5f);  // spread across the view
        EXPECT_NEAR(vertex.position.z, 0.f, 1e-5f);
    }
    // Pins the vertex order too: the first vertex belongs to the line's start, the third to its
    // end.
    EXPECT_EQ(v[0].color, Color::red);
    EXPECT_EQ(v[2].color, Color::blue);

    geometry.Clear();
    line->loop = true;
    line->positions.push_back({0.f, 1.f, 0.f});
    geometry.Add(*line, view);
    EXPECT_EQ(geometry.vertices().size(), 18u);  // three segments, the last closing the loop
}

TEST_F(WorldGeometryTest, ParticlesAreBillboardsOfTheirSize) {
    auto* system = Make<ParticleSystem>();
    system->startSize = 2.f;
    system->startSpeed = 0.f;
    system->Emit(3);
    geometry.Add(*system, view);
    const auto& v = geometry.vertices();
    ASSERT_EQ(v.size(), 18u);
    const Vector3 center = system->particles()[0].position;
    for (int i = 0; i < 6; ++i) {
        const Vector3 offset = v[static_cast<std::size_t>(i)].position - center;
        // Size is the full edge length, so a corner of a size 2 particle lies 1 from its centre on
        // both axes.
        EXPECT_NEAR(std::fabs(offset.x), 1.f, 1e-4f);
        EXPECT_NEAR(std::fabs(offset.y), 1.f, 1e-4f);
        EXPECT_NEAR(offset.z, 0.f, 1e-4f);
    }
}

TEST_F(WorldGeometryTest, ARangeRingIsABandOfItsOutlineHeightWithAnOptionalFill) {
    auto* ring = Make<RangeRing>();
    ring->Circle(3.f);
    ring->outlineHeight = 0.4f;
    geometry.Add(*ring, view);
    // Read back from the ring because Circle picks the sample count here. One quad per sample
    // means the last sample joins the first.
    const std::size_t samples = ring->outline().size();
    ASSERT_EQ(geometry.vertices().size(), samples * 6);
    float top = 0.f;
    for (const Vertex& vertex : geometry.vertices()) top = std::max(top, vertex.position.y);
    EXPECT_NEAR(top, 0.4f, 1e-5f);

    geometry.Clear();
    ring->fill = true;
    geometry.Add(*ring, view);
    // The fill adds one triangle per sample to the band's quad: 6 + 3 = 9.
    EXPECT_EQ(geometry.vertices().size(), samples * 9);
}

TEST_F(WorldGeometryTest, ARangeRingFillCanLeaveAHoleAndFadeAtItsRim) {
    auto* ring = Make<RangeRing>();
    ring->Circle(2.f, 12);
    ring->fill = true;
    ring->fillColor = {0.f, 0.f, 0.f, 0.5f};
    // A band that cannot show adds nothing.
    ring->color = {0.f, 0.f, 0.f, 0.f};
    struct Case {
        float hole, feather;
        float nearest;     // the fill's closest reach to the middle
        float rimAlpha;    // its alpha at the outline
        float innerAlpha;  // its alpha halfway out
    };
    // Hole and feather are fractions of the radius 2. A hole of 0.75 starts the fill at 1.5. With
    // hole 0.9 and feather 0.5 the fade needs the outer half, so the fill reaches in to 1.0 rather
    // than stopping at 1.8.
    for (const Case& c : {Case{0.f, 0.f, 0.f, 0.5f, 0.5f}, Case{0.f, 0.5f, 0.f, 0.f, 0.5f},
                          Case{0.75f, 0.f, 1.5f, 0.5f, 0.5f}, Case{0.9f, 0.5f, 1.f, 0.f, 0.5f}}) {
        SCOPED_TRACE(::testing::Message() << "hole " << c.hole << " feather " << c.feather);
        ring->fillHole = c.hole;
        ring->fillFeather = c.feather;
        geometry.Clear();
        geometry.Add(*ring, view);
        ASSERT_FALSE(geometry.vertices().empty());
        float nearest = 1e9f;
        for (const Vertex& vertex : geometry.vertices()) {
            const float out = vertex.position.magnitude();
            nearest = std::min(nearest, out);
            if (std::fabs(out - 2.f) < 0.05f) {
                EXPECT_NEAR(vertex.color.a, c.rimAlpha, 1e-5f);
            }
            if (out <= 1.f + 1e-4f) {
                EXPECT_NEAR(vertex.color.a, c.innerAlpha, 1e-5f);
            }
        }
        EXPECT_NEAR(nearest, c.nearest, 0.02f);
    }
}

}  // namespace
}  // namespace engine::testing
