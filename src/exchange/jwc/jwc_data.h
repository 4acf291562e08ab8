#pragma once
// JWC drawing files: the older drawing format beside JWW, read and
// written by TjwData.
//
// The file is little-endian binary: four 200-byte header areas (a signature
// and comment, then three texts of comma-separated numbers), a fixed block of
// settings (text sizes, group scales, group and layer states), the line,
// arc, text and point records, the pool of the texts' bytes, and the layer
// and group names. Coordinates are singles in file units: paper millimetres
// times window_haba over the paper's width.
//
// Reading parses the whole file into a staged copy of the fields below
// before anything is taken over: a file that is not a JWC file, or whose
// counts and lengths do not fit its bytes, is refused with a message and the
// object keeps what it held. The line records, most of a drawing, become
// figures as they are read, in a list with room for every record of the
// file, which the store later takes whole. The names, the comment and the
// dimension settings a file carries stay in the object until Str_setei
// applies them, so a preview never changes the main drawing's. Writing makes the records and
// the headers, then hands the file to a temporary file a piece at a time,
// which replaces the target once it is whole.

#include "exchange/library_figure.h"
#include "model/file_inventory.h"
#include "model/layer_bar_state.h"
#include "model/program_records.h"
#include "model/tdrawinp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class TcadBox;
struct DocumentSettings;

namespace platform {
class PieceWriter;
}

namespace jwc {

// Record sizes in the file.
inline constexpr int LineRecordSize = 22;
inline constexpr int ArcRecordSize = 32;
inline constexpr int TextRecordSize = 24;
inline constexpr int PointRecordSize = 12;
inline constexpr int HeaderAreaSize = 200;
inline constexpr int LayerNameSize = 8;
inline constexpr int GroupNameSize = 16;

// The paper width in millimetres of a JWC paper number; 0 for a number the
// format has no paper for.
double PaperWidth(int paperNo);

// One line record.
struct JwcLine {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint8_t typ = 0;   // line type (11-19 already mapped on reading)
    uint8_t pen = 0;
    uint8_t layer = 0; // layer byte: group x 16 + layer
    uint8_t flag = 0;
    uint16_t flagWord = 0;
};

// One circle or arc record.
struct JwcArc {
    float cx = 0, cy = 0, r = 0;
    uint16_t henpei = 0; // flattening x 10000
    int32_t start = 0, end = 0, tilt = 0; // degrees x 65536
    uint8_t typ = 0;
    uint8_t pen = 0;
    uint8_t layer = 0;
    uint8_t flag1 = 0, flag2 = 0, flag3 = 0;
};

// One text record.
struct JwcText {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // the base line from start to end
    int32_t offset = 0; // byte offset of the text in the pool
    uint8_t kind = 0;   // text kind 1-10
    uint8_t layer = 0;
    uint8_t vertical = 0;
    uint8_t flag = 0;
};

// One point record.
struct JwcPoint {
    float x = 0, y = 0;
    uint8_t layer = 0;
    uint8_t pen = 0;
    uint8_t flag1 = 0, flag2 = 0;
};

// Everything a JWC file holds, as the object keeps it between an open and
// the next save.
struct JwcFields {
    QStringList JwStringList; // the texts, in text-record order
    QString Openfilename;     // the last file opened

    uint8_t seisu_zisu = 0; // 1: group scales stored as singles

    int32_t sen_kazu = 0, enco_kazu = 0, mozi_kazu = 0, allmozi = 0, ziten_kazu = 0,
            kaso_kazu = 0;

    // Header 2.
    uint8_t mozi_point = 0, sunpomozi_point = 0, sunposencolor_point = 0,
            sunpotencolor_point = 0;
    float kreiya_scale = 0;
    uint8_t kreiya_no = 0; // write layer as a layer byte
    uint8_t paper_size = 0;
    uint8_t sen_color = 0, sen_no = 0;
    float plot_x = 0, plot_y = 0, hasen_pitch = 0, sasen_pitch = 0;
    int32_t sakuzu_time = 0;
    std::array<uint8_t, 6> printpen_futosa{};
    float memori_kx = 0, memori_ky = 0, memori_gx = 0, memori_gy = 0, memori_vewbai = 0;
    uint16_t window_haba = 0; // width of the paper in file units
    uint16_t hososen = 0;

