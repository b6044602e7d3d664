#include "hosts/replay/RecordingText.h"

#include <cinttypes>
#include <cstdio>

namespace tumbleroo::replay::text {

using core::InputKind;

namespace {
template <class Kind>
struct Word {
  Kind kind;
  const char* word;
};

constexpr Word<InputKind> kInputWords[] = {
    {InputKind::TouchBegan, "began"},         {InputKind::TouchMoved, "moved"},
    {InputKind::TouchEnded, "ended"},         {InputKind::TouchCancelled, "cancelled"},
    {InputKind::Key, "key"},                  {InputKind::Text, "text"},
    {InputKind::Backspace, "backspace"},      {InputKind::Enter, "enter"},
    {InputKind::Background, "background"},    {InputKind::Foreground, "foreground"},
    {InputKind::Surface, "surface"},          {InputKind::KeyboardShown, "keyboard-shown"},
    {InputKind::KeyboardHidden, "keyboard-hidden"},
};
constexpr Word<AnswerKind> kAnswerWords[] = {
    {AnswerKind::PersonalBest, "personal"},       {AnswerKind::AllTimeBest, "all-time"},
    {AnswerKind::Friends, "friends"},             {AnswerKind::FacebookLogin, "facebook"},
    {AnswerKind::TwitterLogin, "twitter"},        {AnswerKind::PurchaseFinished, "purchase-finished"},
};

template <class Kind, std::size_t N>
const char* find(const Word<Kind> (&words)[N], Kind kind) {
  for (const auto& w : words) {
    if (w.kind == kind) return w.word;
  }
  return "?";
}

template <class Kind, std::size_t N>
std::optional<Kind> find(const Word<Kind> (&words)[N], std::string_view word) {
  for (const auto& w : words) {
    if (word == w.word) return w.kind;
  }
  return std::nullopt;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

std::string toHex(std::string_view bytes) {
  if (bytes.empty()) return "-";
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
  }
  return out;
}

std::optional<std::string> fromHex(std::string_view field) {
  if (field == "-") return std::string();
  if (field.empty() || field.size() % 2 != 0) return std::nullopt;
  std::string out;
  out.reserve(field.size() / 2);
  for (std::size_t i = 0; i < field.size(); i += 2) {
    const int high = hexDigit(field[i]);
    const int low = hexDigit(field[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
  }
  return out;
}

std::string floatText(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
  return buf;
}

std::uint64_t checksum(std::string_view bytes, std::uint64_t hash) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

std::string checksumText(std::uint64_t hash) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016" PRIx64, hash);
  return buf;
}

const char* wordOf(InputKind kind) { return find(kInputWords, kind); }
std::optional<InputKind> inputKindOf(std::string_view word) { return find<InputKind>(kInputWords, word); }
const char* wordOf(AnswerKind kind) { return find(kAnswerWords, kind); }
std::optional<AnswerKind> answerKindOf(std::string_view word) { return find<AnswerKind>(kAnswerWords, word); }

}  // namespace tumbleroo::replay::text
