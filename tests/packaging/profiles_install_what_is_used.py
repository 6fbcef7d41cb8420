"""Checks from the code that each profile of scripts/install-deps installs every package whose
program, library or file its commands use: what the CMake files look for, the compilers of
the toolchains, the commands the scripts, recipes and tests run and the Python modules they
import. Each is found on this machine, mapped to its package with dpkg -S, and must be in a
profile, in what the profile's packages depend on, or in what every new Debian system starts
with (its Essential packages and apt) together with the git, make and sudo the README asks for.

  test         everything in the tree but scripts/fresh-check
  run          make run: the program's configuration, its recipe and install-deps
  package      make package: the Debian build's configuration, debian/rules, build-deb
  fresh-check  make fresh-check: scripts/fresh-check on the machine that runs it

Usage: profiles_install_what_is_used.py SOURCE_DIR
"""

import ast
import functools
import os
import re
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

SOURCE = Path(sys.argv[1]).resolve()
# A new machine's PATH, without /usr/local: what is found there came from no package.
PROGRAM_DIRS = ["/usr/sbin", "/usr/bin", "/sbin", "/bin"]
LIBRARY_DIRS = ["/usr/lib/x86_64-linux-gnu", "/usr/lib", "/lib/x86_64-linux-gnu", "/lib"]
CMAKE_PACKAGE_DIRS = ["/usr/lib/x86_64-linux-gnu/cmake", "/usr/lib/cmake", "/usr/share/cmake",
                      "/usr/share"]
SHELL_WORDS = {
    "if", "then", "else", "elif", "fi", "for", "while", "until", "do", "done", "case", "esac",
    "in", "function", "return", "exit", "break", "continue", "shift", "set", "unset", "export",
    "local", "readonly", "trap", "wait", "eval", "exec", "source", ".", "cd", "read", "umask",
    "ulimit", "command", "type", "alias", "true", "false", "test", "[", "]", "!", "{", "}",
    "echo", "printf", "kill", "pwd", "getopts", "hash", "jobs", "times",
}
# Commands that run the command after their own options.
WRAPPERS = {"env", "timeout", "sudo", "nohup", "exec", "xargs", "nice", "faketime", "runuser",
            "unshare", "chroot", "setsid", "stdbuf"}


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


@functools.cache
def tracked_files():
    return tuple(SOURCE / f for f in run("git", "-C", str(SOURCE), "ls-files").splitlines())


# ---- what each profile installs -----------------------------------------------------------

def profile(name):
    printed = run(str(SOURCE / "scripts/install-deps"), "--print", name)
    return {p.split(":")[0] for p in printed.split()}


def installed_packages():
    """Installed package -> (essential, provides, dependency groups)."""
    fields = "${Package}\t${Status}\t${Essential}\t${Provides}\t${Pre-Depends}, ${Depends}\n"
    packages = {}
    for line in run("dpkg-query", "-W", "-f", fields).splitlines():
        name, status, essential, provides, depends = line.split("\t")
        if not status.endswith(" installed"):
            continue
        groups = [[bare(a) for a in g.split("|")] for g in depends.split(",") if g.strip()]
        old = packages.get(name)
        packages[name] = (essential == "yes" or bool(old and old[0]),
                          {bare(p) for p in provides.split(",") if p.strip()},
                          groups + (old[2] if old else []))
    return packages


def bare(relation):
    return re.sub(r"\(.*?\)|:\S+", "", relation).strip()


def closure(roots, packages):
    """The packages apt installs for ROOTS: their Depends and Pre-Depends, recursively, each
    alternative group by its first installed choice."""
    providers = {}
    for name, (_, provides, _) in packages.items():
        for p in provides:
            providers.setdefault(p, set()).add(name)
    seen, todo = set(), list(roots)
    while todo:
        name = todo.pop()
        if name in seen or name not in packages:
            seen.add(name)
            continue
        seen.add(name)
        for group in packages[name][2]:
            for alternative in group:
                chosen = {alternative} if alternative in packages else providers.get(alternative)
                if chosen:
                    todo.extend(chosen)
                    break
    return seen


def starting_set(packages):
    include = re.search(r"--include=(\S+)", (SOURCE / "scripts/fresh-check").read_text())
    return ({n for n, (essential, _, _) in packages.items() if essential} | {"apt"}
            | set(include.group(1).split(",")))


# ---- which package a file comes from --------------------------------------------------------

