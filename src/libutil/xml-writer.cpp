/*
 * Writes XML tags straight to a stream and keeps the names of the open elements in pendingElems,
 * used as a stack. Opening an element pushes its name and an end tag takes the last one off, so
 * elements close in reverse order. The size of the stack also sets the indentation. After close no
 * start tag is accepted; the destructor calls it again, and then finds nothing left to end.
 */
#include "libutil/xml-writer.hpp"

#include "libutil/error.hpp"

namespace kox {
namespace {

std::string escaped(std::string_view value) {
    std::string text;
    for (const char c : value) {
        switch (c) {
        case '<': text += "&lt;"; break;
        case '>': text += "&gt;"; break;
        case '&': text += "&amp;"; break;
        case '"': text += "&quot;"; break;
        // A reader would turn these into blanks.
        case '\t': text += "&#9;"; break;
        case '\n': text += "&#10;"; break;
        case '\r': text += "&#13;"; break;
        default:
            // Where char is signed, the bytes of a multi-byte UTF-8 character are negative, and `c
            // >= 0` lets them through.
            if (c >= 0 && c < ' ') throw Error("XML cannot hold the control character %d", int{c});
            text += c;
        }
    }
    return text;
}

}  // namespace

XMLWriter::XMLWriter(bool indent, std::ostream& output) : output(output), indent(indent) {
    output << "<?xml version='1.0' encoding='utf-8'?>\n";
}

XMLWriter::~XMLWriter() {
    close();
}

void XMLWriter::close() {
    while (!pendingElems.empty())
        writeEndTag();
    closed = true;
}

void XMLWriter::openElement(std::string_view name, const XMLAttrs& attrs) {
    writeStartTag(name, attrs, ">");
    // Pushed after the start tag is written, so that the tag is indented by the number of its
    // ancestors.
    pendingElems.emplace_back(name);
}

void XMLWriter::closeElement() {
    if (pendingElems.empty()) throw Error("there is no open XML element to close");
    writeEndTag();
}

void XMLWriter::writeEmptyElement(std::string_view name, const XMLAttrs& attrs) {
    writeStartTag(name, attrs, " />");
}

void XMLWriter::writeStartTag(std::string_view name, const XMLAttrs& attrs, std::string_view ending) {
    if (closed) throw Error("cannot write element '%s' to a closed XML document", name);
    indent_(pendingElems.size());
    output << '<' << name;
    writeAttrs(attrs);
    output << ending << (indent ? "\n" : "");
}

void XMLWriter::writeEndTag() {
    // The element itself is still on the stack, hence the 1. Callers make sure that the stack is
    // not empty, or the subtraction would wrap.
    indent_(pendingElems.size() - 1);
    output << "</" << pendingElems.back() << '>' << (indent ? "\n" : "");
    pendingElems.pop_back();
}

void XMLWriter::writeAttrs(const XMLAttrs& attrs) {
    for (const auto& [name, value] : attrs)
        output << ' ' << name << "=\"" << escaped(value) << '"';
}

void XMLWriter::indent_(size_t depth) {
    if (indent) output << std::string(2 * depth, ' ');
}

}  // namespace kox
