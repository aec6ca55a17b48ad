// The save file: one UTF-8 string in a .NET binary-formatter stream (the published NRBF format),
// the layout the game's save files have always had.
//
// Layout, integers little-endian:
//   SerializationHeader  type 0 (1 byte), root id 1, header id -1, major 1, minor 0 (int32 each)
//   BinaryObjectString   type 6 (1 byte), object id 1 (int32), byte length as a 7-bit varint
//                        (low bits first, top bit marks "more"; at most 5 bytes), the UTF-8 bytes
//   MessageEnd           type 11 (1 byte)
//
// The format family can describe arbitrary object graphs and is unsafe to read with a general
// deserialiser, so Decode accepts exactly this shape and nothing else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SaveFileCodec {
public:
    /// [Limit: utf8.size() <= INT32_MAX, else std::length_error.] The text is written as given;
    /// it must be valid UTF-8 for Decode to accept the result.
    static std::string Encode(std::string_view utf8);

    /// The string, or nullopt for any byte that does not fit the layout above exactly: header
    /// values, object id, a minimal length prefix within 5 bytes and int32 range, a length that
    /// fits, no trailing bytes, valid UTF-8.
    static std::optional<std::string> Decode(std::string_view bytes);
};

}  // namespace engine
