#pragma once
// The application object the platform runs: four hooks, one instance per process.

namespace eng {

class Application {
 public:
  // Constructing an application registers it as the shared one.
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  static Application* shared();

  virtual bool initInstance() = 0;
  // Called once when the application starts running.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // Runs the initialisation hook, then the launch hook; 0 on success.
  int run();
};

}  // namespace eng
