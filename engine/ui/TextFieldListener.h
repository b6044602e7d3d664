#pragma once
// Hooks through which an owner watches, limits and decorates a text field. Every hook runs before
// the step it names; the "will" hooks return false to refuse that step.
#include <string>

namespace eng {

class TextField;

class TextFieldListener {
 public:
  virtual ~TextFieldListener() = default;
  // The field is about to open the keyboard.
  virtual bool textFieldWillAttach(TextField* field) {
    (void)field;
    return true;
  }
  // The field is about to close the keyboard.
  virtual bool textFieldWillDetach(TextField* field) {
    (void)field;
    return true;
  }
  // `text` (UTF-8) is about to be appended; "\n" stands for the Enter key, which closes the
  // keyboard unless refused.
  virtual bool textFieldWillInsert(TextField* field, const std::string& text) {
    (void)field;
    (void)text;
    return true;
  }
  // `deleted`, the field's last character (UTF-8), is about to be removed.
  virtual bool textFieldWillDelete(TextField* field, const std::string& deleted) {
    (void)field;
    (void)deleted;
    return true;
  }
  // The field is about to be drawn; true means the listener drew it and the field draws nothing.
  virtual bool textFieldWillDraw(TextField* field) {
    (void)field;
    return false;
  }
};

}  // namespace eng
