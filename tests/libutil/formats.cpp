/*
 * Exercises URL parsing, XML output, hash printing and the parsing of ls-remote lines, mainly with
 * edge cases. Malformed URLs and XML misuse must throw, while a bad ls-remote line merely gives a
 * false result.
 */
#include <sstream>

#include "libutil/digits.hpp"
#include "libutil/git.hpp"
#include "libutil/hash.hpp"
#include "libutil/tests/url-printer.hpp"
#include "libutil/xml-writer.hpp"
#include "support.hpp"

namespace kox {
namespace {

TEST(URL, rejectsMalformedText) {
    const std::pair<const char*, const char*> cases[] = {
        {"no-scheme", "scheme"},         {"/a:b", "scheme"},
        {"http://a b/", "blank"},        {"http://[::1/", "host or port"},
        {"http://h:x/", "host or port"}, {"git+file://h/x", "cannot name a host"},
        {"http://h/#%4", "escape '%4'"}, {"http://h/?a=%zz", "escape '%zz'"},
    };
    for (const auto& row : cases)
        EXPECT_THAT(errorOf<BadURL>([&] { parseURL(row.first); }), HasSubstr(row.second)) << row.first;
}

// The named tests would all pass with an equality that is always true.
TEST(URL, equalitySeesEveryPartAndSurvivesPrinting) {
    const std::string texts[] = {"a://h/p?q=1#f", "b://h/p?q=1#f", "a://i/p?q=1#f",
                                 "a://h/x?q=1#f", "a://h/p?q=2#f", "a://h/p?q=1#g",
                                 "a:/p",          "a:///p",        "a:?%26=%3D&b#%23%25"};
    for (const auto& first : texts) {
        for (const auto& second : texts)
            EXPECT_EQ(parseURL(first) == parseURL(second), first == second) << first << " and " << second;
        EXPECT_EQ(parseURL(parseURL(first).to_string()), parseURL(first));
    }
}

TEST(URL, thePrinterCopesWithoutAnAuthority) {
    EXPECT_EQ(testing::PrintToString(parseURL("a:p?k=v#f")), "\n"
                                                             "url:       a:p?k=v#f\n"
                                                             "base:      a:p\n"
                                                             "scheme:    a\n"
                                                             "authority: \n"
                                                             "path:      p\n"
                                                             "query:     { { k = v } }\n"
                                                             "fragment:  f\n");
}

TEST(XMLWriter, escapesValuesAndIndentsByDepth) {
    std::ostringstream out;
    XMLWriter writer(true, out);
    writer.openElement("a");
    writer.openElement("b");
    // The line feed has to become `&#10;`, since an XML parser would turn a bare one in an
    // attribute into a space.
    writer.writeEmptyElement("c", {{"v", "\"&é\n"}});
    // Two elements are still open here, and close() has to end both, innermost first.
    writer.close();
    EXPECT_THAT(out.str(), testing::EndsWith("<a>\n  <b>\n    <c v=\"&quot;&amp;é&#10;\" />\n  </b>\n</a>\n"));
}

TEST(XMLWriter, refusesWhatWouldBeMalformed) {
    std::ostringstream out;
    XMLWriter writer(false, out);
    EXPECT_THROW(writer.closeElement(), Error);
    // XML 1.0 has no way to write this character, not even as a numeric reference, so escaping
    // cannot help.
    EXPECT_THROW(writer.openElement("a", {{"v", "\x01"}}), Error);
    writer.close();
    EXPECT_THROW(writer.openElement("a"), Error);
}

TEST(Hash, printsInEveryBase) {
    const auto hash = hashString(htMD5, "");
    EXPECT_EQ(hash.to_string(Base64, true), "md5:1B2M2Y8AsgTpgAmY7PhCfg==");
    // SRI names the hash type even though the flag is false; in Base32 the same flag leaves bare
    // digits.
    EXPECT_EQ(hash.to_string(SRI, false), "md5-1B2M2Y8AsgTpgAmY7PhCfg==");
    EXPECT_EQ(hash.to_string(Base32, false), base32Encode(hash.bytes()));
    // Eight bits need two digits of five bits: the upper three give 7 and the lower five give 31,
    // written `z`.
    EXPECT_EQ(base32Encode("\xff"), "7z");
    // Read as one big-endian number the bytes are 0x0422, or 1 * 1024 + 1 * 32 + 2, hence the
    // digits 1, 1, 2. Leading zeros stay, as 40 bits always fill eight digits.
    EXPECT_EQ(base32Encode(std::string("\0\0\0\x04\x22", 5)), "00000112");
}

TEST(GitLsRemote, rejectsOtherLines) {
    // The last line does contain a tab with text on both sides, so that alone must not make a line
    // valid.
    for (const char* line :
         {"", "abc123", "abc123\t", "\tHEAD", "ref: ", "ref: a b", "a\tb\tc", "fatal: no such\trepo"})
        EXPECT_FALSE(git::parseLsRemoteLine(line)) << line;
}

}  // namespace
}  // namespace kox
