/*
 * Copies the shared mesh's vertices in mesh order, without z, into a new collider; with no mesh
 * the point list is empty.
 */
#include "arena/decor/set_polygon_collider_3d.h"

#include "engine/core/game_object.h"
#include "engine/core/objects.h"

namespace game {

void SetPolygonCollider3D::Start() {
    polymesh = GetComponent<SkinnedMeshRenderer>();
    vertices.clear();
    if (polymesh && polymesh->sharedMesh) vertices = polymesh->sharedMesh->vertices;
    vertices2d.clear();
    for (const Vector3& vertex : vertices) vertices2d.emplace_back(vertex.x, vertex.y);
    poly2d = gameObject()->AddComponent<PolygonCollider2D>();
    poly2d->points = vertices2d;
    // Removes this component only; the collider stays on the object.
    Destroy(this);
}

}  // namespace game
