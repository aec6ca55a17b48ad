/*
 * Feeds hand-made SDL events to an SdlInputSource and reads the result back as engine input
 * snapshots. The fixture's helpers fill an event and pass it through Send, which supplies the
 * letterbox and pixel density; Sample then stands for one engine frame. Several events may be sent
 * before one Sample, and that order is what the click and touch tests depend on. A last test
 * checks the key table by itself.
 */
#include "engine/app/sdl_input_source.h"

#include <gtest/gtest.h>

#include "engine/app/sdl_key_map.h"

namespace engine {
namespace {

// SDL events are plain structs: the source is driven without a window. The window is 720 x 960
// points on a drawable twice as dense (1440 x 1920), so the 1080 x 1920 screen fills its height
// between bars 180 pixels wide.
class SdlInputSourceTest : public ::testing::Test {
protected:
    // The pair is drawable pixels per window point. A mouse x of 360 becomes 720 in the drawable,
    // then 540 on the screen once the 180 pixel bar is taken off.
    void Send(SDL_Event event) { source.Handle(event, letterbox, {2.f, 2.f}); }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so the member filled in has to be the one that belongs to the
        // event type.
        if (type == SDL_MOUSEMOTION) {
            event.motion.which = which;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.which = which;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        Send(event);
    }
    // SDL gives finger positions as fractions of the window, not points: x = 0.125 is 180 of 1440
    // drawable pixels, the left edge of the picture.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Send(event);
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        Send(event);
    }
    // Counts as a frame: calling it twice in a row can give different answers, so tests that check
    // several fields of one frame keep the returned copy.
    InputSnapshot Sample() {
        source.Sample(state);
        return state;
    }

    // The scale is the smaller of 1440 / 1080 and 1920 / 1920, which is 1, leaving (1440 - 1080) /
    // 2 = 180 pixels on either side.
    Letterbox letterbox = Letterbox::Fit({1080.f, 1920.f}, {1440.f, 1920.f});
    SdlInputSource source;
    InputSnapshot state;
};

TEST_F(SdlInputSourceTest, MousePointsMapThroughTheLetterboxToScreenPixels) {
    Mouse(SDL_MOUSEMOTION, 360, 480);  // the window's centre
    EXPECT_EQ(Sample().pointerPosition, Vector2(540.f, 960.f));
    // 90 * 2 - 180 = 0 across; y is flipped, since SDL counts down from the top and the screen
    // counts up from the bottom, so 0 becomes 1920.
    Mouse(SDL_MOUSEMOTION, 90, 0);  // top-left corner of the picture
    EXPECT_EQ(Sample().pointerPosition, Vector2(0.f, 1920.f));
    // No motion event comes first: the press has to carry its own position.
    Mouse(SDL_MOUSEBUTTONDOWN, 630, 960);  // bottom-right corner
    const InputSnapshot pressed = Sample();
    EXPECT_TRUE(pressed.pointerPressed);
    EXPECT_EQ(pressed.pointerPosition, Vector2(1080.f, 0.f));
}

TEST_F(SdlInputSourceTest, AClickWithinOneFrameIsSeenAsPressThenRelease) {
    // Both events arrive before the first sample. A source that reported only the latest button
    // state would lose the click.
    Mouse(SDL_MOUSEBUTTONDOWN, 360, 480);
    Mouse(SDL_MOUSEBUTTONUP, 360, 480);
    EXPECT_TRUE(Sample().pointerPressed);
    EXPECT_FALSE(Sample().pointerPressed);
}

TEST_F(SdlInputSourceTest, TheFirstFingerIsThePointerAndMouseEchoesOfTouchesAreIgnored) {
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    // If this echo were taken for a real mouse, the pointer would jump to (0, 1920) and the
    // position check below would fail.
    Mouse(SDL_MOUSEMOTION, 90, 0, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 8, 0.125f, 0.f);  // a second finger is not the pointer
    InputSnapshot sample = Sample();
    EXPECT_TRUE(sample.pointerPressed);
    EXPECT_EQ(sample.pointerPosition, Vector2(540.f, 960.f));

    // Lifting the second finger must not end the press that the first one holds.
    Finger(SDL_FINGERUP, 8, 0.125f, 0.f);
    EXPECT_TRUE(Sample().pointerPressed);
    // The move and the lift fall in the same frame, so its sample must still show where the finger
    // ended up; the release is required by the sample after it.
    Finger(SDL_FINGERMOTION, 7, 0.125f, 0.f);
    Finger(SDL_FINGERUP, 7, 0.125f, 0.f);
    sample = Sample();
    EXPECT_EQ(sample.pointerPosition, Vector2(0.f, 1920.f));
    EXPECT_FALSE(Sample().pointerPressed);
}

TEST_F(SdlInputSourceTest, KeysAreHeldBetweenDownAndUpAndLosingFocusReleasesThem) {
    Key(SDL_KEYDOWN, SDLK_w);
    Key(SDL_KEYDOWN, SDLK_LEFT);
    EXPECT_TRUE(Sample().Key(KeyCode::W));
    Key(SDL_KEYUP, SDLK_w);
    InputSnapshot sample = Sample();
    EXPECT_FALSE(sample.Key(KeyCode::W));
    EXPECT_TRUE(sample.Key(KeyCode::LeftArrow));

    // The key-up for a key still held may go to another window, so without this release the arrow
    // would stay down.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    EXPECT_FALSE(Sample().Key(KeyCode::LeftArrow));
}

TEST(SdlKeyMap, MapsEveryFamilyOfKeys) {
    // Both ends of the letter, digit and function key ranges are listed to catch a range that is
    // one short. The keypad key stands for keys without a mapping, which must give None.
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_KP_5, KeyCode::None},
    };
    for (const auto& [sdl, engineKey] : cases)
        EXPECT_EQ(KeyCodeFromSdl(sdl), engineKey) << SDL_GetKeyName(sdl);
}

}  // namespace
}  // namespace engine
