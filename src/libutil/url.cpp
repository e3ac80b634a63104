/*
 * Splits a URL into its parts and joins them again. parseURL cuts the fragment and the query off
 * the end, then takes scheme, authority and path from the front, and throws BadURL for a malformed
 * part. Query and fragment are decoded only once they are cut out, so an escaped delimiter stays
 * data. Authority and path are kept as written, which is why to_string copies those two and
 * escapes the others.
 */
#include "libutil/url.hpp"

#include <algorithm>
#include <tuple>

#include "libutil/ascii.hpp"
#include "libutil/digits.hpp"
#include "libutil/util.hpp"

namespace kox {
namespace {

constexpr auto npos = std::string_view::npos;

/// Cuts the first `delimiter` and what follows it off `text`, and returns what followed.
std::string_view cutAt(std::string_view& text, char delimiter) {
    // Without the delimiter the tail is empty and `text` stays whole. Cutting "a=1=2" at '='
    // leaves "a" and returns "1=2".
    const size_t at = text.find(delimiter);
    const auto tail = text.substr(at == npos ? text.size() : at + 1);
    text = text.substr(0, at);
    return tail;
}

bool isScheme(std::string_view text) {
    const auto isSchemeCharacter = [](char c) { return ascii::isAlphanumeric(c) || c == '+' || c == '-' || c == '.'; };
    return !text.empty() && ascii::isLetter(text.front()) && std::all_of(text.begin(), text.end(), isSchemeCharacter);
}

/// Whether the text has the shape [user@]host[:port], where the host may be an address in brackets.
bool isAuthority(std::string_view text) {
    // Without '@', npos + 1 wraps to 0 and nothing is removed.
    text.remove_prefix(text.rfind('@') + 1);
    if (text.starts_with('[')) {
        const size_t close = text.find(']');
        if (close == npos) return false;
        // The colons inside the brackets must not be taken for the port's: "[::1]:80" leaves
        // ":80", which gives the port "80".
        text.remove_prefix(close + 1);
        if (!text.empty() && !text.starts_with(':')) return false;
    }
    const auto port = cutAt(text, ':');
    // An empty port passes, as in "host:", while "a:b:c" fails because "b:c" is not all digits.
    return text.find_first_of("[]") == npos && std::all_of(port.begin(), port.end(), ascii::isDigit);
}

/// In a scheme such as "git+file", the last part tells how the data travels.
bool isFileTransport(std::string_view scheme) {
    return toLower(std::string(scheme.substr(scheme.rfind('+') + 1))) == "file";
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (ascii::isAlphanumeric(c) || std::string_view("-._~").find(c) != npos)
            encoded += c;
        else
            encoded += '%' + base16Encode({&c, 1});
    }
    return encoded;
}

}  // namespace

std::string ParsedURL::to_string() const {
    std::string text = scheme + ':' + (authority ? "//" + *authority : "") + path;
    // Goes before the first parameter and is then exchanged for '&': "?a=1&b=2".
    char separator = '?';
    for (const auto& [name, value] : query)
        text += std::exchange(separator, '&') + percentEncode(name) + '=' + percentEncode(value);
    if (!fragment.empty()) text += '#' + percentEncode(fragment);
    return text;
}

bool ParsedURL::operator==(const ParsedURL& other) const {
    return std::tie(scheme, authority, path, query, fragment) ==
           std::tie(other.scheme, other.authority, other.path, other.query, other.fragment);
}

ParsedURL parseURL(const std::string& url) {
    const auto invalid = [&](const char* reason) {
        return BadURL("'%s' is not a valid URL: %s", url, normaltxt(reason));
    };
    if (std::any_of(url.begin(), url.end(), ascii::isBlankOrControl))
        throw invalid("it holds a blank or a control character");

    ParsedURL parsed;
    parsed.url = url;

    std::string_view rest = url;
    // The fragment goes first because it may hold a '?' itself: "a:b#c?d" has no query.
    parsed.fragment = percentDecode(cutAt(rest, '#'));
    parsed.query = decodeQuery(std::string(cutAt(rest, '?')));
    parsed.base = rest;

    const size_t colon = rest.find(':');
    parsed.scheme = rest.substr(0, colon);
    // Also catches "a/b:c", since '/' is no scheme character.
    if (colon == npos || !isScheme(parsed.scheme)) throw invalid("it does not begin with a scheme");
    rest.remove_prefix(colon + 1);

    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const auto authority = rest.substr(0, rest.find('/'));
        if (!isAuthority(authority)) throw invalid("its host or port is malformed");
        if (!authority.empty() && isFileTransport(parsed.scheme)) throw invalid("a file URL cannot name a host");
        parsed.authority = authority;
        rest.remove_prefix(authority.size());
    }
    parsed.path = rest;
    return parsed;
}

std::map<std::string, std::string> decodeQuery(const std::string& query) {
    StringMap parameters;
    for (std::string_view name : tokenizeString<Strings>(query, "&")) {
        // Has to run before `name` is used, as it shortens `name` to the part before '='.
        const auto value = cutAt(name, '=');
        parameters[percentDecode(name)] = percentDecode(value);
    }
    return parameters;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        const std::string digits(text.substr(i + 1, 2));
        // An escape cut short by the end of the text has fewer than two digits and fails here too.
        if (std::count_if(digits.begin(), digits.end(), ascii::isHexDigit) != 2)
            throw BadURL("invalid percent escape '%s'", text.substr(i, 3));
        decoded += static_cast<char>(std::stoi(digits, nullptr, 16));
        i += digits.size();
    }
    return decoded;
}

}  // namespace kox
