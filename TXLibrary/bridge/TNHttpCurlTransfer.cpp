// The transfer on libcurl's multi interface, stepped without blocking.
#include <curl/curl.h>

#include "TXLibrary/bridge/TNHttpTrace.h"
#include "TXLibrary/bridge/TNHttpTransfer.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kLogTag = "TNHttp";
// Local files, mail, LDAP and the rest are no business of a game's web request.
constexpr const char* kAllowedProtocols = "http,https";

void initLibcurlOnce() {
  static const bool initialised = [] {
    const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) eng::logMessage(eng::LogPriority::Error, kLogTag, curl_easy_strerror(code));
    return code == CURLE_OK;
  }();
  (void)initialised;
}

class CurlTransfer : public TNHttpTransfer {
 public:
  CurlTransfer() {
    initLibcurlOnce();
    easy_ = curl_easy_init();
    if (!easy_) eng::logMessage(eng::LogPriority::Error, kLogTag, "cURL returned NULL!? We're boned.");
    multi_ = curl_multi_init();
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::writeData);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // Less than a byte a second over the stall time: nothing is coming any more.
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    setLimits(HttpLimits{});
  }

  ~CurlTransfer() override {
    if (easy_) {
      if (multi_) curl_multi_remove_handle(multi_, easy_);
      curl_easy_cleanup(easy_);
    }
    if (multi_) curl_multi_cleanup(multi_);
  }
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  void setLimits(const HttpLimits& limits) override {
    limits_ = limits;
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, limits.maxRedirections);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT, limits.totalSeconds);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
  }

  void setUrl(const std::string& url) override { curl_easy_setopt(easy_, CURLOPT_URL, url.c_str()); }

  void setPostBody(std::optional<std::string> body) override {
    if (!body) {
      curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
      return;
    }
    // The size first: libcurl copies exactly that many bytes, NUL bytes included.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, body->c_str());
    curl_easy_setopt(easy_, CURLOPT_POST, 1L);
  }

  bool start() override {
    body_.clear();
    failed_ = false;
    const bool accepted = curl_multi_add_handle(multi_, easy_) == CURLM_OK;
    if (!accepted) {
      eng::logMessage(eng::LogPriority::Error, kLogTag, "libcurl refused the transfer");
      failed_ = true;
    }
    return accepted;
  }

  bool step() override {
    int running = 0;
    if (curl_multi_perform(multi_, &running) != CURLM_OK) {
      // Without this the request would wait for ever and never tell its delegate.
      eng::logMessage(eng::LogPriority::Error, kLogTag, "libcurl cannot step the transfer; ending it");
      fail(CURLE_FAILED_INIT);
      return false;
    }
    if (running == 0) noteFinishedTransfers();
    return running != 0;
  }

  void runToEnd() override {
    body_.clear();
    failed_ = false;
    const CURLcode code = curl_easy_perform(easy_);
    if (code != CURLE_OK) fail(code);
  }

  const std::string& body() const override { return body_; }
  bool failed() const override { return failed_; }
  const char* errorMessage() const override { return errorBuffer_; }

 private:
  static std::size_t writeData(char* data, std::size_t size, std::size_t count, void* userp) {
    auto* self = static_cast<CurlTransfer*>(userp);
    const std::size_t bytes = size * count;
    traceHttpChunk(&self->body_);
    if (bytes > self->limits_.maxBodyBytes - self->body_.size()) {
      // Returning less than given aborts the transfer, which then fails.
      eng::logMessage(eng::LogPriority::Warn, kLogTag,
                      "response body larger than " + std::to_string(self->limits_.maxBodyBytes) + " bytes");
      return 0;
    }
    self->body_.append(data, bytes);
    return bytes;
  }

  void noteFinishedTransfers() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg == CURLMSG_DONE && message->data.result != CURLE_OK) fail(message->data.result);
    }
  }

  // Part of an answer (cut off, timed out, past the cap) must not pass for the whole of it.
  void fail(CURLcode code) {
    const char* reason = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(code);
    eng::logMessage(eng::LogPriority::Warn, kLogTag,
                    std::string("transfer failed: ") + reason + " (" + std::to_string(body_.size()) +
                        " bytes received, delivered empty)");
    failed_ = true;
    body_.clear();
    body_.shrink_to_fit();
  }

  CURLM* multi_ = nullptr;
  CURL* easy_ = nullptr;
  HttpLimits limits_;
  std::string body_;
  bool failed_ = false;
  char errorBuffer_[CURL_ERROR_SIZE] = {};  // libcurl writes at most this much
};

}  // namespace

std::unique_ptr<TNHttpTransfer> TNHttpTransfer::create() {
  return std::make_unique<CurlTransfer>();
}
