// RenderTargetCache: the GL framebuffer and colour texture behind each RenderTexture a camera
// draws into, so RawImages can show what the camera saw.
//
// Targets are made on first use and follow the RenderTexture's size; a target whose RenderTexture
// was destroyed is freed by `DropDestroyed`. Needs a current context for its whole life.
#pragma once

#include <vector>

#include "engine/app/gl_api.h"
#include "engine/core/object.h"

namespace engine {

class RenderTexture;

class RenderTargetCache {
public:
    RenderTargetCache() = default;
    ~RenderTargetCache();
    RenderTargetCache(const RenderTargetCache&) = delete;
    RenderTargetCache& operator=(const RenderTargetCache&) = delete;

    /// Binds the framebuffer of `texture` (made or resized now).
    void Bind(const RenderTexture& texture);
    /// The colour texture of `texture`, or 0 when no camera has drawn into it yet.
    GLuint ColorTexture(const RenderTexture& texture) const;
    /// Frees the targets of destroyed RenderTextures (once a frame).
    void DropDestroyed();

private:
    struct Target {
        ObjectId id;
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
        int width = 0;
        int height = 0;
    };
    static void Allocate(Target& target, int width, int height);
    static void Free(Target& target);

    std::vector<Target> targets_;
};

}  // namespace engine
