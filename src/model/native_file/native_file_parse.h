#pragma once
// Reading a native drawing file happens in two steps: the whole file is
// parsed (from memory, or from the file a piece at a time) into a staged
// drawing, checking every count and length against the bytes left; only a
// file that parsed completely is then applied to the canvas settings, the
// layer bar, the store and the program-wide records. A damaged file
// therefore never leaves a half-read drawing.

#include "model/document_settings.h"
#include "model/layer_tables.h"
#include "model/native_file/native_file_format.h"
#include "model/program_records.h"
#include "model/rdata.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace model::ryj {

// One text style as the settings section carries it.
struct StagedStyle {
    uint16_t Haba = 0;
    uint16_t takasa = 0;
    int16_t Pitch = 0;
    TColor col = 0, Pcol = 0, PBcol = 0; // old layout: col only
    QString fontname;                    // old layout: the one font name
    QString Pfontname;
    uint16_t Futosa1 = 0; // first weight block
    uint16_t Futosa2 = 0; // second weight block (current layout)
};

// Everything a file holds, in file order.
struct StagedDrawing {
    QString RyFileHan; // the first string
    QString versionText;
    double version = 0;
    bool oldLayout = false; // version 4.0 or below

    QString comment;

    // Settings section.
    uint8_t paperNo = 0;
    TRRG_Scale groupScales{};
    uint8_t writeGroup = 0;
    uint8_t writeLayer = 0;
    RRead_Check readCheck{};
    std::array<uint8_t, 16> FR_ban{};
    std::array<uint8_t, 16> LGCheck{};
    bool hasLCheck = false;
    RRead_Check LCheck{};
    int firstStyle = 0; // 0 (styles 0..60) or 1 (styles 1..10)
    std::vector<StagedStyle> styles;
    int penCount = 0;   // 256 or 10, pens 1..penCount
    std::vector<TColor> penColors; // current layout only
    std::vector<uint8_t> penWidths;
    std::vector<float> penTenkei;
    std::vector<TColor> prdotColors; // current layout only
    std::array<Rbetanuri, 16> fills{}; // the 31-byte part; paths stay empty
    uint8_t printMoziiro = 0;
    uint8_t printSeniro = 0;
    bool hasLinePatterns = false; // current layout only
    std::array<RSenpitch, 41> senpitch{};
    std::array<RprSenpitch, 41> prSenpitch{};
    TColor background = 0;

    // Fixed blocks.
    SunpoSetImage sunpoSet{};
    bool hasPanelOptions = false;
    std::array<uint8_t, PanelOptionByteCount> panelOptions{};
    bool hasFillPaths = false; // current layout only
    std::array<std::array<QString, 3>, 16> fillPaths;
    LayerGroupNames names;

    // Figures as they go to the store, after the line-type rule, the style
    // rule, the layer filter and the store's own rule for file records
    // (Tdrawinp::FileRecordAcceptable); `figureCount` is the count the file
    // gave, `counts` the lines (0) and texts (1) of `figures` per group and
    // layer.
    int32_t figureCount = 0;
    std::vector<Rdata> figures;
    RKazu_Data counts{};
    // The lowest and highest text index the texts of `figures` give (none:
    // lowest above highest).
    struct TextRefs {
        int32_t lowest = std::numeric_limits<int32_t>::max();
        int32_t highest = std::numeric_limits<int32_t>::min();
    } textRefs;

    QStringList texts;
    QStringList pictureLines;

    bool hasGrid = false;
    Rgrid_setdata grid;
};

enum class ParseStatus {
    Ok,
    NotNative,   // the first string is not the magic
    TooNew,      // the version is above the newest this program reads
    Damaged,     // the file ends inside a section, or a count, length or kind is impossible
    ReadError,   // the device could not deliver the bytes of the file
};

struct ParseRequest {
    // Compare the first string with the magic (the working copy skips it).
    bool checkMagic = true;
    // Keep only the figures whose layer is not hidden in the file's own
    // layer states.
    bool layerFilter = false;
    // Read the figure records in a task of the shared pool while the caller
    // waits, as the main open does; the previews read them in place.
    bool figuresInTask = false;
};

// Parses a whole file. `out.RyFileHan` and `out.version` are set as far as
// the file got, also when it is refused.
ParseStatus ParseNativeFile(QByteArrayView bytes, const ParseRequest& request, StagedDrawing& out);
// The same, reading `size` bytes from `device` (open, at the start of the
// file) a piece at a time, so the file is never held whole.
ParseStatus ParseNativeFile(QIODevice& device, uint64_t size, const ParseRequest& request,
                            StagedDrawing& out);

// The version value of a version text: its decimal number with a point, or
// 1.2 when it is no number.
double VersionValue(const QString& text);

// One picture line split into its parts. The six numbers are taken from the
// right, so a file name holding "," stays whole. False for a line that does
// not begin with "^@BM" or lacks a field or a number.
struct PictureLine {
    QString fileName;
    double w = 0, h = 0, x1 = 0, y1 = 0;
    int32_t glp = 0, lay = 0;
};
bool Picture_Parse(const QString& line, PictureLine& out);

} // namespace model::ryj