def aliases(path):
    """PATH as dpkg may know it: itself, then the other side of the merged /usr, then what a
    symbolic link points at."""
    def merged(p):
        for usr, top in (("/usr/bin/", "/bin/"), ("/usr/sbin/", "/sbin/"), ("/usr/lib/", "/lib/"),
                         ("/usr/lib64/", "/lib64/")):
            if p.startswith(usr):
                return [p, top + p[len(usr):]]
            if p.startswith(top):
                return [p, usr + p[len(top):]]
        return [p]
    real = os.path.realpath(path)
    return merged(path) + (merged(real) if real != path else [])


def owners(paths):
    """Path -> package, for those dpkg knows under any of their aliases."""
    candidates = {p: aliases(p) for p in paths}
    every = sorted({a for names in candidates.values() for a in names})
    owner_of = {}
    if every:
        out = subprocess.run(["dpkg-query", "-S", *every], capture_output=True, text=True).stdout
        for line in out.splitlines():
            if line.startswith("diversion "):
                continue
            package, _, path = line.partition(": ")
            owner_of.setdefault(path, package.split(",")[0].split(":")[0].strip())
    return {p: next((owner_of[a] for a in names if a in owner_of), None)
            for p, names in candidates.items()}


# ---- what the code uses ---------------------------------------------------------------------

class Uses:
    """(where, what, path) of everything found; what could not be found at all."""

    def __init__(self):
        self.found = []
        self.missing = []

    def program(self, name, where, dirs=(), required=True):
        if "/" in name:
            path = Path(name)
            if path.is_absolute() and path.exists():
                self.found.append((where, name, name))
            return
        for d in [*dirs, *PROGRAM_DIRS]:
            candidate = os.path.join(d, name)
            if os.path.isfile(candidate) and os.access(candidate, os.X_OK):
                self.found.append((where, name, candidate))
                return
        if required:
            self.missing.append((where, name))

    def file(self, path, where, what=None):
        self.found.append((where, what or path, path))


def relative(path):
    try:
        return str(Path(path).resolve().relative_to(SOURCE))
    except ValueError:
        return str(path)


def cmake_calls(text, command):
    for m in re.finditer(r"(?im)^[^#\n]*?\b" + command + r"\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)",
                         text):
        yield m.group(0).strip(), split_cmake(m.group(1))


def split_cmake(arguments):
    arguments = re.sub(r"#[^\n]*", "", arguments)
    try:
        return shlex.split(arguments)
    except ValueError:
        return arguments.split()


CMAKE_KEYWORDS = {"NAMES", "HINTS", "PATHS", "PATH_SUFFIXES", "DOC", "REQUIRED", "QUIET",
                  "NO_DEFAULT_PATH", "NAMES_PER_DIR", "COMPONENTS", "OPTIONAL_COMPONENTS",
                  "CONFIG", "MODULE", "NO_MODULE", "EXACT", "NO_CACHE", "GLOBAL", "REGISTRY_VIEW"}


def words_after(arguments, keyword):
    if keyword not in arguments:
        return []
    out = []
    for word in arguments[arguments.index(keyword) + 1:]:
        if word in CMAKE_KEYWORDS or word.startswith("NO_") or word.startswith("CMAKE_FIND"):
            break
        out.append(word)
    return out


def cmake_finds(path, uses):
    text = path.read_text()
    where = relative(path)
    for call, args in cmake_calls(text, "find_program"):
        names = words_after(args, "NAMES") or args[1:2]
        paths = words_after(args, "PATHS") + words_after(args, "HINTS")
        for name in names:
            if "$" not in name:
                uses.program(name, f"{call} in {where}", paths, "REQUIRED" in args)
                break
    for call, args in cmake_calls(text, "find_library"):
        names = words_after(args, "NAMES") or args[1:2]
        library = find_library(names, words_after(args, "PATHS") + words_after(args, "HINTS"))
        if library:
            uses.file(library, f"{call} in {where}")
        elif "REQUIRED" in args:
            uses.missing.append((f"{call} in {where}", " ".join(names)))
    for call, args in cmake_calls(text, "find_package"):
        name = args[0]
        # find_package(Qt6 REQUIRED COMPONENTS Widgets) or find_package(Qt6 REQUIRED Widgets)
        components = words_after(args, "COMPONENTS") or words_after(args, "REQUIRED")
        configs = [cmake_config(name)] + [cmake_config(name + c) for c in components]
        for config in configs:
            if config:
                uses.file(config, f"{call} in {where}")
        if not configs[0] and "REQUIRED" in args:
            uses.missing.append((f"{call} in {where}", name))
    for call, args in cmake_calls(text, "include"):
        if args and args[0].startswith("/"):
            uses.file(args[0], f"{call} in {where}")
    for call, args in cmake_calls(text, "set"):
        if args and re.match(r"CMAKE_\w*(COMPILER|EMULATOR)$", args[0]) and len(args) > 1:
            command_line(args[1:], f"{call} in {where}", uses)


