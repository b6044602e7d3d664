#pragma once
// The pieces of the recording's text lines, shared by its writer and its reader.
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumbleroo::replay::text {

inline constexpr const char* kMagic = "tumbleroo-recording";

// Bytes as lower-case hex digit pairs; "-" for no bytes, so no field is ever empty.
std::string toHex(std::string_view bytes);
std::optional<std::string> fromHex(std::string_view field);

// A blank, then the field (a line's fields are split by one blank).
void appendField(std::string& out, const std::string& field);

// %.9g: reads back to the same float, infinities and NaN included.
std::string floatText(float value);

// The 64-bit FNV-1a hash, continued from `hash` over `bytes`.
inline constexpr std::uint64_t kChecksumStart = 0xcbf29ce484222325ull;
std::uint64_t checksum(std::string_view bytes, std::uint64_t hash = kChecksumStart);
std::string checksumText(std::uint64_t hash);  // 16 hex digits

// Numbers read back from a field: the whole field or nothing. Ints within [lo, hi]; floats in the
// %.9g forms, "nan" and "inf" included; seconds finite and not negative.
bool toLong(std::string_view field, long& out);
bool toInt(std::string_view field, int& out, long lo = INT_MIN, long hi = INT_MAX);
bool toFloat(std::string_view field, float& out);
bool toSeconds(std::string_view field, float& out);

// A surface is at most this many pixels a side.
inline constexpr int kMaxSurface = 65535;

}  // namespace tumbleroo::replay::text
