#!/bin/sh
# A second build of the Windows program and its installers from a copy of the same sources,
# in another folder, later, in another time zone and with another umask: the trees the
# reproducibility and signing tests compare and sign. Only what ships is built.
#   second_build.sh <source folder> <folder> <SOURCE_DATE_EPOCH of the first build>
set -eu
source=$1 folder=$2 epoch=$3
rm -rf "$folder"
mkdir -p "$folder/source"
# The copy is no git checkout, so it is given the first build's date, as a build of a
# release tarball is.
tar -C "$source" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$folder/source" -xf -
umask 077
export TZ=Pacific/Kiritimati SOURCE_DATE_EPOCH="$epoch"
cmake -S "$folder/source" -B "$folder/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$folder/source/cmake/mingw-w64-x86_64.cmake" \
  -DBUILD_TESTING=OFF -DTAMREL_BENCH=OFF >/dev/null
cmake --build "$folder/build" --target tamrel installer tamrel_msi
