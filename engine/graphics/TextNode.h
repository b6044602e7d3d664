#pragma once
// What every node that shows a text offers, so a caller holding a plain node (a label item's
// label, a text field) can read the text without knowing which kind of label it is.
#include <string>

namespace eng {

class TextNode {
 public:
  virtual ~TextNode() = default;
  // The text as shown, UTF-8.
  virtual std::string getString() const = 0;
};

}  // namespace eng
