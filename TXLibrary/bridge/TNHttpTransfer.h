#pragma once
// The platform's part of one HTTP request: libcurl where there is a network stack of our own,
// the browser's fetch in the browser. Both keep the rules of HttpRules.h: only http and https
// (redirects too), the limits, and nothing of a transfer that failed.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "TXLibrary/bridge/HttpRules.h"

class TNHttpTransfer {
 public:
  // The platform's transfer.
  static std::unique_ptr<TNHttpTransfer> create();
  virtual ~TNHttpTransfer() = default;

  // Set before start.
  virtual void setLimits(const HttpLimits& limits) = 0;
  virtual void setUrl(const std::string& url) = 0;
  // A POST of these bytes with the default form content type; none makes the request a GET.
  virtual void setPostBody(std::optional<std::string> body) = 0;

  // Starts the transfer; false when the platform refused it (it then counts as ended).
  virtual bool start() = 0;
  // Lets the transfer advance without blocking; false once it has ended, well or not.
  virtual bool step() = 0;
  // Runs the transfer to its end on this thread.
  virtual void runToEnd() = 0;

  // What arrived so far; nothing after a failure.
  virtual const std::string& body() const = 0;
  // Whether the transfer ended without a whole answer.
  virtual bool failed() const = 0;
  // The reason of the last failure; empty when none.
  virtual const char* errorMessage() const = 0;
};

// Only these schemes are fetched, compared without regard to case.
bool isFetchableUrl(const std::string& url);
// The URL escaping of form fields: letters, digits and -._~ stay, every other byte becomes %XX.
std::string escapeFormField(const std::string& text);
