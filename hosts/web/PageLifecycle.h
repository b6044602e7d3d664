#pragma once
// The page's word on its tab (page/lifecycle.js): hidden is the game's trip to the background,
// shown again its return, each heard at once. The window's own copies of those events are not
// listened to: the browser would hand them over only with the next animation frame.
#include "hosts/sdl/SdlHost.h"

namespace tumbleroo::web {

// From now on the page's word reaches `host` (which must live as long as the page); a tab
// hidden while the game loaded sends it to the background at once.
void attachPageLifecycle(sdl::SdlHost& host);

}  // namespace tumbleroo::web

// Called by the page. Each answers whether the director is paused afterwards (1) or not (0),
// for the page's report.
extern "C" int tumblerooPageHidden();
extern "C" int tumblerooPageShown();
