// The GL drivers and D-Bus keep allocations that SDL cannot give back at exit, so leak reports
// in tests that open a renderer would only ever list them. ASAN_OPTIONS still overrides this.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}
