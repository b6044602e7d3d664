#pragma once
// An asynchronous HTTP request stepped by the engine's scheduler; the platform's transfer
// (libcurl, or the browser's fetch) moves the bytes.
#include <cstddef>
#include <memory>
#include <string>

#include "TXLibrary/bridge/TNHttpDelegate.h"
#include "TXLibrary/bridge/TNHttpTransfer.h"
#include "engine/scene/Node.h"

// One form field of a POST; a list of them ends with a pair whose name is nullptr.
struct TNHttpParam {
  const char* name;
  const char* value;
};

class TNHttp : public eng::Node {
 public:
  // Plain allocation (new), not autoreleased; a request serves one transfer.
  TNHttp();
  ~TNHttp() override;

  // Seconds of scheduler time between two steps of the transfer.
  static constexpr float kStepInterval = 0.5f;

  // The limits a new request starts with (HttpRules.h says what they bound).
  static HttpLimits& defaultLimits();
  // This request's limits; set before httpSend.
  void setLimits(const HttpLimits& limits) { transfer_->setLimits(limits); }

  void setDelegate(TNHttpDelegate* delegate) { delegate_ = delegate; }
  // The address (copied); only http:// and https:// are fetched, here and in redirections.
  void setUrl(const char* url);
  // Makes the request a POST whose form body is name=value& for every pair, both URL-escaped;
  // nullptr makes it a GET.
  void setPostParams(const TNHttpParam* pairs);
  // A raw POST body of length bytes (copied); nullptr makes the request a GET.
  void setPostData(const char* bytes, std::size_t length);

  // Starts the transfer, stepped every kStepInterval; true when the platform accepted it. The
  // delegate hears of the end on the step after the transfer finished, never on the first step;
  // a failed transfer delivers an empty body (HttpRules.h).
  bool httpSend();
  // Runs the transfer to its end on this thread (blocking); returns a new string with the body,
  // empty when the transfer failed.
  TXString* httpSend_Sync();
  // Whether the transfer ended without a whole answer (the delegate got an empty body then).
  bool hasFailed() const { return transfer_->failed(); }

  // The platform's text for the last failure (empty when none).
  const char* getErrorMessage() const { return transfer_->errorMessage(); }
  // A copy of the body received so far.
  std::string getData() const { return transfer_->body(); }

  // The timer step; dt in seconds of scheduler time (unused: the transfer keeps its own clock).
  void loopUpdate(float dt);

 private:
  std::unique_ptr<TNHttpTransfer> transfer_;
  bool running_ = true;  // until the transfer reports its end, so the first step never delivers
  TNHttpDelegate* delegate_ = nullptr;  // not owned
};
