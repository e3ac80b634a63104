# What the scripts share. Source it; it moves to the repository root.
# shellcheck shell=bash

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(
    cmake g++ ninja-build pkg-config
    libboost-dev libbrotli-dev libbz2-dev libgc-dev libgmock-dev libgtest-dev liblzma-dev
    librapidcheck-dev libre2-dev libssl-dev nlohmann-json3-dev
)

# Installs those of the given Debian packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "No apt-get here. Make sure that the equivalents of these packages are installed: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure <preset>
configure() {
    install_packages "${build_packages[@]}"
    cmake --preset "$1" --log-level=WARNING
}
