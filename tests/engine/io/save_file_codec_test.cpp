/*
 * Pins the save file format byte by byte: a 17-byte header, a 5-byte start of the string record, a
 * variable-length size, the UTF-8 text and one end byte. Encoding is compared with exact bytes,
 * decoding is checked by round trips, and a table of damaged inputs built from the same pieces
 * must be rejected.
 */
#include "engine/io/save_file_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Taking ints lets callers write values such as 0xFF without a cast, and push_back keeps zero
// bytes that a C string would end at.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int value : values) out.push_back(static_cast<char>(value));
    return out;
}

// One type byte at index 0, then four little-endian 32-bit fields at 1, 5, 9 and 13: root id 1,
// header id -1, major version 1 and minor version 0. The indexes in the malformed cases rely on
// this layout.
const std::string kHeader =
    Bytes({0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0});
const std::string kStringStart = Bytes({0x06, 1, 0, 0, 0});
const std::string kEnd = Bytes({0x0B});

TEST(SaveFileCodecTest, EncodesAKnownStringToTheExactBytes) {
    EXPECT_EQ(SaveFileCodec::Encode("hi"), kHeader + kStringStart + Bytes({2, 'h', 'i'}) + kEnd);
    EXPECT_EQ(SaveFileCodec::Encode(""), kHeader + kStringStart + Bytes({0}) + kEnd);
}

// Each byte holds seven bits, lowest group first, and a set high bit means another byte follows.
// So 200 is 72 + 1 * 128, giving 0xC8 (72 with the high bit set) and then 0x01. The step from 127
// to 128 is where a second byte becomes necessary.
TEST(SaveFileCodecTest, LengthPrefixIsSevenBitVarint) {
    const struct {
        std::size_t length;
        std::string prefix;
    } cases[] = {
        {100, Bytes({0x64})},
        {127, Bytes({0x7F})},
        {128, Bytes({0x80, 0x01})},
        {200, Bytes({0xC8, 0x01})},
        {16384, Bytes({0x80, 0x80, 0x01})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'a');
        const std::string encoded = SaveFileCodec::Encode(text);
        EXPECT_EQ(encoded, kHeader + kStringStart + c.prefix + text + kEnd);
        EXPECT_EQ(SaveFileCodec::Decode(encoded), text);
    }
}

TEST(SaveFileCodecTest, RoundTripsUtf8) {
    const std::string text = "{\"castle\":\"Ch\xC3\xA2teau\",\"emoji\":\"\xF0\x9F\x8F\xB0\"}";
    EXPECT_EQ(SaveFileCodec::Decode(SaveFileCodec::Encode(text)), text);
}

struct MalformedCase {
    const char* name;
    std::string bytes;
};

class SaveFileCodecMalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(SaveFileCodecMalformedTest, DecodeRejects) {
    EXPECT_EQ(SaveFileCodec::Decode(GetParam().bytes), std::nullopt);
}

// Must stay below the constants it joins, since those are initialised in order of definition. It
// is 26 bytes long: the string record starts at 17, its object id at 18, the length is at 22 and
// the end byte at 25.
const std::string kGood = kHeader + kStringStart + Bytes({2, 'h', 'i'}) + kEnd;

// Damages one byte of a good file, so a rejection can come from that field alone.
std::string WithByte(std::size_t index, int value) {
    std::string bytes = kGood;
    bytes[index] = static_cast<char>(value);
    return bytes;
}

// The caller supplies the length prefix itself, so it can disagree with the text that follows.
std::string WithPrefix(const std::string& prefixAndText) {
    return kHeader + kStringStart + prefixAndText + kEnd;
}

// FF FF FF FF 07 says 2147483647, the largest int32, and fails for lack of data, while a last byte
// of 0F says 4294967295 and is out of range. 82 00 says 2 just as 02 does, but the longer spelling
// is refused. The lambda turns the names into test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFileCodecMalformedTest,
    ::testing::Values(
        MalformedCase{"Empty", ""}, MalformedCase{"TruncatedInHeader", kHeader.substr(0, 9)},
        MalformedCase{"HeaderOnly", kHeader},
        MalformedCase{"TruncatedInStringRecord", kHeader + kStringStart.substr(0, 3)},
        MalformedCase{"TruncatedInText", kHeader + kStringStart + Bytes({2, 'h'})},
        MalformedCase{"MissingMessageEnd", kGood.substr(0, kGood.size() - 1)},
        MalformedCase{"WrongHeaderRecordType", WithByte(0, 0x01)},
        MalformedCase{"WrongRootId", WithByte(1, 2)},
        MalformedCase{"WrongHeaderId", WithByte(5, 0xFE)},
        MalformedCase{"WrongMajorVersion", WithByte(9, 2)},
        MalformedCase{"WrongMinorVersion", WithByte(13, 1)},
        MalformedCase{"WrongStringRecordType", WithByte(17, 0x05)},
        MalformedCase{"WrongObjectId", WithByte(18, 2)},
        MalformedCase{"WrongEndRecordType", WithByte(kGood.size() - 1, 0x0C)},
        MalformedCase{"LengthPastEnd", WithPrefix(Bytes({9, 'h', 'i'}))},
        MalformedCase{"HugeLengthPastEnd", WithPrefix(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07}))},
        MalformedCase{"LengthAboveInt32", WithPrefix(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}))},
        // Bits above 32 in the fifth byte must not be dropped: read that way it says 144.
        MalformedCase{"FifthByteAboveUint32",
                      WithPrefix(Bytes({0x90, 0x81, 0x80, 0x80, 0x10}) + std::string(144, 'x'))},
        MalformedCase{"SixBytePrefix", WithPrefix(Bytes({0x82, 0x80, 0x80, 0x80, 0x80, 0x00}))},
        MalformedCase{"NonMinimalPrefix", WithPrefix(Bytes({0x82, 0x00, 'h', 'i'}))},
        MalformedCase{"TruncatedPrefix", kHeader + kStringStart + Bytes({0x82})},
        MalformedCase{"TrailingBytes", kGood + Bytes({0x00})},
        MalformedCase{"SecondString",
                      kGood.substr(0, kGood.size() - 1) + kStringStart + Bytes({0}) + kEnd},
        MalformedCase{"InvalidUtf8", WithPrefix(Bytes({2, 0xC0, 0x80}))}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
