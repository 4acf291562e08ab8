#!/usr/bin/env python3
"""Fails when two sources of one library would give a name two meanings
once a unity batch puts them in one unit.

A unity batch compiles several sources of a library as one unit, and which
sources share a unit depends on how many come before them: adding a file
anywhere moves every later batch boundary. A name that a source keeps to
itself (in an unnamed namespace, static, a constant, a type, an alias, a
using-declaration, a macro left defined) then collides as soon as it lands
in one batch with another source's, in code neither change touched. This
check looks at every pair, whatever the batches are today:

- two sources that define one name in one namespace;
- a source's name against a name a project header declares in that
  namespace or one around it: a source of the batch that includes the
  header and means the header's finds the other, or both;
- the same through a using-directive, which makes one namespace's names
  found in another for the rest of the unit;
- a macro a source leaves defined, against the word in another source or
  header, and a header's macro a source defines again or undefines.

Names are compared by the namespace they are declared in, an unnamed
namespace counting as the one around it (in one unit, the unnamed namespaces
of a namespace are one). Comments, string and character literals and
preprocessor lines are no part of the code read. Overloads count as one
name: in one unit a call may choose the other source's function.

    file_scope_names.py                  each folder under src/ is a library
    file_scope_names.py DIR [DIR ...]    each DIR (its sources, recursively) is one
    file_scope_names.py --targets FILE   the targets the build lists, a line 'target source'
"""

import bisect
import os
import re
import sys

MACRO_NAME = re.compile(r"^[A-Z][A-Z0-9_]*$")
# Keywords that take a parenthesised operand among a declaration's
# specifiers, before its name.
PAREN_SPECIFIERS = {"decltype", "alignas", "__attribute__", "__declspec", "noexcept", "requires"}
# Words of the declaration's specifiers that decide its linkage.
SPECIFIER_WORDS = {"static", "inline", "constexpr", "consteval", "constinit", "extern", "const",
                   "thread_local", "mutable", "typedef"}


class Token:
    __slots__ = ("kind", "text", "pos", "lines")

    def __init__(self, kind, text, pos, lines):
        self.kind = kind  # "id", "num", "str", "punct"
        self.text = text
        self.pos = pos
        self.lines = lines

    @property
    def line(self):
        # Looked up only for the few tokens a message names.
        return self.lines.line(self.pos)

    def __repr__(self):
        return f"{self.text}@{self.line}"


class Definition:
    """A name declared at namespace scope. `internal`: the file keeps it to
    itself (an unnamed namespace, static, a using-declaration); `target`: what
    a using-declaration names."""
    __slots__ = ("path", "name", "line", "kind", "internal", "target")

    def __init__(self, path, name, line, kind, internal, target=None):
        self.path = path
        self.name = name
        self.line = line
        self.kind = kind
        self.internal = internal
        self.target = target


class LineMap:
    """The text with its backslash-newlines joined, and the line number of
    each offset in it."""

    def __init__(self, text):
        out = []
        # Offsets in the joined text where a line ends: at a newline, or
        # where a backslash-newline was taken out.
        self.ends = []
        length = 0
        last = 0
        for m in re.finditer(r"\\\r?\n|\n", text):
            out.append(text[last:m.start()])
            length += m.start() - last
            if m.group(0) == "\n":
                out.append("\n")
                length += 1
            self.ends.append(length)
            last = m.end()
        out.append(text[last:])
        self.text = "".join(out)

    def line(self, offset):
        return bisect.bisect_left(self.ends, offset + 1) + 1


# One token of the code, a comment or a literal, tried in this order.
TOKEN = re.compile(r"""[ \t\r\f\v]*(?:
    (?P<end>\Z)
  | (?P<newline>\n)
  | (?P<linecomment>//[^\n]*)
  | (?P<comment>/\*.*?\*/)
  | (?P<open_comment>/\*)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s"]{0,16})\()
  | (?P<string>(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*")
  | (?P<char>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')
  | (?P<open_literal>(?:u8|u|U|L)?["'])
  | (?P<num>\.?[0-9](?:[eEpP][+-]|'(?=[0-9A-Za-z_])|[0-9A-Za-z_.])*)
  | (?P<id>[^\W0-9]\w*)
  | (?P<punct>::|->|\.\.\.|.)
)""", re.VERBOSE | re.DOTALL)
DIRECTIVE = re.compile(r"[ \t\r\f\v]*#")


