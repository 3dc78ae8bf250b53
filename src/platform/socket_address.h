#pragma once
#include <netinet/in.h>

#include <string>

// Fills `out` with an IPv4 address and port. A dotted-decimal address is
// taken as it is; other text is looked up as a host name when `resolveNames`
// is set. False for an unknown host or a port outside 0..65535.
bool MakeSocketAddress(const std::string& host, long long port, bool resolveNames, sockaddr_in& out);

// "a.b.c.d" of an address.
std::string AddressText(const sockaddr_in& address);
