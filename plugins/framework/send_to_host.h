// Sending messages from a plug-in to its host: the bytes of the message text
// and its terminating zero go to the host channel named by HostWindowHandle().
// The host handles them before the call returns. Nothing is sent before a
// "clienthandles" message gave the handle, or after one gave 0.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tamlor {

// False when nothing was delivered (no handle, or the host closed it).
bool SendCopyData(const void* data, size_t length);
bool SendStringToHost(const std::string& text);
bool SendLanguageChangeToHost(std::string_view sender, std::string_view comobject,
                              std::string_view comstring, std::u16string_view sil,
                              std::u16string_view verb);

}  // namespace tamlor
