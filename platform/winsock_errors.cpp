/*
 * Gives the English text of a WinSock error number by scanning a fixed table of number and text
 * pairs. The first row whose number matches wins. A number with no row gets "Not a WinSock error",
 * such as an errno value that WinSockErrorOfErrno passed through unchanged.
 */
#include "platform/winsock_errors.h"

#include <array>

namespace {

struct WinSockErrorText {
  int number;
  const char* text;
};

// Rows run in rising order, but they are searched one by one, so the order only helps reading. 0
// has a row of its own, and 10072 to 10090 have none.
constexpr std::array<WinSockErrorText, 51> kWinSockErrorTexts{{
    {0, "No Error"},
    {10004, "Interrupted system call"},
    {10009, "Bad file number"},
    {10013, "Permission denied"},
    {10014, "Bad address"},
    {10022, "Invalid argument"},
    {10024, "Too many open files"},
    {10035, "Operation would block"},
    {10036, "Operation now in progress"},
    {10037, "Operation already in progress"},
    {10038, "Socket operation on non-socket"},
    {10039, "Destination address required"},
    {10040, "Message too long"},
    {10041, "Protocol wrong type for socket"},
    {10042, "Protocol not available"},
    {10043, "Protocol not supported"},
    {10044, "Socket type not supported"},
    {10045, "Operation not supported on socket"},
    {10046, "Protocol family not supported"},
    {10047, "Address family not supported by protocol family"},
    {10048, "Address already in use"},
    {10049, "Address not available"},
    {10050, "Network is down"},
    {10051, "Network is unreachable"},
    {10052, "Network dropped connection on reset"},
    {10053, "Connection aborted"},
    {10054, "Connection reset by peer"},
    {10055, "No buffer space available"},
    {10056, "Socket is already connected"},
    {10057, "Socket is not connected"},
    {10058, "Can't send after socket shutdown"},
    {10059, "Too many references: can't splice"},
    {10060, "Connection timed out"},
    {10061, "Connection refused"},
    {10062, "Too many levels of symbolic links"},
    {10063, "File name too long"},
    {10064, "Host is down"},
    {10065, "No route to host"},
    {10066, "Directory not empty"},
    {10067, "Too many processes"},
    {10068, "Too many users"},
    {10069, "Disc quota exceeded"},
    {10070, "Stale NFS file handle"},
    {10071, "Too many levels of remote in path"},
    {10091, "Network sub-system is unusable"},
    {10092, "WinSock DLL cannot support this application"},
    {10093, "WinSock not initialized"},
    {11001, "Host not found"},
    {11002, "Non-authoritative host not found"},
    {11003, "Non-recoverable error"},
    {11004, "No Data"},
}};

}  // namespace

std::string AsyncSocketErrorText(int error) {
  for (const WinSockErrorText& row : kWinSockErrorTexts) {
    // For example, 10035 matches the row "Operation would block" and returns at once, with the
    // text copied into a std::string.
    if (row.number == error) return row.text;
  }
  return "Not a WinSock error";
}
