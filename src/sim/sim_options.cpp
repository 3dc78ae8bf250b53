// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// Turns the command line into a CSimOptions. ParseSimOptions walks the arguments once, starting
// from the defaults and overwriting fields as options appear, so a later option replaces an
// earlier one for the same field. Numbers go through ParseUnsigned with a limit that fits the
// target field, and each --fault value goes to ApplyFault, which sets the matching fault field.
// The first error ends the parse with a message. The one check that involves two options waits
// until all arguments are read.
bool ParseUnsigned(const std::string& text, unsigned long long max, unsigned long long& value) {
  // strtoull accepts a minus sign and wraps the result, turning "-1" into the largest value, so it
  // is refused beforehand.
  if (text.empty() || text[0] == '-') return false;
  char* end = nullptr;
  // strtoull sets errno on overflow but does not clear it on success; an old error would otherwise
  // reject a good number.
  errno = 0;
  // Base 0 also reads a leading zero as octal: "010" gives 8.
  value = std::strtoull(text.c_str(), &end, 0);  // decimal, or 0x... hexadecimal
  // The end test refuses trailing text such as "12x", and also text with no digits at all, where
  // end stays at the start.
  return errno == 0 && end && *end == '\0' && value <= max;
}

// "03000000" or "0x03000000": the four status bytes, first byte first.
bool ParseStatusBlock(const std::string& text, uint32_t& value) {
  std::string digits = text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0 ? text.substr(2) : text;
  if (digits.empty() || digits.size() > 8) return false;
  unsigned long long v = 0;
  // The prefix forces hexadecimal; without it "03000000" would be read as octal. Fewer digits fill
  // the low end: "3" gives 0x00000003, sent as 00 00 00 03.
  if (!ParseUnsigned("0x" + digits, 0xFFFFFFFFull, v)) return false;
  value = static_cast<uint32_t>(v);
  return true;
}

// Called once per --fault. Each call adds to what earlier ones set, so different faults combine,
// and SendAnswer and FileAnswer settle which one wins.
bool ApplyFault(const std::string& fault, CSimOptions& o, std::string& error) {
  const auto eq = fault.find('=');
  // Without '=' eq is npos, and substr then takes the whole text as the name.
  const std::string name = fault.substr(0, eq);
  const std::string arg = eq == std::string::npos ? std::string() : fault.substr(eq + 1);
  const bool hasArg = eq != std::string::npos;
  unsigned long long v = 0;
  // A fault given without an argument fails here too, since ParseUnsigned refuses empty text.
  // Callers that allow a bare name test hasArg first.
  auto needNumber = [&](unsigned long long max) {
    if (!ParseUnsigned(arg, max, v)) {
      error = "--fault " + name + " needs a number: " + fault;
      return false;
    }
    return true;
  };
  if (name == "refuse") {
    o.refuse = true;
  } else if (name == "close-early") {
    o.closeEarly = true;
  } else if (name == "wrong-opcode") {
    if (hasArg && !needNumber(0xFFFF)) return false;
    // A bare name picks 0x00A4, one above the opcode of a normal file answer. The field is an
    // optional, so N=0 still counts as set.
    o.wrongOpcode = hasArg ? static_cast<uint16_t>(v) : uint16_t{0x00A4};
  } else if (name == "stall") {
    o.stall = true;
  } else if (name == "oversize") {
    o.oversize = true;
  } else if (name == "status" || name == "error-flags") {
    uint32_t block = 0x03000000u;
    if (hasArg && !ParseStatusBlock(arg, block)) {
      error = "--fault status needs eight hexadecimal digits: " + fault;
      return false;
    }
    o.statusBlock = block;
  } else if (name == "close-after") {
    // Zero is allowed and cuts away the whole answer. The limit is 1048576, well above the longest
    // file answer of 65535 bytes.
    if (!needNumber(1u << 20)) return false;
    o.closeAfter = static_cast<size_t>(v);
  } else if (name == "length-zero") {
    o.lengthZero = true;
  } else if (name == "slow") {
    o.slow = true;
  } else if (name == "endless") {
    o.endless = true;
  } else if (name == "reset") {
    o.reset = true;
  } else if (name == "delay") {
    if (!needNumber(600000)) return false;
    o.delayMs = static_cast<int>(v);
  } else if (name == "flood") {
    // Zero leaves the normal single answer; RollCallAnswers numbers the names only for a count
    // above 0.
    if (!needNumber(100000)) return false;
    o.flood = static_cast<int>(v);
  } else if (name == "answer-length") {
    if (!needNumber(65507)) return false;
    o.answerLength = static_cast<size_t>(v);
  } else if (name == "silent") {
    o.silent = true;
  } else {
    error = "unknown fault: " + fault;
    return false;
  }
  return true;
}
}  // namespace

