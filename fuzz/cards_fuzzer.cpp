// The question-card table, read and registered as the match's card screen does.
#include "fuzz/asset_folder.h"
#include "scenes/question_cards_view.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::StartEngine();
    (void)scenes::QuestionCardsView::RegisterCardTable(fuzz::WriteAsset("cards.json", data, size));
    return 0;
}
