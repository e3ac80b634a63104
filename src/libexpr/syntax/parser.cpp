/*
 * Builds the expression tree from the tokens of a whole text. `parse` creates a short-lived
 * `Parser`, which tokenizes everything up front and then walks the tokens with a single index,
 * `next`. Each grammar function consumes the tokens of its rule and returns a node made by
 * `state.makeExpr`. Binding strength is not spread over the grammar functions: `operation`,
 * `operand` and `infix` take it from the `operators` table. The first error throws a ParseError,
 * so no function has to recover.
 */
#include "libexpr/syntax/parser.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>
#include <variant>

#include "libexpr/eval.hpp"
#include "libexpr/limits.hpp"
#include "libexpr/syntax/lexer.hpp"

namespace kox {
namespace {

/// The operator whose right side is an attribute path, not an expression.
struct HasAttrOp {};

struct Operator {
    // A right operator lets its right side contain operators of its own level; left and unchained
    // ones demand a higher level. Unchained ones also refuse a neighbour of the same level.
    enum Fixity { prefix, left, right, unchained };

    int level;  ///< The higher, the tighter it binds.
    Fixity fixity;
    std::string_view text;
    std::variant<UnaryOp, LogicalOp, BinaryOp, HasAttrOp> meaning;
};

// Operators of one level share a fixity, which `operation` relies on when it refuses chains. For a
// prefix operator the level limits what its operand takes in: "!a + b" is !(a + b), but "-a * b"
// is (-a) * b.
constexpr Operator operators[] = {
    {1, Operator::right, "->", LogicalOp::implies},
    {2, Operator::left, "||", LogicalOp::either},
    {3, Operator::left, "&&", LogicalOp::both},
    {4, Operator::unchained, "==", BinaryOp::equal},
    {4, Operator::unchained, "!=", BinaryOp::notEqual},
    {5, Operator::unchained, "<", BinaryOp::less},
    {5, Operator::unchained, "<=", BinaryOp::lessOrEqual},
    {5, Operator::unchained, ">", BinaryOp::greater},
    {5, Operator::unchained, ">=", BinaryOp::greaterOrEqual},
    {6, Operator::right, "//", BinaryOp::update},
    {7, Operator::prefix, "!", UnaryOp::logicalNot},
    {8, Operator::left, "+", BinaryOp::add},
    {8, Operator::left, "-", BinaryOp::subtract},
    {9, Operator::left, "*", BinaryOp::multiply},
    {9, Operator::left, "/", BinaryOp::divide},
    {10, Operator::right, "++", BinaryOp::concat},
    {11, Operator::unchained, "?", HasAttrOp{}},
    {12, Operator::prefix, "-", UnaryOp::negate},
};

// The flag tells the two meanings of "-" apart. The pointer leads into the constant table, so it
// stays valid for as long as a caller keeps it.
const Operator* findOperator(const Token& token, bool prefix) {
    for (const auto& op : operators)
        if (token.is(op.text) && (op.fixity == Operator::prefix) == prefix) return &op;
    return nullptr;
}

// Decides whether another argument follows. Operators do not count, so "f -1" subtracts and a
// negative argument needs parentheses.
bool beginsPrimary(const Token& token) {
    if (token.kind == Token::reserved) return token.is("(") || token.is("[") || token.is("{");
    return token.kind != Token::end;
}

/// Recursive descent, with one function for each rule of the grammar.
class Parser {
public:
    // `basePath` is kept by reference and must outlive the parser.
    Parser(EvalState& state, std::string_view text, const CanonPath& basePath)
        : state(state), basePath(basePath), tokens(tokenize(text, state.positions)) {}

