#pragma once
// Addresses from outside (the more-games server) that are handed to the platform's browser.
// Only web addresses may go: another scheme (javascript:, file:, intent:) could make the
// browser run or open something the player never chose.
#include <string>

// "http://" or "https://" in any case, followed by at least one character, and no control
// byte or blank anywhere.
bool isWebLink(const std::string& address);

// Hands a web address to TXConnector::openURL; anything else is refused with one log line.
void openWebLink(const std::string& address);
