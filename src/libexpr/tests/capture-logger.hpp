#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "libutil/logging.hpp"

namespace kox {

/// Keeps every message, whatever its level, and writes nothing anywhere else.
class CaptureLogger : public Logger {
public:
    std::string get() const { return oss.str(); }

    void log(Verbosity /*lvl*/, const FormatOrString& fs) override { oss << fs.s << std::endl; }
    void logEI(const ErrorInfo& ei) override { showErrorInfo(oss, ei, loggerSettings.showTrace); }

private:
    std::ostringstream oss;
};

/// Makes a CaptureLogger the global logger until the end of the scope, however that is left.
class CaptureLogging {
public:
    CaptureLogging() : tempLogger(std::make_unique<CaptureLogger>()) {
        oldLogger = std::exchange(logger, tempLogger.get());
    }

    CaptureLogging(const CaptureLogging&) = delete;

    ~CaptureLogging() { logger = oldLogger; }

    std::string get() const { return tempLogger->get(); }

private:
    Logger* oldLogger;
    std::unique_ptr<CaptureLogger> tempLogger;
};

}  // namespace kox