def find_library(names, dirs):
    for d in [*dirs, *LIBRARY_DIRS]:
        for n in names:
            for file in (f"lib{n}.so", f"lib{n}.a", n):
                if os.path.isfile(os.path.join(d, file)):
                    return os.path.join(d, file)
    return None


def cmake_config(name):
    """The package configuration file find_package takes, or the module CMake brings."""
    for base in CMAKE_PACKAGE_DIRS:
        if not os.path.isdir(base):
            continue
        for folder in sorted(os.listdir(base)):
            if folder.lower().startswith(name.lower()):
                for file in (f"{name}Config.cmake", f"{name.lower()}-config.cmake"):
                    candidate = os.path.join(base, folder, file)
                    if os.path.isfile(candidate):
                        return candidate
    modules = sorted(Path("/usr/share").glob(f"cmake-*/Modules/Find{name}.cmake"))
    return str(modules[-1]) if modules else None


def cmake_commands(path, uses):
    """The programs the COMMANDs of a CMake file run, and the scripts of the tree they name."""
    text = path.read_text()
    here = str(path.parent)
    for m in re.finditer(r"\bCOMMAND\s+([^\n]*)", text):
        words = split_cmake(m.group(1))
        words = [w.replace("${CMAKE_CURRENT_SOURCE_DIR}", here)
                 .replace("${CMAKE_CURRENT_LIST_DIR}", here)
                 .replace("${PROJECT_SOURCE_DIR}", str(SOURCE)) for w in words]
        where = f"COMMAND in {relative(path)}"
        command_line(words, where, uses)
        for w in words:
            if "$" not in w and w.startswith(str(SOURCE)) and Path(w).is_file():
                script(Path(w), uses)


def command_line(words, where, uses):
    """The program a command line runs, past the wrappers that run it."""
    words = list(words)
    while words:
        word = words.pop(0)
        # Assignments, options, the shell's own words and a wrapper's durations.
        if (not word or word in SHELL_WORDS or word.startswith("-") or re.match(r"^\w+=", word)
                or re.match(r"^[\d.]+[smhd]?$", word)):
            continue
        if "$" in word:
            return
        if not re.match(r"^[\w.+/-]+$", word):
            return
        if word.startswith(str(SOURCE)) or word.startswith("./") or word.startswith("../"):
            return
        uses.program(word, where, required=False)
        if os.path.basename(word) not in WRAPPERS:
            return


SCANNED = set()


def script(path, uses):
    """The commands a shell script runs or the modules a Python script imports."""
    if path in SCANNED or not path.is_file():
        return
    SCANNED.add(path)
    try:
        text = path.read_text()
    except UnicodeDecodeError:
        return
    first = text.split("\n", 1)[0]
    if path.suffix == ".py" or "python" in first:
        python_uses(path, text, uses)
    elif path.suffix == ".sh" or re.match(r"#!.*\b(sh|bash)\b", first):
        shell_uses(path, text, uses)


def shell_uses(path, text, uses):
    functions = set(re.findall(r"(?m)^\s*([\w-]+)\s*\(\)", text))
    where = relative(path)
    for line in shell_lines(text):
        line = re.sub(r"\$\(\([^)]*\)\)", " ", line)
        for segment in re.split(r"\|\||&&|[;|&`(){}]|\$\(|\bthen\b|\bdo\b|\belse\b", line):
            words = segment.split()
            if words and words[0] not in functions:
                command_line(words, where, uses)
    # Scripts of the tree that it sources or runs beside itself.
    for m in re.finditer(r'"\$\(dirname "\$0"\)(/[^"]+)"', text):
        script((path.parent / m.group(1).lstrip("/")).resolve(), uses)


