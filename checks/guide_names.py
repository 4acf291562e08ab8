#!/usr/bin/env python3
"""Fails where docs/ARCHITECTURE.md names a file, a test suite, a fixture or a
name of the code that is not there, so that the guide's recipes (a new DXF
entity kind among them) and its paths stay true as written. Every
backquoted name of the guide is held to the first of these shapes it has:

- a path below a folder of the repository (`src/...`, `tests/...`, `app/`,
  `checks/`, `cmake/`, `fuzz/`, `bench/`, `docs/`): it exists; a pair
  `<path>.h/.cpp`: both files exist. A path relative to a folder the text
  around it names (`ui/dialogs/`, `members/figures/`), a build folder's
  (`build-test/...`), a pattern (`src/<layer>/`, `*_fixture.h`) and a
  resource (`:/calc/...`) are not held;
- a bare test file `<name>_test.cpp`: it exists somewhere under tests/;
  another bare file name (`<name>.h`, `.cpp`, `.py`, `.txt`...): at the root
  or somewhere under src/ or tests/;
- a bare DXF module `dxf_<name>`: src/exchange/dxf/dxf_<name>.h or .cpp;
- a test suite `Suite.*`, `Suite.Test`, `Prefix/Suite.*` or
  `Prefix/Suite.Test`: a test of tests/ defines the suite (and that test),
  and with a prefix an INSTANTIATE_TEST_SUITE_P(Prefix, Suite, ...) makes it.
  `Name.member` of no suite is a C++ name;
- a fixture `<Name>Test`: a struct or class of that name is defined under
  tests/;
- a test program `test_<layer>`: src/<layer>/ is a folder;
- a C++ name: identifiers joined by `::`, `.` or `->` (`calc::ComputeStud`,
  `scan.stage`), each of them with or without arguments, an index or
  template arguments (`CancelTable()`, `setModeBand(mode, fn)`,
  `table[24]`, `RunCalculator<TFShasira1>(...)`). Each identifier outside the
  brackets is a word (a run of letters, digits and "_") of some source: a
  .h, .cpp, .py, .cmake, .sh or CMakeLists.txt under src/, app/, tests/,
  checks/ or cmake/, or the root's CMakeLists.txt and rycad.sh. The
  guide's placeholders `...`, `<name>` and `*` stand for any part of a word
  (`..._Down`, `T...obj`, `rycad_<layer>`, `SmallScreen*`), and a name
  that begins with "_" may end a word (`_Move` for `..._Move`): some word
  fits. In the sections "Names" and "Glossary", which give the romanised
  words names are made of (`Sencyusin`, `rchari`), an identifier may also
  be a part of a word, in either case. The guide's words for the forms
  names take (FORMS) are not held.

Whatever else is backquoted is plainly not code and is not held: a span
with a space outside its brackets (`enum class Calculator`, `using
namespace`), a string, a brace list, a number, a keyword of the header
(`$INSUNITS`), a directive (`#include`), an option (`--gtest_shuffle`,
`-DRYCAD_UNITY=OFF`), a command (`./rycad.sh test`), an extension (`.h`)
and Japanese text. Fenced code blocks are not read.

    guide_names.py           the repository this file lies in
    guide_names.py ROOT      another tree of the same shape
"""

import os
import re
import sys
from collections import defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_scope_names  # noqa: E402
import test_files  # noqa: E402

GUIDE = "docs/ARCHITECTURE.md"
# The row of the table that sends a newcomer to the code, and the section
# of the recipe for a new kind; the absence of either is a fault of its own,
# since the check would otherwise pass on a guide that lost the recipe it
# guards.
ANCHOR = "| the DXF reader |"
RECIPE = "### Adding a DXF kind"
DXF_FOLDER = "src/exchange/dxf"

