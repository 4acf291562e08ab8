#!/usr/bin/env python3
"""What the check of the guide's names reports, on small trees whose guide
names one thing that is not there, and that it reports nothing where every
name of the guide is there."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import guide_names  # noqa: E402
from test_files_test import write_tree  # noqa: E402

TESTS = """namespace dxf_reader_test {
TEST(DxfRead, Lines) {}
TEST_F(DxfTexts, Stand) {}
TEST_P(DxfOf, IsDrawn) {}
INSTANTIATE_TEST_SUITE_P(DxfFiles, DxfOf, ::testing::Values(1));
// TEST(DxfInComment, Case) {}
const char* kText = "TEST(DxfInString, Case) {}";
struct DxfDeclaredTest;
}
"""
STAGE = """namespace dxf {
class TDXFin1;
enum Kind { Line };
int KindOf();
struct FigureStage { void addSolidOf(); void addLine(); };
struct EntityScan { FigureStage stage; };
void Finish(EntityScan& scan);
void takakukeikotei_Down();
void Sencyusin_Esc();
}
"""
BASE = {
    "CMakeLists.txt": "qt_add_resources(rycad)\n",
    "tests/CMakeLists.txt": "add_test(NAME test_ui)\n",
    "src/ui/panels/polygon_panel.cpp": "class TFrame25;\n",
    "src/ui/panels/polygon_panel.h": "",
    "src/exchange/dxf/dxf_reader.cpp": STAGE,
    "src/exchange/dxf/dxf_blocks.h": "",
    "src/exchange/dxf/dxf_writer.cpp": "",
    "tests/exchange/dxf/dxf_reader_test.cpp": TESTS,
    "tests/exchange/fixtures.h": "struct DxfFileTest : CanvasTest {\n};\n",
    "tests/data/dxf/compare/lines.dxf": "",
    "tests/data/dxf/make_fixtures.py": "",
}
# Every shape of name, each of something that is there, and spans that are
# plainly not code, which the check leaves alone.
NAMES = ["src/exchange/dxf/dxf_reader.cpp", "dxf::TDXFin1", "dxf_blocks", "dxf_writer.cpp",
         "dxf_reader_test.cpp", "DxfRead.*", "DxfRead.Lines", "DxfTexts.*", "DxfOf.*",
         "DxfFiles/DxfOf.*", "DxfFiles/DxfOf.IsDrawn", "DxfFileTest", "tests/data/dxf/compare/",
         "tests/data/dxf/make_fixtures.py", "Kind", "KindOf()", ":/calc/figure.txt",
         "CMakeLists.txt", "src/ui/panels/polygon_panel.h/.cpp", "EntityScan::stage",
         "scan.stage.addSolidOf(q, a)", "qt_add_resources", "..._Down", "_Down", "test_<layer>",
         "test_ui", "ui/panels/", "build-test/unity.txt", "--gtest_shuffle", "-DRYCAD_UNITY=OFF",
         "$INSUNITS", "#include", "./rycad.sh test", '"takakukei_com"', "enum class Kind",
         "{35, u\"△\", P}", "kCamelCase", "4", "src/<layer>/"]
GUIDE = """# Guide

| folder | what it holds |
| --- | --- |
| `src/ui/` | the widgets ({folder}) |

The reader is `dxf::TDXFin1`, its kinds in
{prose}, its polygon panel `TFrame25(parent,
owner)`.

```
`NotInTheTree` src/not/there.cpp
```

| what | where |
| --- | --- |
| the polygon command | panel {polygon} (`TFrame25`) |
| the DXF reader | {dxf} |

### Adding a DXF kind

## Names

