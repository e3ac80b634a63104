/*
 * Cuts source text into the tokens that the parser reads. `tokenize` calls `Lexer::next` until it
 * yields the end token; each call skips blanks and comments, notes the position and picks a reader
 * by the first characters. The readers measure or consume the front of `rest`, and whatever is
 * consumed passes through `take`, which keeps the line, the column and the previous character in
 * step. Malformed input throws a ParseError placed at the start of the current token or comment.
 */
#include "libexpr/syntax/lexer.hpp"

#include <algorithm>
#include <utility>

#include "libexpr/eval-error.hpp"
#include "libutil/ascii.hpp"

namespace kox {
namespace {

constexpr auto npos = std::string_view::npos;

constexpr std::string_view keywords[] = {"assert", "in", "let", "or", "with"};

/// Longest first, since the first one that matches is taken.
constexpr std::string_view punctuation[] = {"...", "->", "||", "&&", "==", "!=", "<=", ">=", "//", "++",
                                            "<",   ">",  "!",  "+",  "-",  "*",  "/",  "?",  ".",  ",",
                                            ":",   ";",  "=",  "@",  "(",  ")",  "[",  "]",  "{",  "}"};

// The terminating NUL of a literal is not part of its view, so the NUL that `peek` gives past the
// end is in none of the sets used here.
bool isOneOf(char c, std::string_view characters) {
    return characters.find(c) != npos;
}

bool isSpace(char c) {
    return isOneOf(c, " \t\r\n");
}

// A dash is not included, so "a-b" is read as a subtraction.
bool isIdentifierCharacter(char c) {
    return ascii::isAlphanumeric(c) || isOneOf(c, "_'");
}

bool isPathCharacter(char c) {
    return ascii::isAlphanumeric(c) || isOneOf(c, "._-+");
}

/// A line of an indented string. Escapes count as text even where they stand for blanks.
struct IndentedLine {
    // Counts leading spaces; a tab already belongs to `text`.
    size_t indent = 0;
    std::string text;
};

/// Removes the indentation that all lines with text share, and the first and the last line if blank.
std::string stripIndentation(const std::vector<IndentedLine>& lines) {
    // Stays `npos` if no line has text, and then each line loses all its spaces.
    size_t shared = npos;
    for (const auto& line : lines)
        if (!line.text.empty()) shared = std::min(shared, line.indent);

    std::string value;
    for (const auto& line : lines) {
        const bool isLast = &line == &lines.back();
        // A blank last line is dropped, but the newline before it stays. Lines with indent and
        // text (0, ""), (4, "a"), (6, "b"), (2, "") share 4 and give "a\n  b\n".
        if (line.text.empty() && (isLast || &line == &lines.front())) continue;
        // A blank line may be indented less than the shared amount; the inner `min` keeps the
        // unsigned subtraction from wrapping.
        value.append(line.indent - std::min(line.indent, shared), ' ').append(line.text);
        if (!isLast) value += '\n';
    }
    return value;
}

class Lexer {
public:
    Lexer(std::string_view text, PosTable& positions) : rest(text), positions(positions) {}

    Token next() {
        skipSpaceAndComments();
        // Has to follow the skipping, which moves `start` to each block comment that it meets.
        start = positions.add(here);

        if (rest.empty()) return {Token::end, "", start};
        if (ascii::isLetter(peek()) || peek() == '_') return word();
        // The order of these tests matters. ".5" must be tried as a number, and "./a" as a path,
        // before the punctuation would take their dot alone.
        if (ascii::isDigit(peek()) || (peek() == '.' && ascii::isDigit(peek(1)))) return number();
        if (const size_t length = pathLength()) return token(Token::path, length);
        if (accept("\"")) return {Token::string, quotedString(), start};
        if (accept("''")) return {Token::string, indentedString(), start};
        for (const auto mark : punctuation)
            if (rest.starts_with(mark)) return token(Token::reserved, mark.size());
        fail(hintfmt("unexpected character '%s'", peek()));
    }

private:
    /// NUL past the end.
    char peek(size_t ahead = 0) const { return ahead < rest.size() ? rest[ahead] : '\0'; }

    /// Where the run of such characters ends that begins at `from`.
    size_t endOfRun(size_t from, bool (*belongs)(char)) const {
        // The result is an offset into `rest`, not a length counted from `from`, which must not
        // exceed the size of `rest`.
        return std::find_if_not(rest.begin() + from, rest.end(), belongs) - rest.begin();
    }

    // `substr` cuts the length to what is left, so `npos` takes everything. The view returned
    // points into the source text and outlasts the move of `rest`.
    std::string_view take(size_t length) {
        const auto taken = rest.substr(0, length);
        rest.remove_prefix(taken.size());
        for (const char c : taken) {
            here = c == '\n' ? PosTable::Offset{here.line + 1, 1} : PosTable::Offset{here.line, here.column + 1};
            previous = c;
        }
        return taken;
    }

