#!/usr/bin/env bash
# The game as a player gets it: installed into a fresh prefix, then started
# from another working folder with no JDK reachable (no JAVA_HOME, Debian's
# JVM folder hidden) and with the source tree's content hidden too, so that
# only the installed files can serve. It must play a level headless, refuse
# --host jvm with a clear line, and its desktop entry and metainfo must pass
# Debian's validators; with the JDK in reach, --host jvm must start it. Then
# the .deb is built and lintian may find no error.
#
#   installed_game.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
# (Pipes end in a grep that reads all its input: `grep -q` would stop early
# and fail the pipe's writer.)
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "installed game: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
game="$work/prefix/bin/sharksea"
[ -x "$game" ] || fail "no program at $game"
for f in share/applications/org.sharksea.SharkSea.desktop share/metainfo/org.sharksea.SharkSea.metainfo.xml \
         share/icons/hicolor/256x256/apps/sharksea.png share/man/man6/sharksea.6.gz \
         share/sharksea/content/scenes/build.json share/sharksea/content/texts-en.json share/doc/sharksea/copyright; do
  [ -s "$work/prefix/$f" ] || fail "nothing installed at $f"
done
if readelf -d "$game" | grep -q 'NEEDED.*libjvm'; then fail "the program links libjvm"; fi

desktop-file-validate "$work/prefix/share/applications/org.sharksea.SharkSea.desktop"
appstreamcli validate --no-net --explain "$work/prefix/share/metainfo/org.sharksea.SharkSea.metainfo.xml" >/dev/null \
  || appstreamcli validate --no-net "$work/prefix/share/metainfo/org.sharksea.SharkSea.metainfo.xml"
zcat "$work/prefix/share/man/man6/sharksea.6.gz" | grep 'level N (1 to 10)' >/dev/null || fail "the man page leaves out --level"

# Runs the installed game from an empty folder, where it can reach neither
# a JVM nor the source tree's content: each is hidden under an empty tmpfs
# in a mount namespace of its own. Without the right to make one, the game
# runs as it is and the note says so.
mkdir "$work/elsewhere"
hide='for d in /usr/lib/jvm "$SEA_SOURCE_CONTENT"; do [ ! -d "$d" ] || mount -t tmpfs tmpfs "$d" || exit 97; done; exec "$@"'
isolate=(unshare -m sh -c "$hide" sh)
if ! unshare -m true 2>/dev/null; then
  echo "installed game: note: no mount namespace here, so the JVM and the source tree stay in sight" >&2
  isolate=()
fi
run_installed() {
  (cd "$work/elsewhere" &&
   env -u JAVA_HOME -u SHARKSEA_HOST_JAR -u DISPLAY -u WAYLAND_DISPLAY SEA_SOURCE_CONTENT="$source/content" \
     XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
     "${isolate[@]}" "$game" "$@")
}

run_installed --help | grep 'Usage: sharksea' >/dev/null || fail "--help does not answer"
played=$(run_installed --headless --level 2 --frames 240 2>"$work/play.err") || fail "level 2 did not play: $(cat "$work/play.err")"
grep -q '^started level 2 from the level selection$' <<<"$played" || fail "level 2 did not start: $played"
grep -q 'scene gameplay$' <<<"$played" || fail "level 2 did not reach the gameplay scene: $played"
if [ ${#isolate[@]} -gt 0 ]; then
  if run_installed --headless --host jvm --frames 1 >/dev/null 2>"$work/jvm.err"; then fail "--host jvm ran with no JVM"; fi
  grep -q 'the JVM host needs a Java 17 runtime and none was found' "$work/jvm.err" \
    || fail "--host jvm without a JVM said: $(cat "$work/jvm.err")"
fi

# With Debian's JDK in its place, --host jvm loads it and plays, with the
# installed jar.
if [ -d /usr/lib/jvm ] && [ -f "$work/prefix/share/sharksea/java/sharksea_host.jar" ]; then
  (cd "$work/elsewhere" && env -u JAVA_HOME -u SHARKSEA_HOST_JAR XDG_CACHE_HOME="$work/cache" \
     "$game" --headless --host jvm --frames 30 --profile "$work/jvm-profile" >"$work/jvm.out" 2>&1) \
    || fail "--host jvm did not play with the JDK in /usr/lib/jvm: $(cat "$work/jvm.out")"
fi

# The Debian package, and what lintian says of it.
(cd "$build" && cpack --config CPackConfig.cmake -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/sharksea_*.deb)
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2' || fail "the package does not depend on SDL2"
dpkg-deb -f "$deb" Recommends | grep -q 'openjdk-17-jre-headless' || fail "the package does not recommend the JVM"
dpkg-deb -c "$deb" | grep '\./usr/games/sharksea$' >/dev/null || fail "the package has no /usr/games/sharksea"
if ! report=$(lintian --fail-on error "$deb" 2>&1); then fail "lintian finds errors in the package: $report"; fi
echo "installed game: installed, played level 2 from $work/elsewhere, validated and packaged"
