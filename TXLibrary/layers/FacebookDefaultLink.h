#pragma once
// The link of a Facebook post made without post texts.
#include <string>

// $TUMBLEROO_FACEBOOK_DEFAULT_LINK when set and not empty, else this.
inline constexpr const char* kDefaultFacebookLink = "https://tumbleroo.example/";

std::string facebookDefaultLink();
