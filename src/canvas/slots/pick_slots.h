#pragma once
// Picking a figure, a line, an arc or a point of one, filled by the line
// picks, the figure pick and the pick modes.

#include "canvas/slots/slot_types.h"

struct PickSlots {
    // The nearest line within 4 / Fbairitu of (x, y) on a visible layer (a
    // text by its base line): true with its end points.
    std::function<bool(TcadBox&, TpointDblDbl& line, double x, double y)> Sen_HitZahyo =
        [](TcadBox&, TpointDblDbl&, double, double) { return false; };
    // The nearest line near a point: true with its end points.
    std::function<bool(TcadBox&, TpointDblDbl& line, double x, double y)> Sen_HitZahyo2 =
        [](TcadBox&, TpointDblDbl&, double, double) { return false; };
    // The nearest circle or arc on an editable layer near a point.
    std::function<bool(TcadBox&, double x, double y, Rdata& en)> En_HitData =
        [](TcadBox&, double, double, Rdata&) { return false; };
    // The point of a circle or arc taken by the one-eighth pick: the nearest
    // of its eight points in the direction of (px, py), or its centre.
    std::function<Tpointdbl(const Rdata& en, double px, double py, bool centre)> En4_Point =
        [](const Rdata& en, double, double, bool) { return Tpointdbl{en.ex1, en.ey1}; };
    // The line, circle, arc or text under a point (within 4 screen mm, on a
    // visible layer, among the figures drawn): true with its index, false
    // with Index -1. With `filter` lines must pass the erase filter.
    std::function<bool(TcadBox&, int32_t& Index, bool filter, double x, double y)> Zukei_Hit =
        [](TcadBox&, int32_t& Index, bool, double, double) {
            Index = -1;
            return false;
        };
    // Hands a picked point to the command kept in FlgButonType.
    std::function<void(TcadBox&, double x, double y)> SenCyuTen_Up = [](TcadBox&, double, double) {};
    // The running temporary pick gives way to another pick or
    // a drag-menu command: its figure's highlight and its marks end and its
    // steps start again; the command it interrupted is left as it is.
    std::function<void(TcadBox&)> PointPick_GiveWay = [](TcadBox&) {};

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("Sen_HitZahyo", Sen_HitZahyo);
        f("Sen_HitZahyo2", Sen_HitZahyo2);
        f("En_HitData", En_HitData);
        f("En4_Point", En4_Point);
        f("Zukei_Hit", Zukei_Hit);
        f("SenCyuTen_Up", SenCyuTen_Up);
        f("PointPick_GiveWay", PointPick_GiveWay);
    }
};
