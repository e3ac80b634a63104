#include <regex>

#include "libstore/path-regex.hpp"
#include "libstore/references.hpp"
#include "libstore/tests/libstoretests.hpp"
#include "libutil/hash.hpp"
#include "support.hpp"

namespace kox {
namespace {

const std::string hashPart = "g1w7hy3qg1w7hy3qg1w7hy3qg1w7hy3q";

using StoreTest = LibStoreTest;

TEST_F(StoreTest, rejectsMalformedPathsAndQuotesThem) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "not in the store"},
        {"/kox/store", "not in the store"},
        {"/kox/store2/" + hashPart + "-x", "not in the store"},
        {"/kox/store/", "hash part"},
        {"/kox/store/" + hashPart, "hash part"},
        {"/kox/store/" + hashPart + "0-x", "hash part"},
        {"/kox/store/e" + hashPart.substr(1) + "-x", "hash part"},
        {"/kox/store/" + hashPart + "-x/bin", "the name"},
        {"/kox/store/" + hashPart + '-' + std::string(StorePath::MaxPathLen + 1, 'x'), "the name"},
    };
    for (const auto& row : cases) {
        const auto error = errorOf<BadStorePath>([&] { store->parseStorePath(row.first); });
        EXPECT_THAT(error, HasSubstr('\'' + row.first + '\''));
        EXPECT_THAT(error, HasSubstr(row.second));
    }
}

TEST_F(StoreTest, opensNothingButTheDummyStore) {
    const auto error = errorOf([] { openStore("ssh://user:secret@host"); });
    EXPECT_THAT(error, HasSubstr("'ssh' store"));
    EXPECT_THAT(error, testing::Not(HasSubstr("secret")));
    EXPECT_THAT(errorOf([] { openStore("dummy://", {{"root", "/"}}); }), HasSubstr("'root'"));
    EXPECT_THAT(errorOf([] { return Store(""); }), HasSubstr("store directory"));
}

TEST(StorePath, acceptsExactlyTheCharactersOfThePattern) {
    const std::regex pattern{std::string(nameRegexStr)};
    for (int byte = 0; byte < 256; ++byte) {
        const std::string name(1, static_cast<char>(byte));
        EXPECT_EQ(StorePath::isValidName(name), std::regex_match(name, pattern)) << byte;
    }
    EXPECT_TRUE(StorePath::isValidName(std::string(StorePath::MaxPathLen, 'x')));
}

TEST(StorePath, isItsWholeHashPartAndItsWholeName) {
    const StorePath derivation(hashPart + "-x.drv");
    const StorePath backup(hashPart + "-x.drv.bak");
    EXPECT_EQ(derivation.hashPart(), hashPart);
    EXPECT_FALSE(backup.isDerivation());

    EXPECT_FALSE(derivation == backup);
    EXPECT_TRUE(derivation != backup);
    EXPECT_TRUE(derivation < backup);
}

TEST(StorePath, isBuiltFromADigestOfAnySize) {
    for (const auto type : {htMD5, htSHA512}) {
        const StorePath path(hashString(type, "a"), "foo-1.drv");
        EXPECT_EQ(path.name(), "foo-1.drv");
        EXPECT_TRUE(path.isDerivation());
        EXPECT_NE(path.hashPart(), StorePath(hashString(type, "b"), "foo-1.drv").hashPart());
    }
    EXPECT_NE(StorePath::random("x"), StorePath::random("x"));
}

TEST(RefScanSink, findsTheSameOverEverySplitIntoThreeWrites) {
    const std::string overlapping = hashPart.substr(1) + '0';
    const std::string interrupted(StorePath::HashLen, '7');
    const std::string text = "00" + hashPart + "0 " + interrupted.substr(1) + "-7";
    const std::string_view data = text;

    for (size_t first = 0; first <= data.size(); ++first) {
        for (size_t second = first; second <= data.size(); ++second) {
            RefScanSink scanner({hashPart, overlapping, interrupted});
            scanner(data.substr(0, first));
            scanner(data.substr(first, second - first));
            scanner(data.substr(second));
            ASSERT_EQ(scanner.getResult(), StringSet({hashPart, overlapping})) << first << ", " << second;
        }
    }
}

}  // namespace
}  // namespace kox
