#pragma once
// The shop's item lists. An item is a string dictionary: "item_title", "item_explain",
// "item_tag" (decimal code of the action), "item_hidden" ("1" leaves the picture out) and
// "item_file_path" (the picture).
#include "engine/base/Containers.h"

// A new array (autoreleased) of the three lists: 0 gem packs and trades, 1 and 2 one item each.
eng::Array* makeShopItemLists();
