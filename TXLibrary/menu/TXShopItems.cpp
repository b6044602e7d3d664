/*
 * Turns string tables written in the code into the shop's lists of text dictionaries. A list's
 * place in the outer array is the number that TXShopTableLayer::setTableData takes, so the order
 * of the lists matters.
 */
#include "TXLibrary/menu/TXShopItems.h"

#include <initializer_list>

#include "TXLibrary/menu/TXRowText.h"

namespace {

// The tag and the hidden flag are text as well, since a row holds text values; rowInt turns the
// tag back into a number.
struct ShopItem {
  const char* title;
  const char* explain;
  const char* tag;
  const char* hidden;
  const char* file;
};

eng::Array* makeList(std::initializer_list<ShopItem> items) {
  eng::Array* list = eng::Array::create();
  for (const ShopItem& item : items) {
    eng::Dictionary* row = eng::Dictionary::create();
    setRowText(row, "item_title", item.title);
    setRowText(row, "item_explain", item.explain);
    setRowText(row, "item_tag", item.tag);
    setRowText(row, "item_hidden", item.hidden);
    setRowText(row, "item_file_path", item.file);
    list->add(row);
  }
  return list;
}

}  // namespace

eng::Array* makeShopItemLists() {
  eng::Array* lists = eng::Array::create();
  // Tags 1000 to 1003 also choose the purchase in TXShopTableLayer: "200 Gems" has 1003, which
  // becomes purchase type 2003.
  lists->add(makeList({
      {"Get More Gems", "200 Gems", "1003", "0", "cell_gem_3.png"},
      {"Get More Gems", "70 Gems", "1002", "0", "cell_gem_3.png"},
      {"Get More Gems", "27 Gems", "1001", "0", "cell_gem_2.png"},
      {"Get More Gems", "12 Gems", "1000", "0", "cell_gem_1.png"},
      {"Trade", "70 gems -> 1200 coins", "1004", "0", "cell_trade_3.png"},
      {"Trade", "30 gems -> 450 coins", "1005", "0", "cell_trade_2.png"},
      {"Trade", "10 gems -> 130 coins", "1006", "0", "cell_trade_1.png"},
  }));
  lists->add(makeList({{"oneShopItem", "In app purchas", "1007", "1", "test_icon.png"}}));
  lists->add(makeList({{"twoShopItem", "In app purchas", "1008", "1", "test_icon.png"}}));
  return lists;
}
