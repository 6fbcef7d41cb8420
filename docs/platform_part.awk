# The user guide for one platform (awk -v platform=linux|windows|web): the lines common to every
# platform, and those of the blocks between "<!-- <platform> -->" and "<!-- end -->".
/^<!-- (linux|windows|web) -->$/ {
    if (part != "") fail("a part begins inside another part")
    part = $2
    next
}
/^<!-- end -->$/ {
    if (part == "") fail("an end without a part")
    part = ""
    next
}
part == "" || part == platform
END { if (part != "") fail("the " part " part has no end") }
function fail(why) {
    print FILENAME ":" FNR ": " why > "/dev/stderr"
    exit 1
}
