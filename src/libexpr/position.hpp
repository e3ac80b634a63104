#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "libutil/chunked-vector.hpp"
#include "libutil/error.hpp"
#include "libutil/ref.hpp"

namespace kox {

/// A place in source text. Lines and columns count from 1, columns in bytes; line 0 means nowhere.
struct Pos {
    struct none_tag {};
    struct Stdin {
        ref<std::string> source;
    };
    struct String {
        ref<std::string> source;
    };

    /// Where the text came from. The plain string is the path of a file.
    using Origin = std::variant<none_tag, Stdin, String, std::string>;

    uint32_t line = 0;
    uint32_t column = 0;
    Origin origin;

    /// The form that an error carries, which outlives the evaluator. Null for nowhere.
    operator std::shared_ptr<AbstractPos>() const;
};

/// A position in four bytes: an index into a PosTable.
class PosIdx {
public:
    constexpr PosIdx() = default;

    explicit operator bool() const { return id != 0; }

    bool operator==(const PosIdx& other) const { return id == other.id; }
    bool operator<(const PosIdx& other) const { return id < other.id; }

private:
    friend class PosTable;

    explicit PosIdx(uint32_t id) : id(id) {}

    uint32_t id = 0;
};

inline constexpr PosIdx noPos;

/// The positions of all parsed texts. An origin is stored once for the run of positions in it.
class PosTable {
public:
    struct Origin {
        uint32_t idx;  ///< Of the first offset that belongs to it.
        Pos::Origin origin;
    };

    struct Offset {
        uint32_t line;
        uint32_t column;
    };

    /// The positions that are added from now on lie in `origin`. It must be called before `add`.
    void beginOrigin(Pos::Origin origin);

    PosIdx add(Offset offset);

    /// The empty position for `noPos`, and for an index beyond the table.
    Pos operator[](PosIdx p) const {
        if (!p || p.id > offsets.size()) return {};

        const uint32_t idx = p.id - 1;
        const auto later = std::upper_bound(origins.begin(), origins.end(), idx,
                                            [](uint32_t i, const Origin& origin) { return i < origin.idx; });
        return {offsets[idx].line, offsets[idx].column, std::prev(later)->origin};
    }

private:
    std::vector<Origin> origins;
    ChunkedVector<Offset, 8192> offsets{1};
};

}  // namespace kox
