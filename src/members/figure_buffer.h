#pragma once
// The figure buffer of the dialogs that build a whole drawing at once (the
// rigid-frame bar arrangement, the steel connections): the drawing is built
// in real millimetres, each record divided by the write group's scale as it
// is appended, and handed to the canvas as copy data for the figure
// placement (dtCopyZukei), where the user places it with the mouse.
//
//     FigureBuffer buf(box.FGrupe_Scale[box.FWriteGrupe_No], box.FMyMoziRetu);
//     buf.AddLineRecord(1, 2, 0, 0, 6000, 0, 0);
//     buf.AddTextRecord(QStringLiteral("4-D22"), 8, 0, 100, 3, 0, 0);
//     buf.PlaceFigureBuffer(box, 2);
//
// Records carry the line type, pen and layer given and group 0; every other
// field stays zero. A text's `col` and `no` are both its style number.

#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TcadBox;

class FigureBuffer {
public:
    // `scale`: the write group's scale, by which every real length is
    // divided (within 1e-7 of 0 it divides by 1); `styles`: the canvas's
    // text styles, which place the texts.
    FigureBuffer(double scale, const TRRmoziretu2& styles);

    // The splice dialog's CopySen_Add.
    void AddLineRecord(uint8_t typ, uint8_t col, double x1, double y1, double x2, double y2,
                       uint8_t lay);
    // A circle, arc or ellipse (angles in degrees); nothing when its radius
    // on paper is below 0.0001. The splice dialog's CopyEn_Add.
    void AddArcRecord(uint8_t typ, uint8_t col, double x, double y, double r, double henpei,
                      double kaisikaku, double syurokaku, double katamuki, uint8_t lay);
    void AddPointRecord(uint8_t col, uint8_t lay, double x, double y);
    // A horizontal text whose point `anchor` (TextAnchorOffset) lies on
    // (x, y); nothing, and no string kept, for an empty text. The splice
    // dialog's CopyMozi_Add.
    void AddTextRecord(const QString& text, uint8_t anchor, double x, double y, uint8_t style,
                       uint8_t lay, double angle);

    // On entry (x, y) is the anchor point on paper, on return the text's
    // base point, and (x2, y2) its end point, by the program's width rule in
    // style `style` (above 60 taken as 60). Anchors: 0 start of the base
    // line, 1 its middle, 2 its end, 3 middle of the end side, 4 end of the
    // top line, 5 its middle, 6 centre, 7 start of the top line, 8 middle of
    // the start side; any other as 0.
    void TextAnchorOffset(double& x, double& y, double& x2, double& y2, double angle,
                          const QString& text, uint8_t anchor, uint8_t style) const;

    // The running command cancelled, the buffer made the canvas's copy data
    // (its strings the copy data's strings, the text ends recomputed) and
    // the canvas left in dtCopyZukei with the layer rule `KakikomiLay` (0
    // the figures' own group and layer, 1 the write group and layer, 2 the
    // write group and the figures' layers). The buffer stays as it is.
    // The splice dialog's Copydata_Watasi, the finish schedule's Hyo_Watasi.
    void PlaceFigureBuffer(TcadBox& box, uint8_t KakikomiLay) const;

    int32_t Kazu() const { return static_cast<int32_t>(Copydata.size()); }

    double _Scale;
    std::vector<Rdata> Copydata;
    QStringList MyStrList;

private:
    const TRRmoziretu2& styles_;
};
