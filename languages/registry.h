// The built-in languages. The engine knows no language of its own: a client
// that conjugates (a core library's engine, a tool, a benchmark, a test
// program) calls RegisterBuiltInLanguages once before its first request.
#pragma once

namespace tamlor {

// Registers the descriptor (and the module, where there is one) of every
// language folder listed in languages/registry.def. Later calls do nothing, so
// a registration a test swapped in stays until the test swaps it back.
void RegisterBuiltInLanguages();

}  // namespace tamlor
