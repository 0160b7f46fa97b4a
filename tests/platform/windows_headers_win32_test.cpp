// The Windows API stays inside the platform layer's own files: the main window and the socket
// components see the program's own socket types only, so windows.h and its macros (PostMessage,
// DeleteFile, ERROR, near, ...) never rename a name of the program.

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "platform/host_lookup.h"
#include "platform/winsock_binding.h"
#include "platform/winsock_errors.h"
#include "tcp_listener/async_socket_srv.h"

namespace {

// The include guards of windows.h, of its basic types and of the two WinSock headers.
#if defined(_WINDOWS_) || defined(_WINDEF_) || defined(_WINSOCK2API_) || defined(_WINSOCKAPI_)
constexpr bool kWindowsHeaderSeen = true;
#else
constexpr bool kWindowsHeaderSeen = false;
#endif

TEST(PlatformHeaders, TheMainWindowAndTheSocketComponentsSeeNoWindowsHeader) {
  EXPECT_FALSE(kWindowsHeaderSeen);
}

}  // namespace
