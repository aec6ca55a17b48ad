// Screen: the size of the surface the game draws to, in pixels.
//
// The front end sets the resolution (`SetResolution`) when its window or device surface changes;
// headless runs keep the portrait phone default of 1080 x 1920. Screen coordinates have (0, 0) at
// the bottom-left corner and grow right and up. `sleepTimeout` is read by the front end: a number
// of seconds, or one of the `SleepTimeout` values. Main thread only.
#pragma once

namespace engine {

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width() { return width_; }
    static int height() { return height_; }
    /// Sizes below one pixel are raised to one, so aspects stay finite.
    static void SetResolution(int width, int height) {
        width_ = width < 1 ? 1 : width;
        height_ = height < 1 ? 1 : height;
    }

    static inline int sleepTimeout = SleepTimeout::SystemSetting;

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
};

}  // namespace engine
