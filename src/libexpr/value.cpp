/*
 * Builds values in the collected heap and prints them for messages. The `alloc` functions first
 * make an unset value and then fill it through one of its `mk` methods; until then its tag is zero
 * and `type()` would abort. Printing goes by `type()`, shows scalars in full and gives just the
 * type, or type and size, for the rest, so it never follows a thunk or a cycle.
 */
#include "libexpr/value.hpp"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <iterator>
#include <new>
#include <ostream>
#include <string>

#include "libexpr/attr-set.hpp"

namespace kox {
namespace {

/// The shortest text that reads back as `number`, with ".0" added where that would be an integer's.
std::string showFloat(KoxFloat number) {
    char buffer[32];  // The longest, such as "-2.2250738585072014e-308", has 24 characters.
    // `to_chars` writes no NUL, so the returned end pointer is what bounds the text.
    std::string text(buffer, std::to_chars(buffer, std::end(buffer), number).ptr);
    // 3.0 comes out as "3" and becomes "3.0". "1e+20", "inf" and "nan" contain letters and are
    // left alone.
    if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

// An empty list is a tListN of size 0; only lengths 1 and 2 use the slots inside the value. The
// list is built in a local first, so `elements` may even lie in this value's own slots. Only the
// pointers are copied: the elements are shared.
void Value::mkList(std::span<Value* const> elements) {
    Value list;
    list.internalType = elements.size() == 1 ? tList1 : elements.size() == 2 ? tList2 : tListN;
    if (list.internalType == tListN)
        list.bigList = {elements.size(), static_cast<Value**>(allocTraced(elements.size_bytes()))};
    std::copy(elements.begin(), elements.end(), list.listElems());
    *this = list;
}

Value* allocValue(const Value& initial) {
    // The collector owns the memory, so no caller deletes it.
    return new (allocTraced(sizeof(Value))) Value(initial);
}

Value* allocString(std::string_view text) {
    Value* string = allocValue();
    string->mkStringCopy(text);
    return string;
}

Value* allocList(std::span<Value* const> elements) {
    Value* list = allocValue();
    list->mkList(elements);
    return list;
}

Value* allocApp(Value* fun, Value* arg) {
    Value* call = allocValue();
    call->mkApp(fun, arg);
    return call;
}

std::string_view showType(ValueType type) {
    switch (type) {
    case nThunk: return "a thunk";
    case nInt: return "an integer";
    case nFloat: return "a float";
    case nBool: return "a Boolean";
    case nString: return "a string";
    case nPath: return "a path";
    case nNull: return "null";
    case nAttrs: return "a set";
    case nList: return "a list";
    case nFunction: return "a function";
    case nExternal: return "an external value";
    }
    // Reached only for a number that is not an enumerator. Without a default case, the compiler
    // can warn when a new type lacks a name.
    std::abort();
}

std::ostream& operator<<(std::ostream& out, ValueType type) {
    return out << showType(type);
}

std::ostream& operator<<(std::ostream& out, const Value& v) {
    switch (v.type()) {
    case nInt: return out << v.integer;
    case nFloat: return out << showFloat(v.fpoint);
    case nBool: return out << (v.boolean ? "true" : "false");
    // `std::quoted` puts a backslash before quotes and backslashes, but leaves newlines as they
    // are.
    case nString: return out << std::quoted(v.string.s);
    case nPath: return out << v.path;
    case nAttrs: return out << v.type() << " of size " << v.attrs->size();
    case nList: return out << v.type() << " of size " << v.listSize();
    default: return out << v.type();
    }
}

}  // namespace kox
