/*
 * Splits marked-up text into runs by looking for '<' and '>' pairs and handing what lies between
 * to a style stack. The stack keeps a depth per flag and a list each of sizes and colours, and
 * works out the style in force on demand. A tag it accepts ends the pending literal text; one it
 * refuses stays in that text. Stripping uses the same parser, so both agree on what counts as
 * markup.
 */
#include "engine/ui/rich_text.h"

#include <charconv>
#include <optional>
#include <utility>

namespace engine {
namespace {

std::optional<Color> NamedColor(std::string_view name) {
    static constexpr std::pair<std::string_view, const Color*> kNames[] = {
        {"red", &Color::red},     {"green", &Color::green},     {"blue", &Color::blue},
        {"white", &Color::white}, {"black", &Color::black},     {"yellow", &Color::yellow},
        {"cyan", &Color::cyan},   {"magenta", &Color::magenta}, {"grey", &Color::grey},
        {"gray", &Color::gray},   {"clear", &Color::clear},
    };
    for (const auto& [key, color] : kNames)
        if (key == name) return *color;
    return std::nullopt;
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0.f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12px" fails, as do empty text, zero and negative
    // numbers.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0.f)
        return std::nullopt;
    return value;
}

// The open tags, one stack per kind, so tags of different kinds may close in any order.
class StyleStack {
public:
    explicit StyleStack(const TextStyle& base) : base_(base) {}

    TextStyle Current() const {
        TextStyle style = base_;
        // Flags are or-ed in, so tags can add bold to the base style but cannot take away a bold
        // it already has.
        style.bold |= bold_ > 0;
        style.italic |= italic_ > 0;
        style.underline |= underline_ > 0;
        if (!sizes_.empty()) style.size = sizes_.back();
        if (!colors_.empty()) style.color = colors_.back();
        return style;
    }

    /// Applies the tag between '<' and '>'; false when it is not a tag we know.
    bool Apply(std::string_view tag) {
        if (!tag.empty() && tag.front() == '/') return Close(tag.substr(1));
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view{} : tag.substr(equals + 1);
        if (equals == std::string_view::npos) return OpenFlag(name);
        if (name == "size") return OpenSize(value);
        if (name == "color") return OpenColor(value);
        return false;
    }

private:
    bool OpenFlag(std::string_view name) {
        int* depth = Flag(name);
        if (depth == nullptr) return false;
        ++*depth;
        return true;
    }
    bool OpenSize(std::string_view value) {
        const bool percent = !value.empty() && value.back() == '%';
        const auto number = ParseNumber(percent ? value.substr(0, value.size() - 1) : value);
        if (!number) return false;
        // A percentage is resolved now, against the size in force: from a base of 14, 50% pushes
        // 7, and 200% nested in it pushes 14 again.
        sizes_.push_back(percent ? Current().size * *number / 100.f : *number);
        return true;
    }
    bool OpenColor(std::string_view value) {
        const auto color = value.starts_with('#') ? Color::FromHex(value) : NamedColor(value);
        if (!color) return false;
        colors_.push_back(*color);
        return true;
    }
    bool Close(std::string_view name) {
        // At depth zero this returns false without decrementing, so an unmatched closing tag stays
        // as text and the depth can't go negative.
        if (int* depth = Flag(name)) return *depth > 0 && (--*depth, true);
        if (name == "size") return Pop(sizes_);
        if (name == "color") return Pop(colors_);
        return false;
    }
    int* Flag(std::string_view name) {
        if (name == "b") return &bold_;
        if (name == "i") return &italic_;
        if (name == "u") return &underline_;
        return nullptr;
    }
    template <typename T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    TextStyle base_;
    int bold_ = 0, italic_ = 0, underline_ = 0;
    std::vector<float> sizes_;
    std::vector<Color> colors_;
};

void Append(std::vector<TextRun>& out, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // In "a<b></b>c" the empty bold text is dropped above and "c" joins "a" in one run.
    if (!out.empty() && out.back().style == style)
        out.back().text.append(text);
    else
        out.push_back({std::string(text), style});
}

}  // namespace

void ParseRichText(std::string_view text, const TextStyle& base, std::vector<TextRun>& out) {
    out.clear();
    StyleStack styles(base);
    std::size_t literalStart = 0;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::size_t close = text.find('>', at + 1);
        if (close == std::string_view::npos) break;
        // Taken before Apply changes the stack, because the text in front of the tag belongs to
        // the old style.
        const TextStyle before = styles.Current();
        // A refusal steps over the '<' alone, not the text up to '>': in "a < b <i>x</i>" the
        // first try reads " b <i" and fails, and the scan still finds "<i>".
        if (!styles.Apply(text.substr(at + 1, close - at - 1))) {
            ++at;  // not a tag: the '<' is text
            continue;
        }
        Append(out, text.substr(literalStart, at - literalStart), before);
        at = literalStart = close + 1;
    }
    // Also takes in an unfinished tag with no '>'. Tags left open keep their style up to the end.
    Append(out, text.substr(literalStart), styles.Current());
}

std::string StripRichText(std::string_view text) {
    std::vector<TextRun> runs;
    ParseRichText(text, TextStyle{}, runs);
    std::string plain;
    for (const TextRun& run : runs) plain += run.text;
    return plain;
}

}  // namespace engine