    Expr* wholeText() {
        Expr* e = expression();
        // Without this check, leftovers such as the bracket in "1 )" would be ignored.
        if (peek().kind != Token::end) unexpected("the end of the text");
        return e;
    }

private:
    Expr* expression() {
        checkStack();
        const PosIdx pos = peek().pos;
        if (accept("let")) {
            // Needs a statement of its own. The order in which C++ evaluates arguments is
            // unspecified, and both this call and `expression()` consume tokens.
            Definitions bound = definitions("in");
            return state.makeExpr<ExprLet>(pos, std::move(bound), expression());
        }
        if (accept("with")) return clauseAndBody<ExprWith>(pos);
        if (accept("assert")) return clauseAndBody<ExprAssert>(pos);
        // Level 0 is below every operator in the table, so all of them are admitted.
        return atLambda() ? lambda() : operation(0);
    }

    template <typename Node>
    Expr* clauseAndBody(PosIdx pos) {
        Expr* clause = expression();
        expect(";");
        return state.makeExpr<Node>(pos, clause, expression());
    }

    /// It takes up to three tokens to tell formals from a set.
    bool atLambda() const {
        const auto endsParameter = [](const Token& token) { return token.is(":") || token.is("@"); };
        if (peek().kind == Token::identifier) return endsParameter(peek(1));
        if (!peek().is("{")) return false;
        // "{ }" alone may be an empty set or a lambda without formals; what follows the brace
        // decides.
        if (peek(1).is("}")) return endsParameter(peek(2));
        // In a set, a name is followed by "=" or ".", so any of these tokens behind the first name
        // means formals.
        return peek(1).is("...") || peek(2).is(",") || peek(2).is("?") || peek(2).is("}");
    }

    Expr* lambda() {
        const PosIdx pos = peek().pos;
        Symbol parameter;
        std::optional<Formals> pattern;
        if (peek().is("{")) {
            pattern = formals();
            if (accept("@")) parameter = identifier();
        } else {
            parameter = identifier();
            if (accept("@")) pattern = formals();
        }
        // Rejects "{ a }@a: a". Without a parameter the symbol is empty, and no formal has that
        // name.
        if (pattern && pattern->names.contains(parameter)) duplicate("argument", parameter, pos);

        expect(":");
        return state.makeExpr<ExprLambda>(pos, parameter, std::move(pattern), expression());
    }

    Formals formals() {
        Formals result;
        expect("{");
        while (!peek().is("}")) {
            // The dots must come last: the loop stops behind them, and a closing brace is
            // expected.
            result.allowsOthers = accept("...");
            if (result.allowsOthers) break;

            const PosIdx pos = peek().pos;
            const Symbol name = identifier();
            // A null value marks a formal without a default. `emplace` keeps the earlier entry
            // when a name repeats, and its `second` is then false.
            if (!result.names.emplace(name, Definition{pos, accept("?") ? expression() : nullptr}).second)
                duplicate("argument", name, pos);
            // After a comma the loop condition looks for the brace again, which permits a trailing
            // comma.
            if (!accept(",")) break;
        }
        expect("}");
        return result;
    }

    /// Stops at an operator below `lowestLevel`.
    Expr* operation(int lowestLevel) {
        checkStack();
        // In "1 + 2 * 3" the "+" of level 8 reads its right side from level 9 up, which takes in
        // "2 * 3". In "8 - 3 - 2" the right side stops at the second "-", so this loop builds (8 -
        // 3) - 2.
        Expr* e = operand();
        const Operator* previous = nullptr;
        while (const Operator* op = findOperator(peek(), false)) {
            if (op->level < lowestLevel) break;
            // In "a == b == c" the right side of the first "==" stops before the second, which
            // then arrives here. "a < b == c" passes, as the levels differ.
            if (previous && previous->level == op->level && op->fixity == Operator::unchained)
                fail(peek().pos, hintfmt("'%s' cannot follow '%s' without parentheses", op->text, previous->text));
            e = infix(e, *op);
            previous = op;
        }
        return e;
    }

