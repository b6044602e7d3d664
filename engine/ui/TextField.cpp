/*
 * Edits a UTF-8 string typed through the shared Keyboard and draws it, or a placeholder, with a
 * label of its own, plus a frame and a blinking caret. Typing arrives in insertText() and
 * deleteBackward(), is put to the listener and then changes text_; after that refreshShownText()
 * brings label and content size into line and restartBlink() makes the caret visible. setString()
 * changes the text without the listener. text_ stays well-formed and within kMaxTextBytes, and
 * deleting by character relies on the former.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/QuadGeometry.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Utf8Text.h"

namespace eng {
namespace {

bool acceptText(const std::string& text) {
  if (isWellFormedUtf8(text)) return true;
  logMessage(LogPriority::Warn, kEngineLogTag, "text field: refused text that is not well-formed UTF-8");
  return false;
}

}  // namespace

TextField* TextField::create(const std::string& placeholder, Size dimensions, TextAlignment alignment,
                             const std::string& fontName, float fontSize) {
  auto* field = new TextField();
  return finishCreate(field,
                      field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize));
}

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
  return create(placeholder, Size(), TextAlignment::Left, fontName, fontSize);
}

// The label exists from construction on, so setters that refresh it work before initialisation
// too. Its lower-left anchor makes its position the corner of the text area.
TextField::TextField() : label_(Ref<LabelTTF>::adopt(new LabelTTF())) {
  setAnchorPoint({0.5f, 0.5f});
  label_->setAnchorPoint({0, 0});
}

bool TextField::initWithPlaceHolder(const std::string& placeholder, Size dimensions, TextAlignment alignment,
                                    const std::string& fontName, float fontSize) {
  if (!init()) return false;
  // An ill-formed placeholder does not fail the initialisation; the field just starts with an
  // empty one.
  placeholder_ = acceptText(placeholder) ? placeholder : std::string();
  dimensions_ = Size(std::max(dimensions.width, 0.0f), std::max(dimensions.height, 0.0f));
  alignment_ = alignment;
  // Inside given dimensions the text keeps off the edges, as in a text box.
  const bool inset = dimensions_.width > 2 * kTextInset && dimensions_.height > 2 * kTextInset;
  const Size textArea =
      inset ? Size(dimensions_.width - 2 * kTextInset, dimensions_.height - 2 * kTextInset) : dimensions_;
  if (!label_->initWithString(placeholder_, fontName, fontSize, textArea, alignment)) return false;
  label_->setPosition(inset ? Point{kTextInset, kTextInset} : Point{});
  refreshShownText();
  return true;
}

// ---- keyboard -----------------------------------------------------------------------------

bool TextField::attachWithIME() {
  return Keyboard::shared().attach(this);
}

bool TextField::detachWithIME() {
  return Keyboard::shared().detach(this);
}

bool TextField::isAttachedWithIME() const {
  return Keyboard::shared().getAttachedClient() == this;
}

bool TextField::canAttachWithKeyboard() {
  if (listener_ && !listener_->textFieldWillAttach(this)) return false;
  // Restarted only after the listener agrees, so the caret begins its visible half as typing
  // starts.
  restartBlink();
  return true;
}

bool TextField::canDetachWithKeyboard() {
  return !listener_ || listener_->textFieldWillDetach(this);
}

// ---- editing ------------------------------------------------------------------------------

void TextField::insertText(const std::string& text) {
  if (!acceptText(text)) return;
  const std::size_t lineFeed = text.find('\n');
  // Without a line feed, lineFeed is npos and substr() takes the whole text. "ab\ncd" appends
  // "ab", then handles Enter, and "cd" is dropped.
  appendIfAllowed(std::string_view(text).substr(0, lineFeed));
  if (lineFeed == std::string::npos) return;
  // A refused text does not hold back the Enter key that came with it.
  if (!listener_ || listener_->textFieldWillInsert(this, "\n")) detachWithIME();
}

std::string_view TextField::fitting(std::string_view text, std::size_t kept) {
  // The min() keeps the unsigned subtraction from wrapping below zero if kept exceeds the limit.
  const std::size_t room = kMaxTextBytes - std::min(kept, kMaxTextBytes);
  if (text.size() <= room) return text;
  if (!toldFull_) {
    toldFull_ = true;
    logMessage(LogPriority::Warn, kEngineLogTag,
               "text field: holds at most " + std::to_string(kMaxTextBytes) +
                   " bytes; the rest of the text is dropped");
  }
  // The cut falls back to a character boundary: with 16380 bytes kept there is room for 4, so of
  // two 3-byte characters only the first is taken.
  return text.substr(0, utf8PrefixWithin(text, room));
}

void TextField::appendIfAllowed(std::string_view text) {
  // Cutting comes before the listener is asked, so it sees exactly what would be appended. If
  // nothing fits, it is not asked at all.
  text = fitting(text, text_.size());
  if (text.empty()) return;
  const std::string inserted(text);
  if (listener_ && !listener_->textFieldWillInsert(this, inserted)) return;
  text_ += inserted;
  refreshShownText();
  restartBlink();
}

void TextField::deleteBackward() {
  if (text_.empty()) return;
  // For "aé", 3 bytes long, start is 1: the listener is shown "é" and the erase leaves "a".
  const std::size_t start = utf8LastCharacterStart(text_);
  if (listener_ && !listener_->textFieldWillDelete(this, text_.substr(start))) return;
  text_.erase(start);
  refreshShownText();
  restartBlink();
}

void TextField::setString(const std::string& text) {
  if (!acceptText(text)) return;
  // The old text is replaced, so none of it counts against the limit.
  text_ = fitting(text, 0);
  refreshShownText();
}

std::size_t TextField::getCharCount() const {
  return utf8CharacterCount(text_);
}

// ---- appearance ---------------------------------------------------------------------------

void TextField::setPlaceHolder(const std::string& placeholder) {
  if (!acceptText(placeholder)) return;
  placeholder_ = placeholder;
  refreshShownText();
}

void TextField::setPlaceHolderColor(Color3B color) {
  placeholderColor_ = color;
  refreshShownText();
}

void TextField::setColor(Color3B color) {
  Node::setColor(color);
  refreshShownText();
}

void TextField::refreshShownText() {
  const bool empty = text_.empty();
  label_->setString(empty ? placeholder_ : text_);
  label_->setColor(empty ? placeholderColor_ : color_);
  // Measured after setString(), since the size depends on the text just set. Each axis is decided
  // separately: dimensions of 200 x 0 give a width of 200 and the label's own height.
  const Size shown = label_->getContentSize();
  // Given dimensions hold even when the font cannot be used, so the touch area stays.
  setContentSize({dimensions_.width > 0 ? dimensions_.width : shown.width,
                  dimensions_.height > 0 ? dimensions_.height : shown.height});
}

void TextField::restartBlink() {
  blinkStart_ = Director::shared()->getTotalFrames();
}

Rect TextField::getCaretRect() const {
  if (!isAttachedWithIME()) return Rect();
  const std::uint64_t age = Director::shared()->getTotalFrames() - blinkStart_;
  // Integer division numbers the half-blinks, and even ones show the caret: ages 0 to 29 show it,
  // 30 to 59 hide it, 60 shows it again.
  if (age / kCaretBlinkFrames % 2 != 0) return Rect();
  const Rect end = label_->getTextEnd();
  if (end.size.height <= 0) return Rect();
  const Point at = label_->getPosition();
  if (!text_.empty())
    return Rect(at.x + end.minX() + kCaretGap, at.y + end.minY(), kCaretWidth, end.size.height);
  // Only the placeholder shows: the caret stands where typing will begin, on the first line.
  const Size area = label_->getContentSize();
  // The placeholder's own end is no guide here, so x comes from the alignment. A 188-point area at
  // x = 6 puts a centred caret at 6 + 94 = 100.
  const float x = alignment_ == TextAlignment::Center  ? std::floor(area.width / 2)
                  : alignment_ == TextAlignment::Right ? area.width
                                                       : 0;
  return Rect(at.x + x, at.y + area.height - end.size.height, kCaretWidth, end.size.height);
}

void TextField::drawFrame(const RenderState& self) const {
  if (dimensions_.width <= 0 || dimensions_.height <= 0) return;
  const float w = dimensions_.width, h = dimensions_.height, t = kFrameWidth;
  const std::uint8_t opacity = isAttachedWithIME() ? kFocusedFrameOpacity : kFrameOpacity;
  // Scales the frame's opacity by the inherited one: 200 at an inherited 128 gives 100. The
  // product is computed as int, so it does not wrap at 255.
  const Color4B colour = vertexColor(color_, static_cast<std::uint8_t>(opacity * self.opacity / 255));
  // The upright sides run between the top and bottom bars. Overlapping corners would be blended
  // twice and stand out from the rest of the translucent frame.
  for (const Rect& side :
       {Rect(0, 0, w, t), Rect(0, h - t, w, t), Rect(0, t, t, h - 2 * t), Rect(w - t, t, t, h - 2 * t)})
    writeQuad(*self.list->appendQuads(nullptr, BlendMode::Alpha, 1), self.world, side, Rect(0, 0, 1, 1),
              colour);
}

void TextField::draw(const RenderState& self) {
  if (listener_ && listener_->textFieldWillDraw(this)) return;
  if (self.list) drawFrame(self);
  // The label is not a child, so it has to be visited by hand. It comes after the frame and before
  // the caret, which is drawn on top.
  label_->visit(self);
  const Rect caret = getCaretRect();
  if (caret.size.width <= 0 || !self.list) return;
  writeQuad(*self.list->appendQuads(nullptr, BlendMode::Alpha, 1), self.world, caret, Rect(0, 0, 1, 1),
            vertexColor(color_, self.opacity));
}

}  // namespace eng
