/*
 * Parses a recording's text line by line into a Recording and stops at the first line that breaks
 * a rule. loadRecording reads the file within the size limit and passes the text to
 * parseRecording, which runs a Parser over it. The Parser takes the four fixed start lines, then
 * file lines, then events in frame order, and last the end line, whose checksum covers everything
 * above it. The reason for a refusal travels back through the error string, with the line's number
 * where one line is to blame.
 */
#include "hosts/replay/RecordingReader.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "hosts/replay/RecordingEvents.h"
#include "hosts/replay/RecordingText.h"

namespace tumbleroo::replay {

using namespace text;
using core::InputEvent;

namespace {

// Splits at every single blank and keeps empty fields, so a doubled or trailing blank changes the
// field count. An empty line gives one empty field, which is why callers may use f[0] without a
// check. The fields are views into the line.
std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t blank = line.find(' ', start);
    fields.push_back(
        line.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
    if (blank == std::string_view::npos) return fields;
    start = blank + 1;
  }
}

bool isStoreName(std::string_view name) {
  // With no slash among the allowed characters and no leading dot, a name can be neither a path
  // nor "..".
  if (name.empty() || name.size() > 64 || name.front() == '.') return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

bool toSeed(std::string_view field, std::array<unsigned short, 3>& out) {
  if (field.size() != 12) return false;
  for (int word = 0; word < 3; ++word) {
    // The text has the high word first and the array the low word first, so the words are taken
    // from the end: offsets 8, 4 and 0. "0123456789ab" gives 89ab, 4567 and 0123.
    const std::string_view digits = field.substr(static_cast<std::size_t>(8 - 4 * word), 4);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + 4, value, 16);
    // from_chars stops quietly at the first character that is no hex digit, so the end must be
    // checked too.
    if (error != std::errc() || end != digits.data() + 4) return false;
    out[static_cast<std::size_t>(word)] = static_cast<unsigned short>(value);
  }
  return true;
}

constexpr const char* kCutOff = "the recording stops before its end line (cut off?)";

// Walks the text once, with line_ viewing the current line. The text must outlive the parser, and
// run is good for one call because finish moves the result out.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::optional<Recording> run(std::string& error) {
    if (!startLines(error)) return std::nullopt;
    while (next()) {
      const std::vector<std::string_view> f = fieldsOf(line_);
      if (f[0] == "end") return finish(f, error);
      // A line without its line end was probably cut in the middle, so being cut off is the more
      // useful reason than whatever is wrong with the remainder.
      if (const char* why = eventLine(f)) return refuse(error, open_ ? kCutOff : why + quotedLine());
    }
    return refuse(error, kCutOff);
  }

 private:
  bool next() {
    if (pos_ >= text_.size()) return false;
    // finish needs this offset to know where the checksummed part ends.
    lineStart_ = pos_;
    const std::size_t newline = text_.find('\n', pos_);
    open_ = newline == std::string_view::npos;
    if (open_) {
      line_ = text_.substr(pos_);
      pos_ = text_.size();
    } else {
      line_ = text_.substr(pos_, newline - pos_);
      pos_ = newline + 1;
    }
    ++number_;
    return true;
  }

  bool fail(std::string& error, const std::string& why) const {
    error = "damaged recording, line " + std::to_string(number_) + ": " + why;
    return false;
  }

  // Returns nullopt so that functions giving an optional can fail in one return statement.
  std::nullopt_t refuse(std::string& error, const std::string& why) const {
    fail(error, why);
    return std::nullopt;
  }

  // The line in quotes, shortened and with only printable characters, for the message.
  std::string quotedLine() const {
    std::string shown;
    for (const char c : line_.substr(0, 60)) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
    return std::string(": \"") + shown + (line_.size() > 60 ? "...\"" : "\"");
  }

  bool startLines(std::string& error) {
    if (!next()) {
      error = "not a recording (it is empty)";
      return false;
    }
    std::vector<std::string_view> f = fieldsOf(line_);
    if (f.size() != 2 || f[0] != kMagic) {
      error = std::string("not a recording (its first line is not \"") + kMagic + " " +
              std::to_string(Recording::kFormatVersion) + "\")";
      return false;
    }
    int version = 0;
    if (!toInt(f[1], version, 0)) return fail(error, "bad format version");
    // Tested before the other start lines are read, so a recording of another version is named as
    // such and not called damaged.
    if (version != Recording::kFormatVersion) {
      error = "a recording of format version " + std::to_string(version) + "; this build replays version " +
              std::to_string(Recording::kFormatVersion) + " only";
      return false;
    }
    long clock = 0;
    // The tests run left to right and stop at the first failure: f is refilled from the new line,
    // and its size is known before f[1] is used. The two checks below work the same way.
    if (!next() || (f = fieldsOf(line_)).size() != 2 || f[0] != "seed" || !toSeed(f[1], r_.generator)) {
      return fail(error, "want \"seed\" and 12 hex digits");
    }
    if (!next() || (f = fieldsOf(line_)).size() != 2 || f[0] != "clock" || !toLong(f[1], clock)) {
      return fail(error, "want \"clock\" and seconds");
    }
    r_.clock = static_cast<std::time_t>(clock);
    if (!next() || (f = fieldsOf(line_)).size() != 3 || f[0] != "surface" ||
        !toInt(f[1], r_.surfaceWidth, 1, kMaxSurface) || !toInt(f[2], r_.surfaceHeight, 1, kMaxSurface)) {
      return fail(error, "want \"surface\", width and height");
    }
    return true;
  }

  // Takes a file or event line; the reason when it is not one.
  const char* eventLine(const std::vector<std::string_view>& f) {
    // File lines carry no frame, so they branch off before the frame is parsed.
    if (f[0] == "file") return fileLine(f);
    long frame = 0;
    if (f.size() < 2 || !toLong(f[0], frame) || frame < 0) return "not an event line";
    // Equal frames are fine, since several events can fall in one frame: 5, 5, 7 passes and 5, 7,
    // 6 does not.
    if (frame < lastFrame_) return "the frames go backwards";
    if (frame > kMaxRecordingFrames) return "later than a recording can last (a day of frames)";
    // Inputs and answers share one limit, tested before the new event is added.
    if (r_.inputs.size() + r_.answers.size() >= kMaxRecordingEvents)
      return "more events than a recording holds";
    lastFrame_ = frame;
    if (f[1] == "answer") {
      PlatformAnswer answer;
      answer.frame = frame;
      // Skips the frame and "answer"; an input line below skips only the frame, as its word comes
      // right after it.
      if (!events::readAnswer(std::span(f).subspan(2), answer)) return "not an answer this version writes";
      r_.answers.push_back(std::move(answer));
      return nullptr;
    }
    // A new event each time, so fields that this kind does not write keep their defaults.
    InputEvent event;
    event.frame = frame;
    if (!events::readInput(std::span(f).subspan(1), event)) return "not an event this version writes";
    r_.inputs.push_back(std::move(event));
    return nullptr;
  }

  const char* fileLine(const std::vector<std::string_view>& f) {
    // The stores are what the run started from, so they must all come before anything that
    // happened in it.
    if (!r_.inputs.empty() || !r_.answers.empty()) return "a file after the first event";
    if (f.size() != 3 || !isStoreName(f[1])) return "want \"file\", a plain file name and hex bytes";
    for (const StoredFile& known : r_.files) {
      if (known.name == f[1]) return "the same file twice";
    }
    const auto bytes = fromHex(f[2]);
    if (!bytes) return "the file's bytes are not hex pairs";
    r_.files.push_back({std::string(f[1]), *bytes});
    return nullptr;
  }

  std::optional<Recording> finish(const std::vector<std::string_view>& f, std::string& error) {
    // The run may end on the frame of its last event but not before it. The checksum's length is
    // tested here so that a short one is reported as a malformed line.
    if (f.size() != 3 || !toLong(f[1], r_.frames) || r_.frames < lastFrame_ || f[2].size() != 16) {
      return refuse(error,
                    "want \"end\", the frames (no fewer than the last event's) and a 16-digit checksum");
    }
    if (r_.frames > kMaxRecordingFrames) {
      return refuse(error, "the run lasts longer than a recording can (" +
                               std::to_string(kMaxRecordingFrames) + " frames, a day)");
    }
    // Covers every byte before the end line, including the line end just above it.
    if (f[2] != checksumText(checksum(text_.substr(0, lineStart_)))) {
      return refuse(error, "the checksum does not match (the file was changed after it was written)");
    }
    // Empty lines at the end are let through; anything else lies outside the checksum and is
    // refused.
    while (next()) {
      if (!line_.empty()) return refuse(error, "lines after the end line");
    }
    // r_ is a member, so without the move the stores and events would be copied.
    return std::move(r_);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t lineStart_ = 0;
  std::string_view line_;
  bool open_ = false;  // the line has no line end: the text stops inside it
  long number_ = 0;
  long lastFrame_ = 0;
  Recording r_;
};

}  // namespace

