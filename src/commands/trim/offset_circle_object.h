#pragma once
// The circle, arc or ellipse concentric with a base figure at a spacing,
// inside or outside it according to a point. One object may compute many
// times (once per cursor move): each result starts again from the base.

#include "commands/trim/trim_records.h"

class TFukuenobj {
public:
    // The base figure; the pen bytes stay 0, the caller draws the result
    // with its own pen.
    TFukuenobj(double _ax, double _ay, double _ar, double _henpei, double _kaisikaku,
               double _syurokaku, double _katamuki);
    virtual ~TFukuenobj() = default;

    // The point is inside when 0 < d < r (d its distance from the centre,
    // measured against the circle of radius r even for an ellipse): the
    // radius shrinks by _whaba; otherwise it grows by it. Only the radius
    // changes, so an ellipse keeps its flattening. A spacing larger than the
    // radius gives a radius of 0 or below, passed on as it is.
    void EnKeisan(double _mx, double _my, double _whaba);

    const Renkodata& Kizyunendata() const { return FKizyunendata; }
    const Renkodata& kekaendata() const { return Fkekaendata; }

private:
    Renkodata FKizyunendata{};
    Renkodata Fkekaendata{};
};
