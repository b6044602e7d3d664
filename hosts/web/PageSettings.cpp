/*
 * Reads switches from the query string of the page's address; presence alone counts, so ?trace=0
 * turns the trace on as well.
 */
#include "hosts/web/PageSettings.h"

#include <emscripten/emscripten.h>

namespace tumbleroo::web {

namespace {
EM_JS(int, addressHasShowAdArea, (),
      { return new URLSearchParams(location.search).has('showAdArea') ? 1 : 0; });
EM_JS(int, addressHasTrace, (), { return new URLSearchParams(location.search).has('trace') ? 1 : 0; });
}  // namespace

bool pageShowsAdArea() {
  return addressHasShowAdArea() != 0;
}

bool pageAsksForTrace() {
  return addressHasTrace() != 0;
}

}  // namespace tumbleroo::web
