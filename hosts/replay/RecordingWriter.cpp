/*
 * Builds a recording's text lines and delivers them either as one string, through recordingText,
 * or piece by piece into an open file, through RecordingWriter. Both ways share startText, lineOf
 * and endLine, so the same events in the same order give the same bytes. The writer carries a
 * running hash from line to line, which writeStart resets, so the start has to come before the
 * first event and finish after the last.
 */
#include "hosts/replay/RecordingWriter.h"

#include <cstdio>

#include "hosts/replay/RecordingEvents.h"
#include "hosts/replay/RecordingText.h"

namespace tumbleroo::replay {

using namespace text;
using core::InputEvent;

namespace {
// The highest word goes first, so {0x0001, 0x0002, 0xabcd} becomes "abcd00020001"; with 16-bit
// words that is 12 digits and a terminator, which fit the buffer.
std::string seedText(const std::array<unsigned short, 3>& state) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04x%04x%04x", state[2], state[1], state[0]);
  return buf;
}

std::string endLine(long frames, std::uint64_t hash) {
  std::string out = "end";
  appendField(out, std::to_string(frames));
  appendField(out, checksumText(hash));
  out += '\n';
  return out;
}
}  // namespace

std::string startText(const Recording& r) {
  std::string out = kMagic;
  appendField(out, std::to_string(Recording::kFormatVersion));
  out += "\nseed";
  appendField(out, seedText(r.generator));
  out += "\nclock";
  appendField(out, std::to_string(static_cast<long long>(r.clock)));
  out += "\nsurface";
  appendField(out, std::to_string(r.surfaceWidth));
  appendField(out, std::to_string(r.surfaceHeight));
  out += '\n';
  for (const StoredFile& file : r.files) {
    out += "file";
    appendField(out, file.name);
    appendField(out, toHex(file.bytes));
    out += '\n';
  }
  return out;
}

std::string lineOf(const InputEvent& e) {
  std::string out = std::to_string(e.frame);
  appendField(out, events::textOf(e));
  out += '\n';
  return out;
}

std::string lineOf(const PlatformAnswer& a) {
  std::string out = std::to_string(a.frame);
  appendField(out, events::textOf(a));
  out += '\n';
  return out;
}

// Merges two lists that must each already be in frame order. On equal frames the input goes first:
// inputs at 3 and 5 with answers at 3 and 4 come out as input 3, answer 3, answer 4, input 5.
std::string recordingText(const Recording& r) {
  std::string out = startText(r);
  auto input = r.inputs.begin();
  auto answer = r.answers.begin();
  while (input != r.inputs.end() || answer != r.answers.end()) {
    const bool inputFirst =
        answer == r.answers.end() || (input != r.inputs.end() && input->frame <= answer->frame);
    out += inputFirst ? lineOf(*input++) : lineOf(*answer++);
  }
  // The checksum is taken before the end line is appended, so it covers every byte up to that line
  // and none of it.
  out += endLine(r.frames, checksum(out));
  return out;
}

std::unique_ptr<RecordingWriter> RecordingWriter::create(const std::string& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write the recording " + path;
    return nullptr;
  }
  return std::unique_ptr<RecordingWriter>(new RecordingWriter(file, path));
}

RecordingWriter::~RecordingWriter() {
  if (file_) std::fclose(file_);
}

// A failed write is not reported here: it stays in the stream's error flag, which finish reads.
void RecordingWriter::put(const std::string& line) {
  hash_ = checksum(line, hash_);
  if (file_) std::fputs(line.c_str(), file_);
}

void RecordingWriter::writeStart(const Recording& start) {
  hash_ = kChecksumStart;
  put(startText(start));
}

void RecordingWriter::write(const InputEvent& event) {
  put(lineOf(event));
}
void RecordingWriter::write(const PlatformAnswer& answer) {
  put(lineOf(answer));
}

// The end line bypasses put, since it holds the hash of what precedes it. Closing flushes buffered
// bytes and can fail by itself, so both results count. Clearing file_ keeps the destructor from
// closing twice and makes a second call return false.
bool RecordingWriter::finish(long frames) {
  if (!file_) return false;
  std::fputs(endLine(frames, hash_).c_str(), file_);
  const bool written = std::ferror(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return written && closed;
}

}  // namespace tumbleroo::replay
