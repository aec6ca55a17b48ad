#include "arena/pickups/question_canvas_controller.h"

namespace game {

void QuestionCanvasController::RandomlyInitialize() {}

}  // namespace game
