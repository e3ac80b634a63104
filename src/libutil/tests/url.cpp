#include "libutil/url.hpp"

#include <string>

#include <gtest/gtest.h>

#include "libutil/tests/url-printer.hpp"
#include "libutil/types.hpp"

namespace kox {

// Equality ignores `url` and `base`. Some of the expected values below differ there, and so rely on it.

TEST(parseURL, parsesSimpleHttpUrl) {
    const std::string s = "http://www.example.org/file.tar.gz";
    const auto parsed = parseURL(s);
    const ParsedURL expected{
        .url = s,
        .base = s,
        .scheme = "http",
        .authority = "www.example.org",
        .path = "/file.tar.gz",
        .query = {},
        .fragment = "",
    };
    ASSERT_EQ(parsed, expected);
}

TEST(parseURL, parsesSimpleHttpsUrl) {
    const std::string s = "https://www.example.org/file.tar.gz";
    const auto parsed = parseURL(s);
    const ParsedURL expected{
        .url = s,
        .base = s,
        .scheme = "https",
        .authority = "www.example.org",
        .path = "/file.tar.gz",
        .query = {},
        .fragment = "",
    };
    ASSERT_EQ(parsed, expected);
}

TEST(parseURL, parsesSimpleHttpUrlWithQueryAndFragment) {
    const std::string s = "https://www.example.org/file.tar.gz?download=fast&when=now#hello";
    const auto parsed = parseURL(s);
    const ParsedURL expected{
        .url = "https://www.example.org/file.tar.gz",
        .base = "https://www.example.org/file.tar.gz",
        .scheme = "https",
        .authority = "www.example.org",
        .path = "/file.tar.gz",
        .query = {{"download", "fast"}, {"when", "now"}},
        .fragment = "hello",
    };
    ASSERT_EQ(parsed, expected);
}

TEST(parseURL, parsesSimpleHttpUrlWithComplexFragment) {
    const std::string s = "http://www.example.org/file.tar.gz?field=value#?foo=bar%23";
    const auto parsed = parseURL(s);
    const ParsedURL expected{
        .url = "http://www.example.org/file.tar.gz",
        .base = "http://www.example.org/file.tar.gz",
        .scheme = "http",
        .authority = "www.example.org",
        .path = "/file.tar.gz",
        .query = {{"field", "value"}},
        .fragment = "?foo=bar#",
    };
    ASSERT_EQ(parsed, expected);
}

TEST(parseURL, parsesFilePlusHttpsUrl) {
    const std::string s = "file+https://www.example.org/video.mp4";
    const auto parsed = parseURL(s);
    const ParsedURL expected{
        .url = s,
        .base = "https://www.example.org/video.mp4",
        .scheme = "file+https",
        .authority = "www.example.org",
        .path = "/video.mp4",
        .query = {},
        .fragment = "",
    };
    ASSERT_EQ(parsed, expected);
}

TEST(parseURL, rejectsAuthorityInUrlsWithFileTransportation) {
    const std::string s = "file://www.example.org/video.mp4";
    ASSERT_THROW(parseURL(s), Error);
}

TEST(parseURL, parseIPv4Address) {
    const std::string s = "http://127.0.0.1:8080/file.tar.gz?download=fast&when=now#hello";
    const auto parsed = parseURL(s);
    const ParsedURL expected{
        .url = "http://127.0.0.1:8080/file.tar.gz",
        .base = "https://127.0.0.1:8080/file.tar.gz",
        .scheme = "http",
        .authority = "127.0.0.1:8080",
        .path = "/file.tar.gz",
        .query = {{"download", "fast"}, {"when", "now"}},
        .fragment = "hello",
    };
    ASSERT_EQ(parsed, expected);
}

TEST(parseURL, parseScopedRFC4007IPv6Address) {
    const std::string s = "http://[fe80::5c2e:41ff:fe07:9ab3%enp0s25]:8080";
    const auto parsed = parseURL(s);
    const ParsedURL expected{
        .url = s,
        .base = s,
        .scheme = "http",
        .authority = "[fe80::5c2e:41ff:fe07:9ab3%enp0s25]:8080",
        .path = "",
        .query = {},
        .fragment = "",
    };
    ASSERT_EQ(parsed, expected);
}

TEST(parseURL, parseIPv6Address) {
    const std::string s = "http://[2001:0db8:85a3:41c7:9e02:8a2e:0370:7334]:8080";
    const auto parsed = parseURL(s);
    const ParsedURL expected{
        .url = s,
        .base = s,
        .scheme = "http",
        .authority = "[2001:0db8:85a3:41c7:9e02:8a2e:0370:7334]:8080",
        .path = "",
        .query = {},
        .fragment = "",
    };
    ASSERT_EQ(parsed, expected);
}

TEST(parseURL, parseEmptyQueryParams) {
    const std::string s = "http://127.0.0.1:8080/file.tar.gz?&&&&&";
    const auto parsed = parseURL(s);
    ASSERT_EQ(parsed.query, StringMap{});
}

TEST(parseURL, parseUserPassword) {
    const std::string s = "http://user:qzvk@www.example.org:8080/file.tar.gz";
    const auto parsed = parseURL(s);
    const ParsedURL expected{
        .url = "http://user:qzvk@www.example.org/file.tar.gz",
        .base = "http://user:qzvk@www.example.org/file.tar.gz",
        .scheme = "http",
        .authority = "user:qzvk@www.example.org:8080",
        .path = "/file.tar.gz",
        .query = {},
        .fragment = "",
    };
    ASSERT_EQ(parsed, expected);
}

TEST(parseURL, parseFileURLWithQueryAndFragment) {
    const std::string s = "file:///none/of//your/business";
    const auto parsed = parseURL(s);
    const ParsedURL expected{
        .url = "",
        .base = "",
        .scheme = "file",
        .authority = "",
        .path = "/none/of//your/business",
        .query = {},
        .fragment = "",
    };
    ASSERT_EQ(parsed, expected);
}

TEST(parseURL, parsedUrlsIsEqualToItself) {
    const auto url = parseURL("http://www.example.org/file.tar.gz");
    ASSERT_TRUE(url == url);
}

TEST(parseURL, parseFTPUrl) {
    const std::string s = "ftp://ftp.example.org/downloads/koxos.iso";
    const auto parsed = parseURL(s);
    const ParsedURL expected{
        .url = s,
        .base = s,
        .scheme = "ftp",
        .authority = "ftp.example.org",
        .path = "/downloads/koxos.iso",
        .query = {},
        .fragment = "",
    };
    ASSERT_EQ(parsed, expected);
}

TEST(parseURL, parsesAnythingInUriFormat) {
    ASSERT_NO_THROW(parseURL("whatever://codeberg.org/KoxOS/koxpkgs.git"));
}

TEST(parseURL, parsesAnythingInUriFormatWithoutDoubleSlash) {
    ASSERT_NO_THROW(parseURL("whatever:codeberg.org/KoxOS/koxpkgs.git"));
}

TEST(parseURL, emptyStringIsInvalidURL) {
    ASSERT_THROW(parseURL(""), Error);
}

TEST(decodeQuery, emptyStringYieldsEmptyMap) {
    const auto d = decodeQuery("");
    ASSERT_EQ(d, StringMap{});
}

TEST(decodeQuery, simpleDecode) {
    const auto d = decodeQuery("yi=one&er=two");
    ASSERT_EQ(d, (StringMap{{"yi", "one"}, {"er", "two"}}));
}

TEST(decodeQuery, decodeUrlEncodedArgs) {
    const auto d = decodeQuery("arg=%3D%3D%40%3D%3D");
    ASSERT_EQ(d, (StringMap{{"arg", "==@=="}}));
}

TEST(decodeQuery, decodeArgWithEmptyValue) {
    const auto d = decodeQuery("arg=");
    ASSERT_EQ(d, (StringMap{{"arg", ""}}));
}

TEST(percentDecode, decodesUrlEncodedString) {
    const std::string s = "==@==";
    const auto d = percentDecode("%3D%3D%40%3D%3D");
    ASSERT_EQ(d, s);
}

TEST(percentDecode, multipleDecodesAreIdempotent) {
    const auto once = percentDecode("%3D%3D%40%3D%3D");
    const auto twice = percentDecode(once);
    ASSERT_EQ(once, twice);
}

TEST(percentDecode, trailingPercent) {
    const std::string s = "==@==%";
    const auto d = percentDecode("%3D%3D%40%3D%3D%25");
    ASSERT_EQ(d, s);
}

}  // namespace kox
