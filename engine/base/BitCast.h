#pragma once
// The bits of one trivially copyable value as another of the same size. std::bit_cast is missing
// from some standard libraries we build with (Emscripten's); the compilers' builtin is not.
namespace eng {

template <class To, class From>
constexpr To bitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  return __builtin_bit_cast(To, from);
}

}  // namespace eng
