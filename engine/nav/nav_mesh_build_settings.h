// The numbers a NavMeshSurface builds with: the agent the mesh is made for and the voxel grid.
//
// Lengths are metres, angles degrees. Recast works on a voxel grid of `cellSize` x `cellHeight`
// cells; the agent's dimensions are rounded to whole cells (radius and height up, climb down), so
// the effective radius is slightly larger than asked. Tiles are `tileSize` cells square; obstacle
// carving rebuilds whole tiles, so smaller tiles carve faster and build slower.
// Limits: cellSize, cellHeight > 0; tileSize in [16, 255 - 2 * (ceil(agentRadius / cellSize) + 3)]
// (tile cache layers are at most 255 cells wide, border included); out-of-range values are refused
// by the build with a logged error.
#pragma once

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    /// Highest step an agent walks up.
    float agentMaxClimb = 0.4f;
    /// Steepest walkable slope.
    float agentMaxSlope = 45.f;
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    /// Tile edge in cells.
    int tileSize = 48;
};

}  // namespace engine
