#include <random>

#include "language-test.hpp"

namespace kox {
namespace {

using SyntaxTest = LanguageTest;

TEST_F(SyntaxTest, literals) {
    expectValues({
        {"[ 9223372036854775807 .5 1e3 2.5E-1 ]", "[9223372036854775807,0.5,1000.0,0.25]"},
        {R"("a\n\t\"\\\${b} $c")", R"("a\n\t\"\\${b} $c")"},
        {"''\n    a\n\n      b\n  ''", R"("a\n\n  b\n")"},
        {"''\n  ''\\ a\n   b''", R"(" a\n b")"},
        {R"(''a ''\''b ''\${c} \n ''\n'')", R"("a ''b ${c} \\n \n")"},
        {"[ '''' ''  '' ]", R"(["",""])"},
        {"[ /a/b.c ./a/../b ../a /. ]", R"(["/a/b.c","/b","/a","/"])"},
        {"1 /* a # b */ + # c /* d\n 2 #", "3"},
    });

    Value v;
    state.eval(state.parseExprFromString("../c", "/a/b"), v);
    EXPECT_THAT(v, IsPathEq("/a/c"));
}

TEST_F(SyntaxTest, precedenceAndGrouping) {
    expectValues({
        {"1 + 2 * 3 - 4", "3"},
        {"[ (10 - 3 - 2) (24 / 4 / 2) (24/4) (2 - -2) ]", "[5,3,6,4]"},
        {"let f = x: x; in - f 2 + 3", "1"},
        {"1 < 2 == 2 >= 1", "true"},
        {"true || false && false", "true"},
        {"!true && false", "false"},
        {"false -> false -> false", "true"},
        {"!{} ? a", "true"},
        {"[1] ++ [2] == [1 2]", "true"},
        {"{ a = 1; }//{ b = 2; } == { a = 1; b = 2; }", "true"},
        {"[ {}.a or 1 2 ]", "[1,2]"},
    });
}

TEST_F(SyntaxTest, definitionsMergeAtAnyDepth) {
    expectValues({
        {"{ a.b.c = 1; a = { b = { d = 2; }; e = 3; }; }", R"({"a":{"b":{"c":1,"d":2},"e":3}})"},
        {"let a.b = 1; a.c = a.b + 1; in a", R"({"b":1,"c":2})"},
        {R"({ "a b".or = 1; }."a b".or or 2)", "1"},
    });
}

TEST_F(SyntaxTest, errorsNameTheirPlace) {
    expectErrors<ParseError>({
        {"", "expected an expression but found the end of the text, at line 1, column 1"},
        {"1 +\n  )", "expected an expression but found ')', at line 2, column 3"},
        {"[ 1 -1 ]", "found '-', at line 1, column 5"},
        {"{ a = 1 }", "expected ';' but found '}', at line 1, column 9"},
        {"1 < 2 < 3", "without parentheses, at line 1, column 7"},
        {"{ ..., a }: a", "expected '}' but found ',', at line 1, column 6"},
        {"{ a = 1;\n  a = 2; }", "duplicate attribute 'a', at line 2, column 3"},
        {"{ a.b = 1; a = { b = 2; }; }", "duplicate attribute 'b', at line 1, column 18"},
        {"let a = 1; a.b = 2; in a", "duplicate attribute 'a', at line 1, column 12"},
        {"{ a, a }: a", "duplicate argument 'a', at line 1, column 6"},
        {"a@{ a }: a", "duplicate argument 'a', at line 1, column 1"},
        {" 9223372036854775808", "out of range, at line 1, column 2"},
        {"1e999", "out of range, at line 1, column 1"},
        {"1.2.3", "malformed number, at line 1, column 1"},
        {" \"a\\", "unterminated string, at line 1, column 2"},
        {"''a'", "unterminated string, at line 1, column 1"},
        {"1 /*/", "unterminated comment, at line 1, column 3"},
        {R"("${a}")", "no interpolation"},
        {std::string("\"a\0b\"", 5), "NUL byte"},
        {"1 %s", "unexpected character '%', at line 1, column 3"},
    });
    expectErrors<EvalError>({
        {"x:\n x y", "undefined variable 'y', at line 2, column 4"},
        {"with {};\n y", "undefined variable 'y', at line 2, column 2"},
    });
}

TEST_F(SyntaxTest, anyTextGivesAValueOrAnError) {
    const auto words = tokenizeString<std::vector<std::string>>(
        R"(x x: {x}: { } [ ] ( ) ; = . , @ ? ! - + / // ++ == < && let in with assert or 0 1.5 "%s" '' " /a map {} [])");
    std::minstd_rand random;
    for (int round = 0; round < 5'000; ++round) {
        std::string text = "let x = x; in ";
        for (auto count = random() % 8; count > 0; --count)
            text += words[random() % words.size()] + ' ';
        SCOPED_TRACE(text);
        EXPECT_NO_THROW(try { toJSON(eval(text)); } catch (const Error&){});
    }
}

}  // namespace
}  // namespace kox