A word names are made of: `Sencyusin`, `Kind`.
"""


def guide(dxf_names=(), polygon="`src/ui/panels/polygon_panel.cpp`", folder="`ui/panels/`",
          prose="src/exchange/dxf/dxf_reader.cpp"):
    dxf = ", ".join(f"`{n}`" for n in NAMES + list(dxf_names))
    return GUIDE.format(polygon=polygon, dxf=dxf, folder=folder, prose=prose)


# Each case: the guide, files added to the good tree, and a word every
# report must hold; None: no report.
CASES = [
    ("every name there", guide(), {}, None),
    ("a missing path", guide(["src/exchange/dxf/dxf_gone.cpp"]), {},
     "src/exchange/dxf/dxf_gone.cpp, which does not exist"),
    ("a missing folder", guide(["tests/data/dxf/gone/"]), {}, "tests/data/dxf/gone/"),
    ("a missing path of another table", guide(folder="`src/ui/gone/`"), {},
     ":5: the row '`src/ui/`' names src/ui/gone/, which does not exist"),
    ("a missing path in plain text", guide(prose="src/exchange/dxf/dxf_gone.cpp."), {},
     ":8: names src/exchange/dxf/dxf_gone.cpp, which does not exist"),
    ("a pair of files without its source", guide(["src/exchange/dxf/dxf_blocks.h/.cpp"]), {},
     "src/exchange/dxf/dxf_blocks.cpp exists"),
    ("a missing module", guide(["dxf_gone"]), {}, "src/exchange/dxf/dxf_gone.h nor .cpp"),
    ("a bare test file that is in src/ only", guide(["dxf_gone_test.cpp"]),
     {"src/exchange/dxf/dxf_gone_test.cpp": ""}, "dxf_gone_test.cpp, and no file"),
    ("a missing bare source", guide(["dxf_gone.h"]), {}, "dxf_gone.h, and no file"),
    ("a missing suite", guide(["DxfGone.*"]), {}, "no test of tests/ is in a suite DxfGone"),
    ("a suite only in a comment", guide(["DxfInComment.*"]), {}, "DxfInComment"),
    ("a suite only in a string", guide(["DxfInString.*"]), {}, "DxfInString"),
    ("a missing test of a suite that is there", guide(["DxfRead.Arcs"]), {},
     "the suite DxfRead has no test Arcs"),
    ("a parameterised suite under a prefix it is not instantiated with",
     guide(["DxfOthers/DxfOf.*"]), {}, "INSTANTIATE_TEST_SUITE_P(DxfOthers, DxfOf, ...)"),
    ("a missing fixture", guide(["DxfGoneTest"]), {}, "no struct or class DxfGoneTest"),
    ("a fixture only declared", guide(["DxfDeclaredTest"]), {}, "DxfDeclaredTest"),
    ("a missing path in another row of the table",
     guide(polygon="`src/ui/panels/gone_panel.cpp`"), {}, "'the polygon command'"),
    ("a guide without the DXF reader's row", guide().replace("| the DXF reader |", "| the reader |"),
     {}, "no row starts '| the DXF reader |'"),
    ("a guide without the recipe of a new kind",
     guide().replace("### Adding a DXF kind", "### Kinds"), {}, "no section '### Adding a DXF kind'"),
    ("a C++ name of the recipe renamed in the code", guide(["addSolid"]), {},
     "the C++ name addSolid, but addSolid is no word"),
    ("a member that is not there", guide(["scan.stage.addSolids(q)"]), {}, "addSolids is no word"),
    ("a qualified name whose namespace is not there", guide(["dxg::TDXFin1"]), {},
     "dxg is no word"),
    ("an object's member that is no suite", guide(["EntityScan.stages"]), {}, "stages is no word"),
    ("a name only in the guide's own words", guide(["Sencyusin"]), {}, "Sencyusin is no word"),
    ("a pattern that fits no word", guide(["..._Gone"]), {}, "..._Gone is no word"),
    ("the end of a word that ends none", guide(["_Gone"]), {}, "_Gone is no word"),
    ("a program of no layer", guide(["test_gone"]), {}, "test_gone is no word"),
    ("a name broken over two lines", guide().replace("TFrame25(parent", "TFrame26(parent"), {},
     ":8: names the C++ name TFrame26(parent, owner)"),
]


class GuideNamesCheck(unittest.TestCase):
    def test_cases(self):
        for what, text, extra, word in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                write_tree(root, {**BASE, **extra, "docs/ARCHITECTURE.md": text})
                problems = guide_names.check(root)
                if word is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertEqual(len(problems), 1, problems)
                    self.assertIn(word, problems[0])


if __name__ == "__main__":
    unittest.main()
