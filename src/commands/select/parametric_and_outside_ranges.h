#pragma once
// The marking passes of the range selection that the rectangle selection does
// not cover: the parametric range, which marks single line ends for the
// stretch, and the outside range, which with an empty rectangle selects all.

class TcadBox;

// Marks the figures of editable layers that the rectangle with corners
// (X1, Y1) and (X2, Y2), its sides along zikukaku, holds wholly; a line with
// one end inside gets only that end marked (Pflg 1 or 2, its ends ordered so
// that (x2, y2) is the inside one). A second box that catches the same end
// marks the line whole. Earlier marks stay; each marked figure is drawn at
// once in the selected look.
void Hani_Paramet(TcadBox& box, double X1, double Y1, double X2, double Y2, double zikukaku);

// Marks every figure of an editable layer that does not lie wholly inside
// the rectangle (X1, Y1)-(X2, Y2) and passes the filter, draws each at once
// in the selected look and shows their number as the prompt. With zikukaku
// 0 the rectangle is the axis-parallel one of the two corners; otherwise it
// is the box the range band shows, its sides along zikukaku. Finding
// nothing outside leaves FHaniAka_Cyu as it was.
void HaniGai(TcadBox& box, double X1, double Y1, double X2, double Y2, double zikukaku);
