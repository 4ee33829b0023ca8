# The release program is a static PIE, with RELRO and BIND_NOW, and each of
# its sources is compiled with the hardening flags (cmake/Hardening.cmake).
source checks/lib.sh

program=$DATEWHEEL_PROGRAM
readelf -hW "$program" | grep -q 'Type: *DYN' || fail "not a position-independent executable"
if readelf -lW "$program" | grep -q INTERP; then fail "not static: has INTERP"; fi
readelf -lW "$program" | grep -q GNU_RELRO || fail "no GNU_RELRO"
readelf -dW "$program" | grep -q BIND_NOW || fail "no BIND_NOW"
for file in src/calendar/calendar.cpp src/datewheel.cpp src/platform.cpp; do
    command=$(grep -F "\"file\": \"$PWD/$file\"" -B 2 "$DATEWHEEL_BUILD_DIR/compile_commands.json" | grep '"command"') ||
        fail "$file is not in the build's compile commands"
    # The library as for a shared library, so that one may link it; the
    # program's own sources as for a position-independent program.
    position=-fPIE
    [[ $file == src/calendar/* ]] && position=-fPIC
    for flag in $position -fstack-protector-strong -fstack-clash-protection -fcf-protection -D_FORTIFY_SOURCE=; do
        [[ $command == *" $flag"* ]] || fail "$file is compiled without $flag"
    done
done
echo "release program: static PIE with RELRO and BIND_NOW, compiled with the hardening flags; its library -fPIC"
