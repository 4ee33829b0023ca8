# The program of the target $1 in its release file: the folder holds what it
# should; the program is built for the machine of its name (the table's
# header of its program); and it names 12/25/2000 a Monday, run as its build
# runs its programs here (natively, or under qemu or wine) where anything
# can, and said loudly not to be run where nothing can.
source checks/lib.sh
source "$builds/native/packaging/release.env"

check() {
    local folder program what
    if [[ $triple == *-mingw32 ]]; then
        unzip -q "$dist/datewheel-$version-$uname-windows.zip" -d "$DATEWHEEL_WORK"
        folder=$DATEWHEEL_WORK/datewheel-$version-$uname-windows
        program=$folder/datewheel.exe
        expect_lines "$uname zip: not datewheel.exe, LICENSE.txt and README.txt (<) but these (>)" \
            <(printf '%s\n' LICENSE.txt README.txt datewheel.exe) <(ls "$folder")
        for text in LICENSE.txt README.txt; do
            [[ $(grep -c $'\r$' "$folder/$text") == $(wc -l <"$folder/$text") ]] ||
                fail "$uname zip: $text has a line without CRLF"
        done
        objdump -f "$program" | grep -q "file format $machine\$" || fail "$uname: datewheel.exe is not $machine"
        what="$uname Windows: $machine"
    else
        tar -xzf "$dist/datewheel-$version-$uname-linux.tar.gz" -C "$DATEWHEEL_WORK"
        folder=$DATEWHEEL_WORK/datewheel-$version-$uname-linux
        program=$folder/datewheel
        expect_lines "$uname tarball: not the program, its manual page, LICENSE and README.md (<) but these (>)" \
            <(printf '%s\n' LICENSE README.md datewheel datewheel.1) <(ls "$folder")
        # readelf's class, byte order and machine.
        local class order elf_machine header
        read -r class order elf_machine <<<"$machine"
        header=$(readelf -hW "$program")
        grep -q "Class: *$class\$" <<<"$header" && grep -q "Data: .*$order endian" <<<"$header" &&
            grep -q "Machine: *$elf_machine\$" <<<"$header" ||
            fail "$uname: the program is not $class $order-endian $elf_machine"
        if [[ $triple == *gnueabihf ]]; then
            grep -q 'Flags:.*hard-float' <<<"$header" || fail "$uname: not the hard-float ABI"
        fi
        # Static: it needs no loader and no library on the machine it runs on.
        if readelf -lW "$program" | grep -q INTERP; then fail "$uname: not static, has INTERP"; fi
        what="$uname Linux: static $class $order-endian $elf_machine"
    fi
    # How its build runs its programs here, if anything can: emulator, runs
    # and not_run_reason.
    source "$builds/$target/packaging/release.env"
    [[ $runs == ON ]] || not_run "$what, built but not run here: $not_run_reason"
    expect_monday "${emulator[@]}" "$program" 12/25/2000
    echo "$what, names 12/25/2000 a Monday${emulator[*]:+ under ${emulator[*]}}"
}
for_each_target --named "$1" check