# The folders of the repository a path of the guide may start from.
TOP_FOLDERS = ("app", "bench", "checks", "cmake", "docs", "fuzz", "src", "tests")
# Where the words of the code are read.
SOURCE_FOLDERS = ("src", "app", "tests", "checks", "cmake")
SOURCE_EXTENSIONS = (".h", ".cpp", ".py", ".cmake", ".sh")
ROOT_SOURCES = ("CMakeLists.txt", "rycad.sh")
# The sections that give the romanised words names are made of.
WORD_SECTIONS = ("Names", "Glossary")
# The guide's words for the forms names take, not names.
FORMS = {"CamelCase", "camelCase", "kCamelCase", "TFrameN"}

SPAN = re.compile(r"`([^`]+)`")
FENCE = re.compile(r"^```.*?^```[^\n]*$", re.MULTILINE | re.DOTALL)
HEADING = re.compile(r"#+ +(.*)")
TOP_PATH = re.compile(r"(?:" + "|".join(TOP_FOLDERS) + r")(?:/[A-Za-z0-9_.-]+)*/?")
# A path in plain text, unless it is a pattern ("tests/<layer>/...").
PLAIN_PATH = re.compile(r"(?<![\w/.:-])(?:" + "|".join(TOP_FOLDERS)
                        + r")/[A-Za-z0-9_./-]*(?![A-Za-z0-9_./-]*[<*])")
# A path's pair of a header and its source, `src/calc/stud.h/.cpp`.
PAIR = re.compile(r"(.+)\.h/\.cpp")
# The extensions that make a name with a dot a file's, not a test suite's.
FILE_EXTENSIONS = ("h", "cpp", "py", "txt", "md", "cmake", "sh", "dxf", "json", "qrc")
BARE_FILE = re.compile(r"[A-Za-z0-9_-]+\.(?:" + "|".join(FILE_EXTENSIONS) + ")")
DXF_MODULE = re.compile(r"dxf_[A-Za-z0-9_]+")
SUITE = re.compile(r"(?:([A-Z][A-Za-z0-9_]*)/)?([A-Z][A-Za-z0-9_]*)\.(\*|[A-Za-z_][A-Za-z0-9_]*)")
FIXTURE = re.compile(r"[A-Z][A-Za-z0-9_]*Test")
PROGRAM = re.compile(r"test_([a-z]+)")
WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
# Arguments, an index: what is in them is not held (they are placeholders
# as often as names). One level of brackets inside.
ARGUMENTS = re.compile(r"\((?:[^()]|\([^()]*\))*\)|\[[^\[\]]*\]")
# A placeholder for part of a word.
PLACEHOLDER = re.compile(r"\.\.\.|<[^<>]*>|\*")
ANY = "\0"
NAME_PART = re.compile(r"[A-Za-z_" + ANY + r"][A-Za-z0-9_" + ANY + r"]*")
CPP_NAME = re.compile(NAME_PART.pattern + r"(?:(?:::|\.|->)" + NAME_PART.pattern + r")*")
SEPARATOR = re.compile(r"::|\.|->")

TEST_MACROS = {"TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P"}
INSTANTIATE_MACROS = {"INSTANTIATE_TEST_SUITE_P", "INSTANTIATE_TEST_CASE_P",
                      "INSTANTIATE_TYPED_TEST_SUITE_P"}
# Only a definition makes a fixture; "struct DxfFileTest;" does not.
AFTER_CLASS_NAME = {"{", ":", "final"}


