#include "language-test.hpp"
#include "libexpr/tests/capture-logger.hpp"

namespace kox {
namespace {

class BuiltinsTest : public LanguageTest {
protected:
    BuiltinsTest() { prelude = "with builtins; let id = x: x; in "; }
};

TEST_F(BuiltinsTest, thoseThatTheNamedTestsOnlySeeFail) {
    expectValues({
        {"bitAnd 12 10", "8"},
        {"groupBy (s: substring 0 1 s) [ \"b1\" \"a1\" \"b2\" ]", R"({"a":["a1"],"b":["b1","b2"]})"},
        {"zipAttrsWith (name: values: [ name ] ++ values) [ { a = 1; } { a = 2; b = 3; } ]",
         R"({"a":["a",1,2],"b":["b",3]})"},
        {"toPath \"/a//b/../c\" == /a/c", "true"},
        {"[ (pathExists /.) (pathExists \"/dev/null/nothing\") ]", "[true,false]"},
        {"catAttrs \"key\" (genericClosure { startSet = [ { key = 4; } { key = 4; } ];"
         "  operator = item: [ { key = item.key / 2; } { key = 3; } ]; })",
         "[4,2,3,1,0]"},
    });
}

TEST_F(BuiltinsTest, stringsAndVersions) {
    expectValues({
        {R"(concatStringsSep "," [ "" "a" ])", R"(",a")"},
        {R"(replaceStrings [ "" ] [ "-" ] "ab")", R"("-a-b-")"},
        {R"(replaceStrings [ "ab" "a" "" ] [ "a" "X" "." ] "abac")", R"("aX.c.")"},
        {R"([ (substring 1 (-1) "abc") (substring 9 1 "abc") ])", R"(["bc",""])"},
        {R"(toString [ null [ 1 /a ] "" ])", R"(" 1 /a ")"},
        {R"([ (dirOf "a/b") (dirOf "a") (baseNameOf "a/b/") ])", R"(["a",".","b"])"},
        {R"(split "x*" "axb")", R"(["",[],"a",[],"",[],"b",[],""])"},
        {R"(split "^a" "aa\na")", R"(["",[],"a\na"])"},
        {R"x(split "(a|ab)" "abc")x", R"(["",["ab"],"c"])"},
        {R"x([ (match "(.*)(b)?" "") (match "a.b" "a\nb") (match ".." "é") ])x", R"([["",null],[],[]])"},
        {R"(compareVersions "1.99999999999999999999" "1.100000000000000000000")", "-1"},
        {R"([ (compareVersions "1.007" "1-7.") (compareVersions "1a" "1") ])", "[0,1]"},
        {R"([ (parseDrvName "a-b") (parseDrvName "a-1-2") ])",
         R"([{"name":"a-b","version":""},{"name":"a","version":"1-2"}])"},
        {R"([ (placeholder "dev" == placeholder "out") (stringLength (placeholder "")) ])", "[false,53]"},
    });
}

TEST_F(BuiltinsTest, listsSetsAndNumbers) {
    expectValues({
        {"map tail (sort (a: b: head a < head b) [ [2 1] [1 2] [2 3] [1 4] [2 5] ])", "[[2],[4],[1],[3],[5]]"},
        {"sort lessThan (sort (a: b: true) (genList id 100)) == genList id 100", "true"},
        {R"(listToAttrs [ { name = "a"; value = 1; } { name = "a"; value = 2; } ])", R"({"a":1})"},
        {"[ (functionArgs id) (functionArgs map) ]", "[{},{}]"},
        {"[ (foldl' add (1 + 1) []) (any id []) (all id []) ]", "[2,false,true]"},
        {"[ (ceil (-1.5)) (floor (-1.5)) (ceil 9007199254740993) ]", "[-1,-2,9007199254740993]"},
        {"floor (-9223372036854775808.0)", "-9223372036854775808"},
    });
    expectErrors<EvalError>({
        {"ceil 9223372036854775808.0", "outside the range"},
        {"floor (-1e19)", "outside the range"},
        {"floor (1e308 * 10 * 0)", "outside the range"},
        {"mul 4294967296 4294967296", "integer overflow"},
        {"genList id 9223372036854775807", "cannot create list"},
        {R"(sort (a: b: a < 50 || throw "midway") (genList id 100))", "midway"},
    });
}

TEST_F(BuiltinsTest, tryEvalCatchesThrowAndAssertOnly) {
    expectValues({{"(tryEval (assert false; 1)).success", "false"}});
    expectErrors<Abort>({{R"(tryEval (abort "stop"))", "stop"}});
    expectErrors<TypeError>({{"tryEval (1 2)", "not a function"}});
    expectErrors<EvalError>({{"let x = x; in tryEval x", "infinite recursion encountered"}});
}

TEST_F(BuiltinsTest, thoseThatNeedAStoreSaySo) {
    expectErrors<EvalError>({
        {R"(tryEval (derivation { name = "x"; }))", "'derivation' needs a real store"},
        {"storePath /a", "'storePath' needs a real store"},
        {"filterSource id /a", "'filterSource' needs a real store"},
    });
}

TEST_F(BuiltinsTest, anAttributeOfAFileKnowsItsPlace) {
    Value v;
    state.eval(state.parseExpr("builtins.unsafeGetAttrPos \"a\"\n{ a = 1; }", Path("/a.kox"), "/"), v);
    EXPECT_EQ(toJSON(v), R"({"column":3,"file":"/a.kox","line":2})");
}

TEST_F(BuiltinsTest, traceShowsAnyValueWithoutForcingItDeeply) {
    const CaptureLogging logging;
    eval(R"(builtins.trace "100%" (builtins.trace [ (throw "") ] 1))");
    EXPECT_EQ(logging.get(), "trace: 100%\ntrace: a list of size 1\n");
}

// These are large enough for many collections on the way, and for a quadratic cost to time out.
TEST_F(BuiltinsTest, largeInputs) {
    prelude += "let n = 100000; numbers = genList id n; sum = foldl' add 0; in ";
    expectValues({
        {"sum (genList id 1000000)", "499999500000"},
        {"sort lessThan (genList (i: n - 1 - i) n) == numbers", "true"},
        {"sum (attrValues (listToAttrs (map (i: { name = toString i; value = i; }) numbers)))", "4999950000"},
        {"sum (concatLists (attrValues (groupBy (i: toString (i / 2)) numbers)))", "4999950000"},
        {"catAttrs \"key\" (genericClosure { startSet = [ { key = 0; } ];"
         "  operator = item: filter (next: next.key < n) [ { key = item.key + 1; } ]; }) == numbers",
         "true"},
        {R"x(stringLength (head (match "(.*)" (concatStringsSep "" (map (_: "0123456789a") numbers)))))x", "1100000"},
    });
}

}  // namespace
}  // namespace kox
