/*
 * Builds the board once on creation: cells and balls first, with colours drawn from a shared
 * stock, then a second pass that links neighbours. Point lookups and marker painting later read
 * the grid and `boundX` left by that build, so `offset` must not change once the board stands.
 */
#include "arena/decor/level_generator.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/material.h"

namespace game {

void LevelGenerator::Awake() {
    Build();
}

void LevelGenerator::Update() {
    if (Input::GetKeyDown(KeyCode::A)) PaintMarkers();
}

void LevelGenerator::Build() {
    const int n = Side();
    const int half = static_cast<int>(levelType) + 1;
    // The centre of the outermost cells: `_5x5` with offset 4 has half = 2, so cells run from -8
    // to 8.
    boundX = offset * half;
    if (Platform) Platform->SetLocalScale(Vector3::one * static_cast<float>(n * offset));
    // The stock matches the balls needed: for n = 3 it is 2 slots of 4, and 9 cells less the
    // middle are 8.
    std::vector<int> left(static_cast<std::size_t>(n - 1), n + 1);
    BallPlaceHolders.assign(static_cast<std::size_t>(n), {});
    for (int x = 0; x < n; ++x)
        for (int z = 0; z < n; ++z) {
            auto cell = std::make_shared<PlaceHolder>();
            cell->position = {static_cast<float>((x - half) * offset), 0.f,
                              static_cast<float>((z - half) * offset)};
            BallPlaceHolders[static_cast<std::size_t>(x)].push_back(cell);
            // The middle cell is stored before this check, so it exists without a ball and still
            // counts as a neighbour.
            if ((x == half && z == half) || Spawn == nullptr) continue;
            GameObject* object = Instantiate(*Spawn, cell->position, Quaternion::identity);
            auto* ball = object->GetComponent<Ball>();
            if (ball == nullptr) continue;
            // Must be set before `Paint`, which picks the colour by `ID`.
            ball->ID = DrawSlot(left);
            ball->PlaceHolder = cell;
            cell->Ball = ball;
            Paint(object->GetComponent<Renderer>(), ball);
            if (object->transform()->childCount() > 0) {
                Transform* marker = object->transform()->GetChild(0);
                // Detached so that the marker does not move with the ball.
                marker->SetParent(nullptr, true);
                cell->mesh = marker->GetComponent<Renderer>();
            }
        }
    LinkNeighbours();
}

// Chooses among the slots that still have balls, whatever their remaining counts. With left = {0,
// 4, 2} and pick = 1, slot 0 is skipped, slot 1 brings pick to 0, and slot 2 is returned and drops
// to 1.
int LevelGenerator::DrawSlot(std::vector<int>& left) {
    int open = 0;
    for (int count : left) open += count > 0 ? 1 : 0;
    int pick = Random::Range(0, open);
    for (std::size_t slot = 0; slot < left.size(); ++slot) {
        if (left[slot] == 0) continue;
        if (pick-- == 0) {
            --left[slot];
            return static_cast<int>(slot);
        }
    }
    return 0;
}

// Needs the full grid, since a cell also links to cells built after it. The links are weak
// pointers, so neighbours do not keep each other alive.
void LevelGenerator::LinkNeighbours() {
    const int n = Side();
    constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int x = 0; x < n; ++x)
        for (int z = 0; z < n; ++z)
            for (const auto& step : kSteps) {
                const int nx = x + step[0];
                const int nz = z + step[1];
                if (nx < 0 || nz < 0 || nx >= n || nz >= n) continue;
                BallPlaceHolders[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)]
                    ->Adjacents.push_back(BallPlaceHolders[static_cast<std::size_t>(nx)]
                                                          [static_cast<std::size_t>(nz)]);
            }
}

std::shared_ptr<PlaceHolder> LevelGenerator::GetPlaceHolder(const Vector3& point) const {
    if (offset <= 0 || std::abs(point.x) > static_cast<float>(boundX) ||
        std::abs(point.z) > static_cast<float>(boundX))
        return nullptr;
    // Rounds to the nearest cell centre: with boundX 4 and offset 4, x = 2.5 gives 1.625 and so
    // column 2.
    const auto column = static_cast<std::size_t>(
        std::lround((point.x + static_cast<float>(boundX)) / static_cast<float>(offset)));
    const auto row = static_cast<std::size_t>(
        std::lround((point.z + static_cast<float>(boundX)) / static_cast<float>(offset)));
    if (column >= BallPlaceHolders.size() || row >= BallPlaceHolders[column].size()) return nullptr;
    return BallPlaceHolders[column][row];
}

void LevelGenerator::Paint(Renderer* renderer, const Ball* ball) const {
    Material* own = renderer != nullptr ? renderer->material() : nullptr;
    if (own == nullptr) return;
    // A negative `ID` turns into a huge unsigned value, fails the range test and gets white.
    const bool known = ball != nullptr && static_cast<std::size_t>(ball->ID) < colors.size();
    own->SetColor(known ? colors[static_cast<std::size_t>(ball->ID)] : Color::white);
}

void LevelGenerator::PaintMarkers() const {
    for (const auto& column : BallPlaceHolders)
        for (const auto& cell : column) Paint(cell->mesh.Get(), cell->Ball.Get());
}

}  // namespace game
