#pragma once
// The library figure loader: one figure of any kind the figure library knows
// (a JWK or JWS file, the program's own figure file, one fitting of a
// fitting definition, one line symbol of a line-symbol definition, a
// parametric figure script) turned into a plain array of elements in figure
// units, their texts, the styles they are drawn with and the extent they
// cover, margin included. The browsers hand the result to a TZukeiDraw, the
// Jw figure panel to the copy data.
//
//     TjwZukeiData z;                    // the default styles, nothing loaded
//     QString why;
//     if (z.Qetozukeiopen(path, false, &why)) ... z.LAll_Data, z.JwkStrList2,
//         z.extent.Left_x ... z.Scale_Bunbo, z.MyMoziRetu
//
// One loader serves one figure, but every opener starts from a fresh loader
// (the state Create leaves), so a loader used twice holds the second figure
// alone. An opener that cannot read or refuses its file returns false with
// the reason and leaves an empty loader behind; the `Zusun` flag is kept for
// the callers and changes nothing.

#include "exchange/library_figure.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class TjwZukeiData : public exchange::LibraryFigure {
public:
    // Create: the default text styles (DefaultMoziRetu), nothing loaded.
    TjwZukeiData();

    // The 61 styles a fresh loader draws texts with: styles 0-11 graded from
    // 2 to 6 mm in five colours, 12-60 as style 3's size in style 1's colour.
    static const TRRmoziretu2& DefaultMoziRetu();

    // ---- Openers; true when the figure was loaded ----

    // A JWK figure file: the header fields below, the elements, the texts.
    bool jwkopen(const QString& filenamae, bool Zusun, QString* reason = nullptr);
    // A JWS figure file with its blocks expanded, its styles adjusted to the
    // sizes its texts carry and the 16 group scales.
    bool jwsopen(const QString& filenamae, bool Zusun, QString* reason = nullptr);
    // The program's own figure file (".sk3", ".sk2", ".skt", the extension
    // compared without case): ".sk3" brings its own styles, the older
    // layouts draw with the default styles.
    bool Qetozukeiopen(const QString& filenamae, bool Zusun, QString* reason = nullptr);
    // Fitting number `_OutBan` (from 1) of the fitting definition text in
    // `filenamae`, at scale 50 and a display width of 800. An empty name
    // loads nothing and succeeds.
    bool Tateguzukeiopen(const QString& filenamae, uint8_t _OutBan, QString* reason = nullptr);
    // Line symbol number `_OutBan` (from 1) of the line-symbol definition
    // text in `filenamae`, at scale 50, on the base point (1, 1). An empty
    // name loads nothing and succeeds.
    bool Senkigouzukeiopen(const QString& filenamae, uint8_t _OutBan, QString* reason = nullptr);
    // The parametric figure script in `filenamae`, run as a preview at scale
    // 1. An empty name loads nothing and succeeds; a script whose run stops
    // is refused with the run's message.
    bool Parametzukeiopen(const QString& filenamae, bool Zusun, QString* reason = nullptr);

    // ---- Conversions of the readers ----

    // The element an older own figure file's record becomes: a line, text,
    // circle or arc, or point as read; a record of any other kind, all zero.
    static Rdata Kyudata_Set(const Rdata& old);

    // ---- Properties ----
    const QString& ZenTateguMei() const { return FZenTateguMei; }
    const QString& TateguMei() const { return FTateguMei; }

    // ---- Fields ----
    // (The figure itself, its texts, extent with `count`, scale, group
    // scales and styles, are the LibraryFigure's: LAll_Data, JwkStrList2,
    // extent, Scale_Bunbo, MaeGrupe_Scale, MyMoziRetu.)
    QByteArray buff1; // a JWK header's first 200 bytes
    QByteArray buff2; // a JWK header's comma text
    int32_t Sen_kazu = 0, En_kazu = 0, Ten_kazu = 0, Mozi_kazu = 0; // JWK record counts
    int32_t allmozi = 0;  // bytes of a JWK text pool
    QString FZenTateguMei; // full name of a fitting or line symbol
    QString FTateguMei;    // name of a fitting or line symbol, shown under its thumbnail
    int32_t All_Kazu = 0;  // elements in LAll_Data
    double za_x = 0, za_y = 0; // a JWK header's base point
    double Bairitu = 0;        // a JWK header's magnification
    // Fittings or line symbols in the definition text: the generator's count,
    // at most 255 (a browser offers the first 255), 0 for a text it cannot
    // count.
    uint8_t TateguSousu = 0;

private:
    // Back to the state Create leaves.
    void Reset();
    // What the fitting, line-symbol and parametric openers share: a fresh
    // loader at `scale`, nothing more for an empty name, else the text read
    // (a byte-order mark decides, else code page 932) and handed to `build`,
    // which fills the figure and widens the extent; then the count and the
    // margin. A text that cannot be read or a build that fails leaves an
    // empty loader.
    bool OpenText(const QString& filenamae, double scale, QString* reason,
                  const std::function<bool(const QStringList&, QString*)>& build);
    // Widens the extent by an element of a fitting, own or parametric figure.
    void WidenBy(const Rdata& d);
};
