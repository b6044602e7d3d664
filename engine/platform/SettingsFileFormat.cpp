/*
 * Turns a settings map into text and back. Encoding writes the header and then the entries in key
 * order, escaping the characters that would break a line or its split at '='. Decoding strips a
 * byte-order mark, demands the header on the first line and splits later lines at their first '='.
 * Escapes are undone only after that split, so an escaped '=' or newline is not mistaken for
 * structure.
 */
#include "engine/platform/SettingsFileFormat.h"

#include <string_view>

namespace eng {
namespace {

constexpr std::string_view kHeader = "# tumbleroo settings 1";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool needsEscape(unsigned char c) {
  // '%' is escaped as well, or a value holding the text "%41" would come back as "A". Bytes from
  // 0x80 up pass through, so UTF-8 text stays readable.
  return c == '%' || c == '=' || c < 0x20 || c == 0x7f;
}

void appendEscaped(std::string& out, std::string_view text) {
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (needsEscape(c)) {
      out += '%';
      // High half first: '=' is 0x3D, so digits 3 and 13 give "%3D".
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 0xf];
    } else {
      out += ch;
    }
  }
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A '%' that starts no %XX escape was written by hand and stands for itself.
std::string unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text: "%3D" gives 3 and 13, so 61 or '=', while "%4" at the
    // end and "%zz" are kept as they are.
    const int high = text[i] == '%' && i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
    if (low < 0) {
      out += text[i];
      continue;
    }
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

std::string_view withoutTrailing(std::string_view line, std::string_view blanks) {
  while (!line.empty() && blanks.find(line.back()) != std::string_view::npos) line.remove_suffix(1);
  return line;
}

}  // namespace

std::string encodeSettings(const SettingsMap& values) {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, value] : values) {
    appendEscaped(out, key);
    out += '=';
    appendEscaped(out, value);
    out += '\n';
  }
  return out;
}

DecodedSettings decodeSettings(const std::string& text) {
  std::string_view rest(text);
  if (rest.substr(0, kByteOrderMark.size()) == kByteOrderMark) rest.remove_prefix(kByteOrderMark.size());
  DecodedSettings decoded;
  if (withoutTrailing(rest, " \t\r\n").empty()) {
    decoded.recognised = true;  // nothing stored yet, nothing to lose
    return decoded;
  }
  bool first = true;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = withoutTrailing(rest.substr(0, end), "\r");
    // A last line without '\n' ends the loop here; npos + 1 wraps to 0 and would read the same
    // line again for ever.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (first) {
      if (withoutTrailing(line, " \t") != kHeader) return decoded;
      decoded.recognised = true;
      first = false;
      continue;
    }
    if (line.empty()) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      ++decoded.skippedLines;
      continue;
    }
    // When a key appears twice, the later line wins.
    decoded.values[unescape(line.substr(0, equals))] = unescape(line.substr(equals + 1));
  }
  return decoded;
}

}  // namespace eng
