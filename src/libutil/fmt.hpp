#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include <boost/format.hpp>

// The formatter is slow to compile, so that is done once, in the library.
extern template class boost::basic_format<char>;

namespace kox {

inline constexpr std::string_view ansiHighlight = "\x1b[35;1m";
inline constexpr std::string_view ansiNormal = "\x1b[0m";

namespace detail {

/// A reference to anything printable. With it the formatter is compiled for one argument type only.
class FormatArgument {
public:
    template <typename T>
    explicit FormatArgument(const T& value)
        : object(&value), print([](std::ostream& out, const void* erased) { out << *static_cast<const T*>(erased); }) {}

    friend std::ostream& operator<<(std::ostream& out, const FormatArgument& argument) {
        argument.print(out, argument.object);
        return out;
    }

private:
    const void* object;
    void (*print)(std::ostream&, const void*);
};

boost::format& operator%(boost::format& format, const FormatArgument& argument);

}  // namespace detail

/// Feeds the arguments, in order, to a boost::format or a hintformat.
template <typename F>
void formatHelper(F&) {}

template <typename F, typename T, typename... Args>
void formatHelper(F& f, const T& x, const Args&... args) {
    formatHelper(f % x, args...);
}

/// Formats plain text, in Boost.Format's syntax.
/// Surplus arguments are ignored; too few throw boost::io::too_few_args.
template <typename... Args>
std::string fmt(const std::string& fs, const Args&... args) {
    boost::format f(fs);
    f.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
    formatHelper(f, detail::FormatArgument(args)...);
    return f.str();
}

/// Prints a value highlighted, as a hint shows its arguments.
template <typename T>
struct yellowtxt {
    explicit yellowtxt(const T& value) : value(value) {}
    const T& value;
};

template <typename T>
std::ostream& operator<<(std::ostream& out, const yellowtxt<T>& y) {
    return out << ansiHighlight << y.value << ansiNormal;
}

/// Exempts an argument of a hint from highlighting.
template <typename T>
struct normaltxt {
    explicit normaltxt(const T& value) : value(value) {}
    const T& value;
};

/// The text of an error or a trace: a format string with its arguments highlighted.
/// Too few or too many arguments are tolerated, so that a slip in a message does not hide the error.
class hintformat {
public:
    /// Throws boost::io::bad_format_string if `format` is ill-formed, so never pass it outside text.
    explicit hintformat(const std::string& format);

    /// The value is printed at once, and need not outlive the call.
    template <typename T>
    hintformat& operator%(const T& value) {
        // Deduction copies a value that is a yellowtxt already, so it is highlighted once.
        return *this % normaltxt(yellowtxt(value));
    }

    template <typename T>
    hintformat& operator%(const normaltxt<T>& value) {
        fmt % detail::FormatArgument(value.value);
        return *this;
    }

    std::string str() const;

private:
    boost::format fmt;
};

std::ostream& operator<<(std::ostream& out, const hintformat& hint);

template <typename... Args>
hintformat hintfmt(const std::string& fs, const Args&... args) {
    hintformat f(fs);
    formatHelper(f, args...);
    return f;
}

/// A hint that prints exactly `plain_string`, which is not read as a format.
inline hintformat hintfmt(const std::string& plain_string) {
    return hintfmt("%s", normaltxt(plain_string));
}

}  // namespace kox