def shell_lines(text):
    """The script's lines without comments, here-documents and quoted text (but for the
    commands substituted in double quotes)."""
    kept, heredoc = [], None
    for line in text.splitlines():
        if heredoc:
            if line.strip() == heredoc:
                heredoc = None
            continue
        m = re.search(r"<<-?\s*['\"]?(\w+)['\"]?", line)
        if m:
            heredoc = m.group(1)
        kept.append(line)
    return unquote("\n".join(kept)).splitlines()


def unquote(text):
    out, i, quote = [], 0, None
    while i < len(text):
        c = text[i]
        if quote == "'":
            if c == "'":
                quote = None
        elif c == "\\":
            i += 1
        elif quote == '"':
            if c == '"':
                quote = None
            elif text.startswith("$(", i):
                depth, j = 1, i + 2
                while j < len(text) and depth:
                    depth += {"(": 1, ")": -1}.get(text[j], 0)
                    j += 1
                out.append(" ; " + text[i + 2:j - 1] + " ; ")
                i = j
                continue
        elif c in "'\"":
            quote = c
        elif c == "#" and (i == 0 or text[i - 1] in " \t\n"):
            while i < len(text) and text[i] != "\n":
                i += 1
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def python_uses(path, text, uses):
    where = relative(path)
    local = {p.stem for p in tracked_files() if p.suffix == ".py"}
    tree = ast.parse(text)
    program_arguments = program_arguments_of(tree)
    for node in ast.walk(tree):
        names = []
        if isinstance(node, ast.Import):
            names = [a.name for a in node.names]
        elif isinstance(node, ast.ImportFrom) and node.module and not node.level:
            names = [node.module]
        for name in names:
            top = name.split(".")[0]
            if top not in sys.stdlib_module_names and top not in local:
                module_file(top, f"import {top} in {where}", uses)
        if isinstance(node, ast.Call) and node.args:
            function = ast.unparse(node.func)
            first = node.args[0]
            if isinstance(first, ast.List) and first.elts and isinstance(first.elts[0],
                                                                       ast.Constant):
                command_line([str(first.elts[0].value)], f"{function}() in {where}", uses)
            for index in program_arguments.get(function, ()):
                if index < len(node.args) and isinstance(node.args[index], ast.Constant):
                    uses.program(str(node.args[index].value), f"{function}() in {where}",
                                 required=False)


def program_arguments_of(tree):
    """Function -> the indexes of its arguments that name a program it looks for on PATH:
    which() itself, and the script's own functions that hand an argument to it."""
    found = {"shutil.which": [0], "which": [0]}
    for function in ast.walk(tree):
        if not isinstance(function, ast.FunctionDef):
            continue
        parameters = [a.arg for a in function.args.args]
        for call in ast.walk(function):
            if isinstance(call, ast.Call) and ast.unparse(call.func) in ("shutil.which", "which"):
                for argument in call.args[:1]:
                    if isinstance(argument, ast.Name) and argument.id in parameters:
                        found.setdefault(function.name, []).append(
                            parameters.index(argument.id))
    return found


def module_file(name, where, uses):
    """The module's file as the system's Python finds it."""
    found = subprocess.run(
        ["/usr/bin/python3", "-c",
         "import importlib.util, sys; s = importlib.util.find_spec(sys.argv[1]); "
         "print(s.origin if s else '')", name], capture_output=True, text=True).stdout.strip()
    if found:
        uses.file(found, where, name)
    else:
        uses.missing.append((where, name))


def makefile_recipes(targets):
    """The recipe lines of the Makefile's TARGETS."""
    lines, current = [], None
    for line in (SOURCE / "Makefile").read_text().splitlines():
        m = re.match(r"^([\w./ $()-]+):(?!=)", line)
        if m and not line.startswith("\t"):
            current = m.group(1).split()
        elif line.startswith("\t") and current and set(current) & set(targets):
            lines.append(line.strip().lstrip("@-"))
    return lines


def recipe_uses(lines, where, uses):
    for line in lines:
        line = re.sub(r"\$\(call preset,[^)]*\)", "cmake ; ", line)
        for segment in re.split(r"\|\||&&|[;|]", unquote(line)):
            words = [w for w in segment.split() if not w.startswith("$(")]
            command_line(words, where, uses)


# ---- the scopes -----------------------------------------------------------------------------

