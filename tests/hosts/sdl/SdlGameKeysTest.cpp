// SDL's keys as the game's keys, held keys and typing included.
#include <gtest/gtest.h>

#include "hosts/sdl/SdlGameKeys.h"

namespace tumbleroo::test {
namespace {

using core::GameKey;

// A nonzero repeat marks a press that comes from the key being held down.
SDL_Event keyEvent(SDL_Keycode sym, Uint32 type = SDL_KEYDOWN, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = sym;
  event.key.repeat = repeat;
  return event;
}

// Each key is asked for twice, as the second argument of gameKeyFor says whether text is being
// typed. While it is, only the Back keys still reach the game; space, Return and q give no game
// key.
TEST(SdlGameKeysTest, EachKeyAsPlayingAndAsTyping) {
  struct Case {
    SDL_Keycode sym;
    std::optional<GameKey> playing, typing;
  };
  const Case cases[] = {
      {SDLK_SPACE, GameKey::Tap, std::nullopt},     {SDLK_RETURN, GameKey::Tap, std::nullopt},
      {SDLK_KP_ENTER, GameKey::Tap, std::nullopt},  {SDLK_ESCAPE, GameKey::Back, GameKey::Back},
      {SDLK_AC_BACK, GameKey::Back, GameKey::Back}, {SDLK_q, GameKey::Quit, std::nullopt},
      {SDLK_a, std::nullopt, std::nullopt},         {SDLK_BACKSPACE, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.sym));
    EXPECT_EQ(sdl::gameKeyFor(keyEvent(c.sym), false), c.playing);
    EXPECT_EQ(sdl::gameKeyFor(keyEvent(c.sym), true), c.typing);
  }
}

TEST(SdlGameKeysTest, OnlyTheFirstPressOfAKeyCounts) {
  EXPECT_EQ(sdl::gameKeyFor(keyEvent(SDLK_SPACE, SDL_KEYDOWN, 1), false), std::nullopt);
  EXPECT_EQ(sdl::gameKeyFor(keyEvent(SDLK_SPACE, SDL_KEYUP), false), std::nullopt);
  // SDL_Event is a union: in a text event the bytes of the key fields belong to something else, so
  // the type has to decide before the key is looked at.
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  EXPECT_EQ(sdl::gameKeyFor(text, false), std::nullopt);
}

}  // namespace
}  // namespace tumbleroo::test
