#pragma once
// The game's tuning numbers that tools outside it need too, written once: the balance report
// asks the sim for them (tumbleroo-sim --tuning).

// Frames a second: the director steps 1/60 s, and the lane moves by the frame.
inline constexpr int kFramesPerSecond = 60;
// The lane's speed at the base multiplier, points per frame, and how much of it a target takes
// away as it reaches the hammer (the lane slows from 6 to 2.2 points a frame there).
inline constexpr float kLaneSpeed = 6.0f;
inline constexpr float kLaneSlowdown = 3.8f;
// A tap is judged against the target within this many points of the timing point.
inline constexpr float kJudgeWindow = 50;
// Grade g (1 to 4) is a distance below the window over the g-th divisor, each test strict;
// grade 5 is the rest of the window.
inline constexpr float kGradeDivisors[] = {5, 4, 3, 2};
