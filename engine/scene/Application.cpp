/*
 * Tracks the most recently constructed application and runs its start hooks in order, returning 1
 * as soon as one fails.
 */
#include "engine/scene/Application.h"

namespace eng {
namespace {
Application* g_shared = nullptr;
}

Application::Application() {
  g_shared = this;
}
Application::~Application() {
  if (g_shared == this) g_shared = nullptr;
}
Application* Application::shared() {
  return g_shared;
}

int Application::run() {
  if (!initInstance()) return 1;
  return applicationDidFinishLaunching() ? 0 : 1;
}

}  // namespace eng
