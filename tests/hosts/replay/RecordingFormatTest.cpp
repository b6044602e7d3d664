// The recording's text: everything a run can hold comes back as it was written, and anything
// else (another version, a cut or edited file, a hostile line) is refused with one line that
// says why.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "hosts/replay/RecordingReader.h"
#include "hosts/replay/RecordingText.h"
#include "hosts/replay/RecordingWriter.h"
#include "tests/support/TempDir.h"

namespace tumbleroo::test {
namespace {

using namespace tumbleroo::replay;
using core::InputEvent;
using core::InputKind;

// Fills in only what a touch has; the other fields keep InputEvent's defaults.
InputEvent touch(long frame, InputKind kind, int id, float x, float y) {
  InputEvent e;
  e.frame = frame;
  e.kind = kind;
  e.id = id;
  e.design = {x, y};
  return e;
}

InputEvent other(long frame, InputKind kind) {
  InputEvent e;
  e.frame = frame;
  e.kind = kind;
  return e;
}

// hasText follows from the pointer, not from the length: leaving text out and passing "" give two
// different answers, and everything() holds both for frame 3.
PlatformAnswer answer(long frame, AnswerKind kind, long number, const char* text = nullptr) {
  PlatformAnswer a;
  a.frame = frame;
  a.kind = kind;
  a.number = number;
  a.hasText = text != nullptr;
  if (text) a.text = text;
  return a;
}

// Every kind of event and answer, with awkward values where a format could lose them.
Recording everything() {
  Recording r;
  // Three 16-bit words, which the text writes last word first: this one becomes seed 1234abcd330e.
  r.generator = {0x330e, 0xabcd, 0x1234};
  r.clock = 1767225600;
  r.surfaceWidth = 1200;
  r.surfaceHeight = 640;
  r.files = {
      {"settings.txt", "setting_fx=true\nsetting_music=false\n"},
      {"txdatabase.xml", "<?xml version=\"1.0\"?>\n<txdatabaseRoot><id42>true</id42></txdatabaseRoot>"},
      {"empty.txt", ""}};
  InputEvent tap = other(6, InputKind::Key);
  tap.key = core::GameKey::Tap;
  InputEvent back = other(6, InputKind::Key);
  back.key = core::GameKey::Back;
  InputEvent text = other(7, InputKind::Text);
  // Two-byte UTF-8 characters, a line break, quotes and a percent sign could each split a line of
  // the text or be taken for formatting.
  text.text = "h\xc3\xa9llo w\xc3\xb6rld \n\"%s\"";
  InputEvent surface = other(9, InputKind::Surface);
  surface.width = 960;
  surface.height = 641;
  InputEvent shown = other(10, InputKind::KeyboardShown);
  shown.rect = {0, 0, 480, 162};
  shown.seconds = 0.25f;
  InputEvent hidden = other(11, InputKind::KeyboardHidden);
  hidden.seconds = 0.25f;
  // Both lists stay in frame order, since the reader refuses frames that go backwards. The numbers
  // are easily spoiled on the way through text: 0.1f has no exact binary value, -3.4e38f lies near
  // the lowest float, and infinity and -0 need more than plain digits.
  r.inputs = {touch(3, InputKind::TouchBegan, 0, 97.25f, 75.5f),
              touch(4, InputKind::TouchMoved, 0, 0.1f, -3.4e38f),
              touch(4, InputKind::TouchEnded, 0, 1e-7f, 319.999f),
              touch(5, InputKind::TouchCancelled, 2, std::numeric_limits<float>::infinity(), -0.0f),
              tap,
              back,
              other(7, InputKind::Backspace),
              text,
              other(7, InputKind::Enter),
              other(8, InputKind::Background),
              other(9, InputKind::Foreground),
              surface,
              shown,
              hidden};
  // 2147483647 is the largest signed 32-bit value. The three Friends answers cover a text, no text
  // at all and an empty text.
  r.answers = {answer(0, AnswerKind::PersonalBest, 1234),
               answer(0, AnswerKind::AllTimeBest, 2147483647),
               answer(2, AnswerKind::Friends, 0, "[{\"name\":\"A b\",\"highScore\":\"5\"}]"),
               answer(3, AnswerKind::Friends, 0),
               answer(3, AnswerKind::Friends, 0, ""),
               answer(6, AnswerKind::FacebookLogin, 1),
               answer(6, AnswerKind::TwitterLogin, 0),
               answer(11, AnswerKind::TwitterLogin, 1)};
  // One more than the last event's frame, 11. Several refusal cases look for the "end 12 " that
  // this gives.
  r.frames = 12;
  return r;
}

TEST(RecordingFormatTest, EverythingWrittenAsTheRunGoesReadsBackTheSame) {
  const Recording r = everything();
  TempDir dir;
  std::string error;
  auto writer = RecordingWriter::create(dir.file("run.rec"), error);
  ASSERT_NE(writer, nullptr) << error;
  writer->writeStart(r);
  // As a run writes them: inputs and answers interleaved by frame.
  auto input = r.inputs.begin();
  auto reply = r.answers.begin();
  // A merge of two lists already in order. At equal frames the answer goes first, because an input
  // has to be strictly earlier to win: after the answer of frame 2 come both answers of frame 3,
  // then the touch of frame 3. Testing reply against its end first keeps it from being
  // dereferenced there.
  while (input != r.inputs.end() || reply != r.answers.end()) {
    if (reply == r.answers.end() || (input != r.inputs.end() && input->frame < reply->frame)) {
      writer->write(*input++);
    } else {
      writer->write(*reply++);
    }
  }
  ASSERT_TRUE(writer->finish(r.frames));

  const auto back = loadRecording(dir.file("run.rec"), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, r);
  // inputs[3] is the cancelled touch. Float comparison takes -0 and 0 as equal, so comparing the
  // recordings could not show a lost sign.
  EXPECT_TRUE(std::signbit(back->inputs[3].design.y));  // -0 stays -0

  // The one-shot text of the same recording is read the same way.
  const std::string text = recordingText(r);
  EXPECT_EQ(text.rfind("tumbleroo-recording 1\nseed 1234abcd330e\nclock 1767225600\nsurface 1200 640\n", 0),
            0u);
  const auto again = parseRecording(text, error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(*again, r);
}

// The text with its end line signed again, so a test reaches the checks behind the checksum.
std::string resigned(const std::string& text) {
  // The last "end " starts the end line, which the text must have. From "end 12 " frames becomes
  // "12", and the checksum is taken over body alone, the lines before it. Whatever followed the
  // end line is dropped.
  const std::size_t end = text.rfind("end ");
  const std::string body = text.substr(0, end);
  const std::string frames = text.substr(end + 4, text.find(' ', end + 4) - end - 4);
  return body + "end " + frames + " " + text::checksumText(text::checksum(body)) + "\n";
}

// Changes the first match only. Without a match the text comes back as it was, so a case whose
// pattern no longer fits the recording fails, because the undamaged text is accepted.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// One way to spoil a recording: damage gets the complete valid text and returns the spoiled one,
// and because is a part of the message expected for it.
struct Refusal {
  const char* name;
  std::function<std::string(const std::string&)> damage;
  const char* because;
};

class RecordingRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(RecordingRefusalTest, IsRefusedWithOneLineSayingWhy) {
  const std::string text = GetParam().damage(recordingText(everything()));
  std::string error;
  EXPECT_FALSE(parseRecording(text, error));
  EXPECT_NE(error.find(GetParam().because), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// Cases about a check behind the checksum wrap their text in resigned(), or the checksum would
// refuse it first. A line after the end cannot be tested that way, since resigned() would drop it,
// and a_digit_changed is about the checksum itself.
const Refusal kRefusals[] = {
    {"another_format_version",
     [](const std::string& t) { return replaced(t, "tumbleroo-recording 1", "tumbleroo-recording 2"); },
     "a recording of format version 2; this build replays version 1 only"},
    {"not_a_recording", [](const std::string&) { return std::string("{\"frame\":0,\"event\":\"scene\"}\n"); },
     "not a recording"},
    {"empty", [](const std::string&) { return std::string(); }, "not a recording"},
    {"cut_inside_a_line", [](const std::string& t) { return t.substr(0, t.size() / 2); },
     "stops before its end line"},
    {"cut_at_a_line_end", [](const std::string& t) { return t.substr(0, t.rfind("end ")); },
     "stops before its end line"},
    {"a_digit_changed",
     [](const std::string& t) { return replaced(t, "3 began 0 97.25", "3 began 0 97.35"); },
     "checksum does not match"},
    {"windows_line_ends",
     [](const std::string& t) {
       // The first line then ends in "1\r", so the version no longer reads as a plain 1 and is
       // what gets refused.
       std::string crlf;
       for (const char c : t) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
       return crlf;
     },
     "bad format version"},
    {"frames_going_back",
     [](const std::string& t) { return resigned(replaced(t, "9 foreground\n", "2 foreground\n")); },
     "the frames go backwards"},
    {"an_unknown_event",
     [](const std::string& t) { return resigned(replaced(t, "8 background\n", "8 jump 1 2\n")); },
     "not an event this version writes: \"8 jump 1 2\""},
    {"a_touch_without_its_place",
     [](const std::string& t) { return resigned(replaced(t, "3 began 0 97.25 75.5", "3 began 0 97.25")); },
     "not an event this version writes"},
    {"an_answer_of_another_kind",
     [](const std::string& t) { return resigned(replaced(t, "answer twitter 0", "answer myspace 0")); },
     "not an answer this version writes"},
    {"a_file_outside_the_directory",
     [](const std::string& t) {
       return resigned(replaced(t, "file empty.txt -", "file ../../.bashrc 6c73"));
     },
     "a plain file name"},
    {"a_file_after_the_events",
     [](const std::string& t) {
       return resigned(replaced(t, "11 keyboard-hidden", "file late.txt -\n11 keyboard-hidden"));
     },
     "a file after the first event"},
    {"a_surface_too_large",
     [](const std::string& t) {
       return resigned(replaced(t, "9 surface 960 641", "9 surface 960 99999999"));
     },
     "not an event this version writes"},
    {"an_end_before_the_last_event",
     [](const std::string& t) { return resigned(replaced(t, "end 12 ", "end 3 ")); },
     "no fewer than the last event's"},
    {"lines_after_the_end", [](const std::string& t) { return t + "13 background\n"; },
     "lines after the end line"},
    // A recording costs no more than it could have recorded: a day of frames, a quarter million events.
    {"an_end_past_a_day",
     [](const std::string& t) { return resigned(replaced(t, "end 12 ", "end 1000000000000000 ")); },
     "longer than a recording can (5184000 frames, a day)"},
    {"an_end_a_frame_past_a_day",
     [](const std::string& t) { return resigned(replaced(t, "end 12 ", "end 5184001 ")); },
     "longer than a recording can"},
    {"an_event_past_a_day",
     [](const std::string& t) {
       // 5184000 frames are 24 hours at 60 a second (60 × 60 × 60 × 24), so this event is one
       // frame too late. The end line moves along, or it would lie before the event.
       return resigned(replaced(t, "end 12 ", "5184001 background\nend 5184001 "));
     },
     "later than a recording can last"},
    {"more_events_than_a_recording_holds",
     [](const std::string& t) {
       std::string events;
       // These come on top of the events already there, so the total is above the limit whatever
       // its value. Frame 12 follows the last event's 11, which keeps the order valid.
       for (std::size_t i = 0; i < kMaxRecordingEvents; ++i) events += "12 background\n";
       return resigned(replaced(t, "end 12 ", events + "end 12 "));
     },
     "more events than a recording holds"},
};

INSTANTIATE_TEST_SUITE_P(Damage, RecordingRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& refusal) {
                           // GoogleTest takes only letters, digits and underscores here and needs
                           // unique names, so each Refusal's name has to keep to that.
                           return std::string(refusal.param.name);
                         });

TEST(RecordingFormatTest, AFileTooLargeOrMissingIsRefusedByName) {
  TempDir dir;
  std::string error;
  EXPECT_FALSE(loadRecording(dir.file("missing.rec"), error));
  EXPECT_EQ(error, "cannot read the recording " + dir.file("missing.rec"));
  {
    std::FILE* big = std::fopen(dir.file("big.rec").c_str(), "wb");
    ASSERT_NE(big, nullptr);
    // Skipping to the limit and writing one byte there gives a file of kMaxRecordingBytes + 1
    // bytes, the smallest that is too large, without writing out the rest.
    ASSERT_EQ(std::fseek(big, static_cast<long>(kMaxRecordingBytes), SEEK_SET), 0);
    std::fputc('x', big);
    // Closing writes out the buffered byte; the file must have its full size before loadRecording
    // looks at it.
    std::fclose(big);
  }
  EXPECT_FALSE(loadRecording(dir.file("big.rec"), error));
  EXPECT_EQ(error, dir.file("big.rec") + " is larger than a recording can be (16 MiB)");
}

}  // namespace
}  // namespace tumbleroo::test
