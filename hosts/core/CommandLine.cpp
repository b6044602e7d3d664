/*
 * Prepares a CLI11 parser, supplies the checks for option values and turns a parse into help,
 * refusal or run. setUpCommandLine must come before parseCommandLine, which relies on unknown
 * arguments being left over. A check returns an empty string to accept and a message to refuse;
 * CLI11 throws that message as a parse error, and parseCommandLine hands it to the caller. The
 * number checks also rewrite the text they accept.
 */
#include "hosts/core/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tumbleroo::core {

namespace {
std::string inQuotes(const std::string& text) {
  return "\"" + text + "\"";
}

// "%.9g": CLI11 reads it back to the same float.
std::string floatText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

// Six significant digits, for people to read: 0.1f gives 0.1 here but 0.100000001 from floatText.
std::string shortest(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// --help shows an option as its name, its value's name and what its check takes ("--games N
// (1 to 2147483647)"); which options exclude each other the descriptions say in words.
class OptionFormatter : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* option) const override {
    // Flags take no value, so nothing follows their name.
    if (option->get_type_size() == 0) return "";
    std::string type = option->get_type_name();  // the value's name, then each check's range after a colon
    const std::size_t colon = type.find(':');
    // Turns "N:1 to 5" into "N (1 to 5)".
    if (colon != std::string::npos) type = type.substr(0, colon) + " (" + type.substr(colon + 1) + ")";
    return " " + type;
  }
};
}  // namespace

void setUpCommandLine(CLI::App& app, const std::string& footer) {
  // A repeated option keeps its last value. Defaults reach only options added afterwards, so call
  // this first.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.set_help_flag("-h,--help", "this text");
  app.formatter(std::make_shared<OptionFormatter>());
  // Unknown arguments are left over, for parseCommandLine to name.
  app.allow_extras();
  app.footer(footer);
}

CLI::Validator wholeNumber(long long min, long long max) {
  const std::string range = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        char* end = nullptr;
        // strtoll sets errno on failure but never clears it, so an old ERANGE would refuse a good
        // number.
        errno = 0;
        const long long value = std::strtoll(text.c_str(), &end, 10);
        // The end test refuses "12x"; empty text needs its own test because its end is also a
        // terminator.
        if (text.empty() || *end != '\0' || errno == ERANGE || value < min || value > max) {
          return inQuotes(text) + " is not " + range;
        }
        // "+007" is passed on as "7".
        text = std::to_string(value);
        return "";
      },
      std::to_string(min) + " to " + std::to_string(max));
}

CLI::Validator number(float min, float max) {
  const std::string range = "a number from " + shortest(min) + " to " + shortest(max);
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        char* end = nullptr;
        errno = 0;
        const float value = std::strtof(text.c_str(), &end);
        // "nan" parses and is neither below min nor above max, so only isfinite stops it.
        if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value) || value < min ||
            value > max) {
          return inQuotes(text) + " is not " + range;
        }
        text = floatText(value);
        return "";
      },
      shortest(min) + " to " + shortest(max));
}

CLI::Validator oneOf(const std::vector<std::string>& words) {
  std::string listed;
  for (const std::string& word : words) listed += (listed.empty() ? "" : " or ") + word;
  // Captures the words by value, so the check outlives the caller's list. Matching is exact,
  // including case.
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        for (const std::string& word : words) {
          if (text == word) return "";
        }
        return inQuotes(text) + " is not " + listed;
      },
      "");
}

CLI::Validator fileName() {
  return CLI::Validator(
      [](std::string& text) -> std::string { return text.empty() ? "wants a file name" : ""; }, "");
}

Parsed parseCommandLine(CLI::App& app, int argc, char** argv, std::string& error) {
  // Looked for before parsing, so help wins even when other arguments are wrong.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") return Parsed::Help;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    error = e.what();
    return Parsed::Refused;
  }
  // Only the first leftover is named.
  if (!app.remaining().empty()) {
    error = "unknown option " + app.remaining().front() + " (" + app.get_name() + " --help lists them)";
    return Parsed::Refused;
  }
  return Parsed::Run;
}

}  // namespace tumbleroo::core
