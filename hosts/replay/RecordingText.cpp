/*
 * Holds the small conversions that the recording's lines are built from: hex, floats, whole
 * numbers and the checksum. The readers take a field only when all of it converts, and report
 * failure by their return value without saying why.
 */
#include "hosts/replay/RecordingText.h"

#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tumbleroo::replay::text {

namespace {
// Upper case is refused because toHex writes only lower case.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

std::string toHex(std::string_view bytes) {
  // An empty field would be lost between blanks, so no bytes get a mark of their own, which
  // fromHex turns back.
  if (bytes.empty()) return "-";
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    // Where char is signed, a byte such as 0xc3 would be negative and index outside the digits.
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

// One by one: GCC 12 at -O3 warns (-Wrestrict, falsely) on " " + std::string.
void appendField(std::string& out, const std::string& field) {
  out += ' ';
  out += field;
}

std::string floatText(float value) {
  char buf[32];
  // Nine significant digits are enough to get any finite float back exactly.
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
  return buf;
}

std::uint64_t checksum(std::string_view bytes, std::uint64_t hash) {
  for (const char c : bytes) {
    // The order, xor and then multiply with wrap-around at 64 bits, is part of the format:
    // changing it invalidates existing recordings.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

std::string checksumText(std::uint64_t hash) {
  char buf[20];
  // Zero padding keeps it at the 16 digits that the reader demands.
  std::snprintf(buf, sizeof buf, "%016" PRIx64, hash);
  return buf;
}

bool toLong(std::string_view field, long& out) {
  if (field.empty()) return false;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), out);
  // "12x" stops early and a number too large for long sets the error; both fail.
  return error == std::errc() && end == field.data() + field.size();
}

bool toInt(std::string_view field, int& out, long lo, long hi) {
  long value = 0;
  // The range is tested as a long, before narrowing could change the value.
  if (!toLong(field, value) || value < lo || value > hi) return false;
  out = static_cast<int>(value);
  return true;
}

bool toFloat(std::string_view field, float& out) {
  if (field.empty() || field.size() > 40) return false;
  // strtof needs a terminating zero, which a view into the text does not have.
  const std::string copy(field);
  char* end = nullptr;
  out = std::strtof(copy.c_str(), &end);
  return end == copy.c_str() + copy.size();
}

bool toSeconds(std::string_view field, float& out) {
  // strtof also accepts "inf" and "nan", which are no length of time.
  return toFloat(field, out) && std::isfinite(out) && out >= 0;
}

}  // namespace tumbleroo::replay::text
