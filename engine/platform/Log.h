#pragma once
// The engine log with Android-style priorities and tags; tests capture it through a sink.
#include <functional>
#include <string>

namespace eng {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

using LogSink = std::function<void(LogPriority, const std::string& tag, const std::string& message)>;

// The default sink writes "tag: message" lines to standard error. Installs the sink (an empty
// one means the default) and returns the one it replaces, so a caller can put it back.
LogSink setLogSink(LogSink sink);
void resetLogSink();
// Writes the text as it is (never used as a format).
void logMessage(LogPriority priority, const std::string& tag, const std::string& message);
// printf-style with a literal format; outside text goes in through %s only. logf writes at
// Info priority under kEngineLogTag.
void logf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logTagged(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

inline constexpr const char* kEngineLogTag = "engine";

}  // namespace eng
