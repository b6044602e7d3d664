/*
 * Converts text both ways by two routes: the pointer pair uses the C library and so follows the
 * process's locale, the string pair copies values one by one. The pointer pair is not told the
 * buffer's size, so the caller must provide room for the terminating zero.
 */
#include "TXLibrary/layers/TUString.h"

#include <cstdlib>

int TUString::charToWChar(wchar_t* out, const char* text) {
  const std::size_t n = std::mbstowcs(out, text, std::mbstowcs(nullptr, text, 0) + 1);
  return n == static_cast<std::size_t>(-1) ? 0 : static_cast<int>(n) + 1;
}

int TUString::wCharToChar(char* out, const wchar_t* text) {
  const std::size_t need = std::wcstombs(nullptr, text, 0);
  // Measuring first means that text which does not convert leaves the buffer untouched.
  if (need == static_cast<std::size_t>(-1)) return 0;
  std::wcstombs(out, text, need + 1);
  return static_cast<int>(need) + 1;
}

std::wstring TUString::stringToWString(const std::string& text) {
  std::wstring out(text.size(), L'\0');
  // Going through unsigned char keeps bytes from 0x80 up positive: 0xE9 becomes 0x00E9, not a
  // sign-extended value.
  for (std::size_t i = 0; i < text.size(); ++i)
    out[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
  return out;
}

std::string TUString::wStringToString(const std::wstring& text) {
  std::string out(text.size(), '\0');
  // Values above 0xFF lose their high bits: 0x20AC becomes the byte 0xAC.
  for (std::size_t i = 0; i < text.size(); ++i)
    out[i] = static_cast<char>(static_cast<unsigned>(text[i]) & 0xffu);
  return out;
}
