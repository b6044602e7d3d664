#include "hosts/replay/RecordingWriter.h"

#include <cstdio>

#include "hosts/replay/RecordingText.h"

namespace tumbleroo::replay {

using namespace text;
using core::InputEvent;
using core::InputKind;

namespace {
std::string seedText(const std::array<unsigned short, 3>& state) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04x%04x%04x", state[2], state[1], state[0]);
  return buf;
}

// Fields are appended one by one: GCC 12 at -O3 warns (-Wrestrict, falsely) on " " + std::string.
void field(std::string& out, const std::string& value) {
  out += ' ';
  out += value;
}

std::string endLine(long frames, std::uint64_t hash) {
  std::string out = "end";
  field(out, std::to_string(frames));
  field(out, checksumText(hash));
  out += '\n';
  return out;
}
}  // namespace

std::string startText(const Recording& r) {
  std::string out = kMagic;
  field(out, std::to_string(Recording::kFormatVersion));
  out += "\nseed";
  field(out, seedText(r.generator));
  out += "\nclock";
  field(out, std::to_string(static_cast<long long>(r.clock)));
  out += "\nsurface";
  field(out, std::to_string(r.surfaceWidth));
  field(out, std::to_string(r.surfaceHeight));
  out += '\n';
  for (const StoredFile& file : r.files) {
    out += "file";
    field(out, file.name);
    field(out, toHex(file.bytes));
    out += '\n';
  }
  return out;
}

std::string lineOf(const InputEvent& e) {
  std::string out = std::to_string(e.frame);
  field(out, wordOf(e.kind));
  switch (e.kind) {
    case InputKind::TouchBegan:
    case InputKind::TouchMoved:
    case InputKind::TouchEnded:
    case InputKind::TouchCancelled:
      field(out, std::to_string(e.id));
      field(out, floatText(e.design.x));
      field(out, floatText(e.design.y));
      break;
    case InputKind::Key:
      field(out, core::gameKeyName(e.key));
      break;
    case InputKind::Text:
      field(out, toHex(e.text));
      break;
    case InputKind::Backspace:
    case InputKind::Enter:
    case InputKind::Background:
    case InputKind::Foreground:
      break;
    case InputKind::Surface:
      field(out, std::to_string(e.width));
      field(out, std::to_string(e.height));
      break;
    case InputKind::KeyboardShown:
      for (const float value : {e.rect.origin.x, e.rect.origin.y, e.rect.size.width, e.rect.size.height, e.seconds}) {
        field(out, floatText(value));
      }
      break;
    case InputKind::KeyboardHidden:
      field(out, floatText(e.seconds));
      break;
  }
  out += '\n';
  return out;
}

std::string lineOf(const PlatformAnswer& a) {
  std::string out = std::to_string(a.frame);
  field(out, "answer");
  field(out, wordOf(a.kind));
  if (a.kind == AnswerKind::Friends) {
    field(out, a.hasText ? toHex(a.text) : "none");
  } else {
    field(out, std::to_string(a.number));
  }
  out += '\n';
  return out;
}

std::string recordingText(const Recording& r) {
  std::string out = startText(r);
  auto input = r.inputs.begin();
  auto answer = r.answers.begin();
  while (input != r.inputs.end() || answer != r.answers.end()) {
    const bool inputFirst =
        answer == r.answers.end() || (input != r.inputs.end() && input->frame <= answer->frame);
    out += inputFirst ? lineOf(*input++) : lineOf(*answer++);
  }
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

void RecordingWriter::put(const std::string& line) {
  hash_ = checksum(line, hash_);
  if (file_) std::fputs(line.c_str(), file_);
}

void RecordingWriter::writeStart(const Recording& start) {
  hash_ = kChecksumStart;
  put(startText(start));
}

void RecordingWriter::write(const InputEvent& event) { put(lineOf(event)); }
void RecordingWriter::write(const PlatformAnswer& answer) { put(lineOf(answer)); }

bool RecordingWriter::finish(long frames) {
  if (!file_) return false;
  std::fputs(endLine(frames, hash_).c_str(), file_);
  const bool written = std::ferror(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return written && closed;
}

}  // namespace tumbleroo::replay
