/*
 * Keeps the stored fill fraction within 0 to 1.
 */
#include "engine/ui/image.h"

#include "engine/math/mathf.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

}  // namespace engine
