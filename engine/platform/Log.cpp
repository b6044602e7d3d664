/*
 * Turns printf-style calls into finished strings and hands them to one process-wide sink. Both
 * variadic functions format first and then go through logMessage, the one place that calls the
 * sink, so replacing the sink redirects them both.
 */
#include "engine/platform/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "engine/platform/TextFormat.h"

namespace eng {
namespace {

void writeToStandardError(LogPriority, const std::string& tag, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", tag.c_str(), message.c_str());
}

LogSink& currentSink() {
  // Built on first use, so static initialisers elsewhere can log.
  static LogSink sink = writeToStandardError;
  return sink;
}

}  // namespace

LogSink setLogSink(LogSink sink) {
  // Calling an empty std::function throws, so the slot must not hold one when logMessage runs.
  if (!sink) sink = writeToStandardError;
  return std::exchange(currentSink(), std::move(sink));
}

void resetLogSink() {
  currentSink() = writeToStandardError;
}

void logMessage(LogPriority priority, const std::string& tag, const std::string& message) {
  // A copy, so a sink that replaces itself while logging stays alive until it returns.
  const LogSink sink = currentSink();
  sink(priority, tag, message);
}

void logf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string message = formatTextV(format, args);
  va_end(args);
  logMessage(LogPriority::Info, kEngineLogTag, message);
}

void logTagged(LogPriority priority, const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string message = formatTextV(format, args);
  va_end(args);
  logMessage(priority, tag ? tag : kEngineLogTag, message);
}

}  // namespace eng
