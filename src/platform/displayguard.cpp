#include "platform/displayguard.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "core/codec.h"
#include "platform/displaymode.h"

namespace {

constexpr std::size_t kOrderSize = 13;  // armed flag, width, height, colour count
int guardSocket = -1;                   // the game's end of the socket

struct Order {
  bool armed = false;
  i32 width = 0, height = 0, colours = 0;
};

// False at the end of the stream (the game is gone) or on a cut order.
bool ReadOrder(int fd, Order& order) {
  u8 bytes[kOrderSize];
  std::size_t got = 0;
  while (got < kOrderSize) {
    const ssize_t n = read(fd, bytes + got, kOrderSize - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  ByteReader reader(bytes, kOrderSize, "display guard order");
  order.armed = reader.U8() != 0;
  order.width = reader.I32();
  order.height = reader.I32();
  order.colours = reader.I32();
  return true;
}

[[noreturn]] void RunGuard(int fd) {
  // Out of the terminal's process group and deaf to the signals that end a session, so
  // that a Ctrl+C or a closed terminal ends the game but not the guard.
  setsid();
  for (int signal : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGPIPE}) std::signal(signal, SIG_IGN);
  prctl(PR_SET_NAME, "marevia-guard");
  Order last, order;
  while (ReadOrder(fd, order)) last = order;
  close(fd);
  if (last.armed) SetDisplayMode(last.width, last.height, last.colours);
  _exit(0);
}

void Send(const Order& order) {
  if (guardSocket < 0) return;
  ByteWriter writer;
  writer.U8(order.armed ? 1 : 0);
  writer.I32(order.width);
  writer.I32(order.height);
  writer.I32(order.colours);
  // A guard that is gone must not take the game with it: no SIGPIPE.
  if (send(guardSocket, writer.bytes().data(), writer.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(writer.size())) {
    close(guardSocket);
    guardSocket = -1;
  }
}

}  // namespace

void StartDisplayGuard() {
  if (guardSocket >= 0) return;
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
  const pid_t middle = fork();
  if (middle < 0) {
    close(ends[0]);
    close(ends[1]);
    return;
  }
  if (middle == 0) {
    // A go-between that ends at once: the guard then belongs to init, and the game has
    // no child of its own left to wait for.
    close(ends[0]);
    if (fork() == 0) RunGuard(ends[1]);
    _exit(0);
  }
  close(ends[1]);
  while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
  }
  guardSocket = ends[0];
}

void ArmDisplayGuard(i32 width, i32 height, i32 colours) { Send({true, width, height, colours}); }

void DisarmDisplayGuard() { Send({}); }
