#pragma once
// The value texts of the chain dimensions: the text of a length or an angle
// by the dimension settings, how long a text runs in a style, and the text
// record that places a value on its dimension line (or a leader text at
// its anchor). Pure computation for the chain dimension object.
//
// Every routine takes the dimension settings as they stand at the call, so
// a change on the panel or in the settings dialog shows in the next value.
// Lengths are paper millimetres, angles degrees. The thousands separator
// and the decimal point are "," and "." whatever the locale: the users of
// this program write numbers that way, and a drawing must not change with
// the machine it is drawn on.
//
// The decimals differ from those of the linear dimension's values on
// purpose: a chain writes exactly the decimals the settings ask for,
// trailing zeros kept, while a linear value trims its default item.

#include "model/dimension_settings.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>

#include <cstdint>
#include <optional>

// The text of a real length `x` (millimetres, the paper length already
// times the scale): "%1.0f" .. "%1.3f" by s.SyosuKeta (3 and above give
// three decimals), whole numbers whenever s.SyosuTen is 0, metres when
// s.Tani is 1, thousands separated when s.Kanma is set; halves away from
// zero, trailing zeros kept. The chain object's SunpoAtai_Str.
QString SunpoAtai_Mozi(double x, const RSunpoSettei& s);

// The text of an angle `x` in degrees followed by "ﾟ": with s.KakuHyouZi 0
// decimals by s.Kakuketa (4 and above give four), separated by s.Kanma;
// otherwise degrees, minutes and seconds, each truncated (nothing carries),
// as "%dﾟ%d'%d" and a double quote. The chain object's KakudoAtai_Str.
QString KakudoAtai_Mozi(double x, const RSunpoSettei& s);

// How long `text` runs in `style`, paper millimetres; 0 for an empty text.
// The program's one text-width rule. The chain object's MoziNagasa.
double Mozi_Nagasa(const QString& text, const Rmoziretu2& style);

// Places `text` written at `angle` in `style`: on entry (x1, y1) is the
// point where the text is to sit, on return the text's start point, and
// (x2, y2) its end point. `anchor` 0-8 names the point of the text that
// sits on the given point (0 left bottom, 1 centre bottom, 2 right bottom,
// 3 right middle, 4 right top, 5 centre top, 6 centre middle, 7 left top,
// 8 left middle; any other as 0); `flag` 0 lifts the text's bottom
// s.Ataiaki off the point across its direction instead. An empty text
// leaves all four as they were.
void SunpoMozi_Ichi(double& x1, double& y1, double& x2, double& y2, double angle,
                    const QString& text, uint8_t anchor, const Rmoziretu2& style, uint8_t flag,
                    const RSunpoSettei& s);

// The same placing with the lift given rather than the setting: `across`,
// when given, replaces the anchor's shift across the text (-v puts the
// text's bottom v off the point). The clipboard tables place with it.
void AnchoredText_Ichi(double& x1, double& y1, double& x2, double& y2, double angle,
                       const QString& text, uint8_t anchor, const Rmoziretu2& style,
                       std::optional<double> across);

// Fills `rec` as the text record of `text`: kind text, line type 1, pen 1,
// group and layer 0 (the committer puts the current ones), angle `angle`,
// string index `s_index` into the chain's StrData, style `styleNo` (above
// 60 taken as 60), horizontal writing; start and end placed by
// SunpoMozi_Ichi from (X, Y). Other fields keep what they held. The chain
// object's MoziRdata_Set.
void SunpoMozi_Set(Rdata& rec, const QString& text, double X, double Y, double angle,
                   int32_t s_index, uint8_t anchor, uint8_t styleNo, uint8_t flag,
                   const TRRmoziretu2& styles, const RSunpoSettei& s);