class Lexer:
    """Splits a source into tokens and the macros it defines."""

    def __init__(self, text):
        self.map = LineMap(text)
        self.text = self.map.text
        self.tokens = []
        # Macros the file leaves defined at its end: name -> line.
        self.macros = {}
        # Every macro it defines or undefines anywhere: name -> first line.
        self.touched = {}
        self.identifiers = set()
        # The files named by #include "...".
        self.includes = []

    def line_at(self, i):
        return self.map.line(i)

    def run(self):
        s = self.text
        n = len(s)
        i = 0
        at_line_start = True
        tokens = self.tokens
        while i < n:
            if at_line_start:
                d = DIRECTIVE.match(s, i)
                if d:
                    i = self.directive(d.end() - 1)
                    continue
            m = TOKEN.match(s, i)
            kind = m.lastgroup
            if kind == "delim":
                kind = "raw"
            i = m.start(kind)
            if kind == "end":
                break
            if kind in ("comment", "linecomment"):
                i = m.end()
                continue
            if kind == "newline":
                at_line_start = True
                i = m.end()
                continue
            at_line_start = False
            if kind == "open_comment":
                raise SyntaxError(f"line {self.line_at(i)}: comment without its end")
            if kind == "open_literal":
                raise SyntaxError(f"line {self.line_at(i)}: literal without its end")
            if kind == "raw":
                end = s.find(")" + m.group("delim") + '"', m.end())
                if end < 0:
                    raise SyntaxError(f"line {self.line_at(i)}: raw string without its end")
                tokens.append(Token("str", '"', i, self.map))
                i = end + len(m.group("delim")) + 2
                continue
            text = m.group(kind)
            if kind in ("string", "char"):
                tokens.append(Token("str", text[-1], i, self.map))
            elif kind == "id":
                tokens.append(Token("id", text, i, self.map))
                self.identifiers.add(text)
            else:
                tokens.append(Token(kind, text, i, self.map))
            i = m.end()
        return self

    def directive(self, i):
        """Reads one preprocessor line; only #define and #undef matter here."""
        s = self.text
        n = len(s)
        j = i + 1
        # The directive ends at the first newline outside a block comment.
        body = []
        while j < n and s[j] != "\n":
            if s.startswith("/*", j):
                k = s.find("*/", j + 2)
                if k < 0:
                    raise SyntaxError(f"line {self.line_at(i)}: comment without its end")
                body.append(" ")
                j = k + 2
                continue
            if s.startswith("//", j):
                while j < n and s[j] != "\n":
                    j += 1
                break
            body.append(s[j])
            j += 1
        line = "".join(body)
        words = line.split(None, 2)
        m = re.match(r'\s*include\s*"([^"]+)"', line)
        if m:
            self.includes.append(m.group(1))
        if len(words) >= 2 and words[0] in ("define", "undef"):
            m = re.match(r"[A-Za-z_][A-Za-z0-9_]*", words[1])
            if m:
                self.touched.setdefault(m.group(0), self.line_at(i))
                if words[0] == "define":
                    self.macros[m.group(0)] = self.line_at(i)
                else:
                    self.macros.pop(m.group(0), None)
        return j


