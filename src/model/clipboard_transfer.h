#pragma once
// Figures travel between drawings, and between running instances of the
// program, through the clipboard as a stock: one block of bytes holding a
// header (record count, angle, X and Y factor, the 16 group scales and the 61
// text styles of the drawing it came from), the figure records relative to a
// base point, and the texts of the text records. Three stocks live side by
// side under the registered formats "Rystock00", "Rystock01" and "Rystock02".
//
// Layout (little-endian, doubles IEEE 754):
//   0    int32   N, the number of figure records
//   4    double  angle, degrees
//   12   double  X factor
//   20   double  Y factor
//   28   16 doubles, the group scales
//   156  61 text style entries: col, Pcol, PBcol (int32), Haba, takasa (uint16),
//        Pitch (int16), Futosa, itaric (uint16), fontname and Pfontname as
//        counted strings
//   then N records of 104 bytes, then int32 S and S counted strings, then
//   what the records keep of their files (model/figure_kept.h), which a
//   reader of the layout before it passes over.
// A counted string is an int32 byte count 2 * (k + 1), then the k UTF-16LE
// code units of the text and one zero unit.
//
// A stock comes from outside the program (another instance, another program
// writing our format, a damaged block), so reading it checks every count
// against the bytes there are and every record the way the native file's
// records are checked, before anything is handed to the caller.

#include "model/document_settings.h"
#include "model/figure_kept.h"
#include "model/rdata.h"
#include "model/text_style.h"
#include "platform/byte_io.h"
#include "platform/clipboard.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

class Tdrawinp;

namespace model {

// A stock block that ends before what its header announces, or holds a
// count that cannot be right.
class StockReadError : public std::runtime_error {
public:
    explicit StockReadError(const std::string& what) : std::runtime_error(what) {}
};

// The stock being built, or the stock read back, with a read position.
class StockStream {
public:
    const QByteArray& Memory() const { return memory_; }
    qsizetype Size() const { return memory_.size(); }
    qsizetype Position() const { return position_; }
    void SetPosition(qsizetype p) { position_ = p < 0 ? 0 : (p > Size() ? Size() : p); }
    void Clear()
    {
        memory_ = QByteArray();
        position_ = 0;
    }
    void Append(QByteArrayView bytes) { memory_.append(bytes); }
    // Rewrites bytes already written.
    QByteArray& MutableMemory() { return memory_; }
    void Assign(QByteArray bytes, qsizetype position)
    {
        memory_ = std::move(bytes);
        SetPosition(position);
    }

    // A reader over the block, standing at the read position. It stays valid
    // while the stream is not changed.
    platform::ByteReader Reader() const
    {
        platform::ByteReader rd(memory_.constData(), static_cast<size_t>(memory_.size()));
        rd.seek(static_cast<size_t>(position_));
        return rd;
    }

private:
    QByteArray memory_;
    qsizetype position_ = 0;
};

// Bytes before the first record: the fixed header and 61 style entries,
// which depend on the font names.
inline constexpr size_t StockFixedHeaderSize = 156;
inline constexpr int StockGroupScaleCount = 16;

// Whether a figure read from outside (a stock, a figure file) may enter the
// copy data: a line, text, circle, point or solid triangle that passes the
// native file's record check, a text whose string is one of the
// `stringCount` read with it and whose style exists, a solid of a pen 1-10
// whose corners are numbers.
bool StockRecordAcceptable(const Rdata& r, qsizetype stringCount);

// "Rystock01" for 1, "Rystock02" for 2, "Rystock00" for every other number.
QString StockFormatName(uint8_t stockNo);

// A counted string: int32 byte count, UTF-16LE units, one zero unit.
void WriteCountedString(platform::ByteWriter& w, const QString& text);
// Reads one counted string; the text ends at its first zero unit. False
// (reader failed, `out` untouched) for a negative count or one beyond the
// bytes left.
bool ReadCountedString(platform::ByteReader& rd, QString& out);

// A text style as the clipboard stock and the own figure file lay it out:
// three colours, width, height, pitch, weight, italic, then what the style
// holds of its two font names, each in the form the file gives its strings.
using StyleNameWriter = void (*)(platform::ByteWriter&, const QString&);
using StyleNameReader = bool (*)(platform::ByteReader&, QString&);
void WriteStyleFields(platform::ByteWriter& w, const Rmoziretu2& m, StyleNameWriter writeName);
// False, `out` untouched, when the bytes run out; fontNo and mozi_ari are
// not stored and stay 0.
bool ReadStyleFields(platform::ByteReader& rd, Rmoziretu2& out, StyleNameReader readName);
// Reads the string section (int32 S, then S counted strings) and appends the
// strings to `out`. False (nothing appended) when it is damaged.
bool ReadStockStrings(platform::ByteReader& rd, QStringList& out);

// The position of a record made relative to the base point (bx, by): the
// ends of lines and band lines, the base line of texts, the centre of
// circles, the point of points, the corners of solid triangles; other kinds
// keep theirs.
void MakeRelative(Rdata& r, double bx, double by);

// A font name as a text style can hold it: code page 932, at most 80 bytes,
// cut before a double-byte character that would not fit whole.
QString StyleFontName(const QString& name);

// The body of the canvas's copy to the clipboard: the store's copy data,
// relative to the base point Dstart, with the angle H_kakudo + Zikukaku folded
// once into [0, 360), the factors b_x and b_y, the group scales and styles of
// the drawing and the copy data's texts, as stock Fstock_no. Nothing happens
// when the copy data is empty.
void CopyDataToStock(const Tdrawinp& store, const DocumentSettings& settings,
                     platform::Clipboard& clipboard = platform::Clipboard::System());

} // namespace model

