/*
 * Turns places in source text into small indexes for the syntax tree and into printable positions
 * for errors.
 */
#include "libexpr/position.hpp"

#include <cassert>
#include <utility>

namespace kox {
namespace {

class SourcePos final : public AbstractPos {
public:
    explicit SourcePos(Pos pos) : pos(std::move(pos)) {}

    void print(std::ostream& out) const override {
        out << "line " << pos.line << ", column " << pos.column;
        if (const auto* file = std::get_if<std::string>(&pos.origin)) out << " of " << *file;
    }

private:
    Pos pos;
};

}  // namespace

Pos::operator std::shared_ptr<AbstractPos>() const {
    return line == 0 ? nullptr : std::make_shared<SourcePos>(*this);
}

void PosTable::beginOrigin(Pos::Origin origin) {
    origins.push_back({offsets.size(), std::move(origin)});
}

PosIdx PosTable::add(Offset offset) {
    assert(!origins.empty());
    // The 1 keeps id 0 free for noPos: the first offset gets id 1, and operator[] subtracts it
    // again.
    return PosIdx(offsets.add(offset).second + 1);
}

}  // namespace kox
