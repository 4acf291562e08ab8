#pragma once
// The continuous copy: the copy data placed again and again at the division
// points of the segment from a start point to an end point, by the panel's
// count or pitch (with its remainder rule), every copy turned by the
// segment's direction when asked, and all copies one operation for undo.

class TcadBox;

// Places the copies between (st_x, st_y) and (Do_x, Do_y) (paper
// coordinates) with the panel's division settings (SunPo.Bun_typ 1: by
// SunPo.Bunkazu parts; otherwise by SunPo.BunPitch, real size, and the rule
// SunPo.Bunika_izyo) and the panel's placement values. su_x, su_y keep the
// displacement of the last copy. Nothing changes, the journal included,
// when no position results; when the division asks for more positions than
// the program places (kMaxDivisions) nothing is placed and the prompt says
// why. Returns the number of copies placed. With joinOperation the copies
// join the operation the caller has begun (lines a placement deleted first)
// instead of beginning one.
int CopyPitch_Add(TcadBox& box, double st_x, double st_y, double Do_x, double Do_y,
                  bool joinOperation = false);
