#pragma once
// The application object: sets up the director and runs the first scene.
#include "engine/scene/Application.h"

class GameApplication : public eng::Application {
 public:
  bool initInstance() override { return true; }
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
