// The text drawers of the canvas: texts of the drawing, of the copy data and
// given strings, on a GDI canvas, on a Direct2D pass, or on the control itself
// with the back end it is set to.

#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "canvas/text/text_preprocessor.h"
#include "canvas/text/text_target.h"

namespace {

using canvas::TextFigure;
using canvas::TextRoutine;

// The string of a text figure; empty for an index outside the list.
QString StringAt(const QStringList& list, int32_t index)
{
    // An index of -1, or one equal to the list's size, gives an empty string, and DrawTextFigure
    // returns early on empty text, so a bad index draws nothing.
    return index >= 0 && index < list.size() ? list[index] : QString();
}

// Packs the loose arguments into the one figure that all the drawers here pass on. Without a slant
// argument the text is upright.
TextFigure Figure(double X, double Y, double sX, double sY, double kakudo, int32_t m_no,
                  const QString& text, int32_t yokotate, uint8_t ONhan, double slant = 0)
{
    TextFigure f;
    f.X = X;
    f.Y = Y;
    f.sX = sX;
    f.sY = sY;
    f.kakudo = kakudo;
    f.m_no = m_no;
    f.text = text;
    // Only the low 16 bits are kept. DrawTextFigure compares the result with 32 for a vertical
    // text, so 32 is vertical and every other value runs along the base line.
    f.yokotate = uint16_t(yokotate);
    f.ONhan = ONhan;
    f.slant = slant;
    return f;
}

// The target is built on the stack for one figure and refers to the caller's canvas, which
// therefore has to outlive the call only.
void OnGdi(TcadBox& box, TextRoutine routine, const TextFigure& f, platform::GdiCanvas& canvas)
{
    canvas::GdiTextTarget target(box, canvas);
    canvas::DrawTextFigure(box, routine, f, target);
}

void On2d(TcadBox& box, TextRoutine routine, const TextFigure& f, platform::Direct2DCanvas& canvas)
{
    canvas::Direct2DTextTarget target(box, canvas);
    canvas::DrawTextFigure(box, routine, f, target);
}

} // namespace

// Skips the text when its base line misses the view. Below zoom 2, or for a single run, the runs
// are not tested one by one.
void TcadBox::Mozi(double X, double Y, double sX, double sY, double _kakudo, int32_t m_no,
                   int32_t text, uint16_t yokotate, uint8_t ONhan, platform::GdiCanvas& DrawCanvas,
                   double slant)
{
    OnGdi(*this, TextRoutine::Mozi,
          Figure(X, Y, sX, sY, _kakudo, m_no, StringAt(MyDraw1->FStrList, text), yokotate, ONhan,
                 slant),
          DrawCanvas);
}

// Unlike Mozi there is no test of the whole text; each run is tested by itself at any zoom. A
// weight of 0 in the text's suffix leaves the style's weight in force, while Mozi applies it.
void TcadBox::MoziZukei(double X, double Y, double sX, double sY, double _kakudo, int32_t m_no,
                        int32_t text, uint16_t yokotate, uint8_t ONhan,
                        platform::GdiCanvas& DrawCanvas, double slant)
{
    OnGdi(*this, TextRoutine::MoziZukei,
          Figure(X, Y, sX, sY, _kakudo, m_no, StringAt(MyDraw1->FStrList, text), yokotate, ONhan,
                 slant),
          DrawCanvas);
}

// Draws smaller letters than the GDI form: height and half width need only exceed 1 pixel, not 3.
// Runs under 2 pixels are still dropped, so at height 3 a superscript (0.55 * 3 = 1.65) is left
// out while full-size runs appear.
void TcadBox::Mozidd(double X, double Y, double sX, double sY, double _kakudo, int32_t m_no,
                     int32_t text, uint16_t yokotate, uint8_t ONhan,
                     platform::Direct2DCanvas& selfcanvas, double slant)
{
    On2d(*this, TextRoutine::Mozidd,
         Figure(X, Y, sX, sY, _kakudo, m_no, StringAt(MyDraw1->FStrList, text), yokotate, ONhan,
                slant),
         selfcanvas);
}

// Expects a pass already begun by the caller, since neither this nor On2d begins or ends one.
void TcadBox::MoziZukei2d(double X, double Y, double sX, double sY, double _kakudo, int32_t m_no,
                          int32_t text, uint16_t yokotate, uint8_t ONhan,
                          platform::Direct2DCanvas& DrawCanvas, double slant)
{
    On2d(*this, TextRoutine::MoziZukei2d,
         Figure(X, Y, sX, sY, _kakudo, m_no, StringAt(MyDraw1->FStrList, text), yokotate, ONhan,
                slant),
         DrawCanvas);
}

