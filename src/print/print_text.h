#pragma once
// The printer text primitive: one text figure of the drawing onto a printer
// page. The text is laid out in world coordinates by the canvas's text
// preprocessor, as on the screen (placeholders, inline codes, the per-text
// style suffix), and printed with the print face of its style (the screen
// face in colour mode 2, an individual font where its suffix names one), at
// printer pixel sizes, in the colour of the print colour mode. With the text
// frame view on, a text with a back colour prints over a band of it, or with
// the shadow switch over its shadow. Vertical texts take the vertical layout
// of the screen writers at printer sizes. A suffix size beyond what a style
// holds is taken at the nearest size it can hold. A slant (degrees,
// canvas::TextSlantOf of the text's record) shears the letters along the
// writing direction about the base line as on the screen
// (platform::TextSlantShear), its shadow with it.

#include "canvas/slots/print_slots.h"

class TcadBox;
namespace platform {
class GdiCanvas;
}

namespace print {

// False when the text cannot reach the frame (nothing drawn); also for a
// style or string index that names nothing.
bool MoziPrint(TcadBox& box, const TextPrint& t, platform::GdiCanvas& _canvas);

// The same for the print frame's metafile, without a result.
void MoziPrint2(TcadBox& box, const TextPrint& t, platform::GdiCanvas& _canvas);

} // namespace print
