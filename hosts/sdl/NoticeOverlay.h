#pragma once
// Short notices over the game, drawn by a host over the game's own picture: what the platform
// stand-in would have opened on a phone (a leaderboard, a link, a log-in). One line of white text
// on a dark strip near the top of the screen, each notice for a few seconds, later ones queued.
// The game's scenes never hold it: its nodes are the overlay's own and never on a stage.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/base/Ref.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Node.h"

namespace tumbleroo::sdl {

class NoticeOverlay {
 public:
  static constexpr float kShowSeconds = 3.0f;  // from the start of the fade-in to the end of the fade-out
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr std::size_t kMaxWaiting = 4;  // beyond this the oldest waiting notice is dropped
  static constexpr float kStripCentreY = 248;    // design points: under the banner and the race bar
  static constexpr float kMaxStripWidth = 460;   // design points; a longer text is shrunk to fit

  NoticeOverlay();
  ~NoticeOverlay();
  NoticeOverlay(const NoticeOverlay&) = delete;
  NoticeOverlay& operator=(const NoticeOverlay&) = delete;

  // Shows the text (UTF-8) once the notices before it are done.
  void show(const std::string& text);
  // Advances by `seconds` of the host's time and rebuilds the draw list.
  void step(float seconds);

  bool isShowing() const { return root_ != nullptr; }
  // The notice showing now, or empty.
  const std::string& currentText() const { return current_; }
  // What the notice draws now, in design points; empty when none shows.
  const eng::DrawList& drawList() const { return list_; }

 private:
  void startNext();
  std::uint8_t opacityNow() const;

  std::deque<std::string> waiting_;
  std::string current_;
  eng::Ref<eng::Node> root_;
  float age_ = 0;
  eng::DrawList list_;
};

}  // namespace tumbleroo::sdl
