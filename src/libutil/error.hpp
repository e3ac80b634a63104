#pragma once

#include <exception>
#include <list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "libutil/fmt.hpp"
#include "libutil/suggestions.hpp"

namespace kox {

enum Verbosity { lvlError, lvlWarn, lvlNotice, lvlInfo, lvlTalkative, lvlChatty, lvlDebug, lvlVomit };

/// A place in some source text. The library that reads the text knows how to name it.
struct AbstractPos {
    virtual ~AbstractPos() = default;
    virtual void print(std::ostream& out) const = 0;
};

/// One step of what was going on when an error happened.
struct Trace {
    std::shared_ptr<AbstractPos> pos;  ///< Null if unknown.
    hintformat hint;
    bool frame;  ///< Whether the step is a function call.
};

/// All that is reported about an error.
struct ErrorInfo {
    Verbosity level;
    hintformat msg;
    std::shared_ptr<AbstractPos> errPos = nullptr;  ///< Null if unknown.
    std::list<Trace> traces = {};                   ///< Newest, that is outermost, first.
    Suggestions suggestions = {};
};

/// Writes a report of one or more lines, without a final newline.
std::ostream& showErrorInfo(std::ostream& out, const ErrorInfo& info, bool showTrace);

/// The root of the error classes. Throw and catch Error, or a class derived from it.
class BaseError : public std::exception {
protected:
    ErrorInfo err;
    mutable std::optional<std::string> what_;

public:
    /// The exit status for a program that ends on this error.
    unsigned int status = 1;

    explicit BaseError(const ErrorInfo& info);
    explicit BaseError(ErrorInfo&& info);
    explicit BaseError(hintformat hint);

    /// Takes the arguments of `hintfmt`.
    template <typename... Args>
    explicit BaseError(const std::string& fs, const Args&... args) : BaseError(hintfmt(fs, args...)) {}

    const char* what() const noexcept override { return calcWhat().c_str(); }

    /// The whole report, traces included. It is valid until the next trace is added.
    const std::string& calcWhat() const;

    /// The message alone.
    std::string msg() const { return err.msg.str(); }

    const ErrorInfo& info() const { return err; }

    bool hasTrace() const { return !err.traces.empty(); }

    /// Each of these puts its trace in front of the earlier ones.
    void pushTrace(Trace trace);
    void addTrace(std::shared_ptr<AbstractPos>&& e, hintformat hint, bool frame);

    template <typename... Args>
    void addTrace(std::shared_ptr<AbstractPos>&& e, std::string_view fs, const Args&... args) {
        hintformat hint{std::string(fs)};
        formatHelper(hint, args...);
        addTrace(std::move(e), std::move(hint), false);
    }
};

class Error : public BaseError {
public:
    using BaseError::BaseError;
};

/// The user asked for something that makes no sense.
class UsageError : public Error {
public:
    using Error::Error;
};

/// Text is not in the format that it should have.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A system call failed.
class SysError : public Error {
public:
    /// The message reads "cannot <action> '<path>': <reason>".
    SysError(int errNo, std::string_view action, std::string_view path);
};

}  // namespace kox
