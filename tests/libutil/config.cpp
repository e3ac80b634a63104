#include "libutil/config.hpp"

#include <nlohmann/json.hpp>

#include "support.hpp"

namespace kox {
namespace {

class ConfigTest : public testing::Test {
protected:
    Config config;
    Setting<std::string> editor{&config, "vi", "editor", "The editor.", {"ed"}};
    TempDir dir;
};

TEST_F(ConfigTest, readsValuesAsWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"editor = a  b = c", "a  b = c"},
        {"\t ed\t=\tnano \r\n", "nano"},
        {"editor =", ""},
        {"editor = # nothing", ""},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        editor = "unchanged";
        config.applyConfig(text);
        EXPECT_EQ(config.toKeyValue(), fmt("editor = %s\n", value));
    }
}

TEST_F(ConfigTest, onlyAnOverrideHoldsAgainstANewDefault) {
    editor = "nano";
    editor.setDefault("ed");
    EXPECT_EQ(editor.get(), "ed");
    EXPECT_FALSE(editor.overridden);

    editor.override("nano");
    editor.setDefault("ed");
    EXPECT_EQ(editor.get(), "nano");

    editor = "ex";
    EXPECT_EQ(editor.get(), "ex");
    EXPECT_TRUE(editor.overridden);
}

TEST_F(ConfigTest, jsonShowsTheDefaultBesideTheValue) {
    editor = "nano";
    const auto described = config.toJSON().at("editor");
    EXPECT_EQ(described.at("defaultValue"), "vi");
    EXPECT_EQ(described.at("value"), "nano");
}

TEST_F(ConfigTest, includesRelativeToTheIncludingFileAndMayRepeatOne) {
    dir.write("sub/leaf", "editor = nano");
    dir.write("sub/middle", "include leaf");
    config.applyConfigFile(dir.write("top", "include sub/middle\neditor = ed\ninclude sub/middle"));
    EXPECT_EQ(editor.get(), "nano");
}

TEST_F(ConfigTest, rejectsAFileThatIncludesItself) {
    std::filesystem::create_directory_symlink(".", dir / "here");
    dir.write("direct", "include direct");
    dir.write("ping", "include pong");
    dir.write("pong", "include ping");
    dir.write("linked", "include here/linked");
    for (const char* name : {"direct", "ping", "linked"}) {
        SCOPED_TRACE(name);
        EXPECT_THAT(errorOf([&] { config.applyConfigFile(dir / name); }), HasSubstr("includes itself"));
    }
}

TEST_F(ConfigTest, keepsAnUnknownAssignmentForALaterSetting) {
    config.applyConfig("pager = less");
    const Setting<std::string> pager{&config, "more", "pager", "The pager."};
    EXPECT_EQ(pager.get(), "less");
}

TEST_F(ConfigTest, refusesATakenNameWithoutRegisteringTheOthers) {
    EXPECT_THROW(Setting<std::string>(&config, "", "ed", "A clash.", {"alias"}), Error);
    EXPECT_FALSE(config.set("alias", "x"));
}

}  // namespace
}  // namespace kox
