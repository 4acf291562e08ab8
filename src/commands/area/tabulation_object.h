#pragma once
// The computation behind the tabulation commands: one run of one kind of
// tabulation over the figures the user selected. The command creates the
// object, feeds it every selected figure (`input`), of which it keeps what
// its kind needs, and lets it lay the result out once (`HyouSakuZu`) as a
// table of text and line records about the origin (HyouData, with the
// strings HyouStrData); for the wall quantity it also holds the length and
// multiplier texts of every wall line (Data), which go straight into the
// drawing.
//
// Pure computation on paper coordinates. Real lengths are paper lengths
// times `scale`. The wall-quantity settings (SakugaSettei) are read at every
// computation and never written.

#include "commands/text/text_tidy_items.h"
#include "model/rdata.h"
#include "model/text_style.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// The kinds of a tabulation (Kaku_type).
enum KaberyouKind : uint8_t {
    KaberyouKabe = 0,     // wall quantity ("壁量計算")
    KaberyouSuuti = 1,    // sum of the numbers written in texts ("数値")
    KaberyouSentyou = 2,  // line lengths ("線長")
    KaberyouEnsyuu = 3,   // circumference and arc lengths ("円周長")
    KaberyouHyou = 4,     // a table from the table calculator's lines
    KaberyouIkkatu = 5,   // texts from the bulk text editor's lines
    KaberyouKajyu = 6,    // load centroid ("荷重重心")
    KaberyouSenEn = 7,    // lengths by line type and pen ("線円長ﾘｽﾄ")
    KaberyouSusiki = 8,   // formula results ("数式")
    KaberyouHensin = 16,  // centre of rigidity and eccentricity ("偏心率")
};

// One wall line (kind 0), or one result written straight into the drawing.
struct RKabeRyouData {
    double L = 0;          // the wall line's length as its text shows it
    Rmoziko Lstr;          // the length text
    Rmoziko bairituStr;    // the multiplier text
    uint8_t Sen_No = 0;    // the wall line's pen
    uint8_t Houkou = 0;    // 0 horizontal, 1 vertical, 2 oblique
};

// Sums by pen: entry p is pen p (1-6); entry 0 is never used.
using PenSums = std::array<double, 7>;

class TKaberyouobj {
public:
    // create: the group and layer of the figures produced, the drawing's
    // text styles, the style of every text produced, the write group's scale
    // and the kind.
    TKaberyouobj(uint8_t _Grp, uint8_t _Lay, const TRRmoziretu2& _MyMoziRetu, uint8_t _Str_No,
                 double _Scale, uint8_t _type);

    int32_t kazu = 0; // entries of Data (kind 0) or of SyukeiData (the others)
    double scale = 1;
    uint8_t Str_No = 0;
    uint8_t MyGrp = 0, MyLay = 0;
    uint8_t Kaku_type = 0;
    // The wall sums of kind 0, in the wall-quantity unit: X and Y walls,
    // and the side-end strips X upper, X lower, Y left and Y right.
    PenSums syoukei_x{}, syoukei_y{}, Sonzaix_u{}, Sonzaix_d{}, Sonzaiy_L{}, Sonzaiy_R{};
    TRRmoziretu2 MoziRetu{};
    // Copies of the figures kept (all kinds but 0); a text keeps its string
    // index into the drawing's strings.
    std::vector<Rdata> SyukeiData;
    std::vector<RKabeRyouData> Data;
    // The result table about the origin in paper millimetres; each text's
    // `s` indexes HyouStrData.
    std::vector<Rdata> HyouData;
    QStringList HyouStrData;

    // One selected figure; what the kind does not keep is ignored.
    void input(const Rdata& _data);
    // Lays the result out. `_StrList` holds the drawing's strings, through
    // which kept texts are read, or the lines a dialog gave to lay out.
    void HyouSakuZu(uint8_t _Grp, uint8_t _Lay, const QStringList& _StrList);

    // ---- What the tables share ----

