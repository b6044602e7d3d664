#pragma once
// Numbers given to the hosts' command-line options, refused with a message that names the option
// and the range it takes instead of being wrapped or clamped.
#include <optional>
#include <string>

namespace tumbleroo::core {

// A whole number from min to max; none, with the message in `error`, otherwise.
std::optional<long long> wholeNumberOption(const std::string& option, const std::string& text, long long min,
                                           long long max, std::string& error);
// A finite number from min to max; none, with the message in `error`, otherwise.
std::optional<float> numberOption(const std::string& option, const std::string& text, float min, float max,
                                  std::string& error);

}  // namespace tumbleroo::core