CSimOptions WithoutFaults(const CSimOptions& options) {
  CSimOptions o = options;
  const CSimOptions none;
  o.refuse = none.refuse;
  o.closeEarly = none.closeEarly;
  o.wrongOpcode = none.wrongOpcode;
  o.stall = none.stall;
  o.oversize = none.oversize;
  o.statusBlock = none.statusBlock;
  o.closeAfter = none.closeAfter;
  o.lengthZero = none.lengthZero;
  o.slow = none.slow;
  o.endless = none.endless;
  o.flood = none.flood;
  o.answerLength = none.answerLength;
  o.silent = none.silent;
  o.mangle = none.mangle;
  return o;
}

// The defaults in parentheses are typed by hand, 5580 for both ports for example, so a changed
// default in CSimOptions has to be changed here too.
std::string SimUsage() {
  return "usage: varnel-panel-sim [OPTIONS]\n"
         "\n"
         "Plays a Varnel panel on the network: answers roll calls, keeps the last\n"
         "configuration file sent to it, serves it on request and answers a sent\n"
         "file with a status block. Prints \"ready udp=PORT tcp=PORT\" once listening.\n"
         "\n"
         "Device:\n"
         "  --name NAME            name it announces (\"Varnel Sim\")\n"
         "  --model TEXT           model (\"VPS-1\")\n"
         "  --type N               type code, 16 bits (2: panel)\n"
         "  --family N             family code, 16 bits (2: master control)\n"
         "  --ip ADDR              IP address it announces (the bind address)\n"
         "  --port N               port it announces, 32 bits (the TCP port)\n"
         "Listening:\n"
         "  --udp-port N           roll call port (5580)\n"
         "  --tcp-port N           transfer port (5580; 0: any free port)\n"
         "  --bind ADDR            address to bind (127.0.0.1)\n"
         "  --broadcast-bind ADDR  broadcast address to take roll calls on too\n"
         "                         (127.255.255.255 when bound to loopback; none: off)\n"
         "Files:\n"
         "  --store FILE           write each file sent to it here\n"
         "  --serve FILE           the file it serves until one is sent (empty)\n"
         "Faults (--fault may be given more than once):\n"
         "  refuse                 refuse connections\n"
         "  close-early            answer one byte short; no status block for a sent file\n"
         "  wrong-opcode[=N]       answer a request with opcode N (0x00A4)\n"
         "  stall                  take the request, never answer\n"
         "  oversize               announce 65535 bytes, send the file, then wait\n"
         "  status[=XXXXXXXX]      status block bytes after a sent file (03000000)\n"
         "  close-after=N          close after N bytes of an answer\n"
         "  length-zero            announce a length of 0\n"
         "  slow                   send answers one byte per second\n"
         "  endless                keep sending after each answer\n"
         "  reset                  reset the connection instead of answering (with\n"
         "                         close-after=N: after N bytes of the answer)\n"
         "  delay=MS               wait MS milliseconds before each answer\n"
         "  flood=N                answer a roll call as N devices\n"
         "  answer-length=N        cut or pad roll call answers to N bytes\n"
         "  silent                 do not answer roll calls\n"
         "  --mangle               store something other than what was sent (CUSTOMER_NAME\n"
         "                         gains the prefix \"MANGLED \")\n"
         "A room of panels:\n"
         "  --devices N            play N panels (1): names \"NAME 01\" to \"NAME N\", TCP\n"
         "                         ports from --tcp-port on (each a free one with 0), one\n"
         "                         roll call answer each; --store DIR and --serve DIR then\n"
         "                         name folders with a file per panel, panel-01.xpy ...\n"
         "  --faulty-device K      only panel K plays the faults and --mangle (all)\n"
         "Other:\n"
         "  --exit-after SECONDS   end by itself after this long\n"
         "  --verbose              tell on stderr what it does\n"
         "  --help, --version\n";
}

