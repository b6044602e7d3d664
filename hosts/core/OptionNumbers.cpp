/*
 * Reads an option's text as a number and accepts it only when the whole text is one and it lies in
 * the range, both ends included. Otherwise the caller gets none and a message built by
 * rangeMessage().
 */
#include "hosts/core/OptionNumbers.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tumbleroo::core {
namespace {
std::string rangeMessage(const std::string& option, const std::string& text, const char* kind,
                         const std::string& min, const std::string& max) {
  return option + " wants " + kind + " from " + min + " to " + max + ", not \"" + text + "\"";
}

// Writes 0.5 as "0.5", where std::to_string would give "0.500000".
std::string shortest(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}
}  // namespace

std::optional<long long> wholeNumberOption(const std::string& option, const std::string& text, long long min,
                                           long long max, std::string& error) {
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would refuse
  // a good number.
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // "12x" stops at the x and is refused. Empty text would pass the end test with the value 0, so
  // it is tested by itself.
  if (text.empty() || *end != '\0' || errno == ERANGE || value < min || value > max) {
    error = rangeMessage(option, text, "a whole number", std::to_string(min), std::to_string(max));
    return std::nullopt;
  }
  return value;
}

std::optional<float> numberOption(const std::string& option, const std::string& text, float min, float max,
                                  std::string& error) {
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(text.c_str(), &end);
  // strtof also reads "inf" and "nan", and a NaN would slip through both range comparisons, hence
  // the isfinite test.
  if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value) || value < min || value > max) {
    error = rangeMessage(option, text, "a number", shortest(min), shortest(max));
    return std::nullopt;
  }
  return value;
}

}  // namespace tumbleroo::core
