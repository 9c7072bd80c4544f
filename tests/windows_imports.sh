#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# fendrel.exe starts on every Windows from XP on: each exe imports only what
# tests/windows_imports.txt allows, and its PE header asks for no newer Windows than XP
# (5.1, and 5.2 for XP x64).
# Usage: windows_imports.sh ALLOWED x86_64:EXE i686:EXE
set -euo pipefail
allowed=$1
shift
failed=0
for pair in "$@"; do
    width=${pair%%:*} exe=${pair#*:}
    header=$(x86_64-w64-mingw32-objdump -p "$exe")
    case $width in
    x86_64) format=PE32+ xp=5.2 ;;
    *) format=PE32 xp=5.1 ;;
    esac
    if ! grep '^Magic' <<< "$header" | grep -Fq "($format)"; then
        echo "$exe: not a $format program"
        failed=1
    fi
    extra=$(comm -23 <(awk '/DLL Name/ {dll = $3} /^\t[ 0-9a-f]+\t *[0-9]+ +[A-Za-z_]/ {print dll, $NF}' <<< "$header" | sort -u) \
                     <(awk '!/^#/ {for (i = 3; i <= NF; ++i) print $1, $i}' "$allowed" | sort -u))
    if [ -n "$extra" ]; then
        printf '%s imports what is not known to be in Windows XP:\n%s\n' "$exe" "$extra"
        failed=1
    fi
    for version in $(awk '/^Major(OSystem|Subsystem)Version/ {major = $2} /^Minor(OSystem|Subsystem)Version/ {print major "." $2}' <<< "$header"); do
        if [ "$(printf '%s\n' "$version" "$xp" | sort -V | tail -n 1)" != "$xp" ]; then
            echo "$exe asks for Windows $version, newer than XP's $xp"
            failed=1
        fi
    done
    echo "$exe: $width, $(grep -c 'DLL Name' <<< "$header") DLLs, PE versions no newer than $xp"
done
exit "$failed"
