/*
 * Fills the text slots of a CanvasServices with lambdas, so that a caller holding only the
 * services reaches the text drawers. No lambda captures anything: the box and the surface arrive
 * with each call and are passed straight on, to a free function or to a method of that box.
 * Records and text boxes have one slot for GDI and one for Direct2D, while the text frame has a
 * GDI slot only. Running it again merely assigns the same slots anew.
 */
#include "canvas/text/text_services.h"

#include "canvas/canvas_services.h"
#include "canvas/slots/text_slots.h"
#include "canvas/tcadbox.h"
#include "canvas/text/redraw_text.h"
#include "canvas/text/text_frame.h"

namespace canvas {

void InstallTextServices(CanvasServices& services)
{
    services.text().Drawit_Mozi = [](TcadBox& box, platform::GdiCanvas& canvas, const Rdata& rec,
                              int ONhan) { DrawitMozi(box, canvas, rec, ONhan); };
    services.text().Drawit_Mozi2d = [](TcadBox& box, platform::Direct2DCanvas& canvas, const Rdata& rec,
                                int ONhan) { DrawitMozi2d(box, canvas, rec, ONhan); };
    services.text().MoziZukei = [](TcadBox& box, double X, double Y, double sX, double sY,
                            double _kakudo, int m_no, int text, int yokotate, int ONhan,
                            platform::GdiCanvas& canvas, double slant) {
        // The slot carries plain ints, narrowed here to 16 and 8 bits, so an ONhan of 256 would
        // arrive as 0.
        box.MoziZukei(X, Y, sX, sY, _kakudo, m_no, text, uint16_t(yokotate), uint8_t(ONhan),
                      canvas, slant);
    };
    services.text().MoziZukei2d = [](TcadBox& box, double X, double Y, double sX, double sY,
                              double _kakudo, int m_no, int text, int yokotate, int ONhan,
                              platform::Direct2DCanvas& canvas, double slant) {
        box.MoziZukei2d(X, Y, sX, sY, _kakudo, m_no, text, uint16_t(yokotate), uint8_t(ONhan),
                        canvas, slant);
    };
    services.text().MoziWaku_Box = [](TcadBox& box, platform::GdiCanvas& canvas, double X1, double Y1,
                               double X2, double Y2, double h, double kakudo, int yokotate) {
        TextFrameGdi(box, X1, Y1, X2, Y2, h, kakudo, yokotate, canvas);
    };
    // The text end points that a drawing being opened needs again.
    services.text().Moziokosahen = [](TcadBox& box) { box.Moziokosahen(); };
}

} // namespace canvas
