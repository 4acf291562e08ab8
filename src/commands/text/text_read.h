#pragma once
// The placed text under a point: its string, and on request the pick that
// makes it the picked text of the canvas (highlighted, marked, its record in
// SunPo.ZokuSeiData, its index in DelMoziNo with its serial, the frame point
// nearest the click in SunPo.kiten_no). Only texts the view shows on
// editable layers are read.

#include <QString>

class TcadBox;

// True when a text lies under (X1, Y1); where texts overlap, the one with
// the shortest base line (the first drawn among equals). `MHan` only reads
// the string; without it the text is picked, and a miss sets DelMoziNo to
// -1 and empties _Mozi.
bool Mozi_yomu(TcadBox& b, double X1, double Y1, QString& _Mozi, bool MHan);
// The first text found under the point, read the same way; it also stores
// in SunPo.Mozi_kazu the UTF-16 units before the cut nearest the point, and
// finds no frame point.
bool Mozi_yomu2(TcadBox& b, double X1, double Y1, QString& _Mozi, bool MHan);

// Of the nine points of a text's frame (left top, left middle, base point,
// top centre, centre, base-line centre, right top, right middle, end
// point), the index of the first nearest (x, y); h is the text's height.
int NearestTextFramePoint(double mx1, double my1, double mx2, double my2, double h, double x,
                          double y);
