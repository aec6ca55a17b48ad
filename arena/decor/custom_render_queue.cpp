/*
 * Gives one graphic a private material with its depth test replaced, once at start.
 */
#include "arena/decor/custom_render_queue.h"

#include <memory>

#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

void CustomRenderQueue::Start() {
    // Overwrites any value the field was given earlier.
    comparison = CompareFunction::Always;
    if (auto* image = GetComponent<Image>())
        Apply(*image);
    else if (auto* text = GetComponent<Text>())
        Apply(*text);
}

void CustomRenderQueue::Apply(Graphic& graphic) const {
    // Copying leaves other graphics that share the material unchanged; a graphic with none gets a
    // new one from the default shader.
    auto copy = graphic.material ? std::make_shared<Material>(*graphic.material)
                                 : std::make_shared<Material>(Graphic::kDefaultShader);
    copy->SetFloat(Graphic::kZTestProperty, static_cast<float>(comparison));
    graphic.material = std::move(copy);
}

}  // namespace game
