/*
 * Checks the exact text that XMLWriter produces for single elements, with and without attributes
 * and indentation. Each case expands to a test that builds a writer on a string stream, runs one
 * statement and compares the stream with the expected text. The comparison comes after the
 * writer's scope has ended, because the destructor supplies the missing end tags: openElement
 * alone must still yield both tags.
 */
#include "libutil/xml-writer.hpp"

#include <sstream>

#include <gtest/gtest.h>

namespace kox {

// A literal, so that the cases can append their own text by plain concatenation.
#define DECLARATION "<?xml version='1.0' encoding='utf-8'?>\n"

/// Runs `statement` on a `writer`, and checks the text once that writer is destroyed.
#define TEST_WRITES(name, indent, statement, expected) \
    TEST(XMLWriter, name) {                            \
        std::stringstream out;                         \
        {                                              \
            XMLWriter writer(indent, out);             \
            statement;                                 \
        }                                              \
        ASSERT_EQ(out.str(), expected);                \
    }

// The empty statement shows that the constructor alone writes the declaration and the destructor
// adds nothing.
TEST_WRITES(emptyObject, false, /* no call */, DECLARATION)

TEST_WRITES(objectWithEmptyElement, false, writer.openElement("foobar"), DECLARATION "<foobar></foobar>")

TEST_WRITES(objectWithElementWithAttrs, false, writer.openElement("foobar", {{"foo", "bar"}}),
            DECLARATION "<foobar foo=\"bar\"></foobar>")

TEST_WRITES(objectWithElementWithEmptyAttrs, false, writer.openElement("foobar", XMLAttrs{}),
            DECLARATION "<foobar></foobar>")

TEST_WRITES(objectWithElementWithAttrsEscaping, false, writer.openElement("foobar", {{"<key>", "<value>"}}),
            DECLARATION "<foobar <key>=\"&lt;value&gt;\"></foobar>")

TEST_WRITES(objectWithElementWithAttrsIndented, true, writer.openElement("foobar", {{"foo", "bar"}}),
            DECLARATION "<foobar foo=\"bar\">\n</foobar>\n")

TEST_WRITES(writeEmptyElement, false, writer.writeEmptyElement("foobar"), DECLARATION "<foobar />")

TEST_WRITES(writeEmptyElementWithAttributes, false, writer.writeEmptyElement("foobar", {{"foo", "bar"}}),
            DECLARATION "<foobar foo=\"bar\" />")

}  // namespace kox
