// What the automation layer's shared library exports. Everything is built
// with hidden visibility; the layer's public API is marked with
// TAMLOR_AUTOMATION_API, which is the same mark for the library and its users.
#pragma once

#define TAMLOR_AUTOMATION_API __attribute__((visibility("default")))
