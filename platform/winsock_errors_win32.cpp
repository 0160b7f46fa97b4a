#include "platform/winsock_errors.h"

// WinSock's calls report WinSock's own numbers.

int WinSockErrorOfErrno(int errno_value) {
  return errno_value;
}

int WinSockErrorOfHostError(int h_errno_value) {
  return h_errno_value;
}
