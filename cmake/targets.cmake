# The two kinds of target, each set up for a short wait. Most of the time of a small source goes into its
# headers: the libraries save it by compiling their sources in batches, and the test programs, where an edit
# should rebuild one file only, by sharing a precompiled header.

include(GoogleTest)

option(KOX_SHARE_HEADER_WORK "Use batches and a precompiled header; off, each source stands alone" ON)

# kox_library(<name> <source>...)
# The sources of a batch share their anonymous namespaces, so keep the names in those distinct.
function(kox_library name)
    add_library(${name} SHARED ${ARGN})
    set_target_properties(${name} PROPERTIES
        UNITY_BUILD ${KOX_SHARE_HEADER_WORK}
        UNITY_BUILD_BATCH_SIZE 8)
    # Without a build type the tests stay unoptimised, but here -O1 costs little and speeds up every run.
    target_compile_options(${name} PRIVATE $<$<CONFIG:>:-O1>)
    # Or the loader would swap the library's template instances for a test program's unoptimised ones.
    target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions)
endfunction()

# It holds outside headers only, so that no edit in this repository makes it stale.
if(KOX_SHARE_HEADER_WORK)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/test-headers.cpp" CONTENT "")
    add_library(test-headers OBJECT "${PROJECT_BINARY_DIR}/test-headers.cpp")
    target_link_libraries(test-headers PRIVATE Boost::headers GTest::gmock)
    target_precompile_headers(test-headers PRIVATE <boost/format.hpp> <gmock/gmock.h> <gtest/gtest.h>)
endif()

# kox_test_program(<name> <source>...)
# Suites run in the order of their sources. CTest runs each test alone, from the repository root.
function(kox_test_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
    if(KOX_SHARE_HEADER_WORK)
        target_precompile_headers(${name} REUSE_FROM test-headers)
    endif()
    gtest_discover_tests(${name}
        TEST_PREFIX "${name}:"
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES)
endfunction()
