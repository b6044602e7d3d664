// The transfer on libcurl's multi interface, stepped without blocking.
#include <curl/curl.h>

#include <cstdio>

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
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirections);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::writeData);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &body_);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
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
    const bool accepted = curl_multi_add_handle(multi_, easy_) == CURLM_OK;
    if (!accepted) eng::logMessage(eng::LogPriority::Error, kLogTag, "libcurl refused the transfer");
    return accepted;
  }

  bool step() override {
    int running = 0;
    if (curl_multi_perform(multi_, &running) != CURLM_OK) {
      // Without this the request would wait for ever and never tell its delegate.
      eng::logMessage(eng::LogPriority::Error, kLogTag, "libcurl cannot step the transfer; ending it");
      return false;
    }
    if (running == 0) logFinishedTransfers();
    return running != 0;
  }

  void runToEnd() override {
    body_.clear();
    const CURLcode code = curl_easy_perform(easy_);
    if (code != CURLE_OK) logFailure(code);
  }

  const std::string& body() const override { return body_; }
  const char* errorMessage() const override { return errorBuffer_; }

 private:
  static std::size_t writeData(char* data, std::size_t size, std::size_t count, void* userp) {
    auto* body = static_cast<std::string*>(userp);
    const std::size_t bytes = size * count;
    std::printf("\nwrite_data called with non 0 data with userp %p", userp);
    std::fflush(stdout);
    if (bytes > kMaxBodyBytes - body->size()) {
      // Returning less than given aborts the transfer; a cut-off body is of no use to anybody.
      eng::logMessage(eng::LogPriority::Warn, kLogTag, "response body too large; delivering it empty");
      body->clear();
      body->shrink_to_fit();
      return 0;
    }
    body->append(data, bytes);
    return bytes;
  }

  void logFinishedTransfers() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg == CURLMSG_DONE && message->data.result != CURLE_OK) logFailure(message->data.result);
    }
  }

  void logFailure(CURLcode code) const {
    const char* reason = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(code);
    eng::logMessage(eng::LogPriority::Warn, kLogTag, std::string("transfer failed: ") + reason);
  }

  CURLM* multi_ = nullptr;
  CURL* easy_ = nullptr;
  std::string body_;
  char errorBuffer_[CURL_ERROR_SIZE] = {};  // libcurl writes at most this much
};

}  // namespace

std::unique_ptr<TNHttpTransfer> TNHttpTransfer::create() {
  return std::make_unique<CurlTransfer>();
}
