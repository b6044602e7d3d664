#pragma once
// Writes a recording as the run goes: the start when the game starts, each event the moment it
// reaches the game, the end line (frames and checksum) when the run ends. Between events it
// costs nothing.
//
// The format, one line each, fields split by one blank:
//   tumbleroo-recording 1              the format's version
//   seed HHHHHHHHHHHH                  the C library generator's 48-bit state (seed48), hex
//   clock SECONDS                      the stamp clock at frame 0; it runs on by frames / 60
//   surface W H                        the surface size the native init was given, pixels
//   file NAME HEX                      a store file of the writable directory (any number)
//   FRAME EVENT FIELDS...              frames never decrease; FRAME = frames run before it
//   end FRAMES CHECKSUM                frames the run lasted; FNV-1a 64 of every byte before
// The events and their fields are the table in RecordingEvents.cpp (touches, the game's keys,
// text, the window's trips and sizes, the keyboard, "answer ..." for what the platform said).
// HEX is the bytes as hex pairs ("-" for none); floats are %.9g.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "hosts/replay/Recording.h"
#include "hosts/replay/RecordingText.h"

namespace tumbleroo::replay {

// The lines of a recording (each ends with a newline).
std::string startText(const Recording& recording);  // version line to the last file line
std::string lineOf(const core::InputEvent& event);
std::string lineOf(const PlatformAnswer& answer);
// A whole recording: its start, the events frame by frame, the end line.
std::string recordingText(const Recording& recording);

class RecordingWriter {
 public:
  // None, with the reason in `error`, when the file cannot be made.
  static std::unique_ptr<RecordingWriter> create(const std::string& path, std::string& error);
  ~RecordingWriter();
  RecordingWriter(const RecordingWriter&) = delete;
  RecordingWriter& operator=(const RecordingWriter&) = delete;

  // Once, before the first event: `start`'s version, seed, clock, surface and files.
  void writeStart(const Recording& start);
  void write(const core::InputEvent& event);
  void write(const PlatformAnswer& answer);
  // Writes the end line and closes the file; false when any of it could not be written.
  bool finish(long frames);
  const std::string& path() const { return path_; }

 private:
  RecordingWriter(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {}
  void put(const std::string& line);

  std::FILE* file_;
  std::string path_;
  std::uint64_t hash_ = text::kChecksumStart;
};

}  // namespace tumbleroo::replay
