/*
 * Converts input events and platform answers to and from their words and fields on a line. Two
 * tables, one for inputs and one for answers, pair each kind with its word and an ordered list of
 * fields, and every field carries both its writer and its reader. textOfLine and readLine walk
 * those tables, and the four public functions only choose which table to use. A new kind therefore
 * needs a row here and no new code in either walker.
 */
#include "hosts/replay/RecordingEvents.h"

#include "hosts/replay/RecordingText.h"

namespace tumbleroo::replay::events {

using namespace text;
using core::InputEvent;
using core::InputKind;

namespace {

// One field of a line: its text from the record, and the record's value back from the text.
template <class Record>
struct Field {
  // Plain function pointers, which lambdas without captures convert to, let the tables be
  // compile-time constants. put and take of one field must stay mirror images, or a recording
  // reads back differently from the run.
  std::string (*put)(const Record&);
  bool (*take)(std::string_view, Record&);
};

// One row of a table: a kind, the word that stands for it and its fields in the order they appear
// on the line.
template <class Kind, class Record>
struct Line {
  Kind kind;
  // Compared whole with the first field, so it must hold no blank and be unique in its table.
  // Renaming one makes recordings already written unreadable.
  const char* word;
  // Only a view, so the field arrays must live as long as the tables; they are constants at
  // namespace scope for that reason.
  std::span<const Field<Record>> fields;
};

using Input = Field<InputEvent>;

// A touch: its id, then where it is in design points.
constexpr Input kTouch[] = {
    {[](const InputEvent& e) { return std::to_string(e.id); },
     [](std::string_view f, InputEvent& e) { return toInt(f, e.id); }},
    {[](const InputEvent& e) { return floatText(e.design.x); },
     [](std::string_view f, InputEvent& e) { return toFloat(f, e.design.x); }},
    {[](const InputEvent& e) { return floatText(e.design.y); },
     [](std::string_view f, InputEvent& e) { return toFloat(f, e.design.y); }},
};
// One of the game's keys, by its name.
constexpr Input kKey[] = {
    {[](const InputEvent& e) { return std::string(core::gameKeyName(e.key)); },
     [](std::string_view f, InputEvent& e) {
       // An unknown name yields no key, and the whole line is refused instead of replaying a
       // different key.
       const auto key = core::gameKeyNamed(f);
       if (key) e.key = *key;
       return key.has_value();
     }},
};
// Typed UTF-8 text as hex.
constexpr Input kText[] = {
    {[](const InputEvent& e) { return toHex(e.text); },
     [](std::string_view f, InputEvent& e) {
       // Hex keeps blanks and line ends in the typed text from splitting the line. Empty text
       // still fills its field, as "-".
       const auto bytes = fromHex(f);
       if (bytes) e.text = *bytes;
       return bytes.has_value();
     }},
};
// The view's new frame, width and height in pixels.
constexpr Input kSurface[] = {
    {[](const InputEvent& e) { return std::to_string(e.width); },
     [](std::string_view f, InputEvent& e) { return toInt(f, e.width, 1, kMaxSurface); }},
    {[](const InputEvent& e) { return std::to_string(e.height); },
     [](std::string_view f, InputEvent& e) { return toInt(f, e.height, 1, kMaxSurface); }},
};
// The seconds the on-screen keyboard slides for.
constexpr Input kSlide = {[](const InputEvent& e) { return floatText(e.seconds); },
                          [](std::string_view f, InputEvent& e) { return toSeconds(f, e.seconds); }};
// Where the keyboard slid in to, in design points (x, y, width, height), then the slide.
constexpr Input kKeyboardShown[] = {
    {[](const InputEvent& e) { return floatText(e.rect.origin.x); },
     [](std::string_view f, InputEvent& e) { return toFloat(f, e.rect.origin.x); }},
    {[](const InputEvent& e) { return floatText(e.rect.origin.y); },
     [](std::string_view f, InputEvent& e) { return toFloat(f, e.rect.origin.y); }},
    {[](const InputEvent& e) { return floatText(e.rect.size.width); },
     [](std::string_view f, InputEvent& e) { return toFloat(f, e.rect.size.width); }},
    {[](const InputEvent& e) { return floatText(e.rect.size.height); },
     [](std::string_view f, InputEvent& e) { return toFloat(f, e.rect.size.height); }},
    kSlide,
};
constexpr Input kKeyboardHidden[] = {kSlide};

// The four touch kinds share one field list and differ only in their word. A row with {} is the
// word alone, so "enter 1" is refused for its extra field.
constexpr Line<InputKind, InputEvent> kInputLines[] = {
    {InputKind::TouchBegan, "began", kTouch},
    {InputKind::TouchMoved, "moved", kTouch},
    {InputKind::TouchEnded, "ended", kTouch},
    {InputKind::TouchCancelled, "cancelled", kTouch},
    {InputKind::Key, "key", kKey},
    {InputKind::Text, "text", kText},
    {InputKind::Backspace, "backspace", {}},
    {InputKind::Enter, "enter", {}},
    {InputKind::Background, "background", {}},
    {InputKind::Foreground, "foreground", {}},
    {InputKind::Surface, "surface", kSurface},
    {InputKind::KeyboardShown, "keyboard-shown", kKeyboardShown},
    {InputKind::KeyboardHidden, "keyboard-hidden", kKeyboardHidden},
};

using Answer = Field<PlatformAnswer>;

// A best in points.
constexpr Answer kPoints[] = {
    {[](const PlatformAnswer& a) { return std::to_string(a.number); },
     [](std::string_view f, PlatformAnswer& a) {
       // toInt fills an int while the record holds a long, hence the local; the record is left
       // alone when the text is bad.
       int points = 0;
       if (!toInt(f, points)) return false;
       a.number = points;
       return true;
     }},
};
// The friends list's JSON as hex, or "none" when the platform had none.
constexpr Answer kFriendsList[] = {
    {[](const PlatformAnswer& a) { return a.hasText ? toHex(a.text) : std::string("none"); },
     [](std::string_view f, PlatformAnswer& a) {
       // Cannot be mistaken for hex, since n and o are no hex digits. hasText is not touched here
       // and relies on the caller passing a fresh record, where it is false.
       if (f == "none") return true;
       const auto json = fromHex(f);
       if (json) a.text = *json;
       a.hasText = json.has_value();
       return a.hasText;
     }},
};
// A log-in state or whether the store has answered: 1 or 0.
constexpr Answer kYesNo[] = {
    {[](const PlatformAnswer& a) { return std::to_string(a.number); },
     [](std::string_view f, PlatformAnswer& a) {
       // Compared as text, so that other spellings of a number, such as "01", are refused.
       if (f != "0" && f != "1") return false;
       a.number = f == "1";
       return true;
     }},
};

constexpr Line<AnswerKind, PlatformAnswer> kAnswerLines[] = {
    {AnswerKind::PersonalBest, "personal", kPoints}, {AnswerKind::AllTimeBest, "all-time", kPoints},
    {AnswerKind::Friends, "friends", kFriendsList},  {AnswerKind::FacebookLogin, "facebook", kYesNo},
    {AnswerKind::TwitterLogin, "twitter", kYesNo},
};

// Finds the kind's row and joins its word and fields with single blanks; the array's length N is
// deduced from the table.
template <class Kind, class Record, std::size_t N>
std::string textOfLine(const Line<Kind, Record> (&lines)[N], Kind kind, const Record& record) {
  for (const auto& line : lines) {
    if (line.kind != kind) continue;
    std::string out = line.word;
    for (const auto& field : line.fields) appendField(out, field.put(record));
    return out;
  }
  // A kind without a row. Neither table has this word, so the reader refuses such a line.
  return "?";
}

// Looks the word up and lets each field's take fill in the record. On false the record may be half
// filled, so callers must drop it.
template <class Kind, class Record, std::size_t N>
bool readLine(const Line<Kind, Record> (&lines)[N], std::span<const std::string_view> fields,
              Record& record) {
  // Happens for a line such as "5 answer", which has nothing left once the frame and "answer" are
  // skipped.
  if (fields.empty()) return false;
  for (const auto& line : lines) {
    if (fields[0] != line.word) continue;
    // One more for the word itself: "began 0 97.25 75.5" has four fields against the three of
    // kTouch. The check also keeps fields[i + 1] below in range.
    if (fields.size() != line.fields.size() + 1) return false;
    record.kind = line.kind;
    for (std::size_t i = 0; i < line.fields.size(); ++i) {
      if (!line.fields[i].take(fields[i + 1], record)) return false;
    }
    return true;
  }
  return false;
}

}  // namespace

std::string textOf(const InputEvent& event) {
  return textOfLine(kInputLines, event.kind, event);
}

std::string textOf(const PlatformAnswer& answer) {
  // Comes ahead of the kind's word so that the reader can pick the answer table; no input kind may
  // therefore use this word.
  std::string out = "answer";
  appendField(out, textOfLine(kAnswerLines, answer.kind, answer));
  return out;
}

bool readInput(std::span<const std::string_view> fields, InputEvent& event) {
  return readLine(kInputLines, fields, event);
}

bool readAnswer(std::span<const std::string_view> fields, PlatformAnswer& answer) {
  return readLine(kAnswerLines, fields, answer);
}

}  // namespace tumbleroo::replay::events
