/*
 * Connects the engine's file and log services to the page and reads the page's origin. Installed
 * hooks run later, on each file write or log message, so the page's tumblerooStorage object must
 * exist by the first write.
 */
#include "hosts/web/WebServices.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace tumbleroo::web {

namespace {

EM_JS(void, persistWritableDirectory, (), { Module.tumblerooStorage.persist(); });

EM_JS(void, consoleLine, (int level, const char* line), {
  var text = UTF8ToString(line);
  if (level >= 2)
    console.error(text);
  else if (level == 1)
    console.warn(text);
  else
    console.log(text);
});

EM_JS(char*, locationOrigin, (), {
  var origin = String(location.origin);
  var size = lengthBytesUTF8(origin) + 1;
  var copy = _malloc(size);
  stringToUTF8(origin, copy, size);
  return copy;
});

}  // namespace

void installWebServices() {
  eng::FileUtils::shared()->setWritablePath(kWritableDirectory);
  eng::FileUtils::setWrittenListener([](const std::string&) { persistWritableDirectory(); });
  eng::setLogSink([](eng::LogPriority priority, const std::string& tag, const std::string& message) {
    // Error and anything above it map to 2, Warn to 1, and the rest to 0, matching the branches of
    // consoleLine.
    const int level = priority >= eng::LogPriority::Error ? 2 : priority == eng::LogPriority::Warn ? 1 : 0;
    consoleLine(level, (tag + ": " + message).c_str());
  });
}

std::string pageOrigin() {
  char* origin = locationOrigin();
  std::string text(origin);
  // The page side allocated this with _malloc, so it is freed here once text holds its own copy.
  std::free(origin);
  return text;
}

}  // namespace tumbleroo::web
