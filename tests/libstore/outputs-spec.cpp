#include "libstore/outputs-spec.hpp"

#include <nlohmann/json.hpp>

#include "support.hpp"

namespace kox {
namespace {

TEST(OutputsSpec, parseThrowsAndQuotesTheText) {
    for (const std::string text : {"", ",", "a,", ",a", "a,,b", "a b", "*,*"}) {
        EXPECT_THAT(errorOf([&] { OutputsSpec::parse(text); }), HasSubstr('\'' + text + '\''));
        EXPECT_THAT(errorOf([&] { ExtendedOutputsSpec::parse("x^" + text); }), HasSubstr("'x^" + text + '\''));
    }
}

TEST(OutputsSpec, rejectsJSONOfAnotherShape) {
    for (const char* text :
         {"[]", "{}", "1", R"("out")", "[1]", R"([""])", R"(["*","a"])", R"(["a,b"])", R"([["a"]])"}) {
        SCOPED_TRACE(text);
        const auto json = nlohmann::json::parse(text);
        EXPECT_THROW(json.get<OutputsSpec>(), Error);
        EXPECT_THROW(json.get<ExtendedOutputsSpec>(), Error);
    }
    EXPECT_THROW(nlohmann::json().get<OutputsSpec>(), Error);
}

TEST(OutputNamesDeathTest, aCopiedSetMustNotBeEmptyEither) {
    const std::set<std::string> none;
    EXPECT_DEATH(OutputNames{none}, "!empty\\(\\)");
}

}  // namespace
}  // namespace kox
