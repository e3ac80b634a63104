#pragma once

#include <string>

#include <gtest/gtest.h>

#include "libexpr/eval-inline.hpp"

// Assertions on how a built-in fails, for tests on the fixture LibExprTest.
//
// `args` is a string literal with the name of a built-in and its arguments. Evaluating "builtins." args
// deeply must throw a `type` whose message is the hint `message`, and whose newest trace names the call.

/// The call is the only trace.
#define ASSERT_BUILTIN_ERROR_1(args, type, message) KOX_ASSERT_BUILTIN_ERROR(args, type, message, 1, )

/// The hint `context` is the one trace that is older than the call.
#define ASSERT_BUILTIN_ERROR_2(args, type, message, context) \
    KOX_ASSERT_BUILTIN_ERROR(args, type, message, 2, KOX_ASSERT_CONTEXT_TRACE(context))

#define KOX_ASSERT_CONTEXT_TRACE(context)                          \
    ASSERT_EQ(PrintToString(trace->hint), PrintToString(context)); \
    ++trace

// The class is judged last, by rethrowing. Traces are read from the back, where the oldest is.
// clang-format off
#define KOX_ASSERT_BUILTIN_ERROR(args, type, message, count, checkOlderTraces)                         \
    ASSERT_THROW(                                                                                      \
        using testing::PrintToString;                                                                  \
        const std::string expr(args);                                                                  \
        const std::string name = expr.substr(0, expr.find(" "));                                       \
        try {                                                                                          \
            Value v = eval("builtins." args);                                                          \
            state.forceValueDeep(v);                                                                   \
        } catch (BaseError& e) {                                                                       \
            ASSERT_EQ(PrintToString(e.info().msg), PrintToString(message));                            \
            ASSERT_EQ(e.info().traces.size(), count)                                                   \
                << "while testing " args << std::endl << e.what();                                     \
            auto trace = e.info().traces.rbegin();                                                     \
            checkOlderTraces;                                                                          \
            ASSERT_EQ(PrintToString(trace->hint),                                                      \
                      PrintToString(hintfmt("while calling the '%s' builtin", name)));                 \
            throw;                                                                                     \
        },                                                                                             \
        type)
// clang-format on
