/*
 * Converts between address text and the IPv4 structure that the socket calls take. Numeric text is
 * tried first, so a dotted address never causes a name lookup.
 */
#include "platform/socket_address.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstring>

bool MakeSocketAddress(const std::string& host, long long port, bool resolveNames, sockaddr_in& out) {
  std::memset(&out, 0, sizeof out);
  if (port < 0 || port > 65535) return false;
  out.sin_family = AF_INET;
  out.sin_port = htons(static_cast<uint16_t>(port));
  if (::inet_pton(AF_INET, host.c_str(), &out.sin_addr) == 1) return true;
  // An empty host fails here even when names may be resolved.
  if (!resolveNames || host.empty()) return false;

  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return false;
  // The hints ask for AF_INET only, which makes this cast valid; the first address found is used.
  out.sin_addr = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
  ::freeaddrinfo(found);
  return true;
}

std::string AddressText(const sockaddr_in& address) {
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
  return text;
}
