/*
 * Holds the single compiled copy of the formatter and the parts of hintformat that are not
 * templates.
 */
#include "libutil/fmt.hpp"

template class boost::basic_format<char>;

namespace kox {

boost::format& detail::operator%(boost::format& format, const FormatArgument& argument) {
    return format.operator%(argument);
}

hintformat::hintformat(const std::string& format) : fmt(format) {
    // This mask takes effect after parsing, so an ill-formed format still throws.
    fmt.exceptions(boost::io::all_error_bits ^ boost::io::too_few_args_bit ^ boost::io::too_many_args_bit);
}

std::string hintformat::str() const {
    return fmt.str();
}

std::ostream& operator<<(std::ostream& out, const hintformat& hint) {
    return out << hint.str();
}

}  // namespace kox