def configured(options, uses, where):
    """Configures the tree with OPTIONS (given in the tree) in a folder of its own: what the files of the tree it
    read look for and run, and the tools it found for the compiler."""
    with tempfile.TemporaryDirectory() as build:
        result = subprocess.run(["cmake", *options, "-B", build], cwd=SOURCE,
                                capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"FAIL: configuring for {where} failed:\n{result.stdout}{result.stderr}")
        ninja = Path(build, "build.ninja").read_text()
        read = re.search(r"RERUN_CMAKE \|([^\n]*(?:\$\n[^\n]*)*)", ninja).group(1)
        for file in read.replace("$\n", " ").split():
            if file.startswith(str(SOURCE)):
                cmake_commands(Path(file), uses)
                cmake_finds(Path(file), uses)
        # The compiler and the tools CMake found for it.
        for line in Path(build, "CMakeCache.txt").read_text().splitlines():
            m = re.match(r"^(CMAKE_\w+):FILEPATH=(/.+)$", line)
            if m and os.path.isfile(m.group(2)):
                uses.file(m.group(2), f"{where}'s configuration: {m.group(1)}")


def debian_options():
    rules = (SOURCE / "debian/rules").read_text()
    configure = re.search(r"dh_auto_configure --((?:[^\n]*\\\n)*[^\n]*)", rules).group(1)
    options = re.findall(r"-D\w+=[^\s\\]+", configure)
    return [re.sub(r"=\$\(if .*", "=ON", o) for o in options] + [
        "-S", ".", "-G", "Ninja", "-DCMAKE_BUILD_TYPE=None", "-DCMAKE_INSTALL_PREFIX=/usr"]


def scope_test():
    uses = Uses()
    for path in tracked_files():
        if path.name == "fresh-check":
            continue
        if path.name == "CMakeLists.txt" or path.suffix == ".cmake":
            cmake_finds(path, uses)
            cmake_commands(path, uses)
        elif path.name == "CMakePresets.json":
            for compiler in re.findall(r'"CMAKE_\w+_COMPILER":\s*"([^"]+)"', path.read_text()):
                uses.program(compiler, "CMakePresets.json")
        else:
            script(path, uses)
    recipe_uses(makefile_recipes(
        [t for t in re.findall(r"(?m)^([\w-]+):", (SOURCE / "Makefile").read_text())
         if t != "fresh-check"]), "Makefile", uses)
    recipe_uses(debian_rules_recipes(), "debian/rules", uses)
    return uses


def debian_rules_recipes():
    return [line.strip() for line in (SOURCE / "debian/rules").read_text().splitlines()
            if line.startswith("\t")]


def scope_run():
    uses = Uses()
    configured(["--preset", "program"], uses, "make run")
    recipe_uses(makefile_recipes(["run", "deps"]), "Makefile", uses)
    script(SOURCE / "scripts/install-deps", uses)
    return uses


def scope_package():
    uses = Uses()
    configured(debian_options(), uses, "make package")
    recipe_uses(makefile_recipes(["package"]), "Makefile", uses)
    recipe_uses(debian_rules_recipes(), "debian/rules", uses)
    script(SOURCE / "scripts/build-deb", uses)
    uses.program("dpkg-buildpackage", "scripts/build-deb")
    uses.program("dh", "debian/rules")
    return uses


def scope_fresh_check():
    uses = Uses()
    script(SOURCE / "scripts/fresh-check", uses)
    recipe_uses(makefile_recipes(["fresh-check"]), "Makefile", uses)
    return uses


def main():
    packages = installed_packages()
    start = starting_set(packages)
    failures = []
    checked = 0
    scopes = [("test", scope_test), ("run", scope_run), ("package", scope_package),
              ("fresh-check", scope_fresh_check)]
    for name, scope in scopes:
        SCANNED.clear()
        uses = scope()
        installs = closure(profile(name) | start, packages)
        owner = owners({path for _, _, path in uses.found})
        for where, what in uses.missing:
            failures.append(f"{name}: {what} ({where}) is not on this machine")
        reported = set()
        for where, what, path in uses.found:
            package = owner[path]
            checked += 1
            if package is None:
                if not path.startswith(("/etc/", "/var/", "/tmp/")):
                    failures.append(f"{name}: {what} ({where}) is {path}, which no package "
                                    "installed")
            elif package not in installs and (package, name) not in reported:
                reported.add((package, name))
                failures.append(f"{name}: {what} ({where}) is {path}, from the package "
                                f"{package}, which the {name} profile does not install")
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    if checked < 100:
        sys.exit(f"FAIL: found only {checked} uses; the scan has lost its way")
    print(f"PASS: the {len(scopes)} profiles install the packages of all {checked} uses")


main()
