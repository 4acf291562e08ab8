#pragma once
// The copy data to and from the clipboard stock (Fstock_no chooses one of the
// three stocks), so that figures travel between drawings and between running
// instances of the program; and a figure file's figures into the copy data.
//
// The reading option code has six decimal digits d1 ... d6 (a code of 0 or
// below 100000 reads as 110000; digits after the sixth do not count):
//   d1  lines, circles and points: 2 colour d3 + 1, 3 line type d4 + 1
//       (lines and circles), 4 both (points: colour only), others keep;
//   d2  texts: 1 map the style by size, 2 keep the style number, 3 keep it
//       and append the source style's size to the text;
//   d5 d6  00 converts the stock's group scales to the write group's scale
//       (figure files are always converted).

#include "model/rdata.h"
#include "model/text_style.h"
#include "platform/clipboard.h"

#include <QString>

#include <cstdint>
#include <span>

class TcadBox;

// Puts the copy data on the clipboard as the current stock: the records
// relative to the base point Dstart, the angle H_kakudo + Zikukaku brought
// into [0, 360), the factors, the drawing's group scales and text styles,
// and the copy data's texts. The copy data, the base point and the settings
// stay as they are; nothing happens when the copy data is empty.
void Clip_Copy(TcadBox& box, platform::Clipboard& clipboard = platform::Clipboard::System());

// Puts the figure of the member generator (MyBuzai) on the clipboard as the
// current stock, relative to the member's placement point Kold, in the
// current pen on the write group and layer. Nothing without a member figure.
void Clip_buzai_Copy(TcadBox& box,
                     platform::Clipboard& clipboard = platform::Clipboard::System());

// Reads the current stock into the copy data by the option code _Typ, with
// the text size factor _Mozi_bai for the style mapping: base point (0, 0),
// angle and factors from the stock. With no stock on the clipboard the copy
// data is left empty, angle and factors stay, and the prompt says so; a
// damaged stock, or a clipboard that cannot be reached, changes nothing.
void Clip_Get(TcadBox& box, double _Mozi_bai, int32_t _Typ,
              platform::Clipboard& clipboard = platform::Clipboard::System());

// Reads a figure file of the program's own format into the copy data by the
// option code _Typ (the base point, factors and constraint are the caller's).
// Zusitei_col and Zuyomi_col choose nothing. A file that cannot be read is
// reported and changes nothing.
void Ryzukei_Get(TcadBox& box, const QString& SelectFileName, uint8_t Zusitei_col,
                 uint8_t Zuyomi_col, int32_t _Typ);

// The text style of one read text (datav; nothing for other kinds). The
// drawing's texts are counted per style once per read (sNO 0, which is then
// raised). With _SetNo 1 the text takes the drawing's style that has the
// source style's height, width and pitch times _mozisize_hen_bai: its own
// number when that style matches, else the first style 1-60 in use with
// these values or not in use at all (which takes the values); with none it
// keeps its number. siteiNO chooses nothing.
void Moziichisize_henkan(TcadBox& box, int32_t _SetNo, int32_t siteiNO,
                         double _mozisize_hen_bai, int32_t& sNO,
                         std::span<const Rmoziretu2> hozonmoziretu, Rdata& datav,
                         std::span<Rmoziretu2> genmoziretu);

// After the write group's scale changed while the stock is being placed:
// cancels the running command, reads the stock again (text styles by the
// stock's map, style 0 kept) at the new scale and enters the stock placing.
// No stock: as Clip_Get.
void Clip_Scale_hen(TcadBox& box, platform::Clipboard& clipboard = platform::Clipboard::System());
