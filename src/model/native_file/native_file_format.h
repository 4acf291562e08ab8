#pragma once
// The bytes of the native drawing file (".ryj"; the periodic backup ".rbk"
// and the previous copy ".r$$" have the same layout): magic, version,
// comment, settings, fixed blocks, figures, texts, picture lines, grid.
// Little-endian and packed; sections follow one another without markers, so
// a reader finds each field only by reading everything before it.

#include <QString>

#include <cstdint>

// The grid record at the end of the file (45 bytes, then 1000 filler words).
struct Rgrid_setdata {
    int32_t RGridview = 0; // the canvas's grid mode, a byte widened
    bool RGridType = false;
    double RGrd_x = 0;
    double RGrd_y = 0;
    double RGrd_kx = 0;
    double RGrd_ky = 0;
    double RGrd_Kakudo = 0;
};

namespace model::ryj {

inline const QString Magic = QStringLiteral("Ry(Qo_K)");
inline const QString CurrentVersion = QStringLiteral("4.10");

// Version boundaries. A version text that is no number reads as 1.2.
inline constexpr double NewestReadable = 4.1;     // above: refused
inline constexpr double LastOldLayout = 4.0;      // at or below: old settings, blocks, bodies
inline constexpr double LastAnsiText = 3.17;      // at or below: ANSI strings, Word counts
inline constexpr double FirstWithGrid = 3.16;     // at or above: grid section
inline constexpr double FirstWithLayerStates = 1.31; // at or above: layer-state block
inline constexpr double FirstWithPictures = 1.29; // at or above: picture section
inline constexpr double FirstWithoutPanelBytes = 1.01; // below: 26 panel option bytes
inline constexpr double UnreadableVersion = 1.2;

// Fixed sizes.
inline constexpr int StyleCount = 61;         // styles 0..60 in the current layout
inline constexpr int OldStyleCount = 10;      // styles 1..10 in the old layout
inline constexpr int PenTableCount = 256;     // pens 1..256
inline constexpr int OldPenCount = 10;        // pens 1..10
inline constexpr int LineTypeCount = 40;      // patterns 1..40
inline constexpr int BetanuriImageSize = 31;  // the first 31 bytes of a fill setting
inline constexpr int ReservedIntegers = 256;  // the Integers 1..256 closing the settings
inline constexpr int OldFillPathsImageSize = 1968; // 16 x 3 ShortString[40]
inline constexpr int GridRecordSize = 45;
inline constexpr int GridFillerWords = 1000;
inline constexpr uint16_t GridFillerWord = 32;
inline constexpr int MaxPictureLines = 40;

// Figure kinds stored, and their packed bodies.
inline constexpr int LineBodySize = 57;
inline constexpr int CircleBodySize = 90;
inline constexpr int TextBodySize = 90;
inline constexpr int PointBodySize = 55;
inline constexpr int OldLineBodySize = 40;   // RMsen
inline constexpr int OldCircleBodySize = 48; // RMenko
inline constexpr int OldTextBodySize = 46;   // RMmozi
inline constexpr int OldPointBodySize = 22;  // RMten

// The picture line of one placed picture.
inline const QString PictureLineFormat = QStringLiteral("^@BM%s,%2.2f,%2.2f,%2.2f,%2.2f,%d,%d");
inline const QString PictureLinePrefix = QStringLiteral("^@BM");

// Picture sizes are stored relative to the paper: length x 678 / D.
double PaperDivisor(uint8_t paperNo);
double Paper_Ritu(uint8_t kpapaNo, double length);

} // namespace model::ryj
