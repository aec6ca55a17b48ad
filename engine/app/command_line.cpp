/*
 * Turns the argument list into checked text values kept by option name. Options must be declared
 * before Parse, which looks up each argument in the table, has CheckValue test its value and
 * stores the text. Value, Number and Items read that text back later and convert it on each call.
 * Parse stops at the first bad argument, but the values stored before it remain.
 */
#include "engine/app/command_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

std::optional<uint64_t> ParseNumber(std::string_view text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" is refused because end
    // falls short of the text's end. A sign, a leading space or a number beyond 64 bits fails as
    // well.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

bool IsWebUrl(std::string_view url) {
    const bool blank = std::any_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // count as control characters.
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
    });
    for (std::string_view scheme : {"http://", "https://"})
        if (url.starts_with(scheme) && url.size() > scheme.size()) return !blank;
    return false;
}

// Empty when every comma-separated entry is a web address, else the reason.
std::string CheckUrls(std::string_view value) {
    for (;;) {
        const std::size_t comma = value.find(',');
        const std::string_view url = value.substr(0, comma);
        if (!IsWebUrl(url)) return fmt::format("http:// or https:// addresses, not '{}'", url);
        if (comma == std::string_view::npos) return {};
        // After a trailing comma the rest is empty, which the next round refuses as an address.
        value.remove_prefix(comma + 1);
    }
}

// Empty when `path` suits `use`, else the reason it does not. Only the file's kind is looked at:
// nothing is opened, so a FIFO cannot stall the check itself.
std::string CheckFile(FileUse use, std::string_view path) {
    std::error_code error;
    // This overload reports failure through its result instead of throwing, and it follows
    // symbolic links, so a link to a regular file passes.
    const std::filesystem::file_status status =
        std::filesystem::status(std::filesystem::path(path), error);
    if (status.type() == std::filesystem::file_type::regular) return {};
    if (status.type() == std::filesystem::file_type::not_found)
        return use == FileUse::Write ? std::string()
                                     : fmt::format("an existing file, not '{}'", path);
    return fmt::format("a regular file, not '{}'", path);
}

}  // namespace

void CommandLine::AddFile(std::string name, FileUse use, std::string help) {
    options_.push_back({std::move(name), "FILE", std::move(help)});
    options_.back().fileUse = use;
}

// The value name is more than help text: CheckValue chooses its test by "N", "URLS" and "LIST".
void CommandLine::Add(std::string name, std::string valueName, std::string help) {
    options_.push_back({std::move(name), std::move(valueName), std::move(help)});
}

void CommandLine::AddNumber(std::string name, std::string help, uint64_t min, uint64_t max) {
    options_.push_back({std::move(name), "N", std::move(help), min, max});
}

// The pointer goes into options_, so declaring another option may invalidate it. If a name was
// declared twice, the first one is found.
const CommandLine::Option* CommandLine::Find(std::string_view name) const {
    const auto it = std::find_if(options_.begin(), options_.end(),
                                 [name](const Option& option) { return option.name == name; });
    return it == options_.end() ? nullptr : &*it;
}

bool CommandLine::Parse(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Names are matched whole, so "--seed=5" looks for an option called "seed=5"; the value
        // has to be the next argument.
        const Option* option = argument.starts_with("--") ? Find(argument.substr(2)) : nullptr;
        if (option == nullptr) {
            error_ = fmt::format("unknown option '{}'", argument);
            return false;
        }
        std::string value;
        if (!option->valueName.empty()) {
            if (i + 1 >= argc) {
                error_ = fmt::format("option '{}' needs a value ({})", argument, option->valueName);
                return false;
            }
            // Moves past the value so that the loop does not take it for an option.
            value = argv[++i];
            if (std::string reason = CheckValue(*option, value); !reason.empty()) {
                error_ = fmt::format("option '{}' needs {}", argument, reason);
                return false;
            }
        }
        // A flag stores an empty string, which is enough for Has. When an option is repeated, the
        // last value wins.
        values_[option->name] = std::move(value);
    }
    return true;
}

std::string CommandLine::CheckValue(const Option& option, std::string_view value) {
    // Tested before the kind of value, so it holds for lists too and a forgotten value is reported
    // as such.
    if (value.starts_with("--"))
        return fmt::format("a value ({}), not the option '{}'", option.valueName, value);
    if (value.empty() && option.valueName != "LIST")
        return fmt::format("a value ({}), not an empty one", option.valueName);
    if (option.valueName == "URLS") return CheckUrls(value);
    if (option.fileUse != FileUse::None) return CheckFile(option.fileUse, value);
    if (option.valueName != "N") return {};
    const std::optional<uint64_t> number = ParseNumber(value);
    // With a minimum of 1 and no maximum, "0" parses but fails here, and the message reads "a
    // whole number from 1, not '0'".
    if (number && *number >= option.min && *number <= option.max) return {};
    if (option.max == std::numeric_limits<uint64_t>::max())
        return fmt::format("a whole number from {}, not '{}'", option.min, value);
    return fmt::format("a whole number from {} to {}, not '{}'", option.min, option.max, value);
}

// Empty entries are kept: "a,,b" gives three items, and an option given an empty value gives one
// empty item.
std::vector<std::string> CommandLine::Items(std::string_view name) const {
    std::vector<std::string> items;
    const auto it = values_.find(name);
    if (it == values_.end()) return items;
    std::string_view rest = it->second;
    for (;;) {
        const std::size_t comma = rest.find(',');
        items.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) return items;
        rest.remove_prefix(comma + 1);
    }
}

std::string CommandLine::Usage(std::string_view program) const {
    std::string usage = fmt::format("usage: {} [options]\n", program);
    for (const Option& option : options_) {
        const std::string left = option.valueName.empty()
                                     ? "--" + option.name
                                     : fmt::format("--{} {}", option.name, option.valueName);
        // Pads the left column to 22 characters; a longer name pushes its help text to the right.
        usage += fmt::format("  {:<22} {}\n", left, option.help);
    }
    return usage;
}

std::optional<std::string> CommandLine::Value(std::string_view name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::optional<uint64_t> CommandLine::Number(std::string_view name) const {
    const auto value = Value(name);
    return value ? ParseNumber(*value) : std::nullopt;
}

}  // namespace engine
