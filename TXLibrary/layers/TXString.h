#pragma once
// Reference-counted text that can live in the engine's arrays and dictionaries.
#include <string>

#include "engine/base/Object.h"

class TXString : public eng::Object {
 public:
  TXString() = default;
  explicit TXString(const char* value) : text(value ? value : "") {}
  explicit TXString(std::string value) : text(std::move(value)) {}
  ~TXString() override;

  static TXString* string(const char* text);  // autoreleased
  static TXString* string(const std::string& text);

  void setString(const char* value) { text = value ? value : ""; }
  int toInt() const;        // atoi
  unsigned toUInt() const;  // atoi, as unsigned bits
  float toFloat() const;    // strtod narrowed to float
  const char* toChar() const { return text.c_str(); }
  std::string toStdString() const { return text; }
  int length() const { return static_cast<int>(text.size()); }
  bool isEmpty() const { return text.empty(); }

  std::string text;
};
