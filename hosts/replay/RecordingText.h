#pragma once
// The pieces of the recording's text lines, shared by its writer and its reader.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "hosts/core/InputEvent.h"
#include "hosts/replay/PlatformAnswer.h"

namespace tumbleroo::replay::text {

inline constexpr const char* kMagic = "tumbleroo-recording";

// Bytes as lower-case hex digit pairs; "-" for no bytes, so no field is ever empty.
std::string toHex(std::string_view bytes);
std::optional<std::string> fromHex(std::string_view field);

// %.9g: reads back to the same float, infinities and NaN included.
std::string floatText(float value);

// The 64-bit FNV-1a hash, continued from `hash` over `bytes`.
inline constexpr std::uint64_t kChecksumStart = 0xcbf29ce484222325ull;
std::uint64_t checksum(std::string_view bytes, std::uint64_t hash = kChecksumStart);
std::string checksumText(std::uint64_t hash);  // 16 hex digits

// The words of the event lines.
const char* wordOf(core::InputKind kind);
std::optional<core::InputKind> inputKindOf(std::string_view word);
const char* wordOf(AnswerKind kind);
std::optional<AnswerKind> answerKindOf(std::string_view word);

}  // namespace tumbleroo::replay::text
