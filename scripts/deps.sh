# Sourced by ./play and ./test: installs the Debian packages the project needs that are missing.

CORVINELLE_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libcurl4-openssl-dev libssl-dev openssl
  nlohmann-json3-dev libcpp-httplib-dev libcli11-dev libboost-dev
  libsqlite3-dev libpq-dev postgresql
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk fonts-thai-tlwg
)

corvinelle_install_deps() {
  local missing=()
  local pkg
  for pkg in "${CORVINELLE_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    echo "Not running as root: using sudo for apt-get."
    sudo=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q || return 1
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" || return 1
}

# Parallel jobs for builds and tests: CORVINELLE_JOBS when set (several builds sharing one machine),
# else every core.
corvinelle_jobs() {
  local n
  n=${CORVINELLE_JOBS:-$(nproc 2>/dev/null || echo 2)}
  echo "$n"
}
