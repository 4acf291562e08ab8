#!/usr/bin/env python3
"""Fails where the table of docs/ARCHITECTURE.md that sends a newcomer to the
code ("| what | where |", the table holding the row "| the DXF reader |")
names a file, a test suite or a fixture that is not there, so that the
guide's recipes (a new DXF entity kind among them) stay true as written.
Every backticked name of a row is held to the first of these shapes it has;
a name of no shape (a C++ name, a string) is not held to anything:

- a path (a "/" in it, ending in an extension or "/"): it exists below the
  repository's root;
- a bare test file `<name>_test.cpp`: it exists somewhere under tests/;
  another bare file name (`<name>.h`, `.cpp`, `.py`, `.txt`...): at the root
  or somewhere under src/ or tests/;
- a bare DXF module `dxf_<name>`: src/exchange/dxf/dxf_<name>.h or .cpp;
- a test suite `Suite.*`, `Suite.Test`, `Prefix/Suite.*` or
  `Prefix/Suite.Test`: a test of tests/ defines the suite (and that test),
  and with a prefix an INSTANTIATE_TEST_SUITE_P(Prefix, Suite, ...) makes it;
- a fixture `<Name>Test`: a struct or class of that name is defined under
  tests/.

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
# The row the table is found by; its absence is a fault of its own, since the
# check would otherwise pass on a guide that lost what it guards.
ANCHOR = "| the DXF reader |"
DXF_FOLDER = "src/exchange/dxf"

BACKTICKED = re.compile(r"`([^`\n]+)`")
# A resource path (":/...") or a URL starts with no letter, digit or dot.
PATH = re.compile(r"[A-Za-z0-9_.][A-Za-z0-9_.-]*(?:/[A-Za-z0-9_.-]+)*(?:/|\.[A-Za-z0-9]+)")
# The extensions that make a name with a dot a file's, not a test suite's.
FILE_EXTENSIONS = ("h", "cpp", "py", "txt", "md", "cmake", "sh", "dxf", "json", "qrc")
BARE_FILE = re.compile(r"[A-Za-z0-9_-]+\.(?:" + "|".join(FILE_EXTENSIONS) + ")")
DXF_MODULE = re.compile(r"dxf_[A-Za-z0-9_]+")
SUITE = re.compile(r"(?:([A-Z][A-Za-z0-9_]*)/)?([A-Z][A-Za-z0-9_]*)\.(\*|[A-Za-z_][A-Za-z0-9_]*)")
FIXTURE = re.compile(r"[A-Z][A-Za-z0-9_]*Test")

TEST_MACROS = {"TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P"}
INSTANTIATE_MACROS = {"INSTANTIATE_TEST_SUITE_P", "INSTANTIATE_TEST_CASE_P",
                      "INSTANTIATE_TYPED_TEST_SUITE_P"}
# Only a definition makes a fixture; "struct DxfFileTest;" does not.
AFTER_CLASS_NAME = {"{", ":", "final"}


class TestsTree:
    """What tests/ defines: suites with their tests, instantiations, classes
    and the file names, read once however many names a row holds."""

    def __init__(self, root):
        self.tests = defaultdict(set)    # suite -> test names
        self.instances = set()           # (prefix, suite)
        self.classes = set()
        self.files = defaultdict(set)    # file name -> where: "", "src", "tests"
        for name in os.listdir(root):
            if os.path.isfile(os.path.join(root, name)):
                self.files[name].add("")
        for top in ("src", "tests"):
            base = os.path.join(root, top)
            for dirpath, dirnames, filenames in os.walk(base):
                dirnames.sort()
                for name in filenames:
                    self.files[name].add(top)
                    if top == "tests" and name.endswith((".cpp", ".h")):
                        self.read(os.path.join(dirpath, name))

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


def problem_of(root, tree, token):
    """Why the token names nothing that is there, or None."""
    if "/" in token and PATH.fullmatch(token) and (
            not SUITE.fullmatch(token) or token.endswith(tuple("." + e for e in FILE_EXTENSIONS))):
        if os.path.exists(os.path.join(root, token)):
            return None
        return f"{token}, which does not exist"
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
    return None


def table_rows(lines):
    """(line number, row) of the body of the table holding the anchor row."""
    at = next((i for i, line in enumerate(lines) if line.startswith(ANCHOR)), None)
    if at is None:
        return None
    first = at
    while first > 0 and lines[first - 1].startswith("|"):
        first -= 1
    last = at
    while last + 1 < len(lines) and lines[last + 1].startswith("|"):
        last += 1
    # The heading and the "| --- |" line under it name nothing.
    return [(i + 1, lines[i]) for i in range(first + 2, last + 1)]


def check(root):
    path = os.path.join(root, GUIDE)
    if not os.path.isfile(path):
        return [f"{GUIDE}: not there"]
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    rows = table_rows(lines)
    if rows is None:
        return [f"{GUIDE}: no row starts '{ANCHOR}', so the table of where things are has lost "
                f"the DXF reader"]
    tree = TestsTree(root)
    problems = []
    for number, row in rows:
        what = row.split("|")[1].strip()
        for token in BACKTICKED.findall(row):
            why = problem_of(root, tree, token.strip())
            if why:
                problems.append(f"{GUIDE}:{number}: the row '{what}' names {why}")
    return problems


def main(argv):
    return test_files.run(check, argv, "name(s) of the guide's table of where things are that "
                                       "are not there; mend the row, or the tree, so the guide's "
                                       "recipes stay true.")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
