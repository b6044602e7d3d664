/*
 * Routes the page's hidden and shown calls to the one attached host, then answers with the
 * director's paused state; before a host is attached, only the answer is given.
 */
#include "hosts/web/PageLifecycle.h"

#include <emscripten/emscripten.h>

#include "engine/scene/Director.h"

namespace tumbleroo::web {

namespace {

sdl::SdlHost* attached = nullptr;

EM_JS(void, attachPage, (), { Module.tumblerooLifecycle.attach(); });

int heard(bool hidden) {
  if (attached) attached->setHidden(hidden);
  return eng::Director::shared()->isPaused() ? 1 : 0;
}

}  // namespace

void attachPageLifecycle(sdl::SdlHost& host) {
  // Set before attachPage, since the page may report a hidden tab during that very call and heard
  // would otherwise drop it.
  attached = &host;
  host.setBackgroundFromWindow(false);
  attachPage();
}

}  // namespace tumbleroo::web

extern "C" EMSCRIPTEN_KEEPALIVE int tumblerooPageHidden() {
  return tumbleroo::web::heard(true);
}
extern "C" EMSCRIPTEN_KEEPALIVE int tumblerooPageShown() {
  return tumbleroo::web::heard(false);
}
