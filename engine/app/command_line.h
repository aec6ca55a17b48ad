// The program's command line: a table of long options (`--name` or `--name VALUE`), parsed once.
//
// The engine declares its own options and the program adds the game's. An unknown option, a
// missing value or a value that does not parse is an error with a one-line message; `Usage()` lists
// every option.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CommandLine {
public:
    /// Declares `--name`; `valueName` empty means a flag without a value.
    void Add(std::string name, std::string valueName, std::string help);
    /// Fills the values; returns false and sets `error()` on the first bad argument.
    bool Parse(int argc, const char* const* argv);
    const std::string& error() const { return error_; }
    std::string Usage(std::string_view program) const;

    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
    std::optional<std::string> Value(std::string_view name) const;
    /// The value as a non-negative integer; nullopt when absent. Parse checks the form up front for
    /// options declared with the value name "N".
    std::optional<uint64_t> Number(std::string_view name) const;

private:
    struct Option {
        std::string name;
        std::string valueName;
        std::string help;
    };
    const Option* Find(std::string_view name) const;

    std::vector<Option> options_;
    std::map<std::string, std::string, std::less<>> values_;
    std::string error_;
};

}  // namespace engine
