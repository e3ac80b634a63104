#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "libutil/error.hpp"

namespace kox {

using ActivityId = uint64_t;

enum ActivityType {
    actUnknown = 0,
    actCopyPath = 100,
    actFileTransfer = 101,
    actRealise = 102,
    actCopyPaths = 103,
    actBuilds = 104,
    actBuild = 105,
    actOptimiseStore = 106,
    actVerifyPaths = 107,
    actSubstitute = 108,
    actQueryPathInfo = 109,
    actPostBuildHook = 110,
    actBuildWaiting = 111,
};

enum ResultType {
    resFileLinked = 100,
    resBuildLogLine = 101,
    resUntrustedPath = 102,
    resCorruptedPath = 103,
    resSetPhase = 104,
    resProgress = 105,
    resSetExpected = 106,
    resPostBuildLogLine = 107,
};

/// The finished text of a log message.
struct FormatOrString {
    FormatOrString(std::string s) : s(std::move(s)) {}
    FormatOrString(const char* s) : s(s) {}

    std::string s;
};

/// Where messages and progress reports go. A logger has to supply only `log` and `logEI`.
class Logger {
public:
    /// A detail of an activity or a result: a number or a text.
    struct Field {
        Field(const std::string& s) : type(tString), s(s) {}
        Field(const char* s) : type(tString), s(s) {}
        Field(const uint64_t& i) : type(tInt), i(i) {}

        enum : unsigned int { tInt, tString } type;
        uint64_t i = 0;
        std::string s;
    };
    using Fields = std::vector<Field>;

    virtual ~Logger() = default;

    virtual void stop() {}
    virtual bool isVerbose() { return false; }

    virtual void log(Verbosity lvl, const FormatOrString& fs) = 0;
    virtual void logEI(const ErrorInfo& ei) = 0;

    /// Logs the message, marked as a warning.
    virtual void warn(const std::string& message);

    virtual void startActivity(ActivityId /*act*/, Verbosity /*lvl*/, ActivityType /*type*/, const std::string& /*s*/,
                               const Fields& /*fields*/, ActivityId /*parent*/) {}
    virtual void stopActivity(ActivityId /*act*/) {}
    virtual void result(ActivityId /*act*/, ResultType /*type*/, const Fields& /*fields*/) {}

    /// Writes one line of a program's regular output.
    virtual void writeToStdout(std::string_view s);

    /// The user's answer to a question, if this logger can ask one.
    virtual std::optional<char> ask(std::string_view /*s*/) { return std::nullopt; }

    virtual void setPrintBuildLogs(bool /*printBuildLogs*/) {}
};

struct LoggerSettings {
    /// Whether a logged error comes with its traces.
    bool showTrace = false;
};

extern LoggerSettings loggerSettings;

/// The current logger, at first one that writes to standard error. Never null, not owned, and not
/// guarded: replace it only while nothing else logs.
extern Logger* logger;

}  // namespace kox
