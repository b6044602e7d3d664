#pragma once
// The music volume set before each piece plays (0 to 1). The audio manager sets them; the asset
// pack's music is mastered so that both pieces sound equally loud at them.
inline constexpr float kInGameMusicVolume = 1.0f;
inline constexpr float kMainMenuMusicVolume = 0.3f;