// The result holds its own copies of names and bytes, so the text may go away after the call.
std::optional<Recording> parseRecording(std::string_view text, std::string& error) {
  return Parser(text).run(error);
}

std::optional<Recording> loadRecording(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the recording " + path;
    return std::nullopt;
  }
  const std::string tooLarge =
      path + " is larger than a recording can be (" + std::to_string(kMaxRecordingBytes >> 20) + " MiB)";
  std::error_code unknown;
  // This overload reports failure through the error code instead of throwing; the loop below then
  // enforces the limit alone.
  const std::uintmax_t size = std::filesystem::file_size(path, unknown);
  if (!unknown && size > kMaxRecordingBytes) {
    error = tooLarge;
    return std::nullopt;
  }
  // Read in pieces all the same: a pipe has no size.
  std::string text;
  char buf[65536];
  // The last, short piece makes read fail but still leaves a count above 0, so it is appended; the
  // next turn reads nothing and ends the loop.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    text.append(buf, static_cast<std::size_t>(in.gcount()));
    // Checked after every piece, so an endless source is dropped at most one buffer past the
    // limit.
    if (text.size() > kMaxRecordingBytes) {
      error = tooLarge;
      return std::nullopt;
    }
  }
  // Reaching the end also sets the fail bit, so only bad tells a real read error from a normal
  // finish.
  if (in.bad()) {
    error = "cannot read the recording " + path;
    return std::nullopt;
  }
  auto recording = parseRecording(text, error);
  if (!recording) error = path + ": " + error;
  return recording;
}

}  // namespace tumbleroo::replay
