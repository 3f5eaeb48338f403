/*
 * Runs a shell command with its input and output on pipes and its errors in a file, so that a test
 * can talk to it line by line and then collect its exit status.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "support/eventually.h"

namespace torvane {

ChildProcess::ChildProcess(const std::string& command) {
    std::signal(SIGPIPE, SIG_IGN);
    int input[2];
    int output[2];
    // Closing on exec rids the child of its spare pipe ends. If it kept the writing end of its own
    // input, closeInput could never bring that input to an end.
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    // With exec the shell gives way to the command, so id_ is the program's own and signals reach
    // it directly.
    const std::string line = "exec " + command + " 2>'" + (folder_.path() / "errors").string() + "'";

    id_ = ::fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command);
    if (id_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        ::execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    input_ = input[1];
    output_ = output[0];
    lines_ = LineReader(output_);
}

ChildProcess::~ChildProcess() {
    closeInput();
    signal(SIGTERM);
    if (id_ != 0) wait();
    ::close(output_);
}

void ChildProcess::writeLine(const std::string& line) {
    ::dprintf(input_, "%s\n", line.c_str());
}

std::string ChildProcess::readLine() {
    return lines_.next(std::chrono::seconds(60)).value_or("");
}

void ChildProcess::closeInput() {
    if (input_ >= 0) ::close(std::exchange(input_, -1));
}

void ChildProcess::signal(int number) {
    if (id_ != 0) ::kill(id_, number);
}

int ChildProcess::wait() {
    int status = 0;
    if (!eventually([&] { return ::waitpid(id_, &status, WNOHANG) != 0; })) {
        signal(SIGKILL);
        ::waitpid(id_, &status, 0);
    }
    // Marks the child as reaped, so signal and the destructor leave its old id alone.
    id_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string ChildProcess::errors() const {
    return readFile(folder_.path() / "errors").value_or("");
}

}  // namespace torvane
