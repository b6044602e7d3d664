#pragma once
// A friend's score as the race bar reads it from the friend record's text.
#include <string>

// As the comparisons read it: the leading decimal integer, as atoi would, held within int range.
int raceScoreAsInteger(const std::string& text);
// As the bar places it: the leading number; a text whose number is no finite float reads as 0.
float raceScoreAsNumber(const std::string& text);
