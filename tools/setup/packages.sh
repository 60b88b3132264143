# Sourced by ./play, ./check and tools/fuzz/run.sh: the Debian packages that they need, and the installing of those
# that are missing.

PLAY_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libglm-dev
    nlohmann-json3-dev libfmt-dev libcurl4-openssl-dev ca-certificates libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    fonts-quicksand fonts-dejavu-core fonts-droid-fallback fonts-noto-color-emoji
)
CHECK_PACKAGES=(clang-format xvfb xauth xdotool x11-apps)
SOUND_PACKAGES=(python3 fluidsynth fluid-soundfont-gm vorbis-tools)  # for tools/sound/render.sh
FUZZ_PACKAGES=(clang-16 libclang-rt-16-dev)  # for tools/fuzz/run.sh

install_missing() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. The build needs what Debian calls: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing: ${missing[*]}. Install them as root, or install sudo, and try again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing the missing packages: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
