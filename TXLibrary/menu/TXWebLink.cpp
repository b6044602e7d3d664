/*
 * Judges the whole address first, then either passes it unchanged to the connector or logs it in
 * printable form.
 */
#include "TXLibrary/menu/TXWebLink.h"

#include <algorithm>
#include <cctype>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/menu/TXPrintable.h"
#include "engine/platform/Log.h"

namespace {

bool startsWithIgnoringCase(const std::string& text, const std::string& prefix) {
  // The size test has to come first: std::equal walks the prefix's full length and would run past
  // the end of a shorter text.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // tolower is undefined for negative values other than EOF, which a plain char can hold
           // for a non-ASCII byte; hence the casts.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool isWebLink(const std::string& address) {
  const bool blankOrControl = std::any_of(address.begin(), address.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
  if (blankOrControl) return false;
  for (const std::string scheme : {"http://", "https://"}) {
    if (startsWithIgnoringCase(address, scheme) && address.size() > scheme.size()) return true;
  }
  return false;
}

void openWebLink(const std::string& address) {
  if (!isWebLink(address)) {
    eng::logMessage(
        eng::LogPriority::Warn, "TXWebLink",
        "not opening a link that is not an http or https address: \"" + printableText(address) + "\"");
    return;
  }
  TXConnector::shared()->openURL(address);
}
