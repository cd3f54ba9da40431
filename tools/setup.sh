# Shared by ./run, ./test and .ci/run: installs the packages that are missing, and builds.

GAME_PACKAGES=(
  g++ cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1-mesa-dri libegl1 fonts-noto-cjk
  nlohmann-json3-dev libfmt-dev libglm-dev libcli11-dev libgtest-dev libgmock-dev
  python3 python3-jinja2 librsvg2-bin abcmidi fluidsynth timgm6mb-soundfont sox
)
TEST_PACKAGES=(xvfb xauth xdotool x11-utils openbox util-linux clang-format)

# install_packages PACKAGE...
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt-get here. If the build fails, install your system's versions of: $*"
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 # so that a second clone reuses the first one's work
  if [[ ! -f build/$1/build.ninja ]]; then
    echo "Building Quillmere and baking its art and sound. The first time takes a few minutes."
    cmake --preset "$1" --log-level=WARNING
  fi
  cmake --build --preset "$1" --target "${2:-all}"
}