class Parser:
    """Walks the namespace scopes of a token list and lists what they define."""

    def __init__(self, tokens, header=False):
        self.t = tokens
        self.n = len(tokens)
        # A header's declarations all count: every source that includes it
        # sees them, whether they are defined there or not.
        self.header = header
        self.defs = []
        # using namespace: (where, the namespace as written, line).
        self.directives = []
        # The named namespaces the file opens, nested ones whole.
        self.opened = set()

    # -- helpers -----------------------------------------------------------

    def text(self, i):
        return self.t[i].text if i < self.n else ""

    def kind(self, i):
        return self.t[i].kind if i < self.n else ""

    def fail(self, i, what):
        line = self.t[i].line if i < self.n else (self.t[-1].line if self.t else 1)
        raise SyntaxError(f"line {line}: {what}")

    def skip_balanced(self, i):
        """From an opening bracket to just past its match."""
        pairs = {"(": ")", "[": "]", "{": "}"}
        stack = [pairs[self.text(i)]]
        i += 1
        while i < self.n:
            x = self.t[i].text if self.t[i].kind == "punct" else None
            if x in pairs:
                stack.append(pairs[x])
            elif x in (")", "]", "}"):
                if x != stack[-1]:
                    self.fail(i, f"'{x}' closes '{stack[-1]}'")
                stack.pop()
                if not stack:
                    return i + 1
            i += 1
        self.fail(i, "bracket without its match")

    def outside_brackets(self, i, end=None):
        """The tokens from i (up to end) with each bracketed run passed over
        whole: (index, text)."""
        end = self.n if end is None else end
        while i < end:
            x = self.text(i)
            if x in ("(", "[", "{"):
                i = self.skip_balanced(i)
                continue
            yield i, x
            i += 1

    def skip_angles(self, i):
        """From a '<' of template arguments to just past its '>'."""
        depth = 0
        for i, x in self.outside_brackets(i):
            if x == "<":
                depth += 1
            elif x == ">":
                depth -= 1
                if depth == 0:
                    return i + 1
            elif x in (";", "}"):
                break
        self.fail(i, "template arguments without their end")

    def skip_to_semicolon(self, i):
        for i, x in self.outside_brackets(i):
            if x == ";":
                return i + 1
            if x == "}":
                break
        self.fail(i, "declaration without its ';'")

    def add(self, path, name, line, kind, internal, target=None):
        self.defs.append(Definition(path, name, line, kind, internal, target))

    # -- scopes --------------------------------------------------------------

    def run(self):
        i = self.scope(0, (), False, top=True)
        if i < self.n:
            self.fail(i, "'}' without its '{'")
        return self.defs

    def scope(self, i, path, anon, top=False):
        """Declarations up to the '}' that closes this namespace."""
        while i < self.n:
            x = self.text(i)
            if x == "}" and self.t[i].kind == "punct":
                if top:
                    return i
                return i + 1
            i = self.declaration(i, path, anon)
        if not top:
            self.fail(i, "namespace without its '}'")
        return i

    def declaration(self, i, path, anon):
        t = self.t
        x = self.text(i)
        if x == ";":
            return i + 1
        if x == "[" and self.text(i + 1) == "[":
            return self.declaration(self.skip_balanced(i), path, anon)
        if x == "inline" and self.text(i + 1) == "namespace":
            return self.declaration(i + 1, path, anon)
        if x == "namespace":
            return self.namespace(i + 1, path, anon)
        if x == "extern" and self.kind(i + 1) == "str":
            if self.text(i + 2) == "{":
                return self.scope(i + 3, path, anon)
            return self.declaration(i + 2, path, anon)
        if x == "using":
            return self.using(i + 1, path, anon)
        if x in ("static_assert", "asm"):
            return self.skip_to_semicolon(i)
        if x == "template":
            if self.text(i + 1) == "<":
                j = self.skip_angles(i + 1)
                return self.general(j, path, anon, template=True)
            # An explicit instantiation names what is defined elsewhere.
            return self.skip_to_semicolon(i)
        if self.kind(i) == "id" and MACRO_NAME.match(x) and self.text(i + 1) == "(":
            # A macro used as a declaration of its own (a test case, a type's
            # registration): what it defines is the macro's business.
            j = self.skip_balanced(i + 1)
            if self.text(j) == "{":
                return self.skip_balanced(j)
            if self.text(j) == ";":
                return j + 1
            return j
        return self.general(i, path, anon, template=False)

    def namespace(self, i, path, anon):
        if self.text(i) == "{":
            return self.scope(i + 1, path, True)
        names = []
        while self.kind(i) == "id" or self.text(i) == "::":
            if self.kind(i) == "id" and self.text(i) != "inline":
                names.append(self.text(i))
            i += 1
        if not names:
            self.fail(i, "namespace without a name or '{'")
        if self.text(i) == "=":
            # A namespace alias names a namespace in the one it is declared in.
            line = self.t[i - 1].line
            self.add(path, names[0], line, "namespace alias", anon)
            return self.skip_to_semicolon(i)
        if self.text(i) != "{":
            self.fail(i, "namespace without its '{'")
        self.opened.add(path + tuple(names))
        return self.scope(i + 1, path + tuple(names), anon)

    def using(self, i, path, anon):
        if self.text(i) == "namespace":
            j = i + 1
            names = []
            while self.kind(j) == "id" or self.text(j) == "::":
                if self.kind(j) == "id":
                    names.append(self.text(j))
                j += 1
            if self.text(j) != ";" or not names:
                self.fail(j, "using namespace without its ';'")
            self.directives.append((path, tuple(names), self.t[i].line))
            return j + 1
        if self.kind(i) == "id" and self.text(i + 1) == "=":
            self.add(path, self.text(i), self.t[i].line, "alias", anon)
            return self.skip_to_semicolon(i)
        if self.kind(i) == "id" and self.text(i + 1) == "[":
            # using Name [[attribute]] = ...;
            j = self.skip_balanced(i + 1)
            if self.text(j) == "=":
                self.add(path, self.text(i), self.t[i].line, "alias", anon)
            return self.skip_to_semicolon(i)
        # A using-declaration: the name it brings in is found here from now on.
        j = i
        if self.text(j) == "typename":
            j += 1
        parts = []
        while self.kind(j) == "id" or self.text(j) == "::":
            parts.append(self.text(j))
            j += 1
        if self.text(j) == ";" and len(parts) >= 3 and self.kind(j - 1) == "id":
            self.add(path, parts[-1], self.t[j - 1].line, "using-declaration", True,
                     target="".join(parts).lstrip(":"))
            return j + 1
        return self.skip_to_semicolon(i)

    # -- declarations --------------------------------------------------------

    def class_head(self, i):
        """At 'class', 'struct', 'union' or 'enum': the name, where its body
        opens, or None when this is no definition."""
        key = self.text(i)
        j = i + 1
        scoped = False
        if key == "enum" and self.text(j) in ("class", "struct"):
            scoped = True
            j += 1
        while self.text(j) == "[" and self.text(j + 1) == "[":
            j = self.skip_balanced(j)
        if self.text(j) == "alignas":
            j = self.skip_balanced(j + 1)
        name = None
        name_line = None
        qualified = False
        while self.kind(j) == "id" and self.text(j) != "final" or self.text(j) == "::":
            if self.text(j) == "::":
                qualified = True
            else:
                name = self.text(j)
                name_line = self.t[j].line
            j += 1
            if self.text(j) == "<" and key != "enum":
                k = self.skip_angles(j)
                name = name + "".join(tok.text for tok in self.t[j:k])
                j = k
        if self.text(j) == "final":
            j += 1
        if self.text(j) == ":":
            # Bases, or an enumeration's underlying type.
            j += 1
            while j < self.n and self.text(j) not in ("{", ";"):
                if self.text(j) == "<":
                    j = self.skip_angles(j)
                    continue
                if self.text(j) == "(":
                    j = self.skip_balanced(j)
                    continue
                j += 1
        if self.text(j) != "{":
            return None
        return {"key": key, "scoped": scoped, "name": name, "line": name_line,
                "qualified": qualified, "body": j}

    def general(self, i, path, anon, template):
        """A declaration that is not a namespace or a using: a type, a
        function, variables."""
        start = i
        words = set()
        # The class or enumeration it defines, if any.
        j = i
        while j < self.n and self.text(j) in SPECIFIER_WORDS:
            words.add(self.text(j))
            j += 1
        if self.text(j) in ("class", "struct", "union", "enum"):
            head = self.class_head(j)
            if head is not None:
                body_end = self.skip_balanced(head["body"])
                if head["name"] and not head["qualified"]:
                    kind = "enumeration" if head["key"] == "enum" else "type"
                    self.add(path, head["name"], head["line"], kind, anon)
                if head["key"] == "enum" and not head["scoped"]:
                    self.enumerators(head["body"], body_end, path, anon)
                if self.text(body_end) == ";":
                    return body_end + 1
                # Declarators after the body: } kTable[] = {...};
                return self.declarators(body_end, path, anon, words, template)
            if self.kind(j + 1) == "id" and self.text(j + 2) == ";":
                # A declaration of a type defined elsewhere or later.
                if self.header:
                    self.add(path, self.text(j + 1), self.t[j + 1].line, "type", anon)
                return j + 3
        return self.declarators(start, path, anon, words, template)

    def enumerators(self, open_brace, end, path, anon):
        expect_name = True
        for i, x in self.outside_brackets(open_brace + 1, end - 1):
            if expect_name and self.kind(i) == "id":
                self.add(path, x, self.t[i].line, "enumerator", anon)
                expect_name = False
            elif x == ",":
                expect_name = True

    def declarators(self, i, path, anon, words, template):
        """One or more declarators up to the end of the declaration."""
        words = set(words)
        while True:
            name, name_line, qualified, j = self.declarator_name(i, words)
            if name is None:
                return self.skip_to_semicolon(i)
            is_function = False
            if self.text(j) == "(":
                # A function's parameters, or a variable's initialiser.
                k = self.skip_balanced(j)
                is_function = self.text(k) not in (";", ",") or self.looks_like_parameters(j, k)
                if name.startswith("operator"):
                    # Operators are told apart by their operands.
                    name += "".join(tok.text if tok.kind != "str" else '""' for tok in self.t[j:k])
                j = k
            if not qualified:
                self.record(path, anon, words, template, name, name_line, is_function)
            j, done = self.declarator_rest(j, is_function)
            if done:
                return j
            # After a ',' the next declarator shares the specifiers.
            i = j

    TYPE_WORDS = {"void", "int", "char", "char8_t", "char16_t", "char32_t", "wchar_t", "bool",
                  "double", "float", "long", "short", "unsigned", "signed", "const", "volatile",
                  "auto", "struct", "class", "enum", "typename"}

    def looks_like_parameters(self, open_paren, close):
        """'T f(int);' against 'T v(3);': parameters are none, or start with a
        type followed by a name, '&', '*', '::', '<' or the list's end."""
        if close == open_paren + 2:
            return True
        first = self.t[open_paren + 1]
        if first.kind != "id":
            return False
        if first.text in self.TYPE_WORDS:
            return True
        after = self.t[open_paren + 2]
        return after.kind == "id" or after.text in ("&", "&&", "*", "::", "<")

    def declarator_name(self, i, words):
        """The name a declarator declares, after its type: the last name before
        the first '(' '=' '{' '[' ';' ',' ':' outside template arguments.
        Returns the name, its line, whether it is qualified (a member or a
        name declared elsewhere) and where the declarator goes on."""
        last = None
        last_line = None
        qualified = False
        prev = None
        while i < self.n:
            tok = self.t[i]
            x = tok.text
            if tok.kind == "id":
                if x in SPECIFIER_WORDS:
                    words.add(x)
                    prev = x
                    i += 1
                    continue
                if x == "operator":
                    # operator== , operator() , operator""_w
                    j = i + 1
                    op = "operator"
                    if self.text(j) == "(" and self.text(j + 1) == ")":
                        op += "()"
                        j += 2
                    else:
                        while j < self.n and self.text(j) not in ("(", ";", "{", "}"):
                            op += self.text(j) if self.kind(j) != "str" else '""'
                            j += 1
                    return op, tok.line, prev == "::", j
                if x in PAREN_SPECIFIERS and self.text(i + 1) == "(":
                    i = self.skip_balanced(i + 1)
                    prev = ")"
                    continue
                qualified = prev == "::"
                last = x
                last_line = tok.line
                prev = x
                i += 1
                if self.text(i) == "<":
                    i = self.skip_angles(i)
                    prev = ">"
                continue
            if tok.kind in ("str", "num"):
                return None, None, False, i
            if x == "[" and self.text(i + 1) == "[":
                i = self.skip_balanced(i)
                continue
            if x == "(":
                # void (*handler)(int): the name is inside.
                k = i + 1
                while self.text(k) in ("*", "&", "&&", "const"):
                    k += 1
                if k > i + 1 and self.kind(k) == "id" and self.text(k + 1) == ")":
                    return self.text(k), self.t[k].line, False, k + 2
                if last is not None and prev in (last, ">"):
                    return last, last_line, qualified, i
                return None, None, False, i
            if x in ("=", "{", "[", ";", ",", ":"):
                if last is None:
                    return None, None, False, i
                return last, last_line, qualified, i
            if x == "}":
                self.fail(i, "declaration without its ';'")
            if x == "~":
                # A destructor: qualified by what came before the '~'.
                i += 1
                continue
            prev = x
            i += 1
        self.fail(i, "declaration without its end")

    def declarator_rest(self, i, is_function):
        """Past a declarator's name (and parameters): its array bounds,
        initialiser or body. Returns where the next declarator starts and
        whether the declaration ended."""
        while i < self.n:
            x = self.text(i)
            if x == "{":
                j = self.skip_balanced(i)
                if is_function:
                    return j, True
                i = j
                continue
            if x in ("(", "["):
                i = self.skip_balanced(i)
                continue
            if x == ";":
                return i + 1, True
            if x == ",":
                return i + 1, False
            if x == "=":
                return self.initialiser(i + 1)
            if x == ":" and is_function:
                i = self.member_initialisers(i + 1)
                continue
            if x == "->":
                i = self.trailing_return(i + 1)
                continue
            if x == "}":
                self.fail(i, "declaration without its ';'")
            i += 1
        self.fail(i, "declaration without its end")

    def trailing_return(self, i):
        while i < self.n and self.text(i) not in ("{", ";", "="):
            if self.text(i) == "<":
                i = self.skip_angles(i)
                continue
            if self.text(i) in ("(", "["):
                i = self.skip_balanced(i)
                continue
            i += 1
        return i

    def member_initialisers(self, i):
        while i < self.n:
            x = self.text(i)
            if x == "<":
                i = self.skip_angles(i)
                continue
            if x in ("(", "{") and self.text(i - 1) != ",":
                i = self.skip_balanced(i)
                if self.text(i) == ",":
                    i += 1
                    continue
                return i
            i += 1
        self.fail(i, "constructor without its body")

    def initialiser(self, i):
        """After '=': to the ',' or ';' that ends it. A '<' right after a name
        opens template arguments, whose commas do not end it."""
        angles = 0
        for i, x in self.outside_brackets(i):
            if x == ";":
                return i + 1, True
            if x == "}":
                break
            if x == "<" and i > 0 and self.t[i - 1].kind == "id":
                angles += 1
            elif x == ">" and angles > 0:
                angles -= 1
            elif x == "," and (angles == 0 or self.comparison_before(i)):
                return i + 1, False
        self.fail(i, "declaration without its ';'")

    def comparison_before(self, comma):
        """Whether the '<' still open at this ',' compared: template arguments
        close before the declaration's next '=' or its ';'."""
        for _, x in self.outside_brackets(comma + 1):
            if x == ">":
                return False
            if x in ("=", ";", "}"):
                return True
        return True

    def record(self, path, anon, words, template, name, line, is_function):
        kind = "function" if is_function else "variable"
        if "typedef" in words:
            self.add(path, name, line, "alias", anon)
            return
        if self.header:
            self.add(path, name, line, kind, anon or "static" in words)
            return
        if "extern" in words:
            return
        if anon or "static" in words:
            self.add(path, name, line, kind, True)
            return
        if is_function:
            # A function of external linkage is declared in a header and
            # defined once; only what every unit defines anew can collide.
            if template or words & {"inline", "constexpr", "consteval"}:
                self.add(path, name, line, kind, False)
            return
        self.add(path, name, line, kind, False)


