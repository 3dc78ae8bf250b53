// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/socket_address.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <cstring>

bool MakeSocketAddress(const std::string& host, long long port, sockaddr_in& out) {
  std::memset(&out, 0, sizeof out);
  if (port < 0 || port > 65535) return false;
  out.sin_family = AF_INET;
  out.sin_port = htons(static_cast<uint16_t>(port));
  return ::inet_pton(AF_INET, host.c_str(), &out.sin_addr) == 1;
}

std::string AddressText(const sockaddr_in& address) {
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
  return text;
}
