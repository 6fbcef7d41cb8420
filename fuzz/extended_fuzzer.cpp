// The core's integer extended type against the processor's x87 format on any operands: from 21
// bytes an operation (add, subtract, multiply, divide, or rounding the first operand to double)
// and two operands, each a sign, a 64-bit significand and an exponent anywhere in the range.
// Every result must be the hardware's bit for bit, and fail exactly where the hardware gives
// infinity or NaN.
#include "property.h"

#include "x87_reference.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

using leukogram::Extended;

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    template <class T> T next() {
        T value{};
        const std::size_t taken = size < sizeof value ? size : sizeof value;
        std::memcpy(&value, data, taken);
        data += taken;
        size -= taken;
        return value;
    }
};

Extended operandOf(Reader& reader, std::uint8_t control) {
    const auto significand = reader.next<std::uint64_t>();
    const auto exponentBits = reader.next<std::uint16_t>();
    // Half of the exponents near 0, where operands of an add overlap; half anywhere.
    const int span = Extended::highestExponent - Extended::lowestExponent + 1;
    const int exponent = (control & 1) != 0 ? static_cast<std::int16_t>(exponentBits) % 200
                                            : Extended::lowestExponent + exponentBits % span;
    return x87::fromBits((control & 2) != 0, significand, exponent);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader reader{data, size};
    const auto control = reader.next<std::uint8_t>();
    const auto firstControl = reader.next<std::uint8_t>();
    const Extended a = operandOf(reader, firstControl);
    const Extended b = operandOf(reader, static_cast<std::uint8_t>(firstControl >> 2));
    const int operation = control % 5;
    const std::string disagreement =
        operation == 4 ? x87::doubleDisagreement(a)
                       : x87::disagreement(static_cast<x87::Operation>(operation), a, b);
    require(disagreement.empty(), "gives the hardware's result", disagreement);
    return 0;
}
