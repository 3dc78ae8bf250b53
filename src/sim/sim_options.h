// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>

// What varnel-panel-sim plays: the device it announces, where it listens,
// and the misbehaviour it shows on request.
struct CSimOptions {
  // The roll call answer.
  std::string name = "Varnel Sim";
  std::string model = "VPS-1";
  uint16_t type = 2;  // 2: a panel; only the low byte counts
  uint16_t family = 2;
  std::string announcedAddress;           // empty: the bind address (127.0.0.1 for 0.0.0.0)
  std::optional<uint32_t> announcedPort;  // empty: the TCP port it listens on

  // Where it listens.
  int udpPort = 5580;
  int tcpPort = 5580;  // 0: any free port
  std::string bindAddress = "127.0.0.1";
  // Also receives roll calls sent to this broadcast address. Empty: the
  // loopback broadcast 127.255.255.255 when bound to a loopback address.
  std::string broadcastBind;

  // Files.
  std::string storePath;  // each file sent to it is written here
  std::string servePath;  // the file it serves until one is sent

  // Faults of the configuration transfers.
  bool refuse = false;                  // connections are refused
  bool closeEarly = false;              // the answer stops a byte short; a sent file gets no status block
  std::optional<uint16_t> wrongOpcode;  // the answer's opcode (0x00A4 by default)
  bool stall = false;                   // takes the request, never answers
  bool oversize = false;                // announces 65535 bytes, sends its file, then waits
  std::optional<uint32_t> statusBlock;  // the status block after a sent file (03000000 by default)
  std::optional<size_t> closeAfter;     // closes after this many bytes of any answer
  bool lengthZero = false;              // announces a length of 0
  bool slow = false;                    // sends its answers one byte per second
  bool endless = false;                 // keeps sending after each answer until the peer closes
  bool reset = false;  // resets the connection (SO_LINGER 0) instead of answering, or after closeAfter bytes
  int delayMs = 0;     // waits this long before each answer

  // Faults of the roll call.
  int flood = 0;                       // answers each request with this many devices
  std::optional<size_t> answerLength;  // cuts or pads each answer to this size
  bool silent = false;                 // does not answer roll calls

  // Stores something other than what it was sent (its CUSTOMER_NAME gains a
  // prefix), so that a check after a send finds the difference.
  bool mangle = false;

  // A room of panels: this many devices, each with its own name, TCP port and
  // stored file; one roll call answer each. With more than one, --store and
  // --serve name folders holding a file per device, and the faults above
  // apply to every device or, with faultyDevice, to that one alone.
  int devices = 1;
  int faultyDevice = 0;  // 1..devices; 0: all
  // Takes the roll call on UDP; in a room only the first device listens and
  // answers for the others.
  bool answersRollCall = true;

  double exitAfterSeconds = 0;  // 0: runs until SIGTERM or SIGINT
  bool verbose = false;
};

// Parses the command line. On a usage error returns std::nullopt with
// `error` set; `--help` and `--version` set `exitNow` and print.
std::optional<CSimOptions> ParseSimOptions(int argc, char** argv, std::string& error, bool& exitNow);

// The same options without any fault: the other devices of a room when
// only one of them plays the faults.
CSimOptions WithoutFaults(const CSimOptions& options);

// The --help text.
std::string SimUsage();
