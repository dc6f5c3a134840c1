// Fontconfig keeps a cache for the life of the process that the leak checker
// counts as lost; widgets load fonts through it. The sanitizer runtime looks
// the hook up by name, so it stays visible. Include this in exactly one source
// file of a test program that shows widgets.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif
