/*
 * Keeps a list of GL targets, each tied to a RenderTexture by instance id and searched linearly.
 * Bind adds the entry if needed, rebuilds its GL objects when the size differs, and leaves the
 * framebuffer bound for drawing; ColorTexture only reads the list. Storing ids instead of pointers
 * lets DropDestroyed ask the registry about a texture that may no longer exist.
 */
#include "engine/app/render_target_cache.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/render_texture.h"

namespace engine {

RenderTargetCache::~RenderTargetCache() {
    for (Target& target : targets_) Free(target);
}

void RenderTargetCache::Allocate(Target& target, int width, int height) {
    // Makes resizing release the old objects first. On a new entry the names are 0, which the GL
    // delete calls ignore.
    Free(target);
    target.width = width;
    target.height = height;
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and with only level 0 present the texture
    // would not be sampleable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    // The size is already recorded by now, so Bind does not try again, or log again, until the
    // size changes.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Debug::LogError("A render texture's framebuffer is incomplete; its camera draws nothing");
}

void RenderTargetCache::Free(Target& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteRenderbuffers(1, &target.depth);
    glDeleteTextures(1, &target.color);
    target.framebuffer = target.depth = target.color = 0;
}

void RenderTargetCache::Bind(const RenderTexture& texture) {
    const ObjectId id = texture.GetInstanceID();
    auto it = std::find_if(targets_.begin(), targets_.end(),
                           [id](const Target& target) { return target.id == id; });
    if (it == targets_.end()) {
        // The new entry starts at 0 x 0, so the size check below triggers its first allocation.
        // Growing the vector can invalidate iterators, hence the fresh one.
        targets_.push_back({id});
        it = targets_.end() - 1;
    }
    if (it->width != texture.width() || it->height != texture.height())
        Allocate(*it, texture.width(), texture.height());
    glBindFramebuffer(GL_FRAMEBUFFER, it->framebuffer);
}

GLuint RenderTargetCache::ColorTexture(const RenderTexture& texture) const {
    const ObjectId id = texture.GetInstanceID();
    for (const Target& target : targets_)
        if (target.id == id) return target.color;
    return 0;
}

void RenderTargetCache::DropDestroyed() {
    std::erase_if(targets_, [](Target& target) {
        if (ObjectRegistry::Resolve(target.id) != nullptr) return false;
        // Target has no destructor, so its GL objects must go before the entry is erased.
        Free(target);
        return true;
    });
}

}  // namespace engine
