/*
 * A single coroutine, started in `Start`, does all the logging: it finds the level, derives the
 * file name, writes the header and then loops over wait, row and append. It ends for good when no
 * level is found, the level is gone after a wait, or a write fails. Each append opens and closes
 * the file, so rows already written stay when the run breaks off.
 */
#include "arena/match/csv_writer.h"

#include <fstream>

#include "arena/match/level.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/io/persistent_folder.h"
#include "shell/simple_block_pool.h"

namespace game {

void CSVWriter::Start() {
    StartCoroutine(Record());
}

Routine CSVWriter::Record() {
    co_await WaitForEndOfFrame();
    Level = FindObjectOfType<game::Level>();
    if (!Level) {
        Debug::LogWarning("CSVWriter: no level in the scene");
        co_return;
    }
    // A shorter name is used whole. Levels named "NLVL2" and "NLVL5" share NLVL.csv, where the
    // test headers keep their runs apart.
    fileName =
        (PersistentFolder::Path() / (Level->gameObject()->name.substr(0, 4) + ".csv")).string();
    Time = kStepSeconds;
    if (!Append(" \nTEST " + std::to_string(TestNo) + "\nTime,ActiveblockCount,PoolCount\n"))
        co_return;
    for (;;) {
        co_await WaitForSeconds(static_cast<float>(kStepSeconds));
        if (!Level || !Append(Row())) co_return;
        Time += kStepSeconds;
    }
}

std::string CSVWriter::Row() const {
    const SimpleBlockPool* pool = SimpleBlockPool::singleton.Get();
    // A missing or not yet created pool logs 0 waiting bricks.
    const std::size_t waiting =
        pool != nullptr && pool->PoolCreated ? pool->PoolCreated->inactive.size() : 0;
    return std::to_string(Time) + "," + std::to_string(Level->ActiveBlocks.size()) + "," +
           std::to_string(waiting) + "\n";
}

bool CSVWriter::Append(const std::string& lines) const {
    std::ofstream file(fileName, std::ios::app);
    file << lines;
    if (file.good()) return true;
    Debug::LogError("CSVWriter: cannot write " + fileName);
    return false;
}

}  // namespace game
