// The program's command line: a table of long options (`--name` or `--name VALUE`), parsed once.
//
// The engine declares its own options and the program adds the game's. An unknown option, a
// missing value or a value that does not parse is an error with a one-line message; `Usage()` lists
// every option. A value never starts with "--" (`--data-dir --headless` lacks its folder, it does
// not name one) and is never empty, except for options whose value name is "LIST" (an empty list
// is a list). Numbers (value name "N") are whole decimal numbers within the declared range: a
// value out of range is an error, never cut to fit. Web addresses (value name "URLS") are one or
// more comma-separated http:// or https:// URLs without spaces or control characters. Files (value
// name "FILE") are regular files, or, for files the program writes, names of none yet: a FIFO, a
// device or a folder in their place would stall or break the start.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How the program uses a file option: reads an existing file, or writes (or appends to) one.
enum class FileUse { None, Read, Write };

class CommandLine {
public:
    /// Declares `--name`; `valueName` empty means a flag without a value.
    void Add(std::string name, std::string valueName, std::string help);
    /// Declares `--name N`, a whole number from `min` to `max`.
    void AddNumber(std::string name, std::string help, uint64_t min = 0,
                   uint64_t max = std::numeric_limits<uint64_t>::max());
    /// Declares `--name FILE`, a path checked for `use`.
    void AddFile(std::string name, FileUse use, std::string help);
    /// Fills the values; returns false and sets `error()` on the first bad argument.
    bool Parse(int argc, const char* const* argv);
    const std::string& error() const { return error_; }
    std::string Usage(std::string_view program) const;

    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
    std::optional<std::string> Value(std::string_view name) const;
    /// The value of a number option (checked by Parse); nullopt when absent.
    std::optional<uint64_t> Number(std::string_view name) const;
    /// The comma-separated entries of a value; empty when absent.
    std::vector<std::string> Items(std::string_view name) const;

private:
    struct Option {
        std::string name;
        std::string valueName;
        std::string help;
        uint64_t min = 0;
        uint64_t max = std::numeric_limits<uint64_t>::max();
        FileUse fileUse = FileUse::None;
    };
    const Option* Find(std::string_view name) const;
    /// Empty when `value` suits `option`, else the reason it does not.
    static std::string CheckValue(const Option& option, std::string_view value);

    std::vector<Option> options_;
    std::map<std::string, std::string, std::less<>> values_;
    std::string error_;
};

}  // namespace engine
