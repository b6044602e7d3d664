// The transfer through the browser's fetch (Emscripten's fetch API): the browser moves the bytes
// between frames and the callbacks below note the end; stepping only asks whether it came.
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>

#include "TXLibrary/bridge/TNHttpTrace.h"
#include "TXLibrary/bridge/TNHttpTransfer.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kLogTag = "TNHttp";

// Emscripten's own close leaves a transfer in flight running into freed memory, so a transfer
// that must stop early is aborted in the browser first.
EM_JS(void, abortBrowserTransfer, (unsigned id), {
  var request = Fetch.xhrs[id - 1];
  if (request) request.abort();
});

class FetchTransfer : public TNHttpTransfer {
 public:
  FetchTransfer() = default;
  ~FetchTransfer() override { finish(); }
  FetchTransfer(const FetchTransfer&) = delete;
  FetchTransfer& operator=(const FetchTransfer&) = delete;

  void setLimits(const HttpLimits& limits) override { limits_ = limits; }
  void setUrl(const std::string& url) override { url_ = url; }
  void setPostBody(std::optional<std::string> body) override { postBody_ = std::move(body); }

  bool start() override {
    body_.clear();
    error_.clear();
    failed_ = false;
    if (!isFetchableUrl(url_)) {
      fail("only http and https addresses are fetched: \"" + url_ + "\"");
      return false;
    }
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, postBody_ ? "POST" : "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.userData = this;
    attributes.onsuccess = &FetchTransfer::succeeded;
    attributes.onerror = &FetchTransfer::failed;
    attributes.onprogress = &FetchTransfer::progressed;
    // The browser keeps no connect or stall time of its own: the total covers the connection, and
    // step() watches for a stall.
    attributes.timeoutMSecs = static_cast<unsigned long>(limits_.totalSeconds) * 1000u;
    // The form content type libcurl sends with a POST body.
    static const char* const kFormHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
    if (postBody_) {
      attributes.requestHeaders = kFormHeaders;
      attributes.requestData = postBody_->data();
      attributes.requestDataSize = postBody_->size();
    }
    running_ = true;
    lastProgressMs_ = emscripten_get_now();
    fetch_ = emscripten_fetch(&attributes, url_.c_str());
    if (!fetch_) {
      fail("the browser refused the transfer");
      return false;
    }
    return true;
  }

  bool step() override {
    if (running_ &&
        emscripten_get_now() - lastProgressMs_ > static_cast<double>(limits_.stallSeconds) * 1000) {
      abortBrowserTransfer(fetch_->id);
      fail("nothing arrived for " + std::to_string(limits_.stallSeconds) + " s");
    }
    if (!running_) finish();
    return running_;
  }

  void runToEnd() override {
    body_.clear();
    fail("a page cannot wait for a transfer: nothing is fetched");
  }

  const std::string& body() const override { return body_; }
  bool failed() const override { return failed_; }
  const char* errorMessage() const override { return error_.c_str(); }

 private:
  static FetchTransfer* owner(emscripten_fetch_t* fetch) {
    return static_cast<FetchTransfer*>(fetch->userData);
  }

  static void succeeded(emscripten_fetch_t* fetch) {
    FetchTransfer* self = owner(fetch);
    if (!self) return;
    if (fetch->numBytes > self->limits_.maxBodyBytes) {
      self->fail("response body larger than " + std::to_string(self->limits_.maxBodyBytes) + " bytes");
      return;
    }
    self->body_.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    if (!self->body_.empty()) {
      traceHttpChunk(&self->body_);
    }
    self->running_ = false;
  }

  static void failed(emscripten_fetch_t* fetch) {
    FetchTransfer* self = owner(fetch);
    if (!self) return;
    // An HTTP error's page is no answer, nor is a body cut off or a transfer timed out: as with
    // libcurl, nothing of it is delivered.
    if (fetch->status >= 400) {
      self->fail("HTTP status " + std::to_string(fetch->status));
    } else if (fetch->status != 0) {
      self->fail("the answer from " + self->url_ + " broke off");
    } else {
      self->fail("no answer from " + self->url_);
    }
  }

  static void progressed(emscripten_fetch_t* fetch) {
    FetchTransfer* self = owner(fetch);
    if (!self || !self->running_) return;
    self->lastProgressMs_ = emscripten_get_now();
    const std::size_t cap = self->limits_.maxBodyBytes;
    if (fetch->dataOffset + fetch->numBytes > cap || fetch->totalBytes > cap) {
      abortBrowserTransfer(fetch->id);
      self->fail("response body larger than " + std::to_string(cap) + " bytes");
    }
  }

  void fail(const std::string& reason) {
    error_ = reason;
    failed_ = true;
    body_.clear();
    body_.shrink_to_fit();
    running_ = false;
    eng::logMessage(eng::LogPriority::Warn, kLogTag, "transfer failed: " + reason);
  }

  // Lets the browser forget the transfer; one still running is aborted first.
  void finish() {
    if (!fetch_) return;
    fetch_->userData = nullptr;
    if (running_) abortBrowserTransfer(fetch_->id);
    emscripten_fetch_close(fetch_);
    fetch_ = nullptr;
  }

  HttpLimits limits_;
  std::string url_;
  std::optional<std::string> postBody_;
  emscripten_fetch_t* fetch_ = nullptr;
  bool running_ = false;
  bool failed_ = false;
  double lastProgressMs_ = 0;  // when the browser last reported bytes (or the start)
  std::string body_;
  std::string error_;
};

}  // namespace

std::unique_ptr<TNHttpTransfer> TNHttpTransfer::create() {
  return std::make_unique<FetchTransfer>();
}
