// PNG keeps its size in the IHDR chunk; JPEG in its start-of-frame segment.
#include "engine/picture_size.hpp"

#include <cstdint>

namespace velmoria::engine {

namespace {
// The caller must ensure that at + count stays within bytes. The unsigned cast keeps bytes from
// 0x80 up from sign-extending over the higher bits; 0x01 0x2C gives 300.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
}  // namespace

std::optional<Size> pictureSizeFromBytes(std::string_view bytes) {
    constexpr std::string_view pngSignature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes reach just past the height: signature 0-7, chunk length 8-11, type 12-15, width
    // 16-19, height 20-23.
    if (bytes.size() >= 24 && bytes.substr(0, 8) == pngSignature && bytes.substr(12, 4) == "IHDR")
        return Size{static_cast<double>(bigEndian(bytes, 16, 4)),
                    static_cast<double>(bigEndian(bytes, 20, 4))};
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF)
            return std::nullopt;
        unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone with no length field, so reading one would misplace every
        // later step.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        std::uint32_t length = bigEndian(bytes, at + 2, 2);
        // C4, C8 and CC fall inside the range but do not start a frame.
        bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // After marker, length and a precision byte, height comes before width.
        if (isFrame && at + 9 <= bytes.size())
            return Size{static_cast<double>(bigEndian(bytes, at + 7, 2)),
                        static_cast<double>(bigEndian(bytes, at + 5, 2))};
        // The length counts its own two bytes but not the marker's: from 2, a length of 16 leads
        // to 20. A jump past the end yields nullopt.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace velmoria::engine