    // Header 3.
    float sunpo_hanare = 0, hikidasisen_tositu = 0, yazirusi_nagasa = 0, yazirusi_kakudo = 0;
    uint8_t hankei_ichi = 0, sunpo_kanma = 0, sunpo_fdou = 0, sunpotan_keizyo = 0,
            sunpochi_tani = 0, sunpo_hyouziketa = 0;
    float yokomozi_leftzure = 0, yokomozi_nakazure = 0, yokomozi_rightzure = 0,
          tatemozi_downzure = 0, tatemozi_nakazure = 0, tatemozi_upzure = 0;
    uint16_t bunhenmozisu_sitei = 0;
    uint8_t yokomozi_kizyunten = 0, tatemozi_kizyunten = 0;
    float fukusen_kankaku = 0, fukusen_f1 = 0, fukusen_f2 = 0, fukusen_f3 = 0, fukusen_f4 = 0,
          fukusen_f5 = 0, saveleftdown_x = 0, saveleftdown_y = 0, savegamenvew_bai = 0;

    // Header 4.
    QString mozifirst_addres, mozilast_addres;
    // subugamen0_x, subugamen0_y, subugamen0_bai .. subugamen4_x,
    // subugamen4_y, subugamen4_bai.
    std::array<float, 15> subugamen{};
    float ido = 0, nichiseki = 0, sokuteidaka = 0, hokaido_flag = 0, tani25D_flag = 0;

    // The header areas as read (each up to its first NUL byte) or as last
    // written (200 bytes each); the writer's three parts of header 1.
    QByteArray heder1_data, heder2_data, heder3_data, heder4_data;
    QByteArray heder1a_data, heder1b_data, heder1c_data;

    // Carried from file to file unchanged.
    std::array<float, 101> kaso_x{}, kaso_y{};
    std::array<uint8_t, 101> kaso_lay{};

    // Text kinds 0-10.
    std::array<uint16_t, 11> mozipen_no{}, mozi_haba{}, mozi_height{};
    std::array<int16_t, 11> mozi_pictch{};

    std::array<float, 16> layg_scale{};
    std::array<uint8_t, 16> sachi_layg{}, view_layg{}, write_lay{};
    std::array<uint8_t, 256> sachi_lay{}, view_lay{};

    // The line records: as records in Lsen when a drawing is saved (and
    // when a file is read as records); a file read as figures leaves Lsen
    // empty and holds its lines in LsenFigures, already in millimetres and
    // checked as the store checks them, each list made room for once for
    // all the figures of the file.
    std::vector<JwcLine> Lsen;
    FileFigures LsenFigures;
    std::vector<JwcArc> Lenko;
    std::vector<JwcText> Lmoziretu;
    std::vector<JwcPoint> Lten;

    // The grid settings exchanged with the canvas.
    double RyGrid_x = 0, RyGrid_y = 0, RyGrid_kx = 0, RyGrid_ky = 0;

    // What the last file read brings for the program-wide records, kept
    // here until Str_setei: the comment, the layer and group names without
    // the blanks that fill their areas (a file that ends within its names
    // brings only those it holds).
    QString JwFile_Koment;
    std::array<QString, 256> layerNames;
    std::array<QString, 16> groupNames;
    int layerNamesRead = 0;
    int groupNamesRead = 0;
};

class TjwData : public JwcFields {
public:
    TjwData() = default;

    // Empties the record lists and the texts; the header fields stay.
    void Clear();

    // How jwcopen keeps the line records: made figures as they are read
    // (what the program does), or as records in Lsen, made figures by
    // Sen_SenAdd (the plain way, which gives the same drawing).
    enum class ReadLines { AsFigures, AsRecords };

    // Reads the file into the object. False when the file does not exist
    // (no message), is no JWC file or is damaged (after a message); the
    // object then keeps what it held.
    bool jwcopen(const QString& filenamae, ReadLines lines = ReadLines::AsFigures);

