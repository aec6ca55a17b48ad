// RectMask2D: clips the objects below it to its rect, for drawing and for hit tests (a scroll
// view's viewport). The front end clips to `rectTransform()->WorldRect()`.
#pragma once

#include "engine/core/component.h"

namespace engine {

class RectMask2D : public Behaviour {
public:
    RectMask2D();
    ~RectMask2D() override;
};

}  // namespace engine
