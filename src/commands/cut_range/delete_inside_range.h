#pragma once
// The erase panel's cut-and-delete of the range held in Kiri_sen1: whatever
// lies inside the axis-parallel rectangle of its two corners is deleted,
// lines that cross its edge keep their parts outside, texts whose base line
// touches it go whole. The erase filter (SunPo.SyoukyoTyp) decides which
// kinds, pens and texts take part; only editable layers change. All of it is
// one operation: one undo brings everything back.

class TcadBox;

// Nothing happens for a range whose corners are less than 0.000001 apart.
// Afterwards the range is used up: its frame is off the screen and
// Kiri_sen1 is all zeros.
void Kiritori_Sakuzyo(TcadBox& box);