class TestsTree:
    """What the tree defines: the suites of tests/ with their tests,
    instantiations, classes, the file names and the words of the sources,
    read once however many names the guide holds."""

    def __init__(self, root):
        self.root = root
        self.tests = defaultdict(set)    # suite -> test names
        self.instances = set()           # (prefix, suite)
        self.classes = set()
        self.files = defaultdict(set)    # file name -> where: "", "src", "tests"
        self.words = set()
        self.lowered = None              # the words in lower case, when asked
        for name in os.listdir(root):
            if os.path.isfile(os.path.join(root, name)):
                self.files[name].add("")
                if name in ROOT_SOURCES:
                    self.read_words(os.path.join(root, name))
        for top in ("src", "tests"):
            for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
                dirnames.sort()
                for name in filenames:
                    self.files[name].add(top)
                    if top == "tests" and name.endswith((".cpp", ".h")):
                        self.read(os.path.join(dirpath, name))
        for top in SOURCE_FOLDERS:
            for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
                dirnames.sort()
                for name in filenames:
                    if name.endswith(SOURCE_EXTENSIONS) or name == "CMakeLists.txt":
                        self.read_words(os.path.join(dirpath, name))

    def read_words(self, path):
        with open(path, encoding="utf-8", errors="replace") as f:
            self.words.update(WORD.findall(f.read()))

    def read(self, path):
        with open(path, encoding="utf-8", errors="replace") as f:
            lexer = file_scope_names.Lexer(f.read())
        lexer.run()
        t = [(tok.kind, tok.text) for tok in lexer.tokens]
        for i in range(len(t) - 2):
            kind, text = t[i]
            if kind != "id":
                continue
            if text in TEST_MACROS and self.two_names(t, i):
                self.tests[t[i + 2][1]].add(t[i + 4][1])
            elif text in INSTANTIATE_MACROS and self.two_names(t, i):
                self.instances.add((t[i + 2][1], t[i + 4][1]))
            elif text in ("struct", "class") and t[i + 1][0] == "id":
                if i + 2 < len(t) and t[i + 2][1] in AFTER_CLASS_NAME:
                    self.classes.add(t[i + 1][1])

    @staticmethod
    def two_names(t, i):
        """Whether the macro at i opens `(Name, Name`, and so names a suite."""
        return (i + 4 < len(t) and t[i + 1][1] == "(" and t[i + 2][0] == "id"
                and t[i + 3][1] == "," and t[i + 4][0] == "id")

    def has_word(self, part, in_words):
        """Whether a part of a C++ name (ANY for a placeholder) is a word of
        the sources, or fits one; in a section of words, a part of one."""
        if part in self.words:
            return True
        if part.startswith("_"):
            part = ANY + part
        if ANY in part:
            fits = re.compile(r"\w*".join(re.escape(p) for p in part.split(ANY)))
            return any(fits.fullmatch(w) for w in self.words)
        if in_words:
            if self.lowered is None:
                self.lowered = {w.lower() for w in self.words}
            low = part.lower()
            return any(low in w for w in self.lowered)
        return False


def cpp_problem(tree, token, in_words):
    """Why a C++ name is not there, None when it is or is no C++ name."""
    if token in FORMS:
        return None
    bare = token
    while True:
        stripped = ARGUMENTS.sub("", bare)
        if stripped == bare:
            break
        bare = stripped
    bare = PLACEHOLDER.sub(ANY, bare)
    if not CPP_NAME.fullmatch(bare):
        return None
    for part in SEPARATOR.split(bare):
        if part.strip(ANY) and not tree.has_word(part, in_words):
            shown = part.replace(ANY, "...")
            return (f"the C++ name {token}, but {shown} is no word of a source under "
                    f"{', '.join(s + '/' for s in SOURCE_FOLDERS)} or of "
                    f"{' or '.join(ROOT_SOURCES)}")
    return None


