#pragma once
// The figure tidy: duplicate lines, points, circles and texts of the
// selection are removed, and lines covered by a collinear line of the same
// pen and line type merged into it. TSenSeiriobj does the comparing on
// copies and needs no canvas; the commands take the selection out of the
// drawing and put the result back as one undo step.
//
// Every computation keeps the result of comparing each copy with every later
// one in list order (a merge changes the earlier copy, so order matters),
// but compares only pairs that can match: a grid over the compared values
// hands out the candidates, so a large selection stays fast.

#include <QStringList>

#include <vector>

#include "model/rdata.h"

class TcadBox;

// Is (px, py) inside the closed box of the segment? A point within 0.001 of
// the lower-left or upper-right corner in both coordinates counts as that
// corner.
bool TenSenHaniNai(double px, double py, double x1, double y1, double x2, double y2);
// Do the segments lie on one straight line with one covering the other?
bool SenKasanari(double ax1, double ay1, double ax2, double ay2, double bx1, double by1,
                 double bx2, double by2);

// A dropped copy takes the kind Drno and is never compared again.
class TSenSeiriobj {
public:
    void Add(const Rdata& _Mydata) { FSdata.push_back(_Mydata); }

    void Keisan();     // lines
    void TenKeisan();  // points
    void EnKeisan();   // circles, arcs and ellipses
    // Texts (`Bs` of each copy holding its figure index); `_strdata` is the
    // drawing's string list.
    void MoziKeisan(const QStringList& _strdata);

    const std::vector<Rdata>& KekaData() const { return FSdata; }
    int Delkazu() const { return FDelkazu; }
    // Figure indices of the texts dropped by MoziKeisan, ascending.
    const std::vector<int32_t>& Mdeldata() const { return Mdeldata_; }

private:
    std::vector<Rdata> FSdata;
    int FDelkazu = 0;
    std::vector<int32_t> Mdeldata_;
};

// The commands on the marked figures of editable layers; each shows
// "完 了[n]" with the number removed.
void SenSeiriRenketu(TcadBox& b);
void TenSeiriRenketu(TcadBox& b);
void EnSeiriRenketu(TcadBox& b);
// The text tidy opens its own operation, and only when it removes a text:
// a caller must not compact the text list first (Tdrawinp::Mozi_seiri),
// which may empty the journal even when nothing is removed.
void MoziSeiriRenketu(TcadBox& b);
// Compacts the text list, recomputes every text's end point and regroups the
// figure list by kind; the selection plays no part.
void SenSaitekika(TcadBox& b);
