#pragma once
// The process-wide target of full-window touch blockers: its handler swallows the touch and
// does nothing.
#include "engine/scene/Layer.h"

class TXAppDelegate : public eng::Layer {
 public:
  // Created on the first call; lives for the process.
  static TXAppDelegate* shared();

  void onTouchBlock(eng::Object* sender);
};
