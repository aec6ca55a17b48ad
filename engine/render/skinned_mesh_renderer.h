// SkinnedMeshRenderer: a renderer for a rigged model. It is drawn as its primitive, like a
// MeshRenderer; `sharedMesh` carries the model's vertices for code that reads its shape.
#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace engine
