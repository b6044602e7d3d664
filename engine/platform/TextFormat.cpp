#include "engine/platform/TextFormat.h"

#include <cstdio>

namespace eng {

std::string formatTextV(const char* format, va_list args) {
  if (!format) return {};
  // First pass measures, second pass writes; each pass needs its own copy of the arguments.
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length < 0) return std::string(format);  // an encoding error: keep the literal text

  std::string out(static_cast<std::size_t>(length), '\0');
  va_list write;
  va_copy(write, args);
  std::vsnprintf(out.data(), out.size() + 1, format, write);
  va_end(write);
  return out;
}

std::string formatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out = formatTextV(format, args);
  va_end(args);
  return out;
}

}  // namespace eng