// Draws on the control's own canvas, opening and closing a Direct2D pass for this single text when
// FDi2D_han is set. Where Direct2D is not supported, that setting draws nothing.
void TcadBox::Mozito_2d(double X, double Y, double sX, double sY, double _kakudo, int32_t m_no,
                        int32_t text, uint16_t yokotate, uint8_t ONhan, double slant)
{
    const TextFigure f = Figure(X, Y, sX, sY, _kakudo, m_no, StringAt(MyDraw1->FStrList, text),
                                yokotate, ONhan, slant);
    if (!FDi2D_han) {
        OnGdi(*this, TextRoutine::Mozi, f, FCanvas);
        return;
    }
    // Stays set after the call, also when one of the tests below returns early.
    FCanvas.Pen.Mode = platform::pmCopy;
    if (!platform::Direct2DCanvas::Supported())
        return;
    // The pass is made only for a text that the view test and its string let
    // through.
    if (!canvas::TextBaseLineInView(*this, X, Y, sX, sY) || f.text.isEmpty() || m_no < 0 ||
        m_no >= TextStyleCount)
        return;
    platform::Direct2DCanvas pass(FCanvas);
    pass.AntialiasMode = FDi2Dsai_han ? platform::amPerPrimitive : platform::amAliased;
    pass.BeginDraw();
    // DrawTextFigure may return early, for letters too small for instance, but control still comes
    // back here, so BeginDraw always meets its EndDraw.
    On2d(*this, TextRoutine::Mozidd, f, pass);
    pass.EndDraw();
}

// Takes the string itself and the current style FMozi_No, always upright. Even a single character
// goes through the preprocessor, which Mozi skips for texts under two characters.
void TcadBox::Mozi2(double X, double Y, double sX, double sY, double _kakudo, const QString& text,
                    uint16_t yokotate, uint8_t ONhan, platform::GdiCanvas& DrawCanvas)
{
    OnGdi(*this, TextRoutine::Mozi2, Figure(X, Y, sX, sY, _kakudo, FMozi_No, text, yokotate, ONhan),
          DrawCanvas);
}

void TcadBox::Mozi2d(double X, double Y, double sX, double sY, double _kakudo,
                     const QString& text, uint16_t yokotate, uint8_t ONhan,
                     platform::Direct2DCanvas& MyCanvas)
{
    On2d(*this, TextRoutine::Mozi2d, Figure(X, Y, sX, sY, _kakudo, FMozi_No, text, yokotate, ONhan),
         MyCanvas);
}

// The string index counts in FDDStrList, not in the drawing's FStrList. One colour serves frame
// and letters, and the whole-text test compares the box spanned by the base line's ends with the
// view.
void TcadBox::MoziCopy(double X, double Y, double sX, double sY, double _kakudo, uint8_t m_no,
                       int32_t text, int32_t yokotate, uint8_t ONhan, double slant)
{
    OnGdi(*this, TextRoutine::MoziCopy,
          Figure(X, Y, sX, sY, _kakudo, m_no, StringAt(MyDraw1->FDDStrList, text), yokotate,
                 ONhan, slant),
          FCanvas);
}

// Differs from MoziCopy in its tests and colours: the base line itself is tested against the view,
// then every run, and the pen and font colours are set separately.
void TcadBox::MoziCopy2d(double X, double Y, double sX, double sY, double _kakudo, uint8_t m_no,
                         int32_t text, int32_t yokotate, uint8_t ONhan,
                         platform::Direct2DCanvas& MyCanvas, double slant)
{
    On2d(*this, TextRoutine::MoziCopy2d,
         Figure(X, Y, sX, sY, _kakudo, m_no, StringAt(MyDraw1->FDDStrList, text), yokotate,
                ONhan, slant),
         MyCanvas);
}

bool TcadBox::MoziHani_Check(double x1, double y1, double x2, double y2, double rx1, double ry1,
                             double rx2, double ry2) const
{
    return RectsOverlap(x1, y1, x2, y2, rx1, ry1, rx2, ry2);
}

// Both preprocessors need the names, because DrawTextFigure picks one of them by routine.
void TcadBox::Filemozi_Yomu(const QString& _fullname, const QString& _name)
{
    canvas::MoziView(*this).Filemei_Yomu(_fullname, _name);
    // The redraw shows "$F" and "$f" texts with the same names as the
    // commands do.
    canvas::MoziView2(*this).Filemei_Yomu(_fullname, _name);
}
