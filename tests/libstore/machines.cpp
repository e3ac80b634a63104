#include "libstore/machines.hpp"

#include "libstore/globals.hpp"
#include "support.hpp"

namespace kox {
namespace {

Machines parse(const std::string& list) {
    settings.machineList = list;
    return getMachines();
}

TEST(Machines, aMalformedEntryNamesItsColumnAndText) {
    const TempDir dir;
    dir.write("pong", "@ping");
    const std::pair<std::string, const char*> cases[] = {
        {"- x86_64-linux", "column 1 (store URI), '-'"},
        {"host - - 4294967296", "column 4 (maximum jobs), '4294967296'"},
        {"host - - 1 1.5 - - ?", "column 5 (speed factor), '1.5'"},
        {"fine; host - - - - - - Zg=", "column 8 (public host key), 'Zg='"},
        {"host - - - - - - - more", "column 9 (surplus), 'more'"},
        {"@", "file name"},
        {'@' + dir.write("ping", "host\n@pong"), "includes itself"},
    };
    for (const auto& row : cases)
        EXPECT_THAT(errorOf<FormatError>([&] { parse(row.first); }), HasSubstr(row.second));
}

TEST(Machines, aFileThatCannotBeReadIsAnError) {
    EXPECT_THAT(errorOf<SysError>([] { parse("@/"); }), HasSubstr("cannot read '/'"));
}

TEST(Machines, filesAreSplicedInPlace) {
    const TempDir dir;
    dir.write("more machines", "b\r\n");
    const auto machines = parse("a;@" + dir.write("list", "@more machines\n@more machines") + ";dummy://");

    Strings uris;
    for (const auto& machine : machines)
        uris.push_back(machine.storeUri);
    EXPECT_EQ(uris, Strings({"ssh://a", "ssh://b", "ssh://b", "dummy://"}));
}

TEST(Machines, knowTheirFeaturesButCannotBeReached) {
    const Machine machine = parse("host - - - - kvm benchmark").at(0);
    EXPECT_TRUE(machine.allSupported({"kvm", "benchmark"}));
    EXPECT_FALSE(machine.allSupported({"kvm", "gpu"}));
    EXPECT_TRUE(machine.mandatoryMet({"benchmark", "gpu"}));
    EXPECT_FALSE(machine.mandatoryMet({"kvm"}));
    EXPECT_THROW(machine.openStore(), Error);
}

}  // namespace
}  // namespace kox