    Expr* operand() {
        const Operator* op = findOperator(peek(), true);
        if (!op) return application();
        const PosIdx pos = advance().pos;
        // A prefix operator is accepted whatever level the caller asked for, and then sets its
        // own. "1 * !a + b" thus becomes 1 * !(a + b).
        return state.makeExpr<ExprUnary>(pos, std::get<UnaryOp>(op->meaning), operation(op->level));
    }

    Expr* infix(Expr* left, const Operator& op) {
        const PosIdx pos = advance().pos;
        if (std::holds_alternative<HasAttrOp>(op.meaning)) return state.makeExpr<ExprHasAttr>(pos, left, attrPath());

        // Passing the operator's own level makes "a -> b -> c" group as a -> (b -> c).
        Expr* right = operation(op.fixity == Operator::right ? op.level : op.level + 1);
        if (const auto* logical = std::get_if<LogicalOp>(&op.meaning))
            return state.makeExpr<ExprLogical>(pos, *logical, left, right);
        return state.makeExpr<ExprBinary>(pos, std::get<BinaryOp>(op.meaning), left, right);
    }

    Expr* application() {
        const PosIdx pos = peek().pos;
        Expr* e = selection();
        // Each call takes one argument, so "f a b" becomes a call of (f a) with b. Both nodes
        // carry the position of `f`.
        while (beginsPrimary(peek()))
            e = state.makeExpr<ExprCall>(pos, e, selection());
        return e;
    }

    Expr* selection() {
        checkStack();
        const PosIdx pos = peek().pos;
        Expr* subject = primary();
        if (!accept(".")) return subject;
        AttrPath path = attrPath();
        // The fallback is a selection, not a full expression: "f a.b or c d" passes two arguments,
        // (a.b or c) and d. It is null if there is no "or".
        return state.makeExpr<ExprSelect>(pos, subject, std::move(path), accept("or") ? selection() : nullptr);
    }

    Expr* primary() {
        const PosIdx pos = peek().pos;
        if (peek().kind == Token::identifier) return state.makeExpr<ExprVar>(pos, identifier());
        if (accept("(")) {
            // Parentheses leave no node behind, so `define` sees a set inside them as a set.
            Expr* e = expression();
            expect(")");
            return e;
        }
        if (accept("[")) {
            std::vector<Expr*> elements;
            // Elements are selections, so "[ f x ]" has two of them. At the end of the text
            // `selection` throws, which ends the loop for an unclosed list.
            while (!accept("]"))
                elements.push_back(selection());
            return state.makeExpr<ExprList>(pos, std::move(elements));
        }
        if (accept("{")) {
            auto* set = state.makeExpr<ExprAttrs>(pos);
            set->definitions = definitions("}");
            return set;
        }
        // Whatever cannot begin an expression also arrives here, and `literal` reports it.
        return state.makeExpr<ExprLiteral>(pos, literal());
    }

    Value literal() {
        Value v;
        switch (peek().kind) {
        case Token::integer: v.mkInt(number<KoxInt>()); break;
        case Token::floating: v.mkFloat(number<KoxFloat>()); break;
        case Token::string: v.mkStringCopy(advance().text); break;
        case Token::path: v.mkPathCopy(CanonPath(advance().text, basePath).abs()); break;
        default: unexpected("an expression");
        }
        return v;
    }

    template <typename N>
    N number() {
        const auto& [kind, text, pos] = advance();
        N n{};
        // The lexer has checked the form already, so what can still go wrong is the range. A minus
        // sign is an operator of its own, so the digits without it must fit.
        if (std::from_chars(text.data(), text.data() + text.size(), n).ec != std::errc())
            fail(pos, hintfmt("the number %s is out of range", text));
        return n;
    }

