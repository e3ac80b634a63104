#include <algorithm>

#include <re2/re2.h>

#include "libexpr/primops/families.hpp"

namespace kox::primops {
namespace {

/// A POSIX extended regular expression over bytes, with its latest match.
/// Unlike in POSIX, a backslash is an escape inside brackets too.
class Regex {
public:
    Regex(EvalState& state, std::string_view pattern) : re({pattern.data(), pattern.size()}, options()) {
        if (!re.ok()) state.error("invalid regular expression '%s'", pattern).debugThrow<EvalError>();
        pieces.resize(1 + re.NumberOfCapturingGroups());
    }

    /// Finds the leftmost, longest match from `start` on.
    bool find(std::string_view text, size_t start, RE2::Anchor anchor) {
        return re.Match({text.data(), text.size()}, start, text.size(), anchor, pieces.data(),
                        static_cast<int>(pieces.size()));
    }

    /// A view into the text that was searched.
    std::string_view matched() const { return {pieces.front().data(), pieces.front().size()}; }

    /// The text of each group, or null for one that took no part.
    ValueVector groups() const {
        ValueVector values;
        for (const auto& piece : std::span(pieces).subspan(1)) {
            Value& group = *values.emplace_back(allocValue());
            if (piece.data())
                group.mkStringCopy({piece.data(), piece.size()});
            else
                group.mkNull();
        }
        return values;
    }

private:
    static RE2::Options options() {
        RE2::Options options(RE2::POSIX);
        options.set_encoding(RE2::Options::EncodingLatin1);
        // As in POSIX, a newline is a character like any other.
        options.set_dot_nl(true);
        options.set_one_line(true);
        options.set_log_errors(false);
        return options;
    }

    RE2 re;
    TracedVector<re2::StringPiece> pieces;  ///< The whole match, and then the groups.
};

/// The groups if the whole text matches, and else null.
void match(EvalState& state, Arguments args, Value& result) {
    Regex regex(state, state.forceString(args[0], "while evaluating the first argument passed to builtins.match"));
    const auto text = state.forceString(args[1], "while evaluating the second argument passed to builtins.match");

    if (regex.find(text, 0, RE2::ANCHOR_BOTH))
        result.mkList(regex.groups());
    else
        result.mkNull();
}

/// The texts around the matches, with the list of each match's groups between them.
void split(EvalState& state, Arguments args, Value& result) {
    Regex regex(state, state.forceString(args[0], "while evaluating the first argument passed to builtins.split"));
    const auto text = state.forceString(args[1], "while evaluating the second argument passed to builtins.split");

    ValueVector parts;
    size_t copied = 0;
    for (size_t from = 0; from <= text.size() && regex.find(text, from, RE2::UNANCHORED);) {
        const size_t start = regex.matched().data() - text.data();
        parts.push_back(allocString(text.substr(copied, start - copied)));
        parts.push_back(allocList(regex.groups()));
        copied = start + regex.matched().size();
        // An empty match would be found again and again.
        from = std::max(copied, start + 1);
    }
    parts.push_back(allocString(text.substr(copied)));
    result.mkList(parts);
}

}  // namespace

std::span<const PrimOp> regexes() {
    static constexpr PrimOp table[] = {
        {"match", 2, match},
        {"split", 2, split},
    };
    return table;
}

}  // namespace kox::primops