    // The records read into the store: lines, arcs, texts (a picture text
    // whose file is found becomes a placed picture) and points. A record
    // with a coordinate that is no finite number is dropped (a text with its
    // string). The line figures and the texts read are moved into the
    // store, not copied.
    void Sen_SenAdd(Tdrawinp& _draw, bool Fjpgtobmp);
    // The preview form: only figures of layers the preview canvas's store
    // shows, arc line types kept, other text kinds style 2.
    void Sen_SenAddview(TcadBox& _cad, Tdrawinp& _draw, bool Fjpgtobmp);
    // The header settings into the canvas and the layer bar (the caller
    // sets the bar widget's own layer-view switch), and the comment, the
    // names and the dimension settings into `records`; the view is fitted.
    void Str_setei(TcadBox& _cad, LayerBarState& _Lay,
                   model::ProgramRecords& records = model::ProgramWideRecords());

    // Writes the drawing as a JWC file, replacing it through a temporary
    // file. False when nothing was written: a value the format cannot hold
    // or a file that could not be written (errorString() says why; the
    // previous file is whole). The object is cleared either way; the
    // drawing is not changed.
    bool jwcsave(const QString& filenamae, const Tdrawinp& _draw, const DocumentSettings& _cad,
                 LayerBarState& _Lay, std::span<const uint8_t> Jmozi_pno,
                 const model::ProgramRecords& records = model::ProgramWideRecords());
    // The file image jwcsave writes, without writing it; the object keeps
    // the records and texts it built until the next Clear. False, with
    // errorString(), when a value does not fit the format.
    bool BuildFile(const Tdrawinp& _draw, const DocumentSettings& _cad, LayerBarState& _Lay,
                   std::span<const uint8_t> Jmozi_pno, const model::ProgramRecords& records,
                   QByteArray& out);

    // The canvas and layer-bar settings into the header fields.
    void Str_Savesetei(const DocumentSettings& _cad, const Tdrawinp& _draw, LayerBarState& _Lay,
                       std::span<const uint8_t> Jmozi_pno);

    QString errorString() const { return error_; }
    // What the last write left out: the auxiliary lines the settings leave
    // out, and the figures whose pen the settings map to one the format has
    // not (7 and above).
    model::FileInventory leftOut() const;

    // File units to millimetres (a window_haba of 0 becomes 678; a paper
    // the format has none for becomes paper 11 after a message) and back.
    double Jw_mm(double value);
    float mm_Jw(double value) const;

    static uint8_t Glp_Get(uint8_t layerByte) { return exchange::Glp_Get(layerByte); }
    static uint8_t Lay_Get(uint8_t layerByte) { return exchange::Lay_Get(layerByte); }
    static uint8_t LayNo_Get(int group, int layer)
    {
        return static_cast<uint8_t>(group * 16 + layer);
    }

private:
    template <class AddLine>
    void AddRecords(Tdrawinp& _draw, bool Fjpgtobmp, bool view, AddLine&& shown);
    // The figures into the record lists; with `lines`, the line records go
    // straight there instead of into Lsen.
    bool Data_Save(const Tdrawinp& _draw, const model::SunpoSetImage& pens,
                   platform::PieceWriter* lines = nullptr);
    bool Heder_Save(const model::ProgramRecords& records);
    // The settings, the records and the headers of a save; false, with
    // errorString(), when a value does not fit the format.
    bool Prepare(const Tdrawinp& _draw, const DocumentSettings& _cad, LayerBarState& _Lay,
                 std::span<const uint8_t> Jmozi_pno, const model::ProgramRecords& records);
    // The parts of the file image of what Prepare made: the header texts,
    // the settings after them, and what follows the line records.
    void WriteHeader(platform::PieceWriter& w) const;
    void WriteSettings(platform::PieceWriter& w) const;
    void WriteAfterLines(platform::PieceWriter& w, const model::ProgramRecords& records) const;

    QString error_;
    int64_t auxiliaryLeftOut_ = 0, penLeftOut_ = 0;
};

// Whether a text of a JWC file stands for a picture: "^@BM" followed by the
// file name, the width and the height (file units), comma-separated.
struct JwcPicture {
    QString file;
    double w = 0;
    double h = 0;
};
bool Gazou_Check(const QString& text, JwcPicture& out);

// Whether this program wrote the JWC file whose first bytes are `head` (its
// four header areas, 800 bytes): its header texts carry, in their places,
// the values this program's writer always puts there and another program
// writes from its own settings. The file of the path, read as far as that;
// false for one that cannot be read.
bool WrittenHere(QByteArrayView head);
bool FileWrittenHere(const QString& fileName);

} // namespace jwc

using jwc::TjwData;
