#pragma once
// What the page's address asks of the game, for whoever checks it in a browser.
namespace tumbleroo::web {

// The address holds showAdArea (for example index.html?showAdArea): mark where a phone's
// advertising banner would show, as the desktop's --show-ad-area does.
bool pageShowsAdArea();

// The address holds trace: the game's trace (the desktop window's --trace JSON Lines) goes to
// kTracePath in the page's memory, line by line, for the page's tests to read while it runs.
inline constexpr const char* kTracePath = "/tmp/trace.jsonl";
bool pageAsksForTrace();

}  // namespace tumbleroo::web
