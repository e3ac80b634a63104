#pragma once

#include <string>
#include <string_view>

namespace kox {

/// Receives a stream of bytes, piece by piece. Where one piece ends and the next begins means nothing.
struct Sink {
    virtual ~Sink() = default;

    /// `data` is valid during the call only.
    virtual void operator()(std::string_view data) = 0;

    /// Whether the sink can take more.
    virtual bool good() { return true; }
};

/// A sink that may hold data back until it is told that the stream has ended.
struct FinishSink : virtual Sink {
    /// Call it once, after the last piece. Destroying the sink is no substitute.
    virtual void finish() = 0;
};

/// Collects all that it receives.
struct StringSink : Sink {
    std::string s;

    void operator()(std::string_view data) override;
};

/// Gathers small pieces into larger ones, in a buffer of bounded size.
struct BufferedSink : virtual Sink {
    void operator()(std::string_view data) override;

    /// Hands on what the buffer holds.
    void flush();

    /// Receives the gathered pieces. Calling it directly overtakes the buffer.
    virtual void write(std::string_view data) = 0;

private:
    std::string buffer;
};

}  // namespace kox
