#pragma once
// The object archive shared by JWW drawings and JWS figures: strings, record
// heads and bodies, and the list of tagged objects. Every object begins with
// a Word tag that names a new class, refers to a class named before, or
// refers to an earlier object; one counter numbers classes and objects.

#include "exchange/jww/jww_lists.h"
#include "exchange/jww/jww_records.h"

#include "platform/byte_io.h"
#include "platform/piece_io.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The longest string a length of the file can give, in bytes: a DWord.
inline constexpr qsizetype JwwMaxStringBytes = 0xFFFFFFFF;

// What the records of a file carry besides their fixed fields.
struct JwRecordLayout {
    bool penWidth = true; // the head holds m_nPenWidth
    bool sxf = true;      // a dimension carries its SXF mode, lines and points
};

// The two file kinds read the object tags alike but for one: in a JWS file
// the tag 0xFF7F is followed by a DWord class index.
enum class JwArchiveKind : uint8_t { Jww, Jws };

// Empties the seven arrays, releasing their records.
void EmptyRecords(const JwRecordArrays& a);
// Gives back what a count that overstated the records reserved.
void FitRecords(const JwRecordArrays& a);

// Exactly n bytes; empty, and the reader failed, when they are not there.
QByteArray Jww_ReadFixedStr(platform::ByteReader& r, size_t n);
QByteArray Jww_ReadFixedStr(platform::PieceReader& r, size_t n);
// A length-prefixed string in either form: code page 932 bytes, or (after
// the marker 0xFF 0xFFFE) UTF-16 units. The length is a Byte below 0xFF,
// else the Byte 0xFF and a Word below 0xFFFF, else the Word 0xFFFF and a
// DWord. False, and `out` untouched, when the file ends inside it.
bool Jww_ReadCString(platform::ByteReader& r, JwString& out);
bool Jww_ReadCString(platform::PieceReader& r, JwString& out);
// Writes a string in the code page 932 form, at most JwwMaxStringBytes
// bytes, its length in the shortest step that holds it.
void Jww_WriteCString(platform::PieceWriter& w, const JwString& s);

// A text record's head and body as the writer writes them, and back: how a
// record that is no figure waits in the drawing for the next save. Reading
// fails only on bytes that are no such record.
QByteArray Jww_TextRecordBytes(const CDataMoji& d);
bool Jww_TextRecordFromBytes(QByteArrayView bytes, CDataMoji& d);

// Head and body of a line or a point, as they also stand inside a dimension.
// Fields the file does not carry keep their values; a failed read leaves the
// reader failed.
void Jww_ReadSenBody(platform::ByteReader& r, JwRecordLayout layout, CDataSen& d);
void Jww_ReadTenBody(platform::ByteReader& r, JwRecordLayout layout, CDataTen& d);

// Takes the lines, arcs and points outside blocks as they are read, in
// place of their arrays: an open converts them at once instead of keeping
// a copy of every record beside the drawing.
class JwStreamedRecords {
public:
    // Told once, before the first record, how many records the file holds
    // at the most (the count it declares, bounded by its bytes).
    virtual void Expect(size_t records) = 0;
    virtual void Sen(const CDataSen& d) = 0;
    virtual void Enko(const CDataEnko& d) = 0;
    virtual void Ten(const CDataTen& d) = 0;

protected:
    ~JwStreamedRecords() = default;
};

// How a list that was read ended against what the file declares: a file
// cut at a record boundary reads without a fault, and only this tells that
// figures are missing.
struct JwListEnd {
    uint64_t declared = 0; // the records outside blocks the count announces
    uint64_t read = 0;     // those read
    // The data stopped before the list's end: before the count, inside a
    // block definition short of its members, or (in a drawing) before the
    // block list's count, before all the definitions it announces or
    // before all the pictures its picture list counts.
    bool cut = false;
    // The records outside blocks came kind by kind in the order this
    // program's writer puts them (lines, arcs, points, texts, solids), with
    // no kind it never writes (dimensions, insertions, definitions): as
    // every file it wrote, and seldom one of another program, which keeps
    // the order in which the figures were drawn.
    bool writerOrder = true;

    bool shortOfFile() const { return read < declared || cut; }
};

// Reads the object count and then the objects up to a null tag, the end of
// the data or, in a drawing, the last member of the definitions its block
// list announces (the picture list follows them). Records outside blocks go
// to `out` (at most the declared count of each kind; lines, arcs and points
// to `streamed` instead when it is given), block definitions and their
// members to `blocks`. False when the data ends inside an object, an object
// names a class that is none of the eight, or a kind has more records than
// the count declares; what was stored so far stays for the caller to
// discard. True otherwise, with `end` (when given) telling whether the list
// stopped short of what it declares.
bool ReadJwObjectList(platform::ByteReader& r, JwRecordLayout layout, JwArchiveKind kind,
                      const JwRecordArrays& out, TJWWBlockList& blocks,
                      JwStreamedRecords* streamed = nullptr, JwListEnd* end = nullptr);
bool ReadJwObjectList(platform::PieceReader& r, JwRecordLayout layout, JwArchiveKind kind,
                      const JwRecordArrays& out, TJWWBlockList& blocks,
                      JwStreamedRecords* streamed = nullptr, JwListEnd* end = nullptr);

// Writes objects under the tag scheme: the first object of a class names
// it with `schema`, later ones refer to its index.
class JwObjectWriter {
public:
    JwObjectWriter(platform::PieceWriter& w, uint16_t schema) : w_(w), schema_(schema) {}

    void write(const CDataSen& d);
    void write(const CDataEnko& d);
    void write(const CDataTen& d);
    void write(const CDataMoji& d);
    void write(const CDataSunpou& d);
    void write(const CDataSolid& d);
    void write(const CDataBlock& d);
    // A block definition; its Count (0 to 65534) is written as a Word.
    void write(const CDataList& d);

private:
    enum ClassId { SenClass, EnkoClass, TenClass, MojiClass, SunpouClass, SolidClass, BlockClass,
                   ListClass, ClassCount };
    template <class W>
    void tag(W& w, ClassId c);
    template <class R>
    void writeFixed(ClassId c, const R& d);

    platform::PieceWriter& w_;
    uint16_t schema_;
    int64_t counter_ = 1;
    std::array<int64_t, ClassCount> classIndex_{}; // 0: not named yet
};
