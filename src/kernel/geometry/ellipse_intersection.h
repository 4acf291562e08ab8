#pragma once
// The crossing of a segment with an ellipse outline, or of two ellipse outlines,
// near the mouse pointer. The outlines are sampled into short chords in a small
// window of directions around the pointer, seen from each centre, and the chords
// are intersected; there is no closed formula. One object serves one query:
// create it, call one method, read the fields while FKotenHan is set.

class TDaenKoten {
public:
    // The found point; of no use while FKotenHan is False.
    double Fkoten_x = 0;
    double Fkoten_y = 0;
    // True when the last call found a crossing.
    bool FKotenHan = false;

    // The crossing of the segment (_x1, _y1)-(_x2, _y2) with the ellipse of centre
    // (_cx, _cy), radius _r, flattening henpei and tilt katamuki, searched 5
    // degrees either side of the pointer's direction; the first crossing in
    // increasing direction wins. The arc angles and kyoyoukaku are not read.
    void DaenSenKeisan(double _x1, double _y1, double _x2, double _y2, double _r, double _cx,
                       double _cy, double _skaku, double _ekaku, double katamuki, double henpei,
                       double mouse_x, double mouse_y, double kyoyoukaku);

    // The crossing of two ellipses nearest the pointer. The display
    // magnification _bairitu chooses the sampling: 110 chords over +-10 degrees
    // below 10000, 40 chords over +-30 degrees from 10000 on. The arc angles
    // are not read.
    void DaenDaenKeisan(double _r1, double _cx1, double _cy1, double _skaku1, double _ekaku1,
                        double katamuki1, double henpei1, double _r2, double _cx2, double _cy2,
                        double _skaku2, double _ekaku2, double katamuki2, double henpei2,
                        double mouse_x, double mouse_y, double _bairitu);
};
