#pragma once
// Texts: drawing, deleting and fitting them, filled by the text drawers and
// the text commands.

#include "canvas/slots/slot_types.h"

#include <QStringList>

struct TextSlots {
    // The full redraw's text painters: the text record `rec` in colour state
    // ONhan, on the canvas's GDI canvas or on the redraw's Direct2D canvas.
    std::function<void(TcadBox&, platform::GdiCanvas&, const Rdata& rec, int ONhan)> Drawit_Mozi =
        [](TcadBox&, platform::GdiCanvas&, const Rdata&, int) {};
    std::function<void(TcadBox&, platform::Direct2DCanvas&, const Rdata& rec, int ONhan)>
        Drawit_Mozi2d = [](TcadBox&, platform::Direct2DCanvas&, const Rdata&, int) {};
    // The text drawers of the incremental redraw: base point (X, Y), end of
    // the base line (sX, sY), angle, style, string index, direction, colour
    // state, and the slant (degrees, canvas::TextSlantOf of the record).
    std::function<void(TcadBox&, double X, double Y, double sX, double sY, double _kakudo,
                       int m_no, int text, int yokotate, int ONhan, platform::GdiCanvas&,
                       double slant)>
        MoziZukei = [](TcadBox&, double, double, double, double, double, int, int, int, int,
                       platform::GdiCanvas&, double) {};
    std::function<void(TcadBox&, double X, double Y, double sX, double sY, double _kakudo,
                       int m_no, int text, int yokotate, int ONhan, platform::Direct2DCanvas&,
                       double slant)>
        MoziZukei2d = [](TcadBox&, double, double, double, double, double, int, int, int, int,
                         platform::Direct2DCanvas&, double) {};
    // The text box of the figure-array previews: the frame of a text whose
    // base line runs (X1, Y1)-(X2, Y2), of height h (world mm), angle and
    // direction (32: vertical), in the pen as it is.
    std::function<void(TcadBox&, platform::GdiCanvas&, double X1, double Y1, double X2, double Y2,
                       double h, double kakudo, int yokotate)>
        MoziWaku_Box = [](TcadBox&, platform::GdiCanvas&, double, double, double, double, double,
                          double, int) {};
    // Deletes the text whose frame holds the point, as an operation of its
    // own, and takes it off the screen: true when a text was deleted. No
    // text is deleted until the text commands fill it.
    std::function<bool(TcadBox&, double x, double y)> Mozi_Sakuzyo = [](TcadBox&, double,
                                                                          double) { return false; };
    // Recomputes the end point of every text of the drawing from the text
    // styles (after a drawing was read). Nothing until the text family fills it.
    std::function<void(TcadBox&)> Moziokosahen = [](TcadBox&) {};
    // Takes the frame of the pending text of the text command, shown at
    // (x, y), off the screen, in the pen as it is (XOR); nothing when no
    // frame is shown. Nothing is drawn until the text command fills it.
    std::function<void(TcadBox&, double x, double y)> MoziWaku_Sakuga = [](TcadBox&, double, double) {};
    // Gives the selected figures SunPo's change codes and puts them into the
    // write group and layer (kakikomiLay_hen) or where SunPo.KakikomiLay
    // says, as one operation: the copy panel's "ﾚｲﾔ" and "ｸﾞﾙ-ﾌﾟ".
    std::function<void(TcadBox&, bool kakikomiLay_hen)> All_ZokuSeiHen = [](TcadBox&, bool) {};
    // The calculation sheet that evaluates the selected texts as its lines:
    // `results` one line per line of `sheet`, `ng` when a check gave NG or a
    // result was 0. It lives above the command families, which fill it
    // beside them; until then no sheet runs (false) and the calculation of
    // selected texts is not offered.
    std::function<bool(const QStringList& sheet, int ketasu, int marume, QStringList& results,
                       bool& ng)>
        Tprogcalc_calc = [](const QStringList&, int, int, QStringList&, bool&) { return false; };

    // Every slot by name, for the test that lists the slots no family fills.
    template <class F>
    void forEachSlot(F&& f)
    {
        f("Drawit_Mozi", Drawit_Mozi);
        f("Drawit_Mozi2d", Drawit_Mozi2d);
        f("MoziZukei", MoziZukei);
        f("MoziZukei2d", MoziZukei2d);
        f("MoziWaku_Box", MoziWaku_Box);
        f("MoziWaku_Sakuga", MoziWaku_Sakuga);
        f("Mozi_Sakuzyo", Mozi_Sakuzyo);
        f("Moziokosahen", Moziokosahen);
        f("All_ZokuSeiHen", All_ZokuSeiHen);
        f("Tprogcalc_calc", Tprogcalc_calc);
    }
};
