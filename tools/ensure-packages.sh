# Sourced by ./run and ./test: installs the Debian packages the build needs.
# As root it runs apt-get itself; otherwise it prints the line to run.
# `ensure_packages run` adds what the window needs on screen: a font with
# Japanese characters, so the Japanese labels render.

kestrova_build_packages=(g++ cmake ninja-build pkg-config ccache libgtest-dev
                         qt6-base-dev qt6-image-formats-plugins libpixman-1-dev libpng-dev libdeflate-dev
                         liblcms2-dev libjpeg-dev
                         fonts-dejavu-core)
kestrova_run_packages=(fonts-noto-cjk)

ensure_packages() {
    local wanted=("${kestrova_build_packages[@]}")
    [ "${1:-}" = run ] && wanted+=("${kestrova_run_packages[@]}")
    local missing=()
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q
        apt-get install -y -q --no-install-recommends "${missing[@]}"
    else
        echo "Kestrova needs these Debian packages. Run as root:"
        echo "  apt-get update && apt-get install -y ${missing[*]}"
        exit 1
    fi
}
