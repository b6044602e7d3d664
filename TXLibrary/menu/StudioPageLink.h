#pragma once
// The studio's page, the link of the result panel's Facebook post.
#include <string>

// $TUMBLEROO_STUDIO_PAGE_URL when set and not empty, else this.
inline constexpr const char* kStudioPageUrl = "https://studio.tumbleroo.example/";

std::string studioPageLink();
