// Any text is either evaluated or refused with an exception.
#include <cstdint>

#include "core/numbers/big_integer_extensions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        quorral::ParseExpression({reinterpret_cast<const char*>(data), size}, 7, -3);
    } catch (const std::exception&) {
    }
    return 0;
}
