/*
 * Writes the HTTP client's trace lines to one stream shared by the whole process.
 */
#include "TXLibrary/bridge/TNHttpTrace.h"

namespace {

// Returns a reference to the static pointer, so setHttpTraceStream can replace it by assignment.
std::FILE*& traceStream() {
  static std::FILE* stream = stdout;
  return stream;
}

}  // namespace

void setHttpTraceStream(std::FILE* stream) {
  traceStream() = stream ? stream : stdout;
}

void traceHttpPostParam(const std::string& name, const std::string& value) {
  std::fprintf(traceStream(), "Setting POST param: \"%s\" => \"%s\"\n", name.c_str(), value.c_str());
}

void traceHttpChunk(const void* body) {
  std::fprintf(traceStream(), "\nwrite_data called with non 0 data with userp %p", body);
  std::fflush(traceStream());
}
