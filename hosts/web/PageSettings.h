#pragma once
// What the page's address asks of the game, for whoever checks it in a browser.
namespace tumbleroo::web {

// The address holds showAdArea (for example index.html?showAdArea): mark where a phone's
// advertising banner would show, as the desktop's --show-ad-area does.
bool pageShowsAdArea();

}  // namespace tumbleroo::web
