/*
 * Maps errno and h_errno values from POSIX calls to WinSock's error numbers, so both platforms
 * report one set of numbers. WinSockErrorOfErrno scans a table first. Only then does it try a few
 * further errno values that share a WinSock number with a table row.
 */
#include "platform/winsock_errors.h"

#include <netdb.h>

#include <array>
#include <cerrno>

namespace {

// The POSIX failure each WinSock error stands for.
struct ErrnoOfWinSockError {
  int errno_value;
  int number;
};

constexpr std::array<ErrnoOfWinSockError, 42> kErrnoNumbers{{
    {EINTR, 10004},           {EBADF, 10009},        {EACCES, 10013},
    {EFAULT, 10014},          {EINVAL, 10022},       {EMFILE, 10024},
    {EWOULDBLOCK, 10035},     {EINPROGRESS, 10036},  {EALREADY, 10037},
    {ENOTSOCK, 10038},        {EDESTADDRREQ, 10039}, {EMSGSIZE, 10040},
    {EPROTOTYPE, 10041},      {ENOPROTOOPT, 10042},  {EPROTONOSUPPORT, 10043},
    {ESOCKTNOSUPPORT, 10044}, {EOPNOTSUPP, 10045},   {EPFNOSUPPORT, 10046},
    {EAFNOSUPPORT, 10047},    {EADDRINUSE, 10048},   {EADDRNOTAVAIL, 10049},
    {ENETDOWN, 10050},        {ENETUNREACH, 10051},  {ENETRESET, 10052},
    {ECONNABORTED, 10053},    {ECONNRESET, 10054},   {ENOBUFS, 10055},
    {EISCONN, 10056},         {ENOTCONN, 10057},     {ESHUTDOWN, 10058},
    {ETOOMANYREFS, 10059},    {ETIMEDOUT, 10060},    {ECONNREFUSED, 10061},
    {ELOOP, 10062},           {ENAMETOOLONG, 10063}, {EHOSTDOWN, 10064},
    {EHOSTUNREACH, 10065},    {ENOTEMPTY, 10066},    {EUSERS, 10068},
    {EDQUOT, 10069},          {ESTALE, 10070},       {EREMOTE, 10071},
}};

}  // namespace

int WinSockErrorOfErrno(int errno_value) {
  // Zero means no error and stays zero.
  if (errno_value == 0) return 0;
  for (const ErrnoOfWinSockError& row : kErrnoNumbers) {
    if (row.errno_value == errno_value) return row.number;
  }
  // Reached only when no row matched; for example, ENFILE reads as 10024 like EMFILE. Any other
  // errno is returned unchanged.
  switch (errno_value) {
    // A send to a peer that has gone: WinSock reports it as a reset.
    case EPIPE:
      return WSAECONNRESET;
    case ENFILE:
      return WSAEMFILE;
    case ENOMEM:
      return WSAENOBUFS;
    case EPERM:
      return WSAEACCES;
    default:
      return errno_value;
  }
}

// 0 stays 0, and the three named failures map one to one. Every other value, NO_DATA among them,
// becomes WSANO_DATA (11004).
int WinSockErrorOfHostError(int h_errno_value) {
  switch (h_errno_value) {
    case 0:
      return 0;
    case HOST_NOT_FOUND:
      return WSAHOST_NOT_FOUND;
    case TRY_AGAIN:
      return WSATRY_AGAIN;
    case NO_RECOVERY:
      return WSANO_RECOVERY;
    default:
      return WSANO_DATA;
  }
}
