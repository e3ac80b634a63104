/*
 * Turns values into text, and text into canonical paths. append forces a value and tries the
 * textual kinds first, then, for a lenient coercion only, the others. Sets and lists lead back
 * into append, with the value that stands in for the set or with each element. The text collects
 * in one string, which is handed out only if the whole value could be coerced.
 */
#include "libexpr/coerce.hpp"

#include <utility>

#include "libexpr/eval-inline.hpp"
#include "libexpr/limits.hpp"
#include "libutil/canon-path.hpp"

namespace kox {
namespace {

class TextBuilder {
public:
    TextBuilder(EvalState& state, Coercion coercion) : state(state), coercion(coercion) {}

    void append(Value& v) {
        // Nested lists and chains of outPath recurse through here, so the stack is checked at each
        // level.
        checkStack();
        state.forceValue(v, noPos);
        if (!appendTextual(v) && !(coercion == Coercion::lenient && appendOther(v)))
            state.error("cannot coerce %s to a string", v.type()).debugThrow<TypeError>();
    }

    std::string text;

private:
    bool appendTextual(const Value& v) {
        switch (v.type()) {
        case nString: text += v.string.s; return true;
        case nPath: text += v.path; return true;
        case nAttrs: return appendSet(v);
        default: return false;
        }
    }

    bool appendSet(const Value& set) {
        // The copy on the stack also keeps the compiler from making an endless loop of a cyclic `outPath`.
        Value standIn;
        if (const Attr* toString = set.attrs->get(state.symbols.create("__toString"))) {
            standIn = state.call(*toString->value, {allocValue(set)});
        } else if (const Attr* outPath = set.attrs->get(state.symbols.create("outPath"))) {
            standIn = state.forced(*outPath->value, outPath->pos);
        } else {
            return false;
        }
        append(standIn);
        return true;
    }

    bool appendOther(const Value& v) {
        switch (v.type()) {
        case nInt: text += std::to_string(v.integer); return true;
        // std::to_string writes six decimals, so 1.5 becomes 1.500000.
        case nFloat: text += std::to_string(v.fpoint); return true;
        case nBool: text += v.boolean ? "1" : ""; return true;
        case nNull: return true;
        case nList: appendList(v.listItems()); return true;
        default: return false;
        }
    }

    void appendList(std::span<Value* const> elements) {
        const char* separator = "";
        for (Value* element : elements) {
            // The separator is empty only before the first element. An element without text still
            // gets its space: 1, null and 2 give 1, two spaces and 2.
            text += std::exchange(separator, " ");
            append(*element);
        }
    }

    EvalState& state;
    Coercion coercion;
};

}  // namespace

std::string coerceToString(EvalState& state, Value& v, TraceContext context, Coercion coercion) {
    TextBuilder builder(state, coercion);
    state.withContext(context, [&] { builder.append(v); });
    return std::move(builder.text);
}

Path coerceToPath(EvalState& state, Value& v, TraceContext context) {
    const std::string text = coerceToString(state, v, context);
    // Empty text fails here too, as it has no leading slash. The trace is added by hand because
    // withContext covered only the coercion.
    if (!text.starts_with('/'))
        state.error("string '%s' doesn't represent an absolute path", text)
            .withTrace(context.pos, context.text)
            .debugThrow<EvalError>();
    return CanonPath(text).abs();
}

}  // namespace kox
