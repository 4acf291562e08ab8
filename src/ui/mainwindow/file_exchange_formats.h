#pragma once
// The main window's JWC and DXF drawings: one routine per format and
// direction, which the open and save commands call and the batch
// conversion's twins are to call too.
//
// Opening is two steps: the file is read and checked first (a refused file
// was told about by its reader and leaves the drawing shown as it is); only
// then is the emptied canvas filled.

#include <QString>

#include <memory>

namespace dxf {
class TDXFin1;
}

namespace ui {

class TFRycad1;

// A JWC or DXF file read and checked, waiting to replace the drawing.
class ExchangeDrawing {
public:
    ExchangeDrawing();
    ~ExchangeDrawing();
    ExchangeDrawing(const ExchangeDrawing&) = delete;
    ExchangeDrawing& operator=(const ExchangeDrawing&) = delete;

    // Reads the file by its extension (".jwc" or ".dxf"); false when it was
    // refused. A JWC file is read into the window's JWC object.
    bool read(TFRycad1& w, const QString& fileName);
    // Fills the canvas, emptied and given the program settings, with what
    // was read, and sets what the format sets around it.
    void apply(TFRycad1& w);

private:
    bool jwc_ = false;
    std::unique_ptr<dxf::TDXFin1> dxf_;
};

// True when the JWC or DXF file would be read, without any message: a drop
// looks at the file before it asks to drop the drawing shown.
bool ExchangeFileReads(TFRycad1& w, const QString& fileName);

// Writes the drawing as a JWC file or, when it holds a figure, as a DXF
// file. False, with
// the reason in `failure`, when nothing was written; the previous file is
// then whole.
bool WriteJwcDrawing(TFRycad1& w, const QString& fileName, QString& failure);
bool WriteDxfDrawing(TFRycad1& w, const QString& fileName, QString& failure);

} // namespace ui
