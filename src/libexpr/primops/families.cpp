/*
 * Joins the tables of the ten families into one vector on the first call, and returns a view of
 * that same vector from then on.
 */
#include "libexpr/primops/families.hpp"

#include <vector>

namespace kox {

std::span<const PrimOp> primOpTable() {
    static const auto table = [] {
        using namespace primops;
        std::vector<PrimOp> all;
        for (const auto family : {arithmetic(), attrSets(), control(), environment(), lists(), paths(), regexes(),
                                  store(), strings(), versions()})
            all.insert(all.end(), family.begin(), family.end());
        return all;
    }();
    return table;
}

}  // namespace kox
