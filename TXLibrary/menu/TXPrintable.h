#pragma once
// Outside text made safe to show in a log line.
#include <string>

// The text with every control byte (NUL and line breaks among them) written as \xNN.
std::string printableText(const std::string& text);
