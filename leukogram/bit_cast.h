#pragma once

namespace leukogram {

// std::bit_cast, which the C++ library of emscripten lacks; both compilers have the builtin,
// which checks the sizes and that both types are trivially copyable.
template <class To, class From> constexpr To bitCast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

} // namespace leukogram
