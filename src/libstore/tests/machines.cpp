/*
 * Tests getMachines, which takes its input from the global settings.machineList. Each test assigns
 * that setting before the call, so the tests do not depend on their order. The list is either
 * given inline or, after an "@", read from a file. Two helpers hold the expected fields of a
 * record with only defaults and of one with all eight columns filled, so that different spellings
 * can be held against the same result.
 */
#include "libstore/machines.hpp"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "libstore/globals.hpp"
#include "libutil/util.hpp"

using kox::absPath;
using kox::FormatError;
using kox::getMachines;
using kox::Machine;
using kox::Machines;
using kox::pathExists;
using kox::settings;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Eq;
using testing::Field;
using testing::SizeIs;

/// Fixes the default system type, so that the tests hold on any machine.
class Environment : public testing::Environment {
public:
    void SetUp() override { settings.currentSystem = "TEST_ARCH-TEST_OS"; }
};

// Registered while globals are initialised, so it is in place before main runs the tests.
// GoogleTest takes ownership of the object, which must not be deleted here.
testing::Environment* const foo_env = testing::AddGlobalTestEnvironment(new Environment);

namespace {

const std::string addressA = "kox@alder.example.org";
const std::string addressB = "kox@birch.example.org";
const std::string addressC = "kox@cedar.example.org";
const std::string keyPath = "/home/kox/.ssh/id_builder";
// Records are expected to hold this text undecoded. It must stay valid base-64, since a bad key
// column is rejected.
const std::string hostKey = "bWFkZS11cCBob3N0IGtleSBmb3IgdGVzdHMh";

auto IsAt(const std::string& address) {
    return Field("storeUri", &Machine::storeUri, EndsWith(address));
}

void checkIsTheDefaultRecord(const Machines& actual) {
    // Leaves the helper unless there is exactly one record, since actual[0] would be out of bounds
    // in an empty list.
    ASSERT_THAT(actual, SizeIs(1));
    EXPECT_THAT(actual[0], Field("storeUri", &Machine::storeUri, Eq("ssh://" + addressA)));
    EXPECT_THAT(actual[0], Field("systemTypes", &Machine::systemTypes, ElementsAre("TEST_ARCH-TEST_OS")));
    EXPECT_THAT(actual[0], Field("sshKey", &Machine::sshKey, SizeIs(0)));
    EXPECT_THAT(actual[0], Field("maxJobs", &Machine::maxJobs, Eq(1)));
    EXPECT_THAT(actual[0], Field("speedFactor", &Machine::speedFactor, Eq(1)));
    EXPECT_THAT(actual[0], Field("supportedFeatures", &Machine::supportedFeatures, SizeIs(0)));
    EXPECT_THAT(actual[0], Field("mandatoryFeatures", &Machine::mandatoryFeatures, SizeIs(0)));
    EXPECT_THAT(actual[0], Field("sshPublicHostKey", &Machine::sshPublicHostKey, SizeIs(0)));
}

// Expects one record with the values of the two complete lines below, which must change together
// with it.
void checkIsTheFullRecord(const Machines& actual) {
    ASSERT_THAT(actual, SizeIs(1));
    EXPECT_THAT(actual[0], IsAt(addressA));
    EXPECT_THAT(actual[0], Field("systemTypes", &Machine::systemTypes, ElementsAre("i686-linux")));
    EXPECT_THAT(actual[0], Field("sshKey", &Machine::sshKey, Eq(keyPath)));
    EXPECT_THAT(actual[0], Field("maxJobs", &Machine::maxJobs, Eq(8)));
    EXPECT_THAT(actual[0], Field("speedFactor", &Machine::speedFactor, Eq(3)));
    EXPECT_THAT(actual[0], Field("supportedFeatures", &Machine::supportedFeatures, ElementsAre("kvm")));
    EXPECT_THAT(actual[0], Field("mandatoryFeatures", &Machine::mandatoryFeatures, ElementsAre("benchmark")));
    EXPECT_THAT(actual[0], Field("sshPublicHostKey", &Machine::sshPublicHostKey, Eq(hostKey)));
}

}  // namespace

TEST(machines, getMachinesWithEmptyBuilders) {
    settings.machineList = "";
    const Machines actual = getMachines();
    ASSERT_THAT(actual, SizeIs(0));
}

TEST(machines, getMachinesUriOnly) {
    settings.machineList = addressA;
    checkIsTheDefaultRecord(getMachines());
}

TEST(machines, getMachinesDefaults) {
    // A dash leaves a column at its default. The seven dashes stand for all the columns after the
    // URI.
    settings.machineList = addressA + " - - - - - - -";
    checkIsTheDefaultRecord(getMachines());
}

