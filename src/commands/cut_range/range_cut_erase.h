#pragma once
// The range cut-erase of the drag box: what lies inside a rectangle on the
// axis angle goes, what lies outside stays. Lines crossing the border are
// cut there and keep their outer pieces; points and lines inside are
// deleted. Only lines and points of editable layers that the view draws
// take part; solid lines only unless zensen or FHorakuHanDel. The copy data
// is left alone. One undo step; a range that takes nothing changes nothing.

class TcadBox;

void Hani_Kiritorikesi(TcadBox& box, bool zensen, double x1, double y1, double x2, double y2,
                       double kakudo);
