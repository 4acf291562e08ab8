#!/usr/bin/env python3
"""Fails where a test file is not as docs/ARCHITECTURE.md says test files are,
so that the guide stays true of every one of them:

- a test file is `tests/<layer>/<path>/<name>_test.cpp`, where <layer> is a
  folder of src/ and <path> (none, or folders) a folder of src/<layer>/: the
  tests of src/<layer>/<path>/ sit in tests/<layer>/<path>/. The only
  folders without a source folder are the scenario folders SCENARIOS; the
  other sources of a layer's tests folder are fixtures (`.h`), the
  generators under a `generator/` folder and the random-use test in
  PROGRAMS, which are programs of their own;
- a test file that includes headers of its own layer from src/ only, all of
  them in one folder below its own, sits in that folder (it tests what lies
  there);
- all the code of a test file is in one namespace named after the file
  (`namespace <name>_test { ... }`), nothing else at file scope, so no two
  files of a program share a namespace: the file names are unique in each
  program;
- a test suite's cases are in one file of its program (GoogleTest joins the
  suites of one name, whatever their namespace);
- every path under tests/ that the guide or the README names exists.

    test_files.py           the repository this file lies in
    test_files.py ROOT      another tree of the same shape
"""

import os
import re
import sys
from collections import defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_scope_names  # noqa: E402

# Folders of a layer's tests that stand for no source folder: the whole
# window driven as a user drives it, across the folders of src/ui/.
SCENARIOS = {"ui/window", "ui/small_screen"}
# Folders of a layer's tests that hold a program of its own, not test files.
PROGRAMS = {"ui/random_use"}
# The documents whose paths under tests/ must exist.
DOCUMENTS = ["docs/ARCHITECTURE.md", "README.md"]
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.MULTILINE)
TEST_MACROS = {"TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P"}
# A path under tests/, unless it is a pattern ("tests/<layer>/...").
NAMED_PATH = re.compile(r"(?<![\w/.])tests/[A-Za-z0-9_./-]*[A-Za-z0-9_/](?![A-Za-z0-9_./-]*[<*])")


def layers_of(root):
    src = os.path.join(root, "src")
    return sorted(d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d)))


def source_folders(root, layer):
    """The folders of src/<layer>/, relative to it ("" for the layer's own)."""
    base = os.path.join(root, "src", layer)
    out = set()
    for dirpath, _, _ in os.walk(base):
        rel = os.path.relpath(dirpath, base)
        out.add("" if rel == "." else rel.replace(os.sep, "/"))
    return out


def top_level_problem(tokens, stem):
    """None when the tokens are `namespace <stem> { ... }` blocks (the one
    namespace, opened once or again further down), else why not."""
    want = ["namespace", stem, "{"]
    i = 0
    if not tokens:
        return f"it holds no code, not even namespace {stem}"
    while i < len(tokens):
        if [t.text for t in tokens[i:i + 3]] != want:
            found = " ".join(t.text for t in tokens[i:i + 3])
            return (f"line {tokens[i].line}: '{found}' at file scope; all its code belongs in "
                    f"'namespace {stem} {{'")
        depth = 0
        j = i + 2
        while j < len(tokens):
            if tokens[j].text in "{([":
                depth += 1
            elif tokens[j].text in "})]":
                depth -= 1
                if depth == 0:
                    break
            j += 1
        if j == len(tokens):
            return f"namespace {stem} is not closed"
        i = j + 1
    return None


def suites_of(tokens):
    out = set()
    for i in range(len(tokens) - 2):
        if tokens[i].text in TEST_MACROS and tokens[i + 1].text == "(" and tokens[i + 2].kind == "id":
            out.add(tokens[i + 2].text)
    return out


def own_layer_folders(root, layer, text):
    """The folders of src/<layer>/ of the layer's headers from src/ that a
    file includes (fixtures under tests/ do not count)."""
    out = set()
    for inc in INCLUDE.findall(text):
        if not inc.startswith(layer + "/"):
            continue
        if not os.path.isfile(os.path.join(root, "src", inc)):
            continue
        if os.path.isfile(os.path.join(root, "tests", inc)):
            continue
        out.add(os.path.dirname(inc)[len(layer) + 1:])
    return out


def common_folder(folders):
    parts = [f.split("/") if f else [] for f in folders]
    common = []
    for level in zip(*parts):
        if len(set(level)) != 1:
            break
        common.append(level[0])
    return "/".join(common)


def below(folder, ancestor):
    return folder != ancestor and (ancestor == "" or folder.startswith(ancestor + "/"))


def check(root):
    problems = []
    layers = layers_of(root)
    tests = os.path.join(root, "tests")
    stems = defaultdict(list)   # (layer, stem) -> files
    suites = defaultdict(set)   # (layer, suite) -> files
    for layer in layers:
        base = os.path.join(tests, layer)
        if not os.path.isdir(base):
            continue
        folders = source_folders(root, layer)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            rel = os.path.relpath(dirpath, base)
            rel = "" if rel == "." else rel.replace(os.sep, "/")
            where = f"{layer}/{rel}" if rel else layer
            if "/generator/" in f"/{rel}/" or where in PROGRAMS:
                continue
            for name in sorted(filenames):
                path = os.path.join(dirpath, name)
                shown = os.path.relpath(path, root)
                if name.endswith(".h"):
                    continue
                if not name.endswith("_test.cpp"):
                    problems.append(f"{shown}: a source in a layer's tests that is neither a test "
                                    f"file (<name>_test.cpp) nor a fixture (.h)")
                    continue
                if rel not in folders and where not in SCENARIOS:
                    problems.append(f"{shown}: src/{where}/ is no folder, and tests/{where}/ is no "
                                    f"scenario folder: a source's tests sit in the folder of "
                                    f"tests/{layer}/ that mirrors the source's")
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                stem = name[:-4]
                stems[(layer, stem)].append(shown)
                lexer = file_scope_names.Lexer(text)
                lexer.run()
                tokens = lexer.tokens
                why = top_level_problem(tokens, stem)
                if why:
                    problems.append(f"{shown}: {why}")
                for suite in suites_of(tokens):
                    suites[(layer, suite)].add(shown)
                if where in SCENARIOS:
                    continue
                tested = own_layer_folders(root, layer, text)
                if tested:
                    home = common_folder(tested)
                    if below(home, rel):
                        problems.append(f"{shown}: it includes headers of src/{layer}/{home}/ "
                                        f"alone, so it belongs in tests/{layer}/{home}/")
    for (layer, stem), files in sorted(stems.items()):
        if len(files) > 1:
            problems.append(f"test_{layer}: {len(files)} files named {stem}.cpp, so one namespace "
                            f"{stem} twice: {', '.join(files)}")
    for (layer, suite), files in sorted(suites.items()):
        if len(files) > 1:
            problems.append(f"test_{layer}: the suite {suite} in {len(files)} files: "
                            f"{', '.join(sorted(files))}")
    for doc in DOCUMENTS:
        path = os.path.join(root, doc)
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, start=1):
                for named in NAMED_PATH.findall(line):
                    named = named.rstrip(".")
                    if not os.path.exists(os.path.join(root, named)):
                        problems.append(f"{doc}:{number}: names {named}, which does not exist")
    return problems


def run(check, argv, summary):
    """Runs check on the tree of argv[1] (this repository without it), prints
    its problems and the summary after them: the exit status of a check."""
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} {summary}")
        return 1
    return 0


def main(argv):
    return run(check, argv, "test file problem(s); docs/ARCHITECTURE.md (Tests) says how "
                            "test files are laid out and named.")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
