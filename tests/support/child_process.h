#pragma once

#include <string>

#include "platform/common/files.h"
#include "platform/common/line_reader.h"

namespace torvane {

/// A program run by a shell command line, with its three streams in the test's hands. It is ended with this
/// object if it still runs.
class ChildProcess {
public:
    explicit ChildProcess(const std::string& command);
    ~ChildProcess();

    void writeLine(const std::string& line);
    /// Empty when its output has ended.
    std::string readLine();
    std::string ask(const std::string& line) {
        writeLine(line);
        return readLine();
    }

    void closeInput();
    void signal(int number);
    /// Its exit status, or minus the signal that killed it.
    int wait();
    /// All that it has written to standard error.
    std::string errors() const;

private:
    TemporaryFolder folder_;
    int id_ = 0;
    int input_ = -1;
    int output_ = -1;
    LineReader lines_;
};

}  // namespace torvane
