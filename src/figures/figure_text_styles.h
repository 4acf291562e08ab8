#pragma once
// The text styles a library figure starts with, before its file gives any:
// styles 0-11 graded from small grey to large blue, 12-60 all alike, every
// one in "ＭＳ ゴシック" printed black on white. The thumbnail renderer and
// the figure loader both begin from them.

#include "model/text_style.h"

const TRRmoziretu2& LibraryFigureTextStyles();