def problem_of(root, tree, token, in_words=False):
    """Why the token names nothing that is there, or None."""
    pair = PAIR.fullmatch(token)
    if pair and TOP_PATH.fullmatch(token):
        missing = [pair.group(1) + e for e in (".h", ".cpp")
                   if not os.path.isfile(os.path.join(root, pair.group(1) + e))]
        if missing:
            return f"{token}, but {' nor '.join(missing)} exists"
        return None
    if TOP_PATH.fullmatch(token) and (
            not SUITE.fullmatch(token) or token.endswith(tuple("." + e for e in FILE_EXTENSIONS))):
        if os.path.exists(os.path.join(root, token)):
            return None
        return f"{token}, which does not exist"
    if "/" in token and not SUITE.fullmatch(token):
        return cpp_problem(tree, token, in_words)
    if BARE_FILE.fullmatch(token):
        if token.endswith("_test.cpp"):
            if "tests" in tree.files.get(token, ()):
                return None
            return f"{token}, and no file of that name is under tests/"
        if tree.files.get(token):
            return None
        return f"{token}, and no file of that name is at the root or under src/ or tests/"
    if DXF_MODULE.fullmatch(token):
        stem = os.path.join(root, DXF_FOLDER, token)
        if os.path.isfile(stem + ".h") or os.path.isfile(stem + ".cpp"):
            return None
        return f"the module {token}, but neither {DXF_FOLDER}/{token}.h nor .cpp exists"
    suite = SUITE.fullmatch(token)
    if suite:
        prefix, name, test = suite.groups()
        if name not in tree.tests and not prefix and test != "*":
            # A member of an object (`SunPo.TakakuType`), not a test.
            return cpp_problem(tree, token, in_words)
        if name not in tree.tests:
            return f"the test suite {token}, but no test of tests/ is in a suite {name}"
        if prefix and (prefix, name) not in tree.instances:
            return (f"the test suite {token}, but no INSTANTIATE_TEST_SUITE_P({prefix}, {name}, ...) "
                    f"is in tests/")
        if test != "*" and test not in tree.tests[name]:
            return f"the test {token}, but the suite {name} has no test {test}"
        return None
    if FIXTURE.fullmatch(token):
        if token in tree.classes:
            return None
        return f"the fixture {token}, but no struct or class {token} is defined under tests/"
    program = PROGRAM.fullmatch(token)
    if program and os.path.isdir(os.path.join(root, "src", program.group(1))):
        return None
    return cpp_problem(tree, token, in_words)


def names_in(chunk):
    """(offset, name) of a paragraph's or a row's backquoted spans, their
    white space made one space, and of the paths its plain text names."""
    out = [(m.start(), " ".join(m.group(1).split())) for m in SPAN.finditer(chunk)]
    plain = SPAN.sub(lambda m: " " * len(m.group(0)), chunk)
    for m in PLAIN_PATH.finditer(plain):
        out.append((m.start(), m.group(0).rstrip(".,;:")))
    return sorted(out)


def spans(text):
    """(line number, row of a table or None, in a section of words, name) of
    every name the guide gives: its backquoted spans and the paths of its
    plain text. A span lies within a paragraph or a table row; fenced code
    holds none."""
    text = FENCE.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    lines = text.split("\n")
    out = []
    section = ""
    block = []  # (line number, line) of the paragraph being read

    def flush():
        if not block:
            return
        joined = "\n".join(line for _, line in block)
        starts = [0]
        for _, line in block:
            starts.append(starts[-1] + len(line) + 1)
        for offset, name in names_in(joined):
            at = next(i for i in range(len(block)) if starts[i + 1] > offset)
            out.append((block[at][0], None, section in WORD_SECTIONS, name))
        block.clear()

    for number, line in enumerate(lines, 1):
        heading = HEADING.fullmatch(line)
        if heading or not line.strip() or line.startswith("|"):
            flush()
        if heading:
            section = heading.group(1).strip()
        elif line.startswith("|"):
            row = line.split("|")[1].strip()
            for _, name in names_in(line):
                out.append((number, row, section in WORD_SECTIONS, name))
        elif line.strip():
            block.append((number, line))
    flush()
    return out


def check(root):
    path = os.path.join(root, GUIDE)
    if not os.path.isfile(path):
        return [f"{GUIDE}: not there"]
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if not any(line.startswith(ANCHOR) for line in text.split("\n")):
        return [f"{GUIDE}: no row starts '{ANCHOR}', so the table of where things are has lost "
                f"the DXF reader"]
    if RECIPE not in text.split("\n"):
        return [f"{GUIDE}: no section '{RECIPE}', so the guide has lost the recipe of a new kind"]
    tree = TestsTree(root)
    problems = []
    for number, row, in_words, token in spans(text):
        why = problem_of(root, tree, token, in_words)
        if why:
            where = f" the row '{row}'" if row else ""
            problems.append(f"{GUIDE}:{number}:{where} names {why}")
    return problems


def main(argv):
    return test_files.run(check, argv, "name(s) or path(s) of the guide that are not there; "
                                       "mend the guide, or the tree, so the guide's recipes "
                                       "stay true.")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
