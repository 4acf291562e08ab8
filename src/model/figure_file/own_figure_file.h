#pragma once
// The program's own figure files: a selection kept as a library figure, its
// records relative to a base point, with the text styles of the drawing it
// came from, the scale it was drawn at and the texts of its text records.
// Files named ".sk3" are written and read in the current layout; ".sk2" and
// every other name are read in the two older layouts. The extension alone
// tells the layouts apart (no magic number, no version), compared without
// regard to case.
//
// Layout of ".sk3" (little-endian):
//   0   int32   N, the number of records
//   4   double  the scale (the write group's when the file was made)
//   12  double  base point x, 20 double base point y
//   28  61 text styles: col, Pcol, PBcol (int32), Haba, takasa (uint16),
//       Pitch (int16), Futosa, itaric (uint16), fontname, Pfontname (wide)
//   then N records of 104 bytes, then uint16 S and S wide strings, then
//   what the records keep of their files (model/figure_kept.h), which a
//   reader of the layout before it passes over.
// A wide string is a uint16 byte length L = 2 (characters + 1), then the
// text in UTF-16LE and one zero unit. A record keeps every byte of its
// figure, except that its position is relative to the base point and a
// text's `s` is the index of its string in the file.
//
// The older layouts have 12 styles of 53 bytes and records of 51 bytes (see
// the reader) and, in files other than ".sk2", texts in code page 932.
//
// A figure file comes from anywhere: every count and length is checked
// against the bytes there are before it is believed, and a file that holds
// less than it announces is refused whole.

#include "model/figure_kept.h"
#include "model/rdata.h"
#include "model/text_style.h"
#include "platform/byte_io.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// What a figure file holds, as its reader hands it over: the records
// relative to the file's base point, their texts (a text's `s` indexes
// SList), the file's scale and its 61 text styles.
struct FigureFileContents {
    std::vector<Rdata> Zu_Data; // `kept` names an entry of `kept`
    QStringList SList;
    model::FigureKeptTable kept;
    double Scale = 1;
    TRRmoziretu2 Mymoziretu{};
};

enum class FigureFileLayout : uint8_t {
    Current, // ".sk3"
    OldWide, // ".sk2": the old records, the texts in UTF-16
    OldAnsi, // any other name: the old records, the texts in code page 932
};
// The layout a file name means, its extension compared without case.
FigureFileLayout FigureFileLayoutOf(const QString& fileName);

// A text style of the older layouts (53 bytes in the file).
struct OldTextStyle {
    int32_t col = 0;
    uint16_t Haba = 0;
    uint16_t takasa = 0;
    int16_t Pitch = 0;
    uint16_t Futosa = 0;
    QString fontname; // at most 40 bytes of code page 932
};
inline constexpr int OldTextStyleCount = 12;
using TOldMoziretu = std::array<OldTextStyle, OldTextStyleCount>;

// The most texts and the longest text a file holds: the count and each
// byte length are 16-bit words.
inline constexpr qsizetype FigureFileMaxTexts = 65535;
inline constexpr qsizetype FigureFileMaxTextUnits = 32766;

enum class FigureFileSaveResult : uint8_t {
    Saved,
    TextTooLong, // more texts than the count holds, or a text beyond its length word
    NotWritten,  // the file could not be written; the previous one is whole
};

class TMzukeiFileObj {
public:
    TMzukeiFileObj() = default; // create: nothing written, nothing read

    // Forgets the file being built.
    void Cls();

    // Appends one record to the file being built. The first call writes the
    // header with its base point, scale and styles (later calls give the
    // same ones). A text's string, at its `s` in `_StrList`, goes into the
    // file's text list (an empty one for an index the list has not got).
    // What the figure keeps of its file (`kept`) goes with it.
    void DataInput(const Rdata& _Rec, double _point_x, double _point_y, double _Scale,
                   const QStringList& _StrList, const TRRmoziretu2& _Mymoziretu,
                   const model::FigureKept& kept = {});
    // The finished file: the texts after the records and the record count
    // in front. With no record it is the four bytes of the count 0. False,
    // `out` untouched, when the texts do not fit their words.
    bool Zukei_Bytes(QByteArray& out) const;
    // Writes the finished file through a temporary file, so a failure leaves
    // the previous file whole; `error` says why it was not written.
    FigureFileSaveResult Zukei_Save(const QString& Fname, QString* error = nullptr) const;

    // Reads a file whole, in the layout its name means; `_moziretu` are the
    // receiving drawing's styles (kept in Sakimoziretu for ".sk3"). On
    // success the fields below hold the file's contents; false, with the
    // reason in `reason` and nothing changed, for a file that cannot be read
    // or is damaged.
    bool Zukei_Open(const QString& Fname, const TRRmoziretu2& _moziretu, QString* reason = nullptr);
    // The same on bytes in memory.
    bool Zukei_OpenBytes(QByteArrayView bytes, FigureFileLayout layout,
                         const TRRmoziretu2& _moziretu, QString* reason = nullptr);

    // `_st` followed by the size suffix of the file's style `_MNO` (0-60);
    // `_st` alone for a style number outside the table.
    QString MoziNiniout(const QString& _st, int32_t _MNO) const;
    // The style an old file's style number maps to: its entry of
    // HenkoGoMoziBan, 1 where that is 0.
    uint16_t MoziBanHen(uint16_t _MoziNo) const;

    // What was read, handed over (the fields are left empty).
    FigureFileContents TakeContents();

    // ---- Fields, in their established order ----
    int32_t kazu = 0;   // records written or read
    QString F_filename; // not used
    platform::ByteWriter M; // the file being built
    TOldMoziretu old_MyMoziRetu{};   // an old file's styles as read
    TOldMoziretu old_Sakimoziretu{}; // a copy of them
    std::array<uint8_t, 64> HenkoGoMoziBan{}; // old files: entries 1-10 hold 1-10
    int32_t Data_kazu = 0; // not used
    double Scale = 0;
    double Point_x = 0, Point_y = 0; // the base point, world millimetres
    QStringList SList;
    std::vector<Rdata> Zu_Data;
    model::FigureKeptTable kept;              // what Zu_Data keep, read
    std::vector<model::FigureKept> keptWritten; // what the records written keep
    TRRmoziretu2 Mymoziretu{};   // the file's styles
    TRRmoziretu2 Sakimoziretu{}; // the receiving drawing's (".sk3")
};
