#pragma once
// The main window's reading and writing of drawings that its open and save
// commands and its batch conversion share, and the JWC and DXF drawings:
// one routine per format and direction.
//
// Opening is two steps: the file is read and checked first (a refused file
// was told about by its reader and leaves the drawing shown as it is); only
// then is the emptied canvas filled.

#include "model/file_inventory.h"

#include <QString>

#include <memory>

namespace dxf {
class TDXFin1;
}

namespace ui {

class TFRycad1;

// Why a drawing is read: to be shown and worked on, or to be written again
// in another format by the batch conversion, which leaves the view, the
// canvas colour and the pen button alone.
enum class OpenPurpose { Show, Convert };

// Reads the file into the emptied canvas with the program settings. False
// when it was not read: the reader told why, or a message naming the file
// did, and the drawing shown stays as it was. A JWW file that stops short
// of what it declares is asked about, before the drawing shown is given up,
// unless `shortFileKept` says the user chose to keep what it holds.
bool ReadIntoCanvas(TFRycad1& w, const QString& fileName, OpenPurpose purpose,
                    bool shortFileKept = false);

// Keeps the file saved over as its previous copy when asked (for the types
// that keep one, as file_save.cpp says where) and writes the drawing by the
// file's extension, which must be a drawing type; `report`, when given,
// says where the file saved over was kept and what the file written lacks.
// False, after a message, when nothing was written: a file the user may
// not write, or a folder, is refused with the system's reason, and the file
// there stays as it was.
bool WriteDrawing(TFRycad1& w, const QString& fileName, bool keepPrevious,
                  model::SaveReport* report = nullptr);

// The bars of an unnamed drawing: every layer editable, the paper, the
// title "Ry", the registered views cleared and the file panel shown.
void ShowUnnamedDrawing(TFRycad1& w);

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
    void apply(TFRycad1& w, OpenPurpose purpose);

private:
    bool jwc_ = false;
    std::unique_ptr<dxf::TDXFin1> dxf_;
};

// True when the JWC or DXF file would be read, without any message: a drop
// looks at the file before it asks to drop the drawing shown.
bool ExchangeFileReads(TFRycad1& w, const QString& fileName);

// Writes the drawing, an empty one too, as a JWC or a DXF file. False, with
// the reason in `failure`, when nothing was written; the previous file is
// then whole. Each puts what it left out, or could not write as the drawing
// holds it, into `lacking`.
bool WriteJwcDrawing(TFRycad1& w, const QString& fileName, QString& failure, model::FileInventory& lacking);
bool WriteDxfDrawing(TFRycad1& w, const QString& fileName, QString& failure, model::FileInventory& lacking);

} // namespace ui