    bool accept(std::string_view text) {
        if (!rest.starts_with(text)) return false;
        take(text.size());
        return true;
    }

    Token token(Token::Kind kind, size_t length) { return {kind, std::string(take(length)), start}; }

    [[noreturn]] void fail(const hintformat& problem) const { throw ParseError(positions[start], problem); }

    void skipSpaceAndComments() {
        for (;;) {
            take(endOfRun(0, isSpace));
            if (peek() == '#') {
                // Leaves the newline to the next round, or takes all that remains if there is
                // none.
                take(rest.find('\n'));
            } else if (rest.starts_with("/*")) {
                start = positions.add(here);
                const size_t close = rest.find("*/", 2);
                if (close == npos) fail(hintfmt("unterminated comment"));
                take(close + 2);
            } else {
                return;
            }
        }
    }

    Token word() {
        // The whole run is read before it is compared, so "inner" does not begin with the keyword
        // "in".
        Token result = token(Token::identifier, endOfRun(0, isIdentifierCharacter));
        if (std::count(std::begin(keywords), std::end(keywords), result.text)) result.kind = Token::reserved;
        return result;
    }

    Token number() {
        const size_t integerLength = endOfRun(0, ascii::isDigit);
        size_t length = integerLength;
        if (peek(length) == '.' && ascii::isDigit(peek(length + 1))) length = endOfRun(length + 1, ascii::isDigit);
        if (isOneOf(peek(length), "eE")) {
            // Where the exponent's digits must begin. In "1.5e-3" the fraction ends at 3, the sign
            // moves this to 5, and the number ends at 6. Without a digit there, `length` stays at
            // the "e" and the next check rejects the number.
            const size_t exponent = length + (isOneOf(peek(length + 1), "+-") ? 2 : 1);
            if (ascii::isDigit(peek(exponent))) length = endOfRun(exponent, ascii::isDigit);
        }
        if (ascii::isAlphanumeric(peek(length)) || isOneOf(peek(length), "._")) fail(hintfmt("malformed number"));
        return token(length == integerLength ? Token::integer : Token::floating, length);
    }

    /// A path begins with "/", "./" or "../". Right behind an operand, as in "a/b", a slash divides.
    size_t pathLength() const {
        const size_t dots = rest.starts_with("..") ? 2 : rest.starts_with('.') ? 1 : 0;
        // Blanks decide: "a/b" divides, while "a /b" is an operand followed by the path "/b".
        // Leading dots skip this test.
        if (dots == 0 && (isIdentifierCharacter(previous) || isOneOf(previous, ")]}\""))) return 0;

        size_t length = dots;
        // Each slash needs a path character behind it. That leaves the operator "//" alone and
        // keeps a trailing slash out of the path.
        while (peek(length) == '/' && isPathCharacter(peek(length + 1)))
            length = endOfRun(length + 1, isPathCharacter);
        return length == dots ? 0 : length;
    }

    char stringCharacter() {
        // Must come first, since `peek` also gives NUL when nothing is left.
        if (rest.empty()) fail(hintfmt("unterminated string"));
        if (peek() == '\0') fail(hintfmt("a string cannot hold a NUL byte"));
        return take(1).front();
    }

    char plainCharacter() {
        // Escaped characters do not come through here, so "\${" yields a literal "${".
        if (rest.starts_with("${")) fail(hintfmt("strings have no interpolation; escape the '$' of '${'"));
        return stringCharacter();
    }

    char escapedCharacter() {
        switch (const char c = stringCharacter()) {
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: return c;
        }
    }

    std::string quotedString() {
        std::string value;
        while (!accept("\""))
            value += accept("\\") ? escapedCharacter() : plainCharacter();
        return value;
    }

    /// A backslash escapes only behind two single quotes, which otherwise end the string.
    std::string indentedString() {
        std::vector<IndentedLine> lines(1);
        for (;;) {
            // Bound anew in each round, because `emplace_back` may move the lines.
            auto& [indent, text] = lines.back();
            // Has to be tried before the bare quotes, which would end the string.
            if (accept("''\\"))
                text += escapedCharacter();
            else if (accept("''"))
                return stripIndentation(lines);
            else if (accept("\n"))
                lines.emplace_back();
            else if (text.empty() && accept(" "))
                ++indent;
            else
                text += plainCharacter();
        }
    }

    std::string_view rest;
    PosTable& positions;
    PosTable::Offset here{1, 1};
    // Starts as a blank, so that a slash at the very beginning can open a path.
    char previous = ' ';
    PosIdx start;  ///< Of the token that is being read.
};

}  // namespace

std::vector<Token> tokenize(std::string_view text, PosTable& positions) {
    Lexer lexer(text, positions);
    std::vector<Token> tokens;
    // The end token is stored before the test, so the result is never empty. The parser's `peek`
    // depends on that.
    do {
        tokens.push_back(lexer.next());
    } while (tokens.back().kind != Token::end);
    return tokens;
}

}  // namespace kox