// The clipboard transfer object. One object serves one transfer: a copy
// (DataInput for each figure, then CopyToClipBoad once) or a paste
// (DataOutput once, then the records and strings read from M).
class TDDGObject {
public:
    // create: empty stream and string list.
    explicit TDDGObject(platform::Clipboard& clipboard = platform::Clipboard::System());
    ~TDDGObject();
    TDDGObject(const TDDGObject&) = delete;
    TDDGObject& operator=(const TDDGObject&) = delete;

    // ---- Fields, in their established order ----

    int32_t kazu = 0;   // 1 once the header has been written into FM
    QString F_filename; // not used
    TRRmoziretu2 Sakimoziretu{}; // the receiving drawing's styles (DataOutput)
    // Style map of the pasted texts: entry n is the receiving style for the
    // stock's style n (1-60; entry 0 unused); only 1-10 are filled, 0 = none.
    std::array<uint8_t, 61> HenkoGoMoziBan{};
    std::array<int32_t, 61> Mono_kazu{}; // texts per style (Mozi50dinyu); nothing reads them
    int32_t FData_kazu = 0; // records in the stock read by DataOutput
    double FBai_x = 0;
    double FBai_y = 0;
    double Fkakudo = 0;
    QStringList FSList;          // texts to write after the records
    model::StockStream FM;       // the stock being built or read back
    TRRG_Scale FMaeGrupe_Scale{}; // group scales of the drawing the stock came from
    TRRmoziretu2 FMymoziretu{};   // text styles of the drawing the stock came from

    // ---- Properties ----

    int32_t Data_kazu() const { return FData_kazu; }
    double Bai_x() const { return FBai_x; }
    double Bai_y() const { return FBai_y; }
    double kakudo() const { return Fkakudo; }
    QStringList& SList() { return FSList; }
    model::StockStream& M() { return FM; }
    const TRRG_Scale& MaeGrupe_Scale() const { return FMaeGrupe_Scale; }
    const TRRmoziretu2& Mymoziretu() const { return FMymoziretu; }
    // What the records read by DataOutput keep of their files.
    const model::FigureKeptTable& keptValues() const { return kept_read_; }

    // ---- Operations ----

    // Appends one figure, writing the header first on the first call (only
    // the first call's header values are used). Lines, texts, circles,
    // points and solid triangles (a quadrilateral as its two halves) are
    // written relative to (Dstart_x, Dstart_y) with their marks cleared;
    // figures of other kinds are not written.
    // What the figure keeps of its file (`kept`) goes with it.
    void DataInput(const Rdata& _Rec, int32_t _AllData, double Dstart_x, double Dstart_y,
                   double kakudo, double Bai_x, double Bai_y, const TRRG_Scale& MaeGrupe_Scale,
                   const TRRmoziretu2& _Mymoziretu, const model::FigureKept& kept = {});
    // Appends the string section from FSList and puts the stock on the
    // clipboard under the stock's format, keeping everything else there; FM
    // is emptied afterwards. A clipboard that cannot be reached loses the
    // copy silently.
    void CopyToClipBoad(uint8_t _stock_no);
    // Does nothing.
    void GetFromClipBoad() {}
    // Reads the stock into FM, takes the header into the fields, copies the
    // receiving styles into Sakimoziretu and builds the style map; M then
    // stands at the first of Data_kazu records, whose `kept` names an entry
    // of keptValues(). Data_kazu is 0 when the
    // clipboard holds no such stock. StockReadError (Data_kazu 0, nothing else
    // changed) for a damaged block; ClipboardError when the clipboard cannot
    // be reached.
    void DataOutput(const TRRmoziretu2& _moziretu, uint8_t _stock_no);
    // The receiving style for stock style 1-60 (1 where the map has none).
    // RangeError outside 1-60.
    int32_t MoziBanHen(int32_t _MoziNo) const;
    // _st followed by the free-size suffix "##w/h/p/0/0/0" of stock style
    // _MNO. RangeError outside 0-60.
    QString MoziNiniout(const QString& _st, int32_t _MNO) const;
    // Copies up to 61 per-style text counts into Mono_kazu.
    void Mozi50dinyu(std::span<const int32_t> Mozi_kazu);
    // Copies Sakimoziretu back into the caller's styles.
    void Mozi_size_modosu(TRRmoziretu2& HSakimoziretu) const;

private:
    void BuildStyleMap();

    platform::Clipboard& clipboard_;
    // FM holds a header to which records may be appended (it does not after
    // a copy emptied it).
    bool header_in_fm_ = false;
    // Records actually appended: the count the header ends up with; what
    // each keeps.
    int32_t records_written_ = 0;
    std::vector<model::FigureKept> kept_written_;
    model::FigureKeptTable kept_read_;
};
