#pragma once
// The end of making parametric figure data: the marked figures of editable
// layers written as figure-command text, relative to the base point the
// base point step stored (Msold2), to a parametric figure file (.pz1) or to
// the clipboard. The user edits that text into a script of a parametric
// figure. Afterwards the running command is cancelled and the canvas is in
// the range selection of library figures, redrawn, for the next selection.

#include <QString>

#include <cstdint>

class TcadBox;
namespace platform {
class Clipboard;
}

// fileorclip: the file Fname (nothing is written for an empty name), else
// the clipboard. The ten options are those of the creation settings, in
// their order. A drawing without figures does nothing. False, with the user
// told and nothing cancelled, when the file or the clipboard could not be
// written.
bool HenkeiZukeiHozon(TcadBox& box, const QString& Fname, bool fileorclip, uint8_t _sencolSyori,
                      uint8_t _sentypSyori, uint8_t _mozinoSyori, uint8_t _marumeSyori,
                      uint8_t _suchiSyori, uint8_t _leiyaSyori, uint8_t _siteicol_no,
                      uint8_t _siteityp_no, uint8_t _siteimozi_no, uint8_t _mozikiten_no);
bool HenkeiZukeiHozon(TcadBox& box, const QString& Fname, bool fileorclip, uint8_t _sencolSyori,
                      uint8_t _sentypSyori, uint8_t _mozinoSyori, uint8_t _marumeSyori,
                      uint8_t _suchiSyori, uint8_t _leiyaSyori, uint8_t _siteicol_no,
                      uint8_t _siteityp_no, uint8_t _siteimozi_no, uint8_t _mozikiten_no,
                      platform::Clipboard& clipboard);
