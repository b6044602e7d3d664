#pragma once
// What one request of the HTTP client may cost and how its end is told, whichever transport
// carries it (TNHttpTransfer: libcurl, or the browser's fetch): every transport honours the same
// limits and the same delivery.
//
// - Only http:// and https:// are fetched, redirections included (libcurl follows at most
//   maxRedirections; a browser keeps its own count).
// - The transfer fails when it gets no connection within connectSeconds (a browser: within the
//   total), takes longer than totalSeconds in all, receives nothing for stallSeconds, brings a
//   body past maxBodyBytes, ends with a status of 400 or above, or ends before the body it
//   announced was whole (a connection closed early, a broken chunked encoding).
// - The delegate is told exactly once per sent request, on the frame thread, never in the step
//   that sent it. A failed transfer delivers an empty body and the request then says it failed;
//   only a whole answer delivers its body.
#include <cstddef>

struct HttpLimits {
  long connectSeconds = 10;
  // A phone on a slow mobile link fetches the game's answers (a few kilobytes) in a few seconds.
  long totalSeconds = 30;
  long stallSeconds = 15;
  std::size_t maxBodyBytes = 16u * 1024u * 1024u;
  long maxRedirections = 10;
};
