/*
 * Fills in error records: a syntax error gets its position on construction, while atPos and
 * withTrace add to an ErrorBuilder and return it for chaining.
 */
#include "libexpr/eval-error.hpp"

#include "libexpr/eval.hpp"

namespace kox {

ParseError::ParseError(const Pos& pos, const hintformat& problem) : Error("syntax error: %s", normaltxt(problem)) {
    err.errPos = pos;
}

ErrorBuilder& ErrorBuilder::atPos(PosIdx pos) {
    info.errPos = state.positions[pos];
    return *this;
}

ErrorBuilder& ErrorBuilder::withTrace(PosIdx pos, std::string_view text) {
    info.traces.push_front({state.positions[pos], hintfmt(std::string(text)), false});
    return *this;
}

}  // namespace kox