class File:
    """What one source or header declares, includes and leaves defined."""

    def __init__(self, path, header):
        with open(path, encoding="utf-8", errors="surrogateescape") as f:
            text = f.read()
        lexer = Lexer(text).run()
        parser = Parser(lexer.tokens, header=header)
        self.defs = parser.run()
        self.directives = parser.directives
        self.opened = parser.opened
        self.macros = lexer.macros
        self.touched = lexer.touched
        self.identifiers = lexer.identifiers
        self.includes = lexer.includes


class Library:
    """The sources of one target, the project headers they reach, and the
    names each declares where another source's code would look them up."""

    def __init__(self, name, sources, shown_from, include_roots, cache):
        self.name = name
        self.shown_from = shown_from
        self.include_roots = include_roots
        self.cache = cache
        self.problems = []
        self.sources = {}
        for src in sources:
            f = self.read(src, header=False)
            if f is not None:
                self.sources[src] = f
        self.headers = {}
        pending = [(src, inc) for src, f in self.sources.items() for inc in f.includes]
        while pending:
            including, inc = pending.pop()
            path = self.resolve(including, inc)
            if path is None or path in self.headers:
                continue
            f = self.read(path, header=True)
            self.headers[path] = f
            if f is not None:
                pending += [(path, i) for i in f.includes]

    def show(self, path):
        return os.path.relpath(path, self.shown_from)

    def read(self, path, header):
        key = (path, header)
        if key not in self.cache:
            try:
                self.cache[key] = File(path, header)
            except SyntaxError as e:
                self.cache[key] = e
        f = self.cache[key]
        if isinstance(f, SyntaxError):
            self.problems.append(f"{self.name}: {self.show(path)}: cannot read its declarations ({f})")
            return None
        return f

    def resolve(self, including, inc):
        for root in [os.path.dirname(including)] + self.include_roots:
            path = os.path.normpath(os.path.join(root, inc))
            if os.path.isfile(path):
                return path
        # A generated file (a moc output) or one outside the project.
        return None

    def directives(self):
        """(where, the namespace it opens, shown place) of every using-directive
        the library's code holds, the namespace resolved as C++ looks it up
        from where the directive stands."""
        known = set()
        files = [(p, f) for p, f in list(self.sources.items()) + list(self.headers.items()) if f]
        for _, f in files:
            for path in [d.path for d in f.defs] + list(f.opened):
                for k in range(1, len(path) + 1):
                    known.add(path[:k])
        found = []
        for p, f in files:
            for where, names, line in f.directives:
                target = names
                for k in range(len(where), -1, -1):
                    if where[:k] + names in known:
                        target = where[:k] + names
                        break
                found.append((where, target, f"{self.show(p)}:{line}"))
        return found

    def check(self):
        problems = list(self.problems)
        entries = {}   # (path, name) -> {source shown: Definition, how}
        declared = {}  # (path, name) -> [(header shown, Definition, how)]
        directives = self.directives()

        def seen_from(path):
            """The namespaces whose names code in `path` also finds through
            using-directives, with the directive that opens each."""
            out = []
            for where, target, place in directives:
                if target == path:
                    out.append((where, f" (through using namespace {'::'.join(target)} at {place})"))
            return out

        for src, f in self.sources.items():
            shown = self.show(src)
            for d in f.defs:
                for path, how in [(d.path, "")] + seen_from(d.path):
                    entries.setdefault((path, d.name), {}).setdefault(shown, (d, how))
            for name, line in f.macros.items():
                macro = Definition(("#define",), name, line, "macro", True)
                entries.setdefault((("#define",), name), {}).setdefault(shown, (macro, ""))
        for h, f in self.headers.items():
            if f is None:
                continue
            for d in f.defs:
                for path, how in [(d.path, "")] + seen_from(d.path):
                    declared.setdefault((path, d.name), []).append((self.show(h), d, how))

        def place(shown, d, how):
            return f"{shown}:{d.line} ({d.kind}){how}"

        def scope_of(path):
            if path == ("#define",):
                return ""
            return f" in namespace {'::'.join(path)}" if path else " in the global namespace"

        # Two sources that each define the name.
        for (path, name), where in sorted(entries.items()):
            if len(where) < 2:
                continue
            targets = {d.target for d, _ in where.values()}
            if None not in targets and len(targets) == 1:
                # Using-declarations of one entity: the same name for the same thing.
                continue
            places = ", ".join(place(s, d, how) for s, (d, how) in sorted(where.items()))
            problems.append(f"{name}{scope_of(path)} is defined by more than one source of "
                            f"{self.name}: {places}")

        # A source's name against a header's in its namespace or one around
        # it: any source of the batch that includes the header and means its
        # name finds the other instead, or both.
        # Which files hold code in a namespace: a name hides another only
        # from code in the namespace it is declared in, or one inside it.
        openers = {}
        for p, f in list(self.sources.items()) + list(self.headers.items()):
            if f is None:
                continue
            for opened in f.opened:
                for k in range(1, len(opened) + 1):
                    openers.setdefault(opened[:k], set()).add(self.show(p))
        told = set()
        for (path, name), where in sorted(entries.items(), key=lambda e: (len(e[0][0]), e[0])):
            if path == ("#define",):
                continue
            for k in range(len(path), -1, -1):
                outer = path[:k]
                for header, hd, hhow in declared.get((outer, name), []):
                    for shown, (d, how) in sorted(where.items()):
                        if path and not openers.get(path, set()) - {shown}:
                            # A namespace of this source's own: no other code
                            # looks names up in it.
                            continue
                        if d.path == hd.path and (not d.internal or how or hhow):
                            # The definition of what the header declares, or
                            # two names of one namespace seen from another:
                            # told where they stand, if at all.
                            continue
                        if d.target is not None and d.target == "::".join(hd.path + (name,)):
                            continue
                        if (shown, d.line, name, header) in told:
                            continue
                        told.add((shown, d.line, name, header))
                        problems.append(
                            f"{name}{scope_of(path)} of {place(shown, d, how)} hides or clashes "
                            f"with {name}{scope_of(outer)} of {place(header, hd, hhow)} in "
                            f"the sources of {self.name} that include it")

        # A macro a source leaves defined rewrites the same word in the sources
        # and headers after it in the unit.
        for src, f in self.sources.items():
            shown = self.show(src)
            for name in sorted(f.macros):
                users = sorted(self.show(p) for p, g in list(self.sources.items()) +
                               list(self.headers.items())
                               if g is not None and p != src and name in g.identifiers)
                if users:
                    problems.append(f"macro {name} of {shown}:{f.macros[name]} is left defined "
                                    f"and would rewrite the word in {', '.join(users)} "
                                    f"({self.name}); #undef it at the end of its source")
        # A source that defines or undefines a header's macro changes it for
        # the sources after it in the unit, which find the header already
        # included.
        header_macros = {}
        for h, g in sorted(self.headers.items()):
            if g is not None:
                for name, line in g.touched.items():
                    header_macros.setdefault(name, f"{self.show(h)}:{line}")
        for src, f in self.sources.items():
            for name in sorted(f.touched):
                if name in header_macros:
                    problems.append(f"macro {name} of {self.show(src)}:{f.touched[name]} defines "
                                    f"or undefines the macro of {header_macros[name]} for the "
                                    f"sources of {self.name} after it that include the header")
        return problems


