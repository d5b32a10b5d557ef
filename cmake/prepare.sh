# Sourced by run.sh and test.sh, from the project's root.

# install_packages [LIST]: installs those of the Debian packages named in LIST (cmake/packages.txt by default) that
# are missing
install_packages() {
    local needed missing=() sudo=()
    read -r -d '' -a needed < <(grep -v '^#' "${1:-cmake/packages.txt}") || true
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. If the build fails, install your system's forms of: ${needed[*]}" >&2
        return
    fi
    for package in "${needed[@]}"; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    install_packages
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --target "${2:-all}"
}
