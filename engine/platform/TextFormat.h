#pragma once
// printf-style formatting into a std::string of exactly the needed size.
#include <cstdarg>
#include <string>

namespace eng {

// Formats with a literal format; outside text must come in through %s only.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatTextV(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

}  // namespace eng
