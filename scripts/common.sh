# Shared by ./play and ./check, which source it from the project's root.

die() {
  echo "$*" >&2
  exit 1
}

# Prints the packages that the named section of packages.txt needs, one a line: [play] needs its own, [check] those
# of [play] as well, and any other section those of both.
packages_for() {
  awk -v want="$1" '/^\[/ { name = substr($0, 2, length($0) - 2)
                             keep = name == "play" || (name == "check" && want != "play") || name == want; next }
                    keep && /^[^#]/' packages.txt
}

install_packages() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "There is no apt here, so nothing is installed: see packages.txt for what the build needs." >&2
    return
  fi
  local package missing=() as_root=()
  for package in $(packages_for "$1"); do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || die "Installing needs root, and there is no sudo. As root: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# KESSFALL_JOBS limits how many things are compiled, baked or tested at once.
job_count() {
  echo "${KESSFALL_JOBS:-$(nproc)}"
}

# build FOLDER [CMAKE OPTION...]: configures, compiles and bakes.
build() {
  local folder=$1
  shift
  cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@" >/dev/null
  cmake --build "$folder" -j "$(job_count)"
}
