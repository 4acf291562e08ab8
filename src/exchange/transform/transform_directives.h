#pragma once
// The directives of an external transformation: a batch file ("*.bat", or
// its Linux form, a shell script "*.sh") carries, in its remark lines, what
// the drawing program is to do before the batch runs: select a range, have
// points picked with given prompts, offer option buttons and option inputs,
// delete the selection, repeat. TGaibuhen reads the file and parses those
// remark lines into its fields; the transformation panel walks its steps
// from them and the exchange file writer takes the point slots from them.
//
// The same remark lines give the comment the batch file chooser lists beside
// each file; that rule lives here too, so that both read a batch file alike.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <span>

namespace transform {

class TGaibuhen {
public:
    // Limits of the directive tables: what lies beyond them is ignored.
    static constexpr int PointSlots = 100;
    static constexpr int OptionSlots = 10;
    static constexpr int MenuParts = 10;

    TGaibuhen();
    virtual ~TGaibuhen();
    TGaibuhen(const TGaibuhen&) = delete;
    TGaibuhen& operator=(const TGaibuhen&) = delete;

    // Reads the batch file (as ReadBatchFile) into FGileList1 and parses it
    // as BatDataBun(0) does.
    // False, with the reason in `error`, when the file cannot be read; the
    // lines and the fields are then as they were.
    bool BatAdd(const QString& _filename, QString* error = nullptr);
    // Parses FGileList1 into the fields; with _BunkiBan > 0 only the lines
    // from the remark that holds "#:" and that number onward.
    void BatDataBun(uint8_t _BunkiBan);
    // Every flag and count to 0, every directive text empty; the lines stay.
    void cls();
    // Splits S at "|": Parts[0 .. High] are emptied, then each trimmed,
    // non-empty piece before a "|" goes into the next part; the text after
    // the last "|" is never stored. The result is the number of parts
    // stored, or 1 when the parts ran out or `rounds` pieces were taken
    // before the text did (the directives take 61 rounds; the panel's
    // option-button split takes High + 1).
    static int BarBun(const QString& S, std::span<QString> Parts, int High, int rounds = 61);

    // The lines of the batch file last read.
    const QStringList& lines() const { return FGileList1; }
    // For tests and callers that hold the text already: sets the lines and
    // parses them as BatAdd does.
    void setLines(const QStringList& lines);

    // ---- The directive fields, read through their property names ----
    uint8_t jwbat_han() const { return Fjwbat_han; }          // 2: a transformation batch
    uint8_t karent_ichi() const { return Fkarent_ichi; }      // "#cd", recorded only
    uint8_t Filemei_out() const { return FFilemei_out; }      // "#hf", recorded only
    uint8_t Deta_Sentaku() const { return FDeta_Sentaku; }    // "#h0" .. "#h5"
    uint8_t Lg_typ() const { return FLg_typ; }                // "#g0", "#g1", recorded only
    uint8_t kuri_sitei() const { return Fkuri_sitei; }        // "#hr": run again after each run
    uint8_t Tano_Bat() const { return FTano_Bat; }            // "#h/", recorded only
    uint8_t Lg_kakikomi() const { return FLg_kakikomi; }      // "#gn", recorded only
    uint8_t Hatch_kakikomi() const { return FHatch_kakikomi; } // "#zz", recorded only
    uint8_t Sitei_kazu() const { return FSitei_kazu; }        // point slots in use
    uint8_t Genten_sitei() const { return FGenten_sitei; }    // 1: the first point is the origin
    uint8_t Zikou_kazu() const { return FZikou_kazu; }        // option inputs
    uint8_t Op_kakinin() const { return FOp_kakinin; }        // 1: confirm the options
    uint8_t Kiten_ichi() const { return FKiten_ichi; }        // "#hp", recorded only
    uint8_t Sakuzyo_han() const { return FSakuzyo_han; }      // not 0: delete the selection
    const QString& Komento() const { return FKomento; }       // caption of the selection step
    const QString& Tano_BatMei() const { return FTano_BatMei; }
    uint8_t Hm_Han() const { return Fhm_Han; }                // parts of the branch menu
    uint8_t Zikou_Btnkazu() const { return FZikou_Btnkazu; }  // option-button groups
    uint8_t Roop_sitei() const { return FRoop_sitei; }        // 1: open-ended point input
    uint8_t Roop_kazu() const { return FRoop_Kazu; }          // its largest number of points
    uint8_t karisenDasu() const { return FkarisenDasu; }      // pick kind 0-3 of all points

    // The two the panel writes: the points picked so far ends an open-ended
    // input; 2 marks the origin as taken. Sitei_kazu is kept within the
    // slots.
    void setSitei_kazu(uint8_t v);
    void setGenten_sitei(uint8_t v) { FGenten_sitei = v; }

    // ---- Tables the panel reads directly ----
    std::array<QString, MenuParts> Hmstr;          // branch menu parts
    std::array<int32_t, PointSlots> SiteitenNo{};  // point number of each slot
    std::array<QString, PointSlots> Siteitenstr;   // prompt of each slot
    std::array<QString, OptionSlots> ZikouBtnstr;  // option-button groups
    std::array<QString, OptionSlots> Zikoustr;     // option inputs
    std::array<uint8_t, OptionSlots> Zikou_Fep{};  // 0 "#c", 1 "#f"; recorded only

private:
    void ResetFields();

    QStringList FGileList1;
    uint8_t Fjwbat_han = 0;
    uint8_t Fkarent_ichi = 0;
    uint8_t FFilemei_out = 0;
    uint8_t FDeta_Sentaku = 0;
    uint8_t FKiten_ichi = 0;
    uint8_t FSakuzyo_han = 0;
    uint8_t FLg_typ = 0;
    uint8_t Fkuri_sitei = 0;
    uint8_t FTano_Bat = 0;
    uint8_t FLg_kakikomi = 0;
    uint8_t FHatch_kakikomi = 0;
    uint8_t Fhm_Han = 0;
    uint8_t FRoop_sitei = 0;
    uint8_t FRoop_Kazu = 0;
    uint8_t FSitei_kazu = 0;
    uint8_t FGenten_sitei = 0;
    uint8_t FkarisenDasu = 0;
    uint8_t FZikou_Btnkazu = 0;
    uint8_t FZikou_kazu = 0;
    uint8_t FOp_kakinin = 0;
    QString FKomento;
    QString FTano_BatMei;
};

// The prompt of a point slot whose directive gives none.
QString DefaultPointPrompt(int n);

// Reads a batch file as lines: the encoding its byte-order mark names, else
// UTF-8 when the bytes are valid UTF-8 (shell scripts written here), else
// code page 932. False, with the reason in `error`, when it cannot be read.
bool ReadBatchFile(const QString& path, QStringList& lines, QString* error = nullptr);

// The comment the batch file chooser lists beside a file. With p the
// 1-based position of "@rem" in a line (any case; 0 when absent): the first
// line with p > 0, or the first line itself when it holds "rem" (any case),
// without its first p + 4 characters, trimmed; empty when no line qualifies.
// So "@rem mirror" gives "mirror" and a first line "echo remove" "remove".
// A shell script must begin with "#!": for one (`shellScript`) that line is
// passed over and the next counts as the first, read without the shell's
// comment sign in front, so "# REM mirror" gives "mirror".
QString BatchFileComment(const QStringList& lines, bool shellScript = false);
// The same for a file, a shell script when its name ends in ".sh"; empty
// when the file cannot be read.
QString BatchFileCommentOf(const QString& path);

} // namespace transform

using transform::TGaibuhen;
