# The Debian packages behind these are listed in scripts/common.sh.

find_package(Boost 1.74 CONFIG REQUIRED)
find_package(BZip2 REQUIRED)
find_package(GTest 1.12 CONFIG REQUIRED)
find_package(LibLZMA REQUIRED)
find_package(nlohmann_json 3.11 CONFIG REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(rapidcheck CONFIG REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(brotli REQUIRED IMPORTED_TARGET libbrotlienc libbrotlidec)
pkg_check_modules(gc REQUIRED IMPORTED_TARGET bdw-gc)
pkg_check_modules(re2 REQUIRED IMPORTED_TARGET re2)
