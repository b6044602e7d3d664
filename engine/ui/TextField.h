#pragma once
// A one-line editable text: a label-like node that shows its text, or its placeholder in grey
// while the text is empty, and takes typing from the on-screen keyboard while attached to it;
// then a caret blinks after the text. Placed by its anchor point, by default its centre; its
// content size is its dimensions when given, otherwise the size of what it shows. With
// dimensions it is drawn as a text box: a thin frame round them (brighter while it takes the
// typing), which tells a player where to click, and the text a small inset from the edges.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/TextAlignment.h"
#include "engine/graphics/TextNode.h"
#include "engine/scene/Node.h"
#include "engine/ui/KeyboardClient.h"
#include "engine/ui/TextFieldListener.h"

namespace eng {

class TextField : public Node, public TextNode, public KeyboardClient {
 public:
  static constexpr float kTextInset = 6;      // points between given dimensions' edges and the text
  static constexpr float kCaretWidth = 1.5f;  // points
  static constexpr float kCaretGap = 1;       // points between the last character and the caret
  static constexpr float kFrameWidth = 1;     // points
  static constexpr std::uint8_t kFrameOpacity = 90, kFocusedFrameOpacity = 200;
  static constexpr std::uint64_t kCaretBlinkFrames = 30;  // shown, then hidden, this many frames each

  // `dimensions` in points (zero: the text's own size); `fontSize` in points. Autoreleased.
  static TextField* create(const std::string& placeholder, Size dimensions, TextAlignment alignment,
                           const std::string& fontName, float fontSize);
  static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);

  TextField();
  bool initWithPlaceHolder(const std::string& placeholder, Size dimensions, TextAlignment alignment,
                           const std::string& fontName, float fontSize);

  // Opens the keyboard and takes its typing; false when refused (by the listener, or by the
  // field that holds the keyboard now).
  bool attachWithIME();
  // Closes the keyboard; false when the field is not attached or the listener refuses.
  bool detachWithIME();
  bool isAttachedWithIME() const;

  // Appends typed text (UTF-8) after asking the listener. Text up to a line feed is appended; the
  // line feed is the Enter key and closes the keyboard; anything after it is dropped. Ill-formed
  // UTF-8 is refused with a log line; what would take the text past kMaxTextBytes is dropped, the
  // first time with a log line.
  void insertText(const std::string& text) override;
  // Removes the last character (one code point, however many bytes) after asking the listener.
  void deleteBackward() override;

  // The typed text (not the placeholder).
  std::string getString() const override { return text_; }
  // Replaces the text without asking the listener; ill-formed UTF-8 is refused with a log line,
  // and the text is cut to kMaxTextBytes as typing is.
  void setString(const std::string& text);
  // The most text the field holds, in bytes: far past what a player types (the share dialog's
  // field shows one line of some 30 characters, a tweet holds 280), and every keystroke lays the
  // whole text out again.
  static constexpr std::size_t kMaxTextBytes = 16384;
  // Characters (code points) of the typed text.
  std::size_t getCharCount() const;

  void setPlaceHolder(const std::string& placeholder);
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setPlaceHolderColor(Color3B color);
  Color3B getPlaceHolderColor() const { return placeholderColor_; }
  // The colour of the typed text.
  void setColor(Color3B color) override;

  const std::string& getFontName() const { return label_->getFontName(); }
  float getFontSize() const { return label_->getFontSize(); }
  Size getDimensions() const { return dimensions_; }

  // Not owned; none removes it.
  void setListener(TextFieldListener* listener) { listener_ = listener; }
  TextFieldListener* getListener() const { return listener_; }

  // What the field shows now: the text or the placeholder.
  const LabelTTF* getShownLabel() const { return label_.get(); }
  // Where the caret shows now, field points: after the text (at the start of the line while only
  // the placeholder shows), in the first half of each blink from the attach or the last change.
  // Empty while the field is not attached or the caret is in its hidden half.
  Rect getCaretRect() const;

  void draw(const RenderState& self) override;

 private:
  bool canAttachWithKeyboard() override;
  bool canDetachWithKeyboard() override;
  void appendIfAllowed(std::string_view text);
  // The start of text that fits after `kept` bytes of text, whole characters only.
  std::string_view fitting(std::string_view text, std::size_t kept);
  void refreshShownText();
  void restartBlink();
  void drawFrame(const RenderState& self) const;

  Ref<LabelTTF> label_;  // drawn by the field; not a child, so the field's children stay the caller's
  std::string text_;
  std::string placeholder_;
  Color3B placeholderColor_{127, 127, 127};
  Size dimensions_;
  bool toldFull_ = false;
  TextAlignment alignment_ = TextAlignment::Left;
  std::uint64_t blinkStart_ = 0;  // director frame of the attach or the last change
  TextFieldListener* listener_ = nullptr;
};

}  // namespace eng
