#pragma once
// The programs' command lines (tumbleroo-sim, the desktop's tumbleroo) through CLI11: each
// program lists its options once, as one table of CLI11 calls, and CLI11 reads the arguments,
// writes --help and runs the checks below on the values while it parses. A value outside its
// check is refused with a message that says what the option takes, never wrapped or clamped.
#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tumbleroo::core {

// A program's options: its name, what --help says before and after them, and the table that adds
// each option to an app, bound to a field of Options (which has a `help` field).
template <class Options>
struct OptionTable {
  const char* program;
  const char* about;
  const char* footer;
  void (*add)(CLI::App& app, Options& options);
};

// An app with the house's rules, before its options are added: a later option wins over an
// earlier one, and --help (or -h) prints the options with `footer` after them.
void setUpCommandLine(CLI::App& app, const std::string& footer);

// The checks. The number checks write the value back in the form they read it (a decimal "10"
// for "010", which CLI11's own conversion would read as octal, 8), so what is stored is what was
// checked: give them to an option with transform(), as check() drops what a check writes.
// A whole number from min to max.
CLI::Validator wholeNumber(long long min, long long max);
// A finite number from min to max.
CLI::Validator number(float min, float max);
// One of the words.
CLI::Validator oneOf(const std::vector<std::string>& words);
// A file name: any text but the empty one.
CLI::Validator fileName();

enum class Parsed { Run, Help, Refused };
// Help when --help or -h stands anywhere, whatever else does; Refused, with the message in
// `error`, for a value its check refuses, an unknown option or one CLI11 cannot take (a missing
// value, two that exclude each other); else Run.
Parsed parseCommandLine(CLI::App& app, int argc, char** argv, std::string& error);

// The options given (only `help` set when --help was), or none with the message in `error`.
template <class Options>
std::optional<Options> parseOptions(const OptionTable<Options>& table, int argc, char** argv,
                                    std::string& error) {
  CLI::App app(table.about, table.program);
  setUpCommandLine(app, table.footer);
  Options options;
  table.add(app, options);
  switch (parseCommandLine(app, argc, argv, error)) {
    case Parsed::Help:
      options = Options();
      options.help = true;
      return options;
    case Parsed::Refused:
      return std::nullopt;
    case Parsed::Run:
      break;
  }
  return options;
}

// What --help prints.
template <class Options>
std::string usageOf(const OptionTable<Options>& table) {
  CLI::App app(table.about, table.program);
  setUpCommandLine(app, table.footer);
  Options unused;
  table.add(app, unused);
  return app.help();
}

}  // namespace tumbleroo::core
