# SPDX-License-Identifier: GPL-3.0-or-later
# A clean minimal Debian in a folder, for the scripts that try the game as a new machine gets it
# (scripts/check-package, scripts/check-build), of the release the machine that runs them has.
# Sourced, not run:
#   debian_root_make ROOT LOG NAME     makes ROOT afresh with debootstrap's minbase and the updates
#                                      and security suites a new installation has, with /proc
#                                      mounted; it is unmounted and removed when the script ends
#                                      (KEEP_ROOT=1 keeps it for a look inside). NAME prefixes
#                                      what it says.
#   debian_in_root COMMAND...          runs a command inside, as root, with a clean environment
#   debian_apt_install LOG PKG...      installs packages inside with apt-get
#   debian_release                     the machine's release, as its codename (bookworm, trixie)
# The machine that runs it is left as it was.

debian_as_root=()
[ "$(id -u)" -eq 0 ] || debian_as_root=(sudo)
debian_root=""

# The Debian mirror this machine's apt uses, so that a mirror or proxy set up here serves the new
# system too.
debian_mirror() {
  local suite=$1 fallback=$2 found files=()
  for f in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && files+=("$f")
  done
  [ ${#files[@]} -gt 0 ] || { echo "$fallback"; return; }
  found=$(awk -v s="$suite" '
      FILENAME ~ /[.]sources$/ && /^URIs:/ { uri = $2 }
      FILENAME ~ /[.]sources$/ && /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == s) { print uri; exit } }
      FILENAME ~ /[.]list$/ { line = $0; gsub(/\[[^]]*\]/, "", line); split(line, f)  # without [options]
                              if (f[1] == "deb" && f[3] == s) { print f[2]; exit } }' \
    "${files[@]}" || true)
  echo "${found:-$fallback}"
}

debian_unmount() {
  if mountpoint -q "$debian_root/proc"; then "${debian_as_root[@]}" umount "$debian_root/proc"; fi
}

debian_remove() {
  [ -n "$debian_root" ] && [ -d "$debian_root" ] || return 0
  debian_unmount
  # Never across a mount: what is mounted inside belongs to the machine.
  "${debian_as_root[@]}" rm -rf --one-file-system "$debian_root"
}

debian_finish() {
  [ -n "$debian_root" ] || return 0
  debian_unmount
  [ -n "${KEEP_ROOT:-}" ] || debian_remove
}

debian_release() {
  (. /etc/os-release && echo "${VERSION_CODENAME:?/etc/os-release names no release}")
}

debian_root_make() {
  local root=$1 log=$2 name=$3 release main_mirror security_mirror attempt
  release=$(debian_release)
  main_mirror=$(debian_mirror "$release" http://deb.debian.org/debian)
  security_mirror=$(debian_mirror "$release-security" http://deb.debian.org/debian-security)
  debian_root=$root
  debian_remove
  trap debian_finish EXIT
  echo "$name: making a minimal Debian ($release) from $main_mirror"
  # A download that the network drops is tried again from the start; a mirror that stays away fails.
  for attempt in 1 2 3; do
    "${debian_as_root[@]}" debootstrap --variant=minbase "$release" "$root" "$main_mirror" >"$log" 2>&1 && break
    tail -n 5 "$log" >&2
    debian_remove
    [ "$attempt" -lt 3 ] || { echo "$name: debootstrap failed three times" >&2; exit 1; }
    sleep 10
  done
  "${debian_as_root[@]}" tee "$root/etc/apt/sources.list" >/dev/null <<EOF
deb $main_mirror $release main
deb $main_mirror $release-updates main
deb $security_mirror $release-security main
EOF
  "${debian_as_root[@]}" mount -t proc proc "$root/proc"
  debian_in_root DEBIAN_FRONTEND=noninteractive apt-get -o Acquire::Retries=3 update -q >/dev/null
}

debian_in_root() {
  "${debian_as_root[@]}" chroot "$debian_root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"
}

debian_apt_install() {
  local log=$1
  shift
  debian_in_root DEBIAN_FRONTEND=noninteractive apt-get -o Acquire::Retries=3 install -y -q "$@" >"$log" 2>&1 \
    || { tail -n 20 "$log" >&2; return 1; }
}
