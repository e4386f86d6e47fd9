# The Debian packages the game needs, and the step that installs whichever are lacking.
# Sourced by ./play and ./check.

velmoria_build_packages=(
  cmake ninja-build ccache g++ pkg-config
  nlohmann-json3-dev libsdl2-dev libsdl2-image-dev libpango1.0-dev libcairo2-dev
  libopenal-dev libmpg123-dev
  fonts-noto-core fonts-noto-cjk
)
velmoria_play_packages=(xdg-utils)
velmoria_check_packages=(
  libgtest-dev libmp3lame-dev clang-format clang-tidy
  xvfb xdotool imagemagick black flake8 desktop-file-utils
  python3-numpy python3-scipy python3-pil
)

# Installs the named packages that dpkg does not list as installed; says which.
velmoria_install_lacking() {
  local lacking=() package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      lacking+=("$package")
    fi
  done
  if [ ${#lacking[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing the lacking packages: ${lacking[*]}"
  local run=()
  if [ "$(id -u)" -ne 0 ]; then
    run=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${run[@]}" apt-get update -q || return 1
  "${run[@]}" apt-get install -y -q --no-install-recommends "${lacking[@]}" || return 1
}

# How many jobs a build may use: every core in CI, four on a shared machine.
velmoria_jobs() {
  if [ "${CI:-}" = "true" ]; then
    nproc
  else
    local cores
    cores=$(nproc)
    echo $((cores < 4 ? cores : 4))
  fi
}