TEST(machines, getMachinesWithNewLineSeparator) {
    settings.machineList = addressA + "\n" + addressB;
    const Machines actual = getMachines();
    ASSERT_THAT(actual, SizeIs(2));
    EXPECT_THAT(actual, Contains(IsAt(addressA)));
    EXPECT_THAT(actual, Contains(IsAt(addressB)));
}

TEST(machines, getMachinesWithSemicolonSeparator) {
    settings.machineList = addressA + " ; " + addressB;
    const Machines actual = getMachines();
    EXPECT_THAT(actual, SizeIs(2));
    EXPECT_THAT(actual, Contains(IsAt(addressA)));
    EXPECT_THAT(actual, Contains(IsAt(addressB)));
}

TEST(machines, getMachinesWithCorrectCompleteSingleBuilder) {
    // A run of spaces has to count as one separator, or empty columns would shift the values
    // behind them.
    settings.machineList = addressA + "     i686-linux      " + keyPath + "        8 3 kvm benchmark " + hostKey;
    checkIsTheFullRecord(getMachines());
}

TEST(machines, getMachinesWithCorrectCompleteSingleBuilderWithTabColumnDelimiter) {
    settings.machineList = addressA + "\ti686-linux\t" + keyPath + "\t8\t3\tkvm\tbenchmark\t" + hostKey;
    checkIsTheFullRecord(getMachines());
}

TEST(machines, getMachinesWithMultiOptions) {
    // Commas separate the values within a column. The three dashes skip the key, the jobs and the
    // speed factor, and the host key column is left out.
    settings.machineList =
        addressA + " Arch1,Arch2 - - - SupportedFeature1,SupportedFeature2 MandatoryFeature1,MandatoryFeature2";
    const Machines actual = getMachines();
    ASSERT_THAT(actual, SizeIs(1));
    EXPECT_THAT(actual[0], IsAt(addressA));
    EXPECT_THAT(actual[0], Field("systemTypes", &Machine::systemTypes, ElementsAre("Arch1", "Arch2")));
    EXPECT_THAT(actual[0], Field("supportedFeatures", &Machine::supportedFeatures,
                                 ElementsAre("SupportedFeature1", "SupportedFeature2")));
    EXPECT_THAT(actual[0], Field("mandatoryFeatures", &Machine::mandatoryFeatures,
                                 ElementsAre("MandatoryFeature1", "MandatoryFeature2")));
}

TEST(machines, getMachinesWithIncorrectFormat) {
    // The bad columns are, in turn, a job count that is no number, a negative one, a speed factor
    // that is no number, a negative one, and a host key with an underscore, which is no base-64
    // digit.
    for (const char* columns : {" - - eight", " - - -1", " - - 8 three", " - - 8 -3", " - - 8 3 - - BAD_BASE64"}) {
        SCOPED_TRACE(columns);
        settings.machineList = addressA + columns;
        EXPECT_THROW(getMachines(), FormatError);
    }
}

TEST(machines, getMachinesWithCorrectFileReference) {
    const auto path = absPath("src/libstore/tests/test-data/machines.valid");
    ASSERT_TRUE(pathExists(path)) << "run this program from the repository root";

    settings.machineList = "@" + path;
    const Machines actual = getMachines();
    ASSERT_THAT(actual, SizeIs(3));
    EXPECT_THAT(actual, Contains(IsAt(addressA)));
    EXPECT_THAT(actual, Contains(IsAt(addressB)));
    EXPECT_THAT(actual, Contains(IsAt(addressC)));
}

TEST(machines, getMachinesWithCorrectFileReferenceToEmptyFile) {
    const std::string path = "/dev/null";
    ASSERT_TRUE(pathExists(path));

    settings.machineList = "@" + path;
    const Machines actual = getMachines();
    ASSERT_THAT(actual, SizeIs(0));
}

TEST(machines, getMachinesWithIncorrectFileReference) {
    // A missing file gives no machines and no exception.
    settings.machineList = "@" + absPath("/not/a/file");
    const Machines actual = getMachines();
    ASSERT_THAT(actual, SizeIs(0));
}

TEST(machines, getMachinesWithCorrectFileReferenceToIncorrectFile) {
    // Without this file, getMachines would return an empty list, as the test above shows, and the
    // expectation would fail.
    settings.machineList = "@" + absPath("src/libstore/tests/test-data/machines.bad_format");
    EXPECT_THROW(getMachines(), FormatError);
}
