#pragma once

#include <gtest/gtest.h>

#include "libstore/store-api.hpp"

namespace kox {

/// Gives each test a dummy store of its own.
class LibStoreTest : public testing::Test {
public:
    static void SetUpTestSuite() { initLibStore(); }

protected:
    LibStoreTest() : store(openStore("dummy://", {})) {}

    ref<Store> store;
};

}  // namespace kox
