#pragma once

#include <string>

#include "libutil/config.hpp"

namespace kox {

/// The settings of the store library. They are described where they are built, in globals.cpp.
class Settings : public Config {
public:
    Settings();

    Setting<std::string> storeDir;
    Setting<std::string> currentSystem;
    Setting<std::string> machineList;
};

extern Settings settings;

extern const std::string koxVersion;

}  // namespace kox
