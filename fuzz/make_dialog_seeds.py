#!/usr/bin/env python3
"""Writes the seeds of the dialogs' file targets: coordinate_file_fuzz,
value_formula_fuzz and replace_rules_fuzz. Run from the repository:
    python3 fuzz/make_dialog_seeds.py
"""
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")


def write(folder, name, data):
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    with open(os.path.join(HERE, folder, name), "wb") as f:
        f.write(data)


def cp932(lines):
    return "".join(l + "\r\n" for l in lines).encode("cp932")


def utf8_bom(lines):
    return b"\xef\xbb\xbf" + "".join(l + "\r\n" for l in lines).encode("utf-8")


def utf16le(lines):
    return b"\xff\xfe" + "".join(l + "\r\n" for l in lines).encode("utf-16-le")


# Coordinate files: blanks and full-width forms, a line of one piece, an empty
# line ending the read; more points than the grid's 200 rows; UTF-16.
write("coordinate_file", "points.txt", cp932([
    "0 0", "  12.5   0  third", "１２．５　８", "lonely", "-0.5 1e1", "", "99 99"]))
write("coordinate_file", "many.txt", utf8_bom(["%d.%d %d" % (i, i % 10, i * 2) for i in range(205)]))
write("coordinate_file", "utf16.txt", utf16le(["1 2", "3\u30004", "-５ ６"]))
# A U+FEFF inside a line is text: after a save the file's own mark precedes it.
write("coordinate_file", "feff.txt", utf16le(["\u3000\ufeff\u30004", "\ufeff1 2"]))

# Formula lists: the first byte chooses the list file (even) or K_List.ini (odd).
write("value_formula", "list_cp932.txt", b"\x00" + cp932([
    "a*0.3025    # ㎡→坪", "a/0.3025    # 坪→㎡", "", "（a）   #文字列の間に挿入"]))
write("value_formula", "list_utf8.txt", b"\x02" + utf8_bom(["a*9.80665      # kgf→N", "a/2"]))
write("value_formula", "klist.ini", b"\x01" + cp932([
    "[siki_set]", "keta_su=3", "marume_type=2", "kiten=1", "Mozi_han=4", "siki=a*1.01972/10  # N→kgf",
    "[siki_list]", "Total=3", "data0=a*2", "data1=a/3    # third", "data2=", "",
    "[other]", "kept=yes"]))
# A count far beyond its keys, settings out of range, a gap in the keys.
write("value_formula", "klist_damaged.ini", b"\x01" + cp932([
    "[siki_set]", "keta_su=9", "marume_type=-1", "kiten=x", "Mozi_han=12",
    "[SIKI_LIST]", "Total=2147483647", "data0=a", "data2=c"]))
write("value_formula", "klist_utf16.ini", b"\x03" + utf16le([
    "; comment", "[siki_list]", "Total=2", "DATA0 = a*0.3025*2     # ㎡→帖 ", "data1=a+1", "[siki_set]",
    "siki=a*9.80665*0.01  # kgf/c㎡→N/m㎡"]))

# Rule files: the prefix in either case after blanks, a missing quote, comments;
# more rules than the table's 120 rows.
write("replace_rules", "rules.txt", cp932([
    "; rules", "&H& ABC\" XYZ\"", "  &h& 柱\" 柱（鉄骨）\"  ", "&H&ｱｲｳ\"", "&H& only", "text &H& no\" rule\"",
    "&H&\" after only\"", "&H& a\" b\" c\""]))
write("replace_rules", "many.txt", utf8_bom(["&H& 文字%d\" 置換%d\"" % (i, i) for i in range(125)]))
