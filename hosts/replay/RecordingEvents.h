#pragma once
// The recording's event lines after their frame, from one table that the writer and the reader
// both go by: each kind's word and its fields, and for each field how it is written and read
// back (RecordingEvents.cpp lists them).
#include <span>
#include <string>
#include <string_view>

#include "hosts/core/InputEvent.h"
#include "hosts/replay/PlatformAnswer.h"

namespace tumbleroo::replay::events {

// The word and the fields, each after one blank ("began 0 97.25 75.5").
std::string textOf(const core::InputEvent& event);
// "answer", the kind's word and its field ("answer personal 1234").
std::string textOf(const PlatformAnswer& answer);

// From a line's fields after its frame, starting with the word; false when they are not what
// this version writes. The frame is the caller's.
bool readInput(std::span<const std::string_view> fields, core::InputEvent& event);
// From the fields after "answer".
bool readAnswer(std::span<const std::string_view> fields, PlatformAnswer& answer);

}  // namespace tumbleroo::replay::events