    Definitions definitions(std::string_view terminator) {
        Definitions result;
        // If the terminator is missing, `attrPath` or one of the `expect` calls throws.
        while (!accept(terminator)) {
            const PosIdx pos = peek().pos;
            const AttrPath path = attrPath();
            expect("=");
            Expr* value = expression();
            expect(";");

            // "a.b = 1" is short for "a = { b = 1; }".
            for (size_t i = path.size() - 1; i > 0; --i) {
                // Works from the last name back to the second. "a.b.c = 1" wraps 1 as { c = 1; },
                // then as { b = { c = 1; }; }, which is defined as `a`. `attrPath` returns at
                // least one name, so `size() - 1` cannot wrap.
                auto* set = state.makeExpr<ExprAttrs>(pos);
                set->definitions.emplace(path[i], Definition{pos, value});
                value = set;
            }
            define(result, path.front(), {pos, value});
        }
        return result;
    }

    /// A name may be defined twice only if both values are written as sets, which then merge.
    void define(Definitions& target, Symbol name, const Definition& definition) {
        checkStack();
        // `emplace` leaves an existing definition in place and points to it, so the merge goes
        // into the earlier set.
        const auto [earlier, isNew] = target.emplace(name, definition);
        if (isNew) return;

        auto* into = dynamic_cast<ExprAttrs*>(earlier->second.value);
        const auto* from = dynamic_cast<ExprAttrs*>(definition.value);
        if (!into || !from) duplicate("attribute", name, definition.pos);
        // "a.b = 1; a.c = 2;" ends as one set with `b` and `c`. With "a.b = 1; a.b = 2;" the
        // recursion reaches `b`, finds two numbers and reports the duplicate there.
        for (const auto& [innerName, inner] : from->definitions)
            define(into->definitions, innerName, inner);
    }

    AttrPath attrPath() {
        AttrPath path;
        do {
            // "or" is a keyword but may still name an attribute. Other keywords have to be quoted.
            if (peek().kind != Token::identifier && peek().kind != Token::string && !peek().is("or"))
                unexpected("an attribute name");
            path.push_back(state.symbols.create(advance().text));
        } while (accept("."));
        return path;
    }

    Symbol identifier() {
        if (peek().kind != Token::identifier) unexpected("an identifier");
        return state.symbols.create(advance().text);
    }

    /// Past the end there are only `Token::end`s.
    const Token& peek(size_t ahead = 0) const { return tokens[std::min(next + ahead, tokens.size() - 1)]; }

    // The reference stays valid after later moves, because the token vector is constant. `next`
    // may run past the end, since `peek` limits the index.
    const Token& advance() {
        const Token& token = peek();
        ++next;
        return token;
    }

    bool accept(std::string_view word) {
        // `is` matches reserved tokens alone, so a string that holds "in" does not close a "let".
        if (!peek().is(word)) return false;
        advance();
        return true;
    }

    void expect(std::string_view word) {
        if (!accept(word)) unexpected(fmt("'%s'", word));
    }

    [[noreturn]] void unexpected(std::string_view expected) const {
        const auto& [kind, text, pos] = peek();
        // The end token has no text, and a string's text is its unescaped value, so neither is
        // quoted in the message.
        const std::string found = kind == Token::end      ? "the end of the text"
                                  : kind == Token::string ? "a string"
                                                          : fmt("'%s'", text);
        fail(pos, hintfmt("expected %s but found %s", normaltxt(expected), found));
    }

    [[noreturn]] void duplicate(std::string_view what, Symbol name, PosIdx pos) const {
        fail(pos, hintfmt("duplicate %s '%s'", normaltxt(what), state.symbols[name]));
    }

    [[noreturn]] void fail(PosIdx pos, const hintformat& problem) const {
        throw ParseError(state.positions[pos], problem);
    }

    EvalState& state;
    const CanonPath& basePath;
    const std::vector<Token> tokens;
    size_t next = 0;
};

}  // namespace

Expr* parse(EvalState& state, std::string_view text, const CanonPath& basePath) {
    return Parser(state, text, basePath).wholeText();
}

}  // namespace kox