// The caller must look at exitNow before using the result: after --help or --version it is a valid
// but half-filled set of options, not nullopt.
std::optional<CSimOptions> ParseSimOptions(int argc, char** argv, std::string& error, bool& exitNow) {
  CSimOptions o;
  exitNow = false;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    std::string option = args[i];
    std::string value;
    bool hasValue = false;
    // Splits at the first '=' only, so "--fault=close-after=10" leaves "close-after=10" for
    // ApplyFault to split again. It means the same as "--fault close-after=10".
    if (const auto eq = option.find('='); option.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = option.substr(eq + 1);
      option = option.substr(0, eq);
      hasValue = true;
    }
    if (option == "--help" || option == "-h") {
      std::printf("%s", SimUsage().c_str());
      exitNow = true;
      return o;
    }
    if (option == "--version") {
      std::printf("varnel-panel-sim %s\n", VARNEL_VERSION);
      exitNow = true;
      return o;
    }
    if (option == "--verbose") {
      o.verbose = true;
      continue;
    }
    if (option == "--mangle") {
      o.mangle = true;
      continue;
    }
    // The options above take no value and have already left the loop body. Everything from here on
    // needs one, either after '=' or as the next argument.
    if (!hasValue) {
      if (i + 1 >= args.size()) {
        error = option.rfind("--", 0) == 0 ? option + " needs a value" : "unexpected argument: " + option;
        return std::nullopt;
      }
      // Taken whatever it looks like: "--name --verbose" names the panel "--verbose". Advancing i
      // keeps the value from being read as an option.
      value = args[++i];
    }
    unsigned long long v = 0;
    // Leaves the result in v, which the branches narrow to the field's type; the limit passed in
    // is what keeps that cast from losing bits.
    auto number = [&](unsigned long long max) {
      if (!ParseUnsigned(value, max, v)) {
        error = option + " needs a number up to " + std::to_string(max) + ": " + value;
        return false;
      }
      return true;
    };
    if (option == "--name") {
      o.name = value;
    } else if (option == "--model") {
      o.model = value;
    } else if (option == "--type") {
      if (!number(0xFFFF)) return std::nullopt;
      o.type = static_cast<uint16_t>(v);
    } else if (option == "--family") {
      if (!number(0xFFFF)) return std::nullopt;
      o.family = static_cast<uint16_t>(v);
    } else if (option == "--ip") {
      o.announcedAddress = value;
    } else if (option == "--port") {
      if (!number(0xFFFFFFFFull)) return std::nullopt;
      o.announcedPort = static_cast<uint32_t>(v);
    } else if (option == "--udp-port") {
      if (!number(65535)) return std::nullopt;
      o.udpPort = static_cast<int>(v);
    } else if (option == "--tcp-port") {
      if (!number(65535)) return std::nullopt;
      o.tcpPort = static_cast<int>(v);
    } else if (option == "--bind") {
      o.bindAddress = value;
    } else if (option == "--broadcast-bind") {
      o.broadcastBind = value;
    } else if (option == "--store") {
      o.storePath = value;
    } else if (option == "--serve") {
      o.servePath = value;
    } else if (option == "--fault") {
      if (!ApplyFault(value, o, error)) return std::nullopt;
    } else if (option == "--devices") {
      if (!number(1000)) return std::nullopt;
      // ParseUnsigned checks only the upper limit, so zero is refused here. A room needs a first
      // panel to take the roll call.
      if (v == 0) {
        error = "--devices needs at least one device";
        return std::nullopt;
      }
      o.devices = static_cast<int>(v);
    } else if (option == "--faulty-device") {
      // Zero passes on purpose: it is the default and means that all panels play the faults.
      if (!number(1000)) return std::nullopt;
      o.faultyDevice = static_cast<int>(v);
    } else if (option == "--exit-after") {
      char* end = nullptr;
      o.exitAfterSeconds = std::strtod(value.c_str(), &end);
      if (!end || *end != '\0' || o.exitAfterSeconds < 0) {
        error = "--exit-after needs a number of seconds: " + value;
        return std::nullopt;
      }
    } else {
      error = "unknown option: " + option;
      return std::nullopt;
    }
  }
  // Checked after the loop because --devices may come after --faulty-device. Given alone,
  // "--faulty-device 2" fails, as devices is 1 by default.
  if (o.faultyDevice > o.devices) {
    error = "--faulty-device names panel " + std::to_string(o.faultyDevice) + " of " + std::to_string(o.devices);
    return std::nullopt;
  }
  return o;
}
