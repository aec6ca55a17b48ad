/*
 * Wraps one string in a fixed sequence of records and unwraps it again. Encode appends the header,
 * string record and end marker in order; Decode walks the same order with a Reader, whose view
 * shrinks from the front as bytes are consumed, and gives up at the first mismatch. Both sides use
 * the same constants, so a change to one changes what is written and what is accepted.
 */
#include "engine/io/save_file_codec.h"

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/io/utf8.h"

namespace engine {
namespace {

constexpr std::uint8_t kHeaderRecord = 0;
constexpr std::uint8_t kStringRecord = 6;
constexpr std::uint8_t kEndRecord = 11;
constexpr std::array<std::int32_t, 4> kHeaderFields = {1, -1, 1, 0};  // root, header, major, minor
constexpr std::int32_t kObjectId = 1;
// Each prefix byte carries 7 bits: four hold only 28, so a 31-bit length can need five.
constexpr int kMaxPrefixBytes = 5;

void PutInt32(std::string& out, std::int32_t value) {
    // Shifting the unsigned form gives the two's-complement bytes, so -1 becomes FF FF FF FF and 1
    // becomes 01 00 00 00.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(bits >> shift));
}

// Length 300 is written as AC 02: the low 7 bits (2C) with the top bit set, then 300 >> 7 = 2.
// Length 0 still writes one byte.
void PutLength(std::string& out, std::uint32_t length) {
    while (length >= 0x80) {
        out.push_back(static_cast<char>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<char>(length));
}

// Reads forward through the input; every read checks the bytes are there.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool AtEnd() const { return rest_.empty(); }

    std::optional<std::uint8_t> Byte() {
        if (rest_.empty()) return std::nullopt;
        const auto value = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return value;
    }

    // At the end of input Byte() is empty, which compares unequal to any value. A mismatching byte
    // is consumed too, so callers must stop on false.
    bool ExpectByte(std::uint8_t expected) { return Byte() == expected; }

    bool ExpectInt32(std::int32_t expected) {
        if (rest_.size() < 4) return false;
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= std::uint32_t{static_cast<std::uint8_t>(rest_[i])} << (8 * i);
        rest_.remove_prefix(4);
        return static_cast<std::int32_t>(bits) == expected;
    }

    /// A minimal 7-bit length of at most 5 bytes that stays within int32.
    std::optional<std::uint32_t> Length() {
        std::uint64_t value = 0;  // wide enough that a fifth byte's high bits are not shifted out
        for (int i = 0; i < kMaxPrefixBytes; ++i) {
            const std::optional<std::uint8_t> byte = Byte();
            if (!byte) return std::nullopt;
            value |= std::uint64_t{*byte & 0x7Fu} << (7 * i);
            if ((*byte & 0x80) != 0) continue;
            // A zero last byte after the first adds nothing: 80 00 would be a second spelling of
            // 0, so it is refused, while a lone 00 is accepted.
            const bool minimal = i == 0 || *byte != 0;
            // Five bytes can carry 35 bits. FF FF FF FF 07 is exactly INT32_MAX and passes; 80 80
            // 80 80 08 is 2^31 and fails.
            const bool inRange = value <= std::uint64_t{std::numeric_limits<std::int32_t>::max()};
            if (!minimal || !inRange) return std::nullopt;
            return static_cast<std::uint32_t>(value);
        }
        // Reached when the fifth byte still announces another.
        return std::nullopt;
    }

    std::optional<std::string_view> Take(std::uint32_t count) {
        // The check must come first: substr would quietly shorten the result, and remove_prefix
        // past the end is undefined.
        if (count > rest_.size()) return std::nullopt;
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

private:
    std::string_view rest_;
};

bool ReadHeader(Reader& in) {
    if (!in.ExpectByte(kHeaderRecord)) return false;
    for (const std::int32_t field : kHeaderFields)
        if (!in.ExpectInt32(field)) return false;
    return true;
}

// The view points into the caller's bytes. A zero length gives an empty view, which is distinct
// from nullopt.
std::optional<std::string_view> ReadString(Reader& in) {
    if (!in.ExpectByte(kStringRecord) || !in.ExpectInt32(kObjectId)) return std::nullopt;
    const std::optional<std::uint32_t> length = in.Length();
    if (!length) return std::nullopt;
    return in.Take(*length);
}

}  // namespace

std::string SaveFileCodec::Encode(std::string_view utf8) {
    if (utf8.size() > std::size_t{std::numeric_limits<std::int32_t>::max()})
        throw std::length_error("SaveFileCodec::Encode: text longer than INT32_MAX bytes");
    std::string out;
    // Counts the longest prefix, so the appends never reallocate. For "ab" this reserves 30 bytes
    // and 26 are used.
    out.reserve(1 + 4 * kHeaderFields.size() + 1 + 4 + kMaxPrefixBytes + utf8.size() + 1);
    out.push_back(static_cast<char>(kHeaderRecord));
    for (const std::int32_t field : kHeaderFields) PutInt32(out, field);
    out.push_back(static_cast<char>(kStringRecord));
    PutInt32(out, kObjectId);
    PutLength(out, static_cast<std::uint32_t>(utf8.size()));
    out.append(utf8);
    out.push_back(static_cast<char>(kEndRecord));
    return out;
}

std::optional<std::string> SaveFileCodec::Decode(std::string_view bytes) {
    Reader in(bytes);
    if (!ReadHeader(in)) return std::nullopt;
    const std::optional<std::string_view> text = ReadString(in);
    // The order matters: text is tested before it is dereferenced, and the end marker must be
    // consumed before AtEnd can hold.
    if (!text || !in.ExpectByte(kEndRecord) || !in.AtEnd() || !Utf8::IsValid(*text))
        return std::nullopt;
    return std::string(*text);
}

}  // namespace engine
