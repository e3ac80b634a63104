/*
 * Provides the initial logger, which writes messages of every verbosity to standard error, and the
 * base class defaults for warnings and regular output.
 */
#include "libutil/logging.hpp"

#include <iostream>

namespace kox {
namespace {

class StderrLogger final : public Logger {
public:
    void log(Verbosity /*lvl*/, const FormatOrString& fs) override { std::cerr << fs.s << '\n'; }
    void logEI(const ErrorInfo& ei) override { showErrorInfo(std::cerr, ei, loggerSettings.showTrace) << '\n'; }
};

StderrLogger stderrLogger;

}  // namespace

LoggerSettings loggerSettings;
Logger* logger = &stderrLogger;

// Goes through the virtual `log`, so derived loggers receive warnings with the prefix included.
void Logger::warn(const std::string& message) {
    log(lvlWarn, "warning: " + message);
}

void Logger::writeToStdout(std::string_view s) {
    std::cout << s << '\n';
}

}  // namespace kox
