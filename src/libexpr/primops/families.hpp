#pragma once

#include <span>

#include "libexpr/eval-inline.hpp"
#include "libexpr/primop.hpp"

/// The built-ins, one family to a file. To add one, write its function and give it a row in the table at
/// the end of that file.
///
/// A built-in forces its arguments in an order that the error-trace tests depend on, and the texts of its
/// traces are compared exactly, oddities included.
namespace kox::primops {

std::span<const PrimOp> arithmetic();
std::span<const PrimOp> attrSets();
std::span<const PrimOp> control();
std::span<const PrimOp> environment();
std::span<const PrimOp> lists();
std::span<const PrimOp> paths();
std::span<const PrimOp> regexes();
std::span<const PrimOp> store();
std::span<const PrimOp> strings();
std::span<const PrimOp> versions();

}  // namespace kox::primops
