#pragma once
// An asynchronous HTTP request on libcurl's multi interface, stepped by the engine's scheduler.
#include <curl/curl.h>

#include <cstddef>
#include <string>

#include "TXLibrary/bridge/TNHttpDelegate.h"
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
  static constexpr long kMaxRedirections = 10;
  static constexpr long kConnectTimeoutSeconds = 10;
  // A body growing past this many bytes aborts the transfer and is delivered empty, so a hostile
  // server cannot exhaust memory.
  static constexpr std::size_t kMaxBodyBytes = 16u * 1024u * 1024u;

  void setDelegate(TNHttpDelegate* delegate) { delegate_ = delegate; }
  // The address (copied); only http:// and https:// are fetched, here and in redirections.
  void setUrl(const char* url);
  // Makes the request a POST whose form body is name=value& for every pair, both URL-escaped;
  // nullptr makes it a GET.
  void setPostParams(const TNHttpParam* pairs);
  // A raw POST body of length bytes (copied); nullptr makes the request a GET.
  void setPostData(const char* bytes, std::size_t length);

  // Starts the transfer, stepped every kStepInterval; true when libcurl accepted it. The delegate
  // hears of the end on the step after the transfer finished, never on the first step.
  bool httpSend();
  // Runs the transfer to its end on this thread (blocking); returns a new string with the body.
  TXString* httpSend_Sync();

  // libcurl's text for the last failure (empty when none).
  const char* getErrorMessage() const { return errorBuffer_; }
  // A copy of the body received so far.
  std::string getData() const { return responseBody_; }

  // The timer step; dt in seconds of scheduler time (unused: libcurl keeps its own clock).
  void loopUpdate(float dt);

 private:
  static std::size_t writeData(char* data, std::size_t size, std::size_t count, void* userp);
  void logFinishedTransfers();
  void logFailure(CURLcode code) const;

  CURLM* multiHandle_ = nullptr;
  int runningCount_ = 1;  // 1 until libcurl reports otherwise, so the first step never delivers
  CURL* easyHandle_ = nullptr;
  TNHttpDelegate* delegate_ = nullptr;  // not owned
  std::string responseBody_;
  char errorBuffer_[CURL_ERROR_SIZE] = {};  // libcurl writes at most this much
};
