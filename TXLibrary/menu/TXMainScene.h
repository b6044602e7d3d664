#pragma once
// The game's home screen. This is the small stand-in that carries the scene flow (start a game,
// show a game's result, retry) until the full main scene with its menus and panels lands.
#include "engine/base/Containers.h"
#include "engine/scene/Layer.h"

class TXMainScene : public eng::Scene {
 public:
  static constexpr int kModeIntro = 0;
  static constexpr int kModeResult = 1;
  static constexpr int kModePlain = 2;
  static constexpr int kTagStart = 101;

  // A plain scene holding a new main scene; the dictionary is read in the result mode only.
  static eng::Scene* sceneWithMode(int mode, eng::Dictionary* result);
  static TXMainScene* node();
  bool init() override;

  // Acts on the sender's tag (101: start a game 0.4 s later).
  void onMenuItem(eng::Object* sender);
  void showStart();
  void loadStartScene(float dt);
  void loadIntro();
  void drawResult(eng::Dictionary* result);

  int getMode() const { return mode; }

 private:
  int mode = kModePlain;
};
