#pragma once
// The DXF writer: a drawing as a text file of release 12 ("AC1009"), with
// the header, the line-type, text-style and layer tables and the entities.
// Coordinates and lengths are paper millimetres times the write group's
// scale, placed as `placement` says (a drawing read from a DXF file goes
// back where it lay there); every group g, layer l is the layer of its name
// where it has one a layer table can hold, else "g-l" (dxf_layer_names.h);
// texts and names are code page 932, as the header's code page says, with
// "\U+XXXX" for what it cannot hold and "%%c" for a diameter mark.
// Solid triangles are SOLID entities, the two halves of a quadrilateral one
// entity; one of a colour of its own takes the nearest colour number. A
// drawing read from a DXF file goes back with the figures of its hidden
// layers, on layers written frozen or switched off.
//
// The file goes to a temporary file a piece at a time as it is made, and
// replaces the target only once it is whole, so a failed write leaves the
// previous file whole.

#include "exchange/dxf/dxf_kept.h"
#include "exchange/dxf/dxf_layer_names.h"
#include "model/document_settings.h"
#include "model/file_inventory.h"
#include "model/figure_list.h"
#include "model/layer_tables.h"
#include "model/main_settings_records.h"
#include "model/tdrawinp.h"
#include "model/text_style.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {
class PieceWriter;
}

class TcadBox;

namespace dxf {

// The colour number a figure goes out in (group 62: 1-255, 256 by layer),
// and its true colour beside it (group 420, with kTrueColourSet; 0 none).
struct WrittenColour {
    int number = 7;
    uint32_t trueColour = 0;
};

// Whether this program wrote the DXF file whose first bytes are `head` (a
// few kilobytes of it): it begins as the writer begins every file, with
// the header's release, code page and point mode in their places and the
// line-type table's first entry as this program names it, byte for byte.
// Another program that saves such a file writes a header of its own. The
// file of the path, read as far as that; false for one that cannot be read.
bool WrittenHere(QByteArrayView head);
bool FileWrittenHere(const QString& fileName);

class TDXF1 {
public:
    // create: the paper, the write group whose scale applies to every
    // coordinate, the 16 group scales, the drawing's store (its texts and
    // what its figures keep of their files) and its styles.
    TDXF1(uint8_t _Papa_no, uint8_t _gl_No, const std::array<double, 16>& _scale, const Tdrawinp& store,
          const TRRmoziretu2& _MoziRetu);
    virtual ~TDXF1();
    TDXF1(const TDXF1&) = delete;
    TDXF1& operator=(const TDXF1&) = delete;

    // Writes the figures of MyList as the file. False (errorString() says
    // why) when the file could not be written; the previous file is whole.
    bool DataOut(const QString& _FileName, const FigureList& MyList);
    // The file DataOut writes, with the output settings as they stand now;
    // empty when the write group's scale makes the paper's size no finite
    // number. A figure with a value that is no finite number (as it stands
    // or at the scale) is left out.
    QByteArray Build(const FigureList& MyList);

    QString errorString() const { return error_; }

    // Groups and layers per group of the layer table.
    int32_t LayKazu = 0;
    // The drawing's layer states: a figure on a layer whose entry is 0 is
    // left out unless every figure is to be written. Every layer is shown
    // until the caller gives the drawing's.
    RRead_Check DxfRead_Check = FilledReadCheck(LayerEditable);
    // The drawing's layer names (blank: none); none until the caller gives
    // them.
    LayerNameTable LayerNames;
    // The output settings; DxfSettei when the writer is made.
    RDxfSettei OutSet;
    // Where the figures go in the file: the placement of the DXF file the
    // drawing was read from, or the paper's corner at the origin.
    DxfPlacement placement;
    // What the drawing keeps of the DXF file it was read from: such a
    // drawing goes back whole, its hidden layers' figures on layers written
    // switched off or frozen, whatever the output setting says.
    DxfLayersKept layersKept;
    // The header settings of the DXF file the drawing was read from that go
    // back as they came; a new drawing's writes the program's own.
    DxfHeaderKept headerKept;
    // What the figures keep of the files they came from (the store's
    // table): a partner's figure goes back in its own colour, a text at its
    // own height. Without it every figure goes out as the program's own.
    const model::FigureKeptTable* figureKept = nullptr;
    // What the last write left out or could not write as the drawing holds
    // it, for the save's report: the figures of hidden layers by layer,
    // with the names the layers were written under, the auxiliary lines,
    // the layer settings release 12 has no place for, the layer names
    // written as others and the characters written as their codes.
    model::FileInventory leftOut() const;
    // The drawing's screen pen colours: a text goes out in the pen of its
    // style's colour, which its colour number names.
    std::array<TColor, PenCount> Pen_color{};

    // Takes what a save of the canvas's drawing gives its figures: the
    // store's layer states, the screen pens, and what the drawing keeps of
    // the DXF file it was read from (placement, layers, header).
    void TakeCanvas(const TcadBox& cad);

    // The scale applied to every coordinate and length.
    double k() const { return Gp_Scale[Grupe_No & 15]; }

private:
    // Whether the write group's scale is above 0 and the paper's size at it
    // a number.
    bool Writable() const;
    void Write(platform::PieceWriter& F, const FigureList& MyList);
    void Header_Out(platform::PieceWriter& F) const;
    void Ltype_Out(platform::PieceWriter& F) const;
    void Style_Out(platform::PieceWriter& F) const;
    void Layer_Out(platform::PieceWriter& F);
    void Entities_Out(platform::PieceWriter& F, const FigureList& MyList);
    // Whether a figure on the layer is written hidden, with its layer.
    bool writtenHidden(int g, int l) const;
    // The colour a figure shown in `pen` goes out in.
    WrittenColour colourOf(const Rdata& d, int pen) const;
    std::optional<KeptColour> keptColour(const Rdata& d) const;

    std::array<double, 16> Gp_Scale{};
    uint8_t Grupe_No = 0;
    double Ppapa_W = 0, Ppapa_H = 0;
    QStringList StrList;
    TRRmoziretu2 FMoziRetu{};
    // The name of each layer as written, from LayerNames, and its bytes.
    LayerNameTable layerNames_;
    std::array<QByteArray, 256> layerBytes_;
    // What the last write left out: the figures of each hidden layer, and
    // the auxiliary lines.
    std::array<int64_t, 256> hiddenLeftOut_{};
    int64_t auxiliaryLeftOut_ = 0;
    // The ellipses and elliptic arcs written as lines.
    int64_t ellipsesAsLines_ = 0;
    // What the last write could not give back as it came: the layers not
    // plotted and the layers of a true colour, by group x 16 + layer.
    std::vector<size_t> notPlotted_, layerTrueColours_;
    // The characters code page 932 has not, written as their codes.
    std::vector<char32_t> escaped_;
    // The $LTSCALE written: the partner's while the drawing is written at
    // the scale it was read at, else the program's; the program's own line
    // types' patterns are scaled by `ownTypesScale_` to show at their size
    // under it. `ltScaleLeftOut_`: a partner's scale not given back.
    double ltScale_ = 1, ownTypesScale_ = 1;
    bool ltScaleLeftOut_ = false;
    // The partner's line types as written: each one's name and description,
    // and by name the name's bytes, which its figures give in group 6.
    std::vector<std::pair<QByteArray, QByteArray>> fileTypeBytes_;
    QHash<QString, QByteArray> fileTypeByName_;
    QString error_;
};

} // namespace dxf

using dxf::TDXF1;
