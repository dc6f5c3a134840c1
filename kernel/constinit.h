// TAMLOR_CONSTINIT marks a global that must be built before any code runs,
// so that reaching it costs no guard. clang 14 cannot build the standard
// library's strings at compile time (it rejects the constexpr constructor of
// libstdc++'s std::string), so with clang the mark is dropped and such a
// global is built while its library loads; no code touches these globals
// during loading.
#pragma once

#if defined(__clang__)
#define TAMLOR_CONSTINIT
#else
#define TAMLOR_CONSTINIT constinit
#endif
