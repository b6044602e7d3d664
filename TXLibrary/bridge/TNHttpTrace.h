#pragma once
// The HTTP client's described lines: each POST parameter as it is set, each chunk as it arrives.
// They go to standard output, unless a host whose own output is there (a trace on standard
// output) sends them elsewhere.
#include <cstdio>
#include <string>

void setHttpTraceStream(std::FILE* stream);

// "Setting POST param: "NAME" => "VALUE"" and a line end; name and value as escaped.
void traceHttpPostParam(const std::string& name, const std::string& value);
// "\nwrite_data called with non 0 data with userp ADDRESS", flushed; body is the buffer it grows.
void traceHttpChunk(const void* body);
