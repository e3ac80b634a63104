/*
 * Turns a value into JSON by walking it recursively and appending to one string. `write` chooses
 * by type, and lists and sets call it again for what they hold. The text goes to the stream only
 * once the whole walk has succeeded, so a refusal deep inside leaves the stream untouched. String
 * contexts are collected on the way, so the caller's set may have grown even when the walk fails.
 */
#include "libexpr/value-to-json.hpp"

#include <cmath>
#include <new>
#include <utility>

#include <nlohmann/json.hpp>

#include "libexpr/eval-inline.hpp"
#include "libexpr/limits.hpp"

namespace kox {
namespace {

/// Leaves only scalars to the JSON library, whose own recursion does not watch the stack.
struct JSONWriter {
    void write(Value& v) {
        // Every level of nesting passes through here, so deep or cyclic values meet this check
        // before they can exhaust the stack.
        checkStack();
        // Without `strict`, a thunk stays one and ends in the default case, which refuses it.
        if (strict) state.forceValue(v, pos);

        switch (v.type()) {
        case nNull: text += "null"; break;
        case nBool: text += v.boolean ? "true" : "false"; break;
        case nInt: text += std::to_string(v.integer); break;
        case nFloat:
            // The library would write infinity or NaN as null without complaint.
            if (!std::isfinite(v.fpoint)) refuse("a float that is not finite");
            text += nlohmann::json(v.fpoint).dump();
            break;
        case nString:
            // The array itself may be null, and otherwise ends with a null pointer.
            for (const char** element = v.string.context; element && *element; ++element)
                context.insert(*element);
            writeString(v.string.s);
            break;
        case nPath:
            if (copyToStore) refuse("a path", ": there is no real store to copy it to");
            writeString(v.path);
            break;
        case nList: writeList(v.listItems()); break;
        case nAttrs: writeSet(*v.attrs); break;
        default: refuse(showType(v.type()));
        }
    }

    // The library adds the quotes and escapes. `dump` throws a type_error for invalid UTF-8, which
    // is turned into an error with a position.
    void writeString(const std::string& s) {
        try {
            text += nlohmann::json(s).dump();
        } catch (const nlohmann::json::type_error&) {
            refuse("text that is not UTF-8");
        }
    }

    void writeList(std::span<Value* const> elements) {
        text += '[';
        const char* separator = "";
        for (Value* element : elements) {
            // Yields "" the first time and "," from then on, so there is no comma before the first
            // element or after the last.
            text += std::exchange(separator, ",");
            write(*element);
        }
        text += ']';
    }

    void writeSet(const Bindings& attrs) {
        text += '{';
        const char* separator = "";
        for (const Attr& attr : attrs.alphabetical(state.symbols)) {
            text += std::exchange(separator, ",");
            writeString(state.symbols[attr.name]);
            text += ':';
            write(*attr.value);
        }
        text += '}';
    }

    // `pos` is the position given for the whole conversion, so an error in a nested value is
    // reported there too.
    [[noreturn]] void refuse(std::string_view what, std::string_view reason = "") {
        state.error("cannot convert %s to JSON%s", what, normaltxt(reason)).atPos(pos).debugThrow<EvalError>();
    }

    EvalState& state;
    bool strict;
    bool copyToStore;
    PosIdx pos;
    PathSet& context;
    std::string text = {};
};

}  // namespace

void printValueAsJSON(EvalState& state, bool strict, Value& v, PosIdx pos, std::ostream& out, PathSet& context,
                      bool copyToStore) try {
    JSONWriter writer{.state = state, .strict = strict, .copyToStore = copyToStore, .pos = pos, .context = context};
    writer.write(v);
    out << writer.text;
} catch (const std::bad_alloc&) {
    // The text can grow large; running out of memory for it is reported in the evaluator's own
    // way.
    throwOutOfMemory();
}

}  // namespace kox
