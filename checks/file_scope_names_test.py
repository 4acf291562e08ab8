#!/usr/bin/env python3
"""What the file-scope name check reports, on small libraries of two or three
sources written the way unity batches trip over them."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import file_scope_names  # noqa: E402

# Each case: sources of one library, and the names the check must report
# (the word before " in namespace", or the macro's name). An empty set: the
# sources may share a batch.
CASES = [
    ("constants of one name in unnamed namespaces of one namespace",
     {"a.cpp": 'namespace ui {\nnamespace {\nconst QString kSection = QStringLiteral("A");\n}\n}\n',
      "b.cpp": "namespace ui {\nnamespace {\nconstexpr int kSection = 2;\n}\n}\n"},
     {"kSection"}),
    ("the same names in different namespaces",
     {"a.cpp": "namespace ui {\nnamespace {\nconstexpr int kRows = 1;\nstruct Cell {};\n}\n}\n",
      "b.cpp": "namespace model {\nnamespace {\nconstexpr int kRows = 1;\nstruct Cell {};\n}\n}\n"},
     set()),
    ("nested namespaces written either way",
     {"a.cpp": "namespace model::ryj {\nnamespace { int Count() { return 1; } }\n}\n",
      "b.cpp": "namespace model {\nnamespace ryj {\nstatic int Count(int n) { return n; }\n}\n}\n"},
     {"Count"}),
    ("a name only in comments, strings and characters of the second source",
     {"a.cpp": "namespace {\nconstexpr int kGap = 4;\n}\n",
      "b.cpp": '// constexpr int kGap = 4;\n/* namespace { int kGap; } */\n'
               'const char* kText = "namespace { int kGap; }";\n'
               'const char* kRaw = R"x(int kGap = ")"; )x";\n'
               "const char kBrace = '{';\nconst int kBig = 1'000'000;\n"
               "const char* kAfter = u8\"}\";\n"},
     set()),
    ("static functions of one name whatever their parameters",
     {"a.cpp": "static int Near(double a, double b) { return a == b; }\n",
      "b.cpp": "static bool Near(int a) { return a == 0; }\n"},
     {"Near"}),
    ("an unnamed namespace's type against a constant of the namespace around it",
     {"a.cpp": "namespace ui {\nnamespace {\nstruct Option { int v; };\n}\n}\n",
      "b.cpp": "namespace ui {\nconst int Option = 3;\n}\n"},
     {"Option"}),
    ("members and functions declared in headers, defined in two sources",
     {"a.cpp": "void TcadBox::Line(int x) { draw(x); }\nnamespace ui {\n"
               "QString Format(double v) { return {}; }\nDialog::~Dialog() {}\n}\n",
      "b.cpp": "void TcadBox::Line(double x, double y) {}\nnamespace ui {\n"
               "QString Format(int v) { return {}; }\nWidget::Widget(QWidget* p) : QWidget(p), a_{1} {}\n}\n"},
     set()),
    ("the later declarators of one declaration",
     {"a.cpp": "namespace {\nconstexpr int kFirstRow = 2, kLastRow = 11;\n"
               "const auto kPair = std::pair<int, int>{1, 2}, kOther = kPair;\n}\n",
      "b.cpp": "namespace {\nconstexpr int kLastRow = 9;\nint kOther[3] = {1, 2, 3};\n}\n"},
     {"kLastRow", "kOther"}),
    ("commas of template arguments in initialisers start no declarator, those after a comparison do",
     {"a.cpp": "namespace {\nconst auto kA = std::pair<int, Cell>{1, {}};\n"
               "const bool kLess = kA.first < 2, kMore = kA.first > 1;\n}\n",
      "b.cpp": "namespace {\nconst auto kB = std::pair<int, Cell>{2, {}};\nconstexpr int kMore = 1;\n}\n"},
     {"kMore"}),
    ("enumerators of an unscoped enumeration, not of a scoped one",
     {"a.cpp": "namespace {\nenum Side { kLeft, kRight = 2 };\nenum class Mode { kDraw, kErase };\n}\n",
      "b.cpp": "namespace {\nconstexpr int kRight = 1;\nconstexpr int kDraw = 1;\n}\n"},
     {"kRight"}),
    ("aliases, type definitions with declarators and function templates",
     {"a.cpp": "namespace {\nusing Pt = kernel::Point;\ntypedef struct { int a; } Row;\n"
               "struct Table { int n; } kTable{3};\n}\n"
               "template <typename T> T Clamp(T v, T lo, T hi) { return v; }\n",
      "b.cpp": "namespace {\nusing Pt = QPointF;\nstruct Row { int b; };\nint kTable = 2;\n}\n"
               "template <class U>\nU Clamp(U v) { return v; }\n"},
     {"Pt", "Row", "kTable", "Clamp"}),
    ("operators of different operands, and of the same",
     {"a.cpp": "namespace {\nbool operator==(const CellA& a, const CellA& b) { return true; }\n"
               "std::ostream& operator<<(std::ostream& o, const Row& r) { return o; }\n}\n",
      "b.cpp": "namespace {\nbool operator==(const CellB& a, const CellB& b) { return true; }\n"
               "std::ostream& operator<<(std::ostream& o, const Row& r) { return o; }\n}\n"},
     {"operator<<(std::ostream&o,constRow&r)"}),
    ("a macro left defined rewrites the word in the others; one undefined does not",
     {"a.cpp": "#define ROWS(n) \\\n  {n, n}\nconst int kA[] = ROWS(1);\n#undef ROWS\n"
               "#define LIVE 1\n",
      "b.cpp": "int LiveCount(int LIVE) { return LIVE; }\nint ROWS = 3;\n"},
     {"LIVE"}),
    ("a macro a header defines, defined again or undefined by a source",
     {"fixture.h": "#pragma once\n#ifndef EXPECT_AT\n#define EXPECT_AT(a, b) check(a, b)\n#endif\n"
                   "#define KEEP_ROWS 3\n",
      "a.cpp": '#include "fixture.h"\nvoid A() { EXPECT_AT(1, 2); }\n',
      "b.cpp": "#define EXPECT_AT(a, b) check(a, b)\nvoid B() { EXPECT_AT(1, 2); }\n#undef EXPECT_AT\n"
               "#undef KEEP_ROWS\n",
      "c.cpp": '#include "fixture.h"\nvoid C() { EXPECT_AT(3, 4); }\n'},
     {"EXPECT_AT", "KEEP_ROWS"}),
    ("a macro defined by two sources",
     {"a.cpp": "#define EXPECT_NEAR_PT(a, b) check(a, b)\n",
      "b.cpp": "#define EXPECT_NEAR_PT(a, b) check(b, a)\n"},
     {"EXPECT_NEAR_PT"}),
    ("macros used as declarations, lambdas and attributes",
     {"a.cpp": "Q_DECLARE_METATYPE(Foo)\nTEST(Suite, Case) { int kX = 1; }\n"
               "namespace {\n[[maybe_unused]] auto kSort = [](int a, int b) { return a < b; };\n"
               "extern \"C\" { static int Hook(void) { return 0; } }\n}\n",
      "b.cpp": "namespace {\nint kX = 2;\nint kSort = 1;\nint Hook = 3;\n}\n"},
     {"kSort", "Hook"}),
    ("a source's name against a header's of its namespace or one around it",
     {"canvas/band.h": "#pragma once\nvoid EraseRangeBand(TcadBox& box);\nnamespace ui {\n"
                       "inline constexpr int kPens = 10;\n}\n",
      "commands/steps.h": '#pragma once\n#include "canvas/band.h"\n',
      "commands/a.cpp": "namespace {\nvoid EraseRangeBand(TcadBox& box) {}\n}\n"
                        "namespace ui {\nnamespace {\nconstexpr int kPens = 9;\n}\n}\n",
      "commands/b.cpp": '#include "steps.h"\nvoid Move(TcadBox& b) { EraseRangeBand(b); }\n'
                        "namespace ui {\nint Rows() { return kPens; }\n}\n"},
     {"EraseRangeBand", "kPens"}),
    ("what a header declares, defined by the source; a header name of an inner namespace",
     {"clock.h": "#pragma once\nnamespace kernel {\nextern const QString kEras[5];\n"
                 "struct Era;\nnamespace detail { int Round(double v); }\n}\n",
      "a.cpp": '#include "clock.h"\nnamespace kernel {\nconst QString kEras[5] = {};\n'
               "struct Era { int year; };\nnamespace {\nint Round(double v) { return 0; }\n}\n}\n",
      "b.cpp": '#include "clock.h"\nnamespace kernel {\nint Year() { return 1; }\n}\n'},
     set()),
    ("a namespace's names brought into another by a using-directive of a third source",
     {"member_steps.h": "#pragma once\nnamespace member_steps {\n"
                        "void DrawPreview(TcadBox& box, const Member& m);\n}\n",
      "lines.cpp": "namespace {\nvoid DrawPreview(TcadBox& box, const Lines& l) {}\n}\n",
      "members.cpp": '#include "member_steps.h"\nusing namespace member_steps;\n'
                     "namespace {\nvoid Show(TcadBox& b, const Member& m) { DrawPreview(b, m); }\n}\n"},
     {"DrawPreview"}),
    ("an unnamed namespace's name seen from the global one through a using-directive",
     {"text.h": "#pragma once\nstruct AnsiText { QByteArray bytes; };\n",
      "comment.cpp": "namespace model::ryj {\nnamespace {\nQString AnsiText(QByteArrayView b) "
                     "{ return {}; }\n}\n}\n",
      "reader.cpp": '#include "text.h"\nnamespace {\nusing namespace model::ryj;\n}\n'},
     {"AnsiText"}),
    ("a name of a namespace only one source opens hides nothing of another's",
     {"fixture.h": "#pragma once\nconstexpr double kTol = 1e-9;\n",
      "a_test.cpp": '#include "fixture.h"\nnamespace a_test {\nconstexpr double kTol = 1e-6;\n}\n',
      "b_test.cpp": '#include "fixture.h"\nnamespace b_test {\nnamespace {\nconstexpr double kTol = 0.1;\n}\n}\n'},
     set()),
    ("using-declarations of one entity in two sources, and of two",
     {"a.cpp": "namespace ui {\nusing kernel::Near;\nusing kernel::Rounded;\n}\n",
      "b.cpp": "namespace ui {\nusing kernel::Near;\nusing model::Rounded;\n}\n"},
     {"Rounded"}),
    ("forward declarations and the definition of one source",
     {"a.cpp": "namespace {\nstruct Later;\nvoid Helper(int);\nstruct Later { int a; };\n"
               "void Helper(int n) {}\n}\n",
      "b.cpp": "namespace ui { class Dialog; }\nstruct Later;\n"},
     set()),
]


def reported(problems):
    names = set()
    for p in problems:
        if p.startswith("macro "):
            names.add(p.split()[1])
        else:
            names.add(p.split(" ", 1)[0])
    return names


class FileScopeNames(unittest.TestCase):
    def check(self, sources):
        with tempfile.TemporaryDirectory() as root:
            lib = os.path.join(root, "lib")
            for name, text in sources.items():
                path = os.path.join(lib, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
            return file_scope_names.check_library("lib", file_scope_names.sources_of(lib), root, [lib])

    def test_cases(self):
        for title, sources, expected in CASES:
            with self.subTest(title):
                problems = self.check(sources)
                self.assertEqual(reported(problems), expected, "\n".join(problems))

    def test_report_names_both_places(self):
        problems = self.check({
            "dialogs/a.cpp": "namespace ui {\n\nnamespace {\nconstexpr int kMarkBytes = 30;\n}\n}\n",
            "dialogs/b.cpp": "namespace ui {\nnamespace {\n\n\nconstexpr int kMarkBytes = 25;\n}\n}\n"})
        self.assertEqual(len(problems), 1)
        self.assertIn("kMarkBytes in namespace ui", problems[0])
        self.assertIn("dialogs/a.cpp:4", problems[0])
        self.assertIn("dialogs/b.cpp:5", problems[0])

    def test_unreadable_source_is_reported_not_passed(self):
        problems = self.check({"a.cpp": "namespace {\nint f() { return 1;\n}\n",
                               "b.cpp": 'const char* s = "open;\n'})
        self.assertEqual(len(problems), 2)
        self.assertTrue(all("cannot read" in p for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
