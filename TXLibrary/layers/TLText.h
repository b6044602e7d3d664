#pragma once
// The one-line text entry of the share dialog: a text field on a grey translucent box. A tap on
// the field opens the keyboard (and puts a field moved by the keyboard back home), a tap
// elsewhere closes it; the Enter key closes it too.
//
// The entry also carries the text-field listener hooks of a decorated field (a blinking field
// while the keyboard is open, letters flying in and out, at most 12 characters; drawing is left
// to the field), but it does not register itself as its field's listener: players type whole
// messages into it, and a post is sent exactly as typed, whatever its length. A field that
// wants the decorations gets them with getTextField()->setListener(entry).
#include <string>

#include "TXLibrary/layers/TXKeyboardNotificationLayer.h"
#include "engine/base/Ref.h"
#include "engine/graphics/TextAlignment.h"
#include "engine/ui/TextFieldListener.h"

namespace eng {
class Action;
class LayerColor;
class TextField;
}  // namespace eng

class TLText : public TXKeyboardNotificationLayer, public eng::TextFieldListener {
 public:
  static constexpr int kCharLimit = 12;
  static constexpr eng::Color4B kBackColor{100, 100, 100, 100};

  // Touch-enabled, field home at (0, 0) until initWithPlaceHolder.
  TLText();

  // placeholder may be null (none); dimensions and fontSize in points; the font is "Arial".
  // The field sits at the window's centre in the entry's coordinates.
  bool initWithPlaceHolder(const char* placeholder, eng::Size dimensions, eng::TextAlignment alignment,
                           float fontSize);
  // The typed text, UTF-8, unchanged.
  std::string getString() const;

  void onClickTrackNode(bool clicked) override;

  bool textFieldWillAttach(eng::TextField* field) override;
  bool textFieldWillDetach(eng::TextField* field) override;
  bool textFieldWillInsert(eng::TextField* field, const std::string& text) override;
  bool textFieldWillDelete(eng::TextField* field, const std::string& deleted) override;

  eng::TextField* getTextField() const { return textField; }
  eng::LayerColor* getBackLayer() const { return backLayer; }
  eng::Point getFieldHome() const { return fieldHome; }
  bool getIsBlinking() const { return isBlinking; }

 private:
  eng::TextField* textField = nullptr;  // a child
  eng::Point fieldHome;
  eng::Ref<eng::Action> blinkAction;
  bool isBlinking = false;
  int charLimit = kCharLimit;
  eng::LayerColor* backLayer = nullptr;  // a child
};
