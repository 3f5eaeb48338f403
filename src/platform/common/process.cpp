/*
 * Wraps what the game asks of its process: exit signals, memory in use, the time and the language.
 */
#include "platform/common/process.h"

#include <unistd.h>

#include <atomic>
#include <cctype>
#include <csignal>
#include <ctime>
#include <fstream>

namespace torvane {
namespace {

// A signal handler can reach nothing but a static.
std::atomic<bool> signalled = false;

}  // namespace

void catchExitSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { signalled = true; });
    // Ignored, these leave the write to fail with EPIPE or EFBIG.
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

bool exitSignalled() {
    return signalled;
}

std::size_t residentBytes() {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    // The file counts in pages; if it cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * ::sysconf(_SC_PAGESIZE);
}

std::int64_t systemUnixSeconds() {
    return std::time(nullptr);
}

std::string languageCode(std::string_view locale) {
    std::string code;
    // "de_DE@euro" gives "de-de". The unsigned type matters because tolower() is undefined for
    // negative values.
    for (const unsigned char c : locale.substr(0, locale.find_first_of(".@:"))) {
        code += c == '_' ? '-' : static_cast<char>(std::tolower(c));
    }
    return code;
}

}  // namespace torvane
