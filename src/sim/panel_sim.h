// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/cancel_flag.h"
#include "platform/socket_listener.h"
#include "platform/tcp_socket.h"
#include "platform/udp_socket.h"
#include "sim/sim_options.h"

// A panel on the network: answers roll calls, takes and serves its
// configuration file, and plays the faults it was asked to.
//
// Threads: Open and the accessors run on the caller's thread before Run.
// Run starts one thread per roll call socket and a few that take
// connections, and joins them all before it returns. While they run, the
// options, sockets, ports and room members are only read; the stored file
// is read and written under m_fileMutex only; the stop flag is atomic.
class CPanelSim {
 public:
  CPanelSim(CSimOptions options, CCancelFlag& stop);
  ~CPanelSim();
  CPanelSim(const CPanelSim&) = delete;
  CPanelSim& operator=(const CPanelSim&) = delete;

  // Binds its sockets; false with `error` set.
  bool Open(std::string& error);
  int UdpPort() const { return m_udpPort; }
  int TcpPort() const { return m_tcpPort; }
  // Serves until the stop flag is set (or --exit-after passes), then ends
  // every connection and returns.
  void Run();

  // In a room, the device that takes the roll call answers for `member`
  // too. Called before Run; the member outlives this sim's Run.
  void AnswerAlsoFor(const CPanelSim& member) { m_roomMembers.push_back(&member); }
  // This device's roll call answers, its faults applied (none when silent).
  std::vector<std::vector<uint8_t>> RollCallAnswers() const;
  const std::string& Name() const { return m_options.name; }

 private:
  bool OpenRollCallSockets(std::string& error);
  void AnswerRollCalls(CUdpSocket& socket);
  // This device and the members it answers for.
  std::vector<const CPanelSim*> Room() const;
  // A worker: takes the next connection and serves it, until the sim stops.
  // Several workers wait on the listener, so a connection is served by the
  // thread that accepts it.
  void AcceptConnections();
  void ServeConnection(CTcpSocket connection);

  // The 163 answer to a file request, as this panel sends it.
  std::vector<uint8_t> FileAnswer();
  void TakeFile(std::vector<uint8_t> file);
  // Sends an answer with the faults that apply; false when the connection is done.
  bool SendAnswer(CTcpSocket& connection, std::vector<uint8_t> bytes, bool holdAfter);
  // Reads and drops whatever comes until the peer closes or the sim stops.
  void HoldOpen(CTcpSocket& connection);
  void Log(const std::string& text);

  CSimOptions m_options;
  CCancelFlag& m_stop;
  std::vector<CUdpSocket> m_udpSockets;
  std::vector<const CPanelSim*> m_roomMembers;
  CSocketListener m_listener;
  int m_udpPort = -1;
  int m_tcpPort = -1;

  std::mutex m_fileMutex;
  std::vector<uint8_t> m_file;  // the last file sent to it
};
