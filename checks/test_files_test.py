#!/usr/bin/env python3
"""What the test-file check reports, on small trees laid out wrongly one way
each, and that it reports nothing on one laid out as the guide says."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_files  # noqa: E402

GOOD = "#include \"kernel/geometry/arcs.h\"\n\nnamespace {stem} {{\nnamespace {{\nint helper();\n}}\nTEST({suite}, Case) {{}}\n}} // namespace {stem}\n"
BASE = {
    "src/kernel/numbers.h": "",
    "src/kernel/geometry/arcs.h": "",
    "src/ui/panels/panel.h": "",
    "tests/kernel/geometry/geometry_arcs_test.cpp": GOOD.format(stem="geometry_arcs_test", suite="Arcs"),
    "tests/ui/window/whole_window_test.cpp": "namespace whole_window_test {\n}\n",
    "tests/kernel/fixture.h": "",
    "docs/ARCHITECTURE.md": "See tests/kernel/geometry/geometry_arcs_test.cpp and tests/<layer>/.\n",
}

# Each case: files added to (or replacing those of) the good tree, and a
# word every report must hold; None: no report.
CASES = [
    ("the good tree", {}, None),
    ("a folder of tests with no source folder",
     {"tests/kernel/shapes/shapes_test.cpp": "namespace shapes_test {\n}\n"}, "no folder"),
    ("a test above the folder of all it includes",
     {"tests/kernel/arcs_more_test.cpp": GOOD.format(stem="arcs_more_test", suite="More")},
     "belongs in tests/kernel/geometry/"),
    ("only an unnamed namespace",
     {"tests/kernel/numbers_test.cpp": "namespace {\nint x;\n}\nTEST(N, C) {}\n"},
     "at file scope"),
    ("code after the file's namespace",
     {"tests/kernel/numbers_test.cpp": "namespace numbers_test {\n}\nint x;\n"}, "at file scope"),
    ("one suite in two files",
     {"tests/kernel/numbers_test.cpp": "namespace numbers_test {\nTEST(Arcs, Other) {}\n}\n"},
     "the suite Arcs in 2 files"),
    ("a file name twice in one program",
     {"tests/kernel/geometry_arcs_test.cpp": "namespace geometry_arcs_test {\n}\n"},
     "2 files named geometry_arcs_test.cpp"),
    ("a path the guide names that is not there",
     {"docs/ARCHITECTURE.md": "See tests/kernel/gone_test.cpp.\n"}, "tests/kernel/gone_test.cpp"),
    ("a source that is no test file",
     {"tests/kernel/helper.cpp": "int x;\n"}, "neither a test file"),
]


def write_tree(root, files):
    """Writes files (path below root -> text), with the folders they need."""
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


class TestFilesCheck(unittest.TestCase):
    def test_cases(self):
        for what, extra, word in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                write_tree(root, {**BASE, **extra})
                problems = test_files.check(root)
                if word is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertTrue(problems, "nothing reported")
                    self.assertTrue(all(word in p for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
