/*
 * Runs the server as a child process and takes its address from the first line that it prints.
 * Since the url comes from that line, a requested port 0 still yields the real port.
 */
#include "support/server_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "base/files.h"

namespace support {
namespace {

constexpr std::string_view kGreeting = "listening on ";

std::string ReadLine(int descriptor) {
  std::string line;
  for (char c = 0; read(descriptor, &c, 1) == 1 && c != '\n';) line += c;
  return line;
}

}  // namespace

ServerProcess::ServerProcess(const std::string& dataFolder, const std::string& contentFile,
                             int port) {
  const std::string program = base::ProgramFolder() + "/koikoi-server";
  const std::string address = "127.0.0.1:" + std::to_string(port);
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  id = fork();
  if (id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves no server behind
    dup2(output[1], STDOUT_FILENO);
    // With no content file the first null ends the argument list early, and the empty name after
    // it is not read.
    execl(program.c_str(), program.c_str(), "--listen", address.c_str(), "--data-dir",
          dataFolder.c_str(), contentFile.empty() ? nullptr : "--content", contentFile.c_str(),
          nullptr);
    _exit(127);
  }
  // Without this the parent would hold the pipe open itself, and reading would hang if the child
  // ended silently.
  close(output[1]);
  const std::string line = ReadLine(output[0]);
  close(output[0]);
  if (!line.starts_with(kGreeting)) {
    Kill();
    throw std::runtime_error(program + " did not start");
  }
  url = line.substr(kGreeting.size());
}

int ServerProcess::Port() const { return std::stoi(url.substr(url.rfind(':') + 1)); }

void ServerProcess::Kill() {
  if (id <= 0) return;
  kill(id, SIGKILL);
  waitpid(id, nullptr, 0);
  // Makes a second call, such as the destructor's, do nothing.
  id = 0;
}

}  // namespace support
