#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

namespace kox {

using XMLAttrs = std::map<std::string, std::string>;

/// Writes an XML document to a stream, tag by tag.
///
/// Attribute values are escaped. Names of elements and attributes are written as they are, so they must
/// not come from outside. Throws Error for a value with a control character that XML cannot hold, and for
/// a tag that comes after `close` or has no element to end.
class XMLWriter {
public:
    /// Writes the declaration. With `indent`, each tag gets a line. `output` must outlive the writer.
    XMLWriter(bool indent, std::ostream& output);
    XMLWriter(const XMLWriter&) = delete;
    ~XMLWriter();

    /// Ends the elements that are still open, as the destructor does.
    void close();

    void openElement(std::string_view name, const XMLAttrs& attrs = {});
    void closeElement();
    void writeEmptyElement(std::string_view name, const XMLAttrs& attrs = {});

private:
    void writeStartTag(std::string_view name, const XMLAttrs& attrs, std::string_view ending);
    void writeEndTag();
    void writeAttrs(const XMLAttrs& attrs);
    void indent_(size_t depth);

    std::ostream& output;
    bool indent;
    bool closed = false;
    std::list<std::string> pendingElems;
};

}  // namespace kox
