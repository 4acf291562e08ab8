#pragma once
// The reinforced-concrete section object: a short-lived service of the member
// figure workers. It turns the member records of the RC dialog into the lines
// and circles of a beam, column or pile section or a single bar mark, and builds
// the frames of fitting signs. Workers create one, call the operations, copy
// `RcData` into their own figure and drop the object.
//
// The section and bar-mark operations live in rc_section_object.cpp, the sign
// frames in sign_frames.cpp.

#include "model/rdata.h"

#include <QString>

#include <cstdint>
#include <vector>

class TRCDanmenobj {
public:
    explicit TRCDanmenobj(double _Scale) : Scale(_Scale) {}
    virtual ~TRCDanmenobj() = default;

    // Sections: `_type` 1 starts the list afresh, 2 and 3 append.
    void HariKeisan(double _kx, double _ky, uint8_t _type);
    void HasiraKeisan(double _kx, double _ky, uint8_t _type);
    void KuiKeisan(double _kx, double _ky, uint8_t _type);
    // One bar mark of the bar name `_Ttype` ("D10" .. "D41"); empties the list first.
    void TekinKeisan(double _kx, double _ky, const QString& _Ttype);

    // Whether a section `size` mm across (a breadth, a depth, a pile's
    // diameter) keeps an inside within `cover` mm on both sides, where its
    // stirrup or hoop lies, wider than the drawn diameter `bar` mm of the
    // bars that touch it from inside: their centres lie half a bar within
    // it on either side, so a narrower one puts them beyond the far side. A
    // section without one is not drawn.
    static bool HasInside(double size, double cover, double bar) { return size > 2 * cover + bar; }

    // The frame of a fitting sign of output type `type` centred at (x, y);
    // empties the list first and leaves `Ki_x`, `Ki_y` alone.
    void FugoWakuKeisan(uint8_t type, double x, double y);

    int32_t kazu = -1;          // index of the last record; always RcData.size() - 1
    double Ki_x = 0, Ki_y = 0;  // centre given to the last section operation
    double Scale = 1;           // scale denominator of the target group
    std::vector<Rdata> RcData;  // the figure, in the order appended

private:
    double ZusunHenkan(double v) const { return v / Scale; }
    void Clear() { RcData.clear(); kazu = -1; }
    void Append(const Rdata& r) { RcData.push_back(r); kazu = static_cast<int32_t>(RcData.size()) - 1; }

    // Section helpers (rc_section_object.cpp).
    // The centre taken; false for a section number beyond 1 .. last or a
    // section without an inside, and section 1 empties the list.
    bool SectionStart(double kx, double ky, uint8_t type, uint8_t last, bool inside);
    // The beam's or column's B and D both have an inside for their main
    // bars within the cover.
    static bool RectangleHasInside();
    void Line(double x1, double y1, double x2, double y2, uint8_t typ, uint8_t col);
    void Circle(double x, double y, double r, uint8_t typ, uint8_t col);
    // The outline and the stirrup or hoop rectangle of a beam or column;
    // the sides of the stirrup rectangle come back.
    void Rectangles(double& xl, double& xr, double& yt, double& yb);
    // The mark of the bar name `name` centred at (x, y).
    void TekinKigou(const QString& name, double x, double y);
    // A row of n bars from xl to xr at height y, both end bars touching the
    // sides; one bar stands at the left end.
    void BarRow(int n, double xl, double xr, double y);
    void HariSyukin(uint8_t _type, double xl, double xr, double yt, double yb);
    void HariHarakin(double xl, double xr, double yt, double yb);
    void HariAbarakin(double xl, double xr, double yt, double yb);
    void HasiraSyukin(uint8_t _type, double xl, double xr, double yt, double yb);
    void HasiraHoop(double xl, double xr, double yt, double yb);
    void KuiSyukin(uint8_t _type);

    // Sign frame helpers (sign_frames.cpp).
    void FugoTakakukei(double x, double y);
};
