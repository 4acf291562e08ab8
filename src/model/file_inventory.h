#pragma once
// What a written file lacks of the file its drawing came from, or holds in
// another form: one inventory for every kind of file. The readers fill it
// as they map a file, each where it decides not to map something (a kind
// of entity it skips, a block it draws as its figures, a line type it
// draws solid), and the drawing keeps it until the next open or a new
// drawing; a writer adds what its own format cannot hold (a release 12
// file has no place for a layer's true colour, a .ryj file none for a
// solid). Every save names the whole of it, in the user's words, which are
// written here and nowhere else.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

namespace model {

// What an entry is about. The order is the order of the report.
enum class Lack : uint8_t {
    // What the file held and the drawing does not hold at all.
    Layout,            // a layout's sheet, by its name
    ExternalReference, // a reference to another file, counted
    KindNotRead,       // entities of a kind not read, by the kind's name
    UnusedBlock,       // a block definition nothing draws, by its name
    BundledPicture,    // a picture carried inside the file
    TextStyles,        // the file's own text styles and their fonts
    Groups,            // groups of figures
    HeaderSetting,     // a drawing setting of the file's header, by its name
    FileVersion,       // a JWW file of a version other than 7.00, which its save writes
    // What the drawing holds in another form.
    BlocksExploded,     // insertions, drawn as their blocks' figures
    AttributesAsTexts,  // a block's attribute values, as plain texts
    DimensionsAsFigures,
    LeadersAsFigures,
    TablesAsFigures,
    HatchesAsFigures,
    GradientsAsSolids,
    PolylinesAsFigures,
    SplinesAsLines,
    MultilineTexts,
    LayersMerged,       // layers past those a drawing has, onto one, by its name
    LineTypesAsSolid,   // the file's own line types, by name, drawn solid
    LineTypesAsNearest, // the file's own, by name, drawn in the nearest of the program's
    LineWeights,        // weights, by name; the figures that had them
    LineTypeScales,     // figures with a line-type scale of their own
    Transparency,       // figures with a transparency
    ZCoordinates,       // figures with a height above the plan, laid on it
    Thickness,          // figures with a thickness
    CurveAttributes,    // records of a curve drawn as lines (a JWW file's)
    // What the writer of the file being saved cannot hold.
    LayerRenamed,       // "old name\nwritten name"
    HiddenLayerFigures, // figures of a hidden layer left out, by the layer
    AuxiliaryLines,     // auxiliary lines left out
    EllipsesAsLines,    // ellipses written as lines
    PenLeftOut,         // figures of a pen the kind has not, left out
    NotPlottedLayer,    // by the layer's name
    LayerTrueColour,    // by the layer's name
    CharactersEscaped,  // characters code page 932 has not, as \U+ codes
    CharactersReplaced, // the same, as "?"
    SolidsLeftOut,      // solids the kind has no place for, by the kind
};

struct InventoryEntry {
    Lack what = Lack::KindNotRead;
    QString name;      // what the user knows it by; empty where it is counted only
    int64_t count = 1; // figures, entities or names, as the entry counts them
    friend bool operator==(const InventoryEntry&, const InventoryEntry&) = default;
};

class FileInventory {
public:
    // Adds `count` to the entry of `what` and `name`, made where there is
    // none yet (in the order of first adding).
    void add(Lack what, const QString& name = QString(), int64_t count = 1);
    void add(const FileInventory& other);
    bool empty() const { return entries_.empty(); }
    const std::vector<InventoryEntry>& entries() const { return entries_; }
    // The count of one entry; 0 where there is none.
    int64_t count(Lack what, const QString& name = QString()) const;
    // Whether any entry is about `what`.
    bool has(Lack what) const;
    // Drops the entries about `what`; of `name` alone where it is given.
    void drop(Lack what);
    void drop(Lack what, const QString& name);

    // One line for each kind of entry, in the report's order, in the user's
    // words ("ブロック 5個 を分解して書き出しました"). However much a file
    // names, each line stays short: the first names, then how many more.
    QStringList lines() const;
    // The beginning of each line, at most `most` of them, for a list of
    // files: "ブロック 5個, 線の太さ 2種類 ほか 3項目".
    QString summary(int most = 3) const;

    friend bool operator==(const FileInventory&, const FileInventory&) = default;

private:
    void reindex();
    std::vector<InventoryEntry> entries_;
    // Where each entry is, by its kind and name: a file may name a great
    // many blocks or layers.
    QHash<std::pair<int, QString>, size_t> at_;
};

// A name as the report shows it: at most 32 characters, with no control
// character to break its line.
QString ShownName(const QString& name);

// What a save wrote and what the file written lacks: the drawing's
// inventory with the writer's own after it.
struct SaveReport {
    QString file;            // the file written
    QString previousCopy;    // where the file saved over was kept; empty: nowhere
    bool copyFromOutside = false; // that copy holds a file another program wrote
    FileInventory inventory;
    bool empty() const { return inventory.empty(); }
    // The one short sentence of the message line: that the file lacks
    // something and where to see it. Empty when it lacks nothing.
    QString sentence() const;
};

// The drawing's file: where it came from, whether another program wrote
// it, and what it held that the drawing does not hold as it came. Set by
// every open and by a new drawing; the saves read it.
struct DrawingSource {
    QString file;             // the file opened; empty for a new drawing
    bool otherProgram = false; // written by another program
    FileInventory inventory;
    // The header of a JWW file opened, and the header the drawing the open
    // made of it would have been saved with then, each as a JWW file of no
    // figures: a JWW save writes every field the drawing still writes as
    // then as the file had it. Empty for a drawing of any other file.
    QByteArray jwwHeader, jwwHeaderAsOpened;
    friend bool operator==(const DrawingSource&, const DrawingSource&) = default;
};

} // namespace model
