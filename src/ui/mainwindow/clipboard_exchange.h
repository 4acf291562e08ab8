#pragma once
// What the main window exchanges with other programs through the clipboard:
// the drawing shown as a picture, and the external programs' run.

#include "commands/transform/transform_commit.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class TcadBox;
namespace platform {
class GdiCanvas;
}

namespace ui {

class TFRycad1;

// The figures the canvas shows, at its size in pixels, as SVG and as a
// transparent image; `black`: lines and texts in black.
QByteArray CanvasPictureSvg(TcadBox& canvas, bool black);
QImage CanvasPictureImage(TcadBox& canvas, bool black);

// A picture of `size` pixels at `dpi`, drawn by `draw` through a GDI canvas
// on SVG: the vector picture that a copy to the clipboard and the save of a
// picture file take.
QByteArray PictureSvg(QSize size, int dpi, const std::function<void(platform::GdiCanvas&)>& draw);

// An external program while it runs; destroying it stops waiting for it.
class ExternalProgramRun {
public:
    virtual ~ExternalProgramRun() = default;
};

// The parts of other subsystems that the external programs need; until all
// three are given, "ﾌﾟﾛｸﾞﾗﾑ" and "外部ﾌﾟﾛｸﾞﾗﾑ再実行" are greyed.
struct ExternalProgramParts {
    // The program choice, shown modally at `topLeft`: the chosen program's
    // full name into `name`; true to run it.
    std::function<bool(TFRycad1&, QPoint topLeft, QString& name)> chooseProgram;
    // Appends the canvas settings block ("read_begin" .. "read_end").
    std::function<void(TcadBox&, QStringList&)> settingsBlock = Gaibuclip_read;
    // Builds the ruled table of the rows the clipboard holds.
    std::function<void(TFRycad1&)> buildTable;
};

} // namespace ui
