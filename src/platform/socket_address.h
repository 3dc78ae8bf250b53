// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <netinet/in.h>

#include <string>

// Fills `out` with a dotted-decimal IPv4 address and a port. False for any
// other text (host names are resolved by ResolveHost) or a port outside
// 0..65535.
bool MakeSocketAddress(const std::string& host, long long port, sockaddr_in& out);

// "a.b.c.d" of an address.
std::string AddressText(const sockaddr_in& address);
