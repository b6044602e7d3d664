#pragma once
// How an HTTP request hands back its result.

class TNHttp;
class TXString;

class TNHttpDelegate {
 public:
  virtual ~TNHttpDelegate() = default;
  // Called once per sent request, on the frame thread, when the transfer is over (failed ones
  // included, normally with an empty body). The body is lent for the call: retain it to keep it.
  virtual void http_didReceiveData(TNHttp* request, TXString* body) = 0;
};
