#!/usr/bin/python3
"""Writes the one-file page: the template with the window's markup, the program (its
WebAssembly compressed), its script and the user guide."""
import argparse
import base64
import gzip
import re


def main():
    parser = argparse.ArgumentParser()
    for name in ("template", "window", "script", "program", "guide", "version", "output"):
        parser.add_argument("--" + name, required=True)
    arguments = parser.parse_args()
    read = lambda path: open(path, encoding="utf-8").read()
    script = read(arguments.script)
    with open(arguments.program, "rb") as program:
        # No time stamp: the same program gives the same page.
        packed = gzip.compress(program.read(), compresslevel=9, mtime=0)
    program = base64.b64encode(packed).decode("ascii")
    # The guide's picture stays behind: the page carries text only.
    guide = re.sub(r"\s*<img [^>]*>", "", read(arguments.guide))
    for name, text in (("script", script), ("guide", guide)):
        if re.search(r"</script", text, re.IGNORECASE):
            raise SystemExit(f"write_page: the {name} would end its <script> early")
    page = read(arguments.template)
    # The style's comments and indents stay in the source: the page is kept small.
    page = re.sub(r"<style>.*?</style>", lambda style: re.sub(
        r"/\*.*?\*/\s*|(?<=\n) +", "", style.group(0), flags=re.S), page, count=1, flags=re.S)
    page = page.replace("@WINDOW@", read(arguments.window))
    page = page.replace("@GUIDE@", guide).replace("@PROGRAM@", program)
    page = page.replace("@VERSION@", arguments.version).replace("@SCRIPT@", script)
    with open(arguments.output, "w", encoding="utf-8", newline="\n") as output:
        output.write(page)


main()
