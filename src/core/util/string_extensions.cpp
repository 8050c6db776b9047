/*
 * Decodes text one UTF-8 character at a time and looks for each among the digit ranges of the
 * known scripts.
 */
#include "core/util/string_extensions.h"

#include <algorithm>
#include <bit>

namespace quorral::inline core {
namespace {

/// The zero of each script of the basic plane; its other nine digits follow it.
constexpr char32_t Zeros[] = {0x30,   0x660,  0x6F0,  0x7C0,  0x966,  0x9E6,  0xA66,  0xAE6,
                              0xB66,  0xBE6,  0xC66,  0xCE6,  0xD66,  0xDE6,  0xE50,  0xED0,
                              0xF20,  0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80,
                              0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900,
                              0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

// Cuts the first character off the text and returns its code point. The text must not be empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the sequence length, but ASCII has none and still takes one byte.
    const int marker = std::countl_one(lead);
    const auto bytes = text.substr(0, std::max(marker, 1));
    // For the bytes D9 A3 the marker is 2, the lead leaves 0x19, and the next byte makes it 0x663,
    // three above the zero 0x660.
    char32_t character = lead & (0xFF >> marker);
    for (const char byte : bytes.substr(1)) character = character << 6 | (byte & 0x3F);
    text.remove_prefix(bytes.size());
    return character;
}

}

bool IsNumeric(std::string_view text) {
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        const auto isOfScript = [=](char32_t zero) {
            return character >= zero && character < zero + 10;
        };
        if (std::ranges::none_of(Zeros, isOfScript)) return false;
    }
    return true;
}

}
