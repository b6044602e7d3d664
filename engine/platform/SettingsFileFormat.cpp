/*
 * Converts a settings map to text and back. Encoding escapes the bytes that carry structure, so
 * each entry stays on one line and the first raw '=' divides key from value. Decoding is all or
 * nothing: one malformed line rejects the whole text rather than yielding part of a map.
 */
#include "engine/platform/SettingsFileFormat.h"

#include <string_view>

namespace eng {
namespace {

constexpr std::string_view kHeader = "# tumbleroo settings 1";
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Bytes from 0x80 up are left alone, so UTF-8 text stays readable in the file.
bool needsEscape(unsigned char c) { return c == '%' || c == '=' || c < 0x20 || c == 0x7f; }

void appendEscaped(std::string& out, std::string_view text) {
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (needsEscape(c)) {
      // '=' is 0x3D, so the two nibbles 3 and 13 give "%3D"; the key "a=b" is stored as "a%3Db".
      out += '%';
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

std::optional<std::string> unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Two digits must follow the '%': in "%4" the index is 0 and 0 + 2 >= 2 fails, while "%41"
    // passes.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = hexValue(text[i + 1]);
    const int low = hexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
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

std::optional<SettingsMap> decodeSettings(const std::string& text) {
  std::string_view rest(text);
  bool first = true;
  SettingsMap values;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    // A last line without a newline is still decoded; npos then ends the loop by emptying the
    // rest.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (first) {
      if (line != kHeader) return std::nullopt;
      first = false;
      continue;
    }
    if (line.empty()) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    std::optional<std::string> key = unescape(line.substr(0, equals));
    std::optional<std::string> value = unescape(line.substr(equals + 1));
    if (!key || !value) return std::nullopt;
    // When a key occurs twice, the later line wins.
    values[std::move(*key)] = std::move(*value);
  }
  if (first) return std::nullopt;  // no header at all
  return values;
}

}  // namespace eng
