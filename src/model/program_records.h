#pragma once
// Program-wide records that travel inside native drawing files: the file
// header strings, the images of a few settings records that other parts of the
// program own (kept as their packed bytes until those parts read them), the
// fill picture paths, the layer and group names, and the options that say
// which settings a native file may replace when it is read.
//
// One instance is the program's own (ProgramWideRecords()); a preview reads
// into a scratch copy so that looking at a file never changes what the next
// save of the current drawing writes.

#include "kernel/color.h"

#include <QString>

#include <array>
#include <cstdint>

// The first strings of the last native file read and the drawing's comment.
struct RFirstSeta {
    QString RyFileHan;     // first string of the last file read, also of a refused one
    QString ver;           // version text
    QString JwFile_Koment; // the drawing's comment: written to and read from the file
};

namespace model {

// Packed sizes of the record images a native file carries.
inline constexpr int SunpoSetImageSize = 135;
inline constexpr int SharedCommandSettingsImageSize = 280;
inline constexpr int TextOutlineFontImageSize = 43; // ShortString[42]
inline constexpr int PanelOptionByteCount = 26;
inline constexpr int LayerNameBytes = 9;   // ShortString[8]
inline constexpr int GroupNameBytes = 17;  // ShortString[16]
inline constexpr int LayerGroupNamesImageSize = 256 * LayerNameBytes + 16 * GroupNameBytes; // 2576

// The dimension settings record (section "SunpoSet" of the main settings
// file), held as its 135 packed bytes; the dimension code reads its fields at
// these offsets (singles are 4 bytes, the rest single bytes):
namespace sunpo_offset {
inline constexpr int strNo = 0, PenNo = 1, TenNo = 2;
inline constexpr int Ataiaki = 3, AtaiDe = 7, YaNagasa = 11, YaKakudo = 15;
inline constexpr int Kanma = 20, SyosuTen = 21, Tanbustori = 22, Tani = 23, SyosuKeta = 24;
inline constexpr int a_left = 25, a_Ycenter = 29, a_right = 33, a_down = 37, a_Tcenter = 41,
                     a_up = 45;
inline constexpr int KakuHyouZi = 129, Kakuketa = 130;
inline constexpr int Pen7_Ban = 131; // .. Pen10_Ban = 134 (section "PenCol")
} // namespace sunpo_offset
using SunpoSetImage = std::array<uint8_t, SunpoSetImageSize>;

// The command-settings record shared by the panels and the commands (values
// such as "AtaiSen" of "SunpoSet" and "SonZaiKei" of "KaberyouSet"): its
// packed bytes, written into every native file and never read back from one.
using SharedCommandSettingsImage = std::array<uint8_t, SharedCommandSettingsImageSize>;

// The settings of the text-outline command ("文字線分化") as the file keeps
// them: a ShortString[42] (a length byte and 42 bytes of code page 932)
// whose last two bytes the command uses as its style byte (0 normal,
// 1 italic, 10 bold, 11 bold italic) and its direction byte (0 horizontal,
// 1 vertical), so a font name there holds at most 40 bytes.
using TextOutlineFontImage = std::array<uint8_t, TextOutlineFontImageSize>;
inline constexpr int TextOutlineStyleOffset = 41;
inline constexpr int TextOutlineDirectionOffset = 42;
inline uint8_t TextOutlineStyle(const TextOutlineFontImage& image)
{
    return image[TextOutlineStyleOffset];
}
inline void SetTextOutlineStyle(TextOutlineFontImage& image, uint8_t style)
{
    image[TextOutlineStyleOffset] = style;
}
inline uint8_t TextOutlineDirection(const TextOutlineFontImage& image)
{
    return image[TextOutlineDirectionOffset];
}
inline void SetTextOutlineDirection(TextOutlineFontImage& image, uint8_t direction)
{
    image[TextOutlineDirectionOffset] = direction;
}

// The 256 layer names (ShortString[8], index group x 16 + layer) followed by
// the 16 group names (ShortString[16]), as packed bytes. Bytes behind a
// name's length are kept as they were read, so the table writes back exactly.
// A name longer than its field (as other formats hold them) is kept whole
// beside the image: the names read give it back, the image holds it cut.
struct LayerGroupNames {
    std::array<uint8_t, LayerGroupNamesImageSize> image{};

    QString layerName(int group, int layer) const;
    QString groupName(int group) const;
    // Stores the name in code page 932, cut to 8 (layers) or 16 (groups)
    // bytes without splitting a double-byte character.
    void setLayerName(int group, int layer, const QString& name);
    void setGroupName(int group, const QString& name);
    // The same for a name a file holds whole: the names read give it back
    // uncut.
    void keepLayerName(int group, int layer, const QString& name);
    void keepGroupName(int group, const QString& name);

private:
    // The names longer than their field, 256 layers then 16 groups; null
    // where the image holds the name whole.
    std::array<QString, 256 + 16> longNames_;
};

// Which settings a native file may replace when it is read (section
// "PenCol", keys "ryj_open_set1".."ryj_open_set6" of the main settings file),
// and the canvas colour taken when an old file's background is not read.
struct NativeReadOptions {
    bool fontNames = false;   // "ryj_open_set1" "ﾌｫﾝﾄ名を読む"
    bool textColours = false; // "ryj_open_set2" "文字色を読む"
    bool textWeights = false; // "ryj_open_set3" "文字太さを読む"
    bool lineColours = false; // "ryj_open_set4" "線色を読む"
    bool printWidths = false; // "ryj_open_set5" "印刷線幅を読む"
    bool background = false;  // "ryj_open_set6" "背景色を読む"
    TColor defaultColor = 0xFFFFFF; // default canvas colour of the program settings
};

struct ProgramRecords {
    RFirstSeta FirstSeta;
    SunpoSetImage SunpoSet{}; // SunpoSettei of the dimension commands
    SharedCommandSettingsImage SharedCommandSettings{};
    TextOutlineFontImage TextOutlineFont{};
    // The three picture paths of each of the 16 fill settings ("ペイント" page
    // of the basic settings; section "ColMemo"); mirrored into the canvas's
    // Betanuri entries.
    std::array<std::array<QString, 3>, 16> FillPicturePaths; // NuriFileMemo
    LayerGroupNames Names; // Layya_name of the layer dialogs and the main window
    // The command panels' option bytes; only the oldest native files carry them.
    std::array<uint8_t, PanelOptionByteCount> PanelOptions{};
    NativeReadOptions ReadOptions; // FileOpenSettei of the file reading
};

// The program's own records.
ProgramRecords& ProgramWideRecords();

// A ShortString image of `capacity` bytes (length byte + text) as text, and
// back: the text in code page 932, cut to `capacity` - 1 bytes without
// splitting a double-byte character; the bytes behind the text are zero.
QString ShortStringText(const uint8_t* image, int capacity);
void SetShortString(uint8_t* image, int capacity, const QString& text);

// The text as code page 932 cut to at most `maxBytes` bytes without splitting
// a double-byte character, decoded again: what a text field of that many
// bytes keeps of it.
QString CutToCp932Bytes(const QString& text, int maxBytes);

} // namespace model
