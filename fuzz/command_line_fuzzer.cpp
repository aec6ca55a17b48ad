// The program's command line: the input is split at NUL bytes into arguments.
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/command_line.h"
#include "scenes/game_startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments{"stackfort"};
    // Opens the first argument after the program name, so input bytes are not appended to that
    // name. The bytes a, 0, b give stackfort, a, b, and empty input still gives one empty
    // argument.
    arguments.emplace_back();
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    std::vector<const char*> argv;
    // Pointers are taken once the list is complete, since a growing vector could move the strings
    // and leave them dangling.
    for (const auto& argument : arguments) argv.push_back(argument.c_str());

    engine::CommandLine commandLine;
    engine::ApplicationOptions::Declare(commandLine);
    scenes::DeclareGameOptions(commandLine);
    commandLine.Add("autoplay", "", "driver");
    commandLine.AddNumber("matches", "matches", 1, 100000);
    if (!commandLine.Parse(static_cast<int>(argv.size()), argv.data())) return 0;
    const auto options = engine::ApplicationOptions::From(commandLine);
    (void)options.Conflict();
    (void)commandLine.Usage("stackfort");
    return 0;
}
