#include "libutil/serialise.hpp"

namespace kox {

void StringSink::operator()(std::string_view data) {
    s += data;
}

void BufferedSink::operator()(std::string_view data) {
    constexpr size_t capacity = 32 << 10;
    if (buffer.size() + data.size() > capacity) flush();
    if (data.size() > capacity)
        write(data);
    else
        buffer += data;
}

void BufferedSink::flush() {
    if (buffer.empty()) return;
    write(buffer);
    buffer.clear();
}

}  // namespace kox