    // The direction class of the segment (0 horizontal, 1 vertical, 2
    // oblique, within 0.01 degree of an axis) and the angle its label takes
    // (0, 90 or the segment's own).
    static uint8_t HoukouHantei(double x1, double y1, double x2, double y2, double& kakudo);
    // The X and Y parts of L along the segment: L cos², L sin².
    static void KabeBunkai(double x1, double y1, double x2, double y2, double L, double& X,
                           double& Y);
    // The length text of a wall line in the wall-quantity unit and decimals.
    QString KabeNagasaStr(double x1, double y1, double x2, double y2) const;
    // A value in the wall-quantity decimals.
    static QString KabeKetaStr(double x);
    // The wall multiplier of pen p (1-6); 0 for any other.
    static double BairituGet(uint8_t p);
    // The segment's real length in metres, rounded to n decimals (five at
    // most).
    double SenNagasa(uint8_t n, double x1, double y1, double x2, double y2) const;
    // A paper length as a real length in metres, rounded to n decimals.
    double NagasaM(uint8_t n, double x) const;
    // x rounded down (mode 1) or up (any other mode) to n decimals.
    static double Marume(int n, int mode, double x);
    // Marume formatted with n decimals (five at most).
    static QString MarumeStr(uint8_t n, uint8_t mode, double x);
    // (X, Y) from the point of the text's box that `kiten` names to the
    // text's base point, (EX, EY) its end point; in style Str_No.
    void MoziIchi(double& X, double& Y, double kakudo, const QString& s, uint8_t kiten,
                  double& EX, double& EY) const;
    // (X, Y) from the point the text's decimal point is to stand on to its
    // base point, (EX, EY) its end point; in style `style`.
    void SyousuMoziIchi(double& X, double& Y, double kakudo, const QString& s, uint8_t style,
                        double& EX, double& EY) const;
    // Where the decimal point of the text starting at (X, Y) lies.
    void SyousutenZahyo(double X, double Y, double kakudo, const QString& s, uint8_t style,
                        double& PX, double& PY) const;
    // The records of the tables: a text of style Str_No with its box point
    // `kiten` on (x, y); a text of `style` at `kakudo` with its decimal
    // point on (x, y); a solid line of pen 1; a line of type and pen given.
    Rdata HyouMozi_Set(const QString& s, uint8_t kiten, int32_t si, double x, double y) const;
    Rdata HyouMozi_Set2(uint8_t style, int32_t si, const QString& s, double kakudo, double x,
                        double y) const;
    Rdata HyouSen_Set(double x1, double y1, double x2, double y2) const;
    Rdata HyouSen_Set2(uint8_t typ, uint8_t col, double x1, double y1, double x2,
                       double y2) const;

    // A cell of the bulk text table in column c (0-based): a cell that
    // begins with "$" is an instruction ("$+,1,3" the sum of columns 1 to
    // 3 counted from 1, "$-", "$*" or "$X", "$/"; a third number a factor)
    // over the cells to its left held in `values`, its result cut to
    // MemoSettei.memo_keta decimals; any other cell comes back as it is. A
    // column number below 1 counts as 1; one at or after c is refused with a
    // message and becomes the column just before c.
    static QString RetuKeisan(std::vector<double>& values, int c, const QString& cell);

private:
    // The adders of `input`: a wall line; texts (MoziAdd for kinds 1 and
    // 8, MoziAdd2 for 6 and 16); lines; circles, arcs and ellipses; lines
    // and circles alike.
    void KabeAdd(const Rdata& d);
    void MoziAdd(const Rdata& d);
    void MoziAdd2(const Rdata& d);
    void SenAdd(const Rdata& d);
    void EnAdd(const Rdata& d);
    void SenEnAdd(const Rdata& d);
    // Keeps a copy of the figure when it is of `kind`.
    void Keep(const Rdata& d, ZuDrawType kind);
    // A text of the table: its string appended to HyouStrData, its record
    // (HyouMozi_Set) to HyouData.
    const Rdata& HyouText(const QString& s, uint8_t kiten, double x, double y);
    // A result written straight into the drawing: a text of style Str_No
    // with its lower-left corner on (x, y), appended to Data.
    void ResultText(const QString& s, double x, double y);
    // The style a table text is measured in; a number beyond the table
    // reads as style 0.
    const Rmoziretu2& Style(uint8_t no) const;

    // Kind 0 (wall_quantity_table.cpp).
    void KabeHyouSaku(uint8_t _Grp, uint8_t _Lay);
    // Kinds 7 and 1 (length_tables.cpp).
    void SenEnHyou();
    void SuutiGoukei(const QStringList& _StrList);
    // Kind 5 (bulk_text_table.cpp): the lines as rows of texts in the
    // layout of MemoSettei, in style Str_No.
    void IkkatuHyou(const QStringList& _StrList);
    // Kind 16 (rigidity_eccentricity.cpp).
    void HensinKeisan(const QStringList& _StrList);
    // Kinds 2, 3, 4, 6 and 8 (further_tabulations.cpp).
    void SentyouGoukei();
    void EnsyuuGoukei();
    void HyouKeisan(const QStringList& _StrList);
    void KajyuJyusin(const QStringList& _StrList);
    void SusikiHyou(const QStringList& _StrList);
};

// The factor of an eccentricity ratio R: 1.0 up to 0.15, rising in a line to
// 1.5 at 0.3, 1.5 beyond.
double HensinFe(double R);