def check_library(library, sources, shown_from, include_roots=None, cache=None):
    """Messages for each name two sources of the library, or a source and a
    header they include, would both give one meaning in a batch."""
    roots = include_roots if include_roots is not None else []
    return Library(library, sources, shown_from, roots, {} if cache is None else cache).check()


def sources_of(folder):
    found = []
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(".cpp"):
                found.append(os.path.join(root, name))
    return found


def libraries_of_targets(listing):
    """Lines 'target source' as the build wrote them; the C++ sources only."""
    libraries = {}
    with open(listing, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            target, _, source = line.partition(" ")
            if source.endswith((".cpp", ".cxx", ".cc")):
                libraries.setdefault(target, []).append(source)
    return libraries


def main(argv):
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    args = argv[1:]
    libraries = {}
    if args[:1] == ["--targets"] and len(args) == 2:
        libraries = libraries_of_targets(args[1])
    elif args and args[0].startswith("-"):
        print("\n".join(__doc__.strip().splitlines()[-3:]), file=sys.stderr)
        return 2
    else:
        folders = args
        if not folders:
            src = os.path.join(repo, "src")
            folders = [os.path.join(src, d) for d in sorted(os.listdir(src))
                       if os.path.isdir(os.path.join(src, d))]
        for folder in folders:
            if not os.path.isdir(folder):
                print(f"{folder}: no such folder", file=sys.stderr)
                return 2
            libraries[os.path.relpath(folder, repo)] = sources_of(folder)
    problems = []
    roots = [os.path.join(repo, "src"), os.path.join(repo, "tests")]
    cache = {}
    for library, sources in libraries.items():
        # A target's own sources share its batches; one source alone cannot collide.
        if len(sources) > 1:
            problems += check_library(library, sources, repo, roots, cache)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} name(s) would collide once their sources share a unity batch; "
              "give each one home or distinct names.", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
