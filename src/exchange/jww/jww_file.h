#pragma once
// Reading and writing JWW drawing files. The readers take files from
// strangers: they never read outside the data, allocate no more than the
// bytes of the file can justify, and refuse a damaged file whole.

#include "exchange/jww/jww_archive.h"
#include "exchange/jww/jww_document.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct RFirstSeta;

// True when the file exists, begins with the signature "JwwData.", carries a
// version this program reads (230, or 300 and above) and holds the whole
// header. Only then the file's memo becomes the comment in `seta`. The
// document is emptied again before the check returns (a missing file leaves
// it untouched); its other header fields keep what the file held.
bool jwwCheck(const QString& FileName, JwwDocument& doc, RFirstSeta& seta);

// Empties the document (and its block list), then reads the whole file
// into it, from version 700 on with the pictures of the list after its block
// list. False when the file is missing, is not a JWW file of an accepted
// version, or is damaged: it ends inside the header, a string, an object or
// a picture, names a class that is none of the eight, or holds more records
// of a kind than its count declares. The document is then empty, but for the
// signature and the version, which hold what was read. Header fields that
// an older version does not carry keep the values they had.
bool jwwRead(const QString& FileName, JwwDocument& doc);

// Writes the document to the file through a temporary file renamed over it,
// so that a failure leaves the previous file whole. The version is raised to
// 700 when it is lower. Refused before anything is written when a string
// has more bytes than a DWord counts, a dimension's SXF mode does not fit
// its Word, or a written block list has no form in the file (more than
// 65 535 definitions, a definition of 65 535 or more members, or Counts
// beyond the members held). On success the document is emptied
// (ClearJwwGlobals); on failure `reason` (when given) says why, and the
// document and the previous file are as they were (but for the raised
// version when the save itself failed).
bool jwwWrite(const QString& FileName, JwwDocument& doc, QString* reason = nullptr);

// The same on bytes already in memory, for the file roads above and for
// callers that hold a file's bytes.
bool CheckJwwBytes(QByteArrayView bytes, JwwDocument& doc, RFirstSeta& seta);
bool ReadJwwBytes(QByteArrayView bytes, JwwDocument& doc);
// A file read a piece at a time, in two steps: the signature, the version
// and the header into `h` (which holds the values the fields keep when the
// file does not carry them; false when the file is not a JWW file of an
// accepted version or ends inside the header), then the records and the
// pictures of a file of that version into the document, but for the lines,
// arcs and points outside blocks, which go to `streamed` (false as jwwRead
// is; `end`, when given, tells whether the file stopped short of what it
// declares, its pictures included).
bool ReadJwwHeader(platform::PieceReader& r, JWWHead& h);
bool ReadJwwRecords(platform::PieceReader& r, uint32_t version, JwwDocument& doc,
                    JwStreamedRecords& streamed, JwListEnd* end = nullptr);

// Writes a file image in three steps, for writers that put out the records
// outside blocks themselves: begin, with the number of those records (false,
// with `reason`, and nothing written, when the document's header, block list
// or pictures, or that number, have no form in the file: see jwwWrite), the
// records through objects(), then end: the document's definitions with
// their members and its pictures.
class JwwFileWriter {
public:
    JwwFileWriter(platform::PieceWriter& w, const JwwDocument& doc);
    bool begin(uint64_t records, QString* reason = nullptr);
    // Whether that number is written in its long form: a writer that knows
    // only that there are at least so many may begin with any such number
    // and set the true one once the records are written (false, with
    // `reason`, when it has no form in the file).
    static bool RecordsInLongForm(uint64_t records);
    bool setRecords(uint64_t records, QString* reason = nullptr);
    JwObjectWriter& objects() { return objects_; }
    void end();

private:
    platform::PieceWriter& w_;
    const JwwDocument& doc_;
    JwObjectWriter objects_;
    uint64_t countAt_ = 0; // where the long form's number lies
};

// The bytes jwwWrite would write, leaving the document as it is.
bool BuildJwwFile(const JwwDocument& doc, QByteArray& out, QString* reason = nullptr);
