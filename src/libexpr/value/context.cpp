/*
 * Converts between the text of a context element and its variant. The first character selects the
 * form: "=" or "!" for the two marked ones, and anything else is taken for a plain path. Printing
 * puts the same marks back.
 */
#include "libexpr/value/context.hpp"

#include "libstore/store-api.hpp"

namespace kox {

KoxStringContextElem KoxStringContextElem::parse(const Store& store, std::string_view text) {
    const auto malformed = [&](const char* reason) {
        return BadKoxStringContextElem("'%s' is not a string context element: %s", text, normaltxt(reason));
    };

    if (text.empty()) throw malformed("it is empty");
    if (text.starts_with('=')) return DrvDeep{store.parseStorePath(text.substr(1))};
    if (!text.starts_with('!')) return Opaque{store.parseStorePath(text)};

    // The search starts after the leading "!". For "!foo!/p" it finds index 4, so the output is
    // the 3 characters from index 1 and the path starts at 5.
    const size_t bang = text.find('!', 1);
    if (bang == std::string_view::npos) throw malformed("it lacks a second '!'");
    // The path is parsed before the output name is checked, so a bad path is reported first.
    Built built{store.parseStorePath(text.substr(bang + 1)), std::string(text.substr(1, bang - 1))};
    if (!StorePath::isValidName(built.output)) throw malformed("its output name is not valid");
    return built;
}

std::string KoxStringContextElem::to_string(const Store& store) const {
    if (const auto* opaque = std::get_if<Opaque>(this)) return store.printStorePath(opaque->path);
    if (const auto* deep = std::get_if<DrvDeep>(this)) return '=' + store.printStorePath(deep->drvPath);
    // The other two alternatives have returned by now, so `get` cannot throw for a wrong one.
    const auto& built = std::get<Built>(*this);
    return '!' + built.output + '!' + store.printStorePath(built.drvPath);
}

}  // namespace kox
