/*
 * Turns an ErrorInfo into the report that users read, and keeps that report cached in the
 * exception. The constructors only fill `err`. The text is built by calcWhat when it is first
 * asked for, and stored in `what_`; pushTrace, through which both addTrace overloads end up,
 * clears it because a new trace makes it stale.
 */
#include "libutil/error.hpp"

#include <sstream>
#include <system_error>

namespace kox {
namespace {

std::string_view labelOf(Verbosity level) {
    switch (level) {
    case lvlError: return "error";
    case lvlWarn: return "warning";
    default: return "note";
    }
}

void showPosition(std::ostream& out, const std::shared_ptr<AbstractPos>& pos) {
    if (!pos) return;
    out << ", at ";
    pos->print(out);
}

}  // namespace

std::ostream& showErrorInfo(std::ostream& out, const ErrorInfo& info, bool showTrace) {
    out << labelOf(info.level) << ": " << info.msg;
    showPosition(out, info.errPos);
    if (!info.suggestions.suggestions.empty()) out << "\n  did you mean " << info.suggestions.to_string() << '?';
    if (showTrace) {
        // The newest trace is at the front of the list, so walking backwards prints the innermost
        // step first, right below the message.
        for (auto trace = info.traces.rbegin(); trace != info.traces.rend(); ++trace) {
            out << "\n  " << trace->hint;
            showPosition(out, trace->pos);
        }
    }
    return out;
}

BaseError::BaseError(const ErrorInfo& info) : err(info) {}

BaseError::BaseError(ErrorInfo&& info) : err(std::move(info)) {}

BaseError::BaseError(hintformat hint) : err{.level = lvlError, .msg = std::move(hint)} {}

const std::string& BaseError::calcWhat() const {
    if (!what_) {
        std::ostringstream report;
        showErrorInfo(report, err, true);
        what_ = report.str();
    }
    return *what_;
}

void BaseError::pushTrace(Trace trace) {
    err.traces.push_front(std::move(trace));
    what_.reset();
}

void BaseError::addTrace(std::shared_ptr<AbstractPos>&& e, hintformat hint, bool frame) {
    pushTrace({std::move(e), std::move(hint), frame});
}

// normaltxt exempts the action and the system's reason from highlighting, so only the path stands
// out.
SysError::SysError(int errNo, std::string_view action, std::string_view path)
    : Error("cannot %s '%s': %s", normaltxt(action), path, normaltxt(std::generic_category().message(errNo))) {}

}  // namespace kox
