#pragma once
// Reads a recording back (the format is described in RecordingWriter.h). Anything that is not
// exactly what a writer of this version writes is refused with one line saying why: another
// format version, a truncated or edited file, a line out of order, more than the bounds below.
#include <optional>
#include <string>
#include <string_view>

#include "hosts/replay/Recording.h"

namespace tumbleroo::replay {

// A recording is at most this large: the stores at their largest (a 4 MiB friend store is 8 MiB of
// hex) and its most events at some 30 bytes each (an hour of busy play is well under a megabyte).
inline constexpr std::size_t kMaxRecordingBytes = 16u * 1024u * 1024u;
// Events (touches, keys, answers) it holds at most: an hour of dragging at a move every frame is
// 216 000.
inline constexpr std::size_t kMaxRecordingEvents = 250'000;
// Frames it lasts at most. A recording is made in real time, 60 frames a second, so its frames
// are the seconds it ran times 60; no session runs a day (5 184 000 frames, which the sim replays
// in seconds). No event comes later than the end line's frame.
inline constexpr long kMaxRecordingFrames = 24L * 60 * 60 * 60;

// None, with the reason in `error`, when the text is not a sound recording of this version.
std::optional<Recording> parseRecording(std::string_view text, std::string& error);
// The same for a file; the reason names the file.
std::optional<Recording> loadRecording(const std::string& path, std::string& error);

}  // namespace tumbleroo::replay
