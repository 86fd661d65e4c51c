#!/usr/bin/env bash
# Installs a build into a folder of its own and checks what a desktop expects
# there: the program, its desktop entry, its icons and its AppStream metainfo,
# the metainfo valid and naming the desktop entry that is installed beside it.
#   check_install.sh BUILD_DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: check_install.sh BUILD_DIR" >&2; exit 2; }

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
"${CMAKE:-cmake}" --install "$1" --prefix "$prefix" > /dev/null

for f in bin/plomvik \
         share/applications/io.plomvik.Plomvik.desktop \
         share/metainfo/io.plomvik.Plomvik.metainfo.xml \
         share/icons/hicolor/16x16/apps/io.plomvik.Plomvik.png \
         share/icons/hicolor/32x32/apps/io.plomvik.Plomvik.png; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done

# validate-tree checks each metainfo file as "validate" does, and that its
# launchable desktop entry is there.
appstreamcli validate-tree --no-net --pedantic "$prefix"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/io.plomvik.Plomvik.desktop"
fi
