#pragma once
// Reads a recording back (the format is described in RecordingWriter.h). Anything that is not
// exactly what a writer of this version writes is refused with one line saying why: another
// format version, a truncated or edited file, a line out of order.
#include <optional>
#include <string>
#include <string_view>

#include "hosts/replay/Recording.h"

namespace tumbleroo::replay {

// A recording is at most this large (an hour of busy play is well under a megabyte).
inline constexpr std::size_t kMaxRecordingBytes = 64u * 1024u * 1024u;

// None, with the reason in `error`, when the text is not a sound recording of this version.
std::optional<Recording> parseRecording(std::string_view text, std::string& error);
// The same for a file; the reason names the file.
std::optional<Recording> loadRecording(const std::string& path, std::string& error);

}  // namespace tumbleroo::replay
