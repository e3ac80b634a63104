# The two kinds of target. Each kind shares one precompiled header, which holds outside headers only, so
# that no edit in this repository makes it stale.

include(GoogleTest)

function(kox_precompiled_header name)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/${name}.cpp")
    target_precompile_headers(${name} PRIVATE ${ARGN})
    target_link_libraries(${name} PRIVATE Boost::headers)
endfunction()

set(common_headers <boost/format.hpp> <boost/lexical_cast.hpp> <list> <map> <memory> <optional> <set> <span>
    <unordered_map> <variant>)

kox_precompiled_header(library-headers ${common_headers})
set_target_properties(library-headers PROPERTIES POSITION_INDEPENDENT_CODE ON)

kox_precompiled_header(test-headers ${common_headers} <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(test-headers PRIVATE GTest::gmock)

# kox_library(<name> <source>...)
function(kox_library name)
    add_library(${name} SHARED ${ARGN})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    target_precompile_headers(${name} REUSE_FROM library-headers)
endfunction()

# kox_test_program(<name> <source>...)
# Suites run in the order of their sources. CTest runs each test alone, from the repository root.
function(kox_test_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
    target_precompile_headers(${name} REUSE_FROM test-headers)
    gtest_discover_tests(${name}
        TEST_PREFIX "${name}:"
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES)
endfunction()
