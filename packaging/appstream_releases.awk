# Turns a Debian changelog into AppStream's <releases> element: one <release> for each
# entry, newest first, with the entry's date and its items as a list.
# Usage: awk -f appstream_releases.awk changelog

function xml(text) {
    gsub(/&/, "\\&amp;", text)
    gsub(/</, "\\&lt;", text)
    gsub(/>/, "\\&gt;", text)
    return text
}

function closeItem() {
    if (item != "")
        items = items "          <li>" xml(item) "</li>\n"
    item = ""
}

function closeEntry() {
    closeItem()
    if (version == "")
        return
    if (date == "") {
        print "changelog entry " version " has no trailer line" > "/dev/stderr"
        failed = 1
        exit 1
    }
    printf "    <release version=\"%s\" date=\"%s\">\n", version, date
    printf "      <description>\n        <ul>\n%s        </ul>\n      </description>\n", items
    printf "    </release>\n"
    version = date = items = ""
}

BEGIN {
    split("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec", names, " ")
    for (i = 1; i <= 12; i++)
        month[names[i]] = sprintf("%02d", i)
    print "  <releases>"
}

/^[a-z0-9][a-z0-9.+-]* \([^)]+\) / {
    closeEntry()
    version = $2
    gsub(/[()]/, "", version)
    next
}

/^  \* / {
    closeItem()
    item = substr($0, 5)
    next
}

/^    [^ ]/ && item != "" {
    line = $0
    sub(/^ +/, "", line)
    item = item " " line
    next
}

# " -- Name <address>  Tue, 22 Dec 2026 09:00:00 +0000"
/^ -- / {
    closeItem()
    n = split($0, parts, "  ")
    split(parts[n], stamp, " ")
    if (!(stamp[3] in month)) {
        print "changelog entry " version ": unreadable date '" parts[n] "'" > "/dev/stderr"
        failed = 1
        exit 1
    }
    date = sprintf("%s-%s-%02d", stamp[4], month[stamp[3]], stamp[2])
    next
}

END {
    if (failed)
        exit 1
    closeEntry()
    print "  </releases>"
}
