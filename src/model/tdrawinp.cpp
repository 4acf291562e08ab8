#include "model/tdrawinp.h"

#include "kernel/format.h"
#include "kernel/numbers.h"
#include "platform/message_box.h"

#include <QThread>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

[[noreturn]] void ThrowRange(const char* where, const std::string& what)
{
    throw RangeError(std::string(where) + ": " + what);
}

void CheckCountCell(int32_t g, int32_t L, const char* where)
{
    if (g < 0 || g > 15 || L < 0 || L > 16)
        ThrowRange(where, "group " + std::to_string(g) + " layer " + std::to_string(L) +
                              " out of range");
}

uint8_t CountKind(const Rdata& r) { return r.isText() ? KazuMozi : KazuSen; }

} // namespace

// ---- FigureMoves ----

int32_t FigureMoves::indexAfter(int32_t before) const
{
    if (before < 0)
        return -1;
    int32_t cur = before;
    for (const auto& [deleted, movedFrom] : steps_) {
        if (cur == deleted)
            return -1;
        if (cur == movedFrom)
            cur = deleted;
    }
    return cur;
}

// ---- Creation ----

Tdrawinp::Tdrawinp()
{
    FRead_Check = FilledReadCheck(LayerEditable);
    LCpuCount = QThread::idealThreadCount();
}

Tdrawinp::~Tdrawinp() = default;

// ---- Checks ----

void Tdrawinp::CheckGroupLayer(const Rdata& r) const
{
    if (r.glp > 15 || r.lay > 15)
        ThrowRange("Tdrawinp", "figure of group " + std::to_string(r.glp) + " layer " +
                                   std::to_string(r.lay) + " out of range");
}

bool Tdrawinp::TextSlotValid(const Rdata& r) const
{
    return r.s >= 0 && r.s < FStrList.size();
}

void Tdrawinp::CheckTextSlot(const Rdata& r) const
{
    if (r.isText() && !TextSlotValid(r))
        ThrowRange("Tdrawinp", "text string index " + std::to_string(r.s) + " out of range");
}

void Tdrawinp::OpenJournal()
{
    if (journal_pending_) {
        journal_pending_ = false;
        Dcls();
    }
}

// ---- Adding ----

int32_t Tdrawinp::AddFigure(Rdata rec, bool toDrawList)
{
    // Everything that could refuse the figure is tested before anything
    // changes: a figure outside the tables would stop every later pass.
    CheckGroupLayer(rec);
    CheckTextSlot(rec);
    OpenJournal();

    const FigureSerial serial = Fdata.push_back(rec);
    const int32_t index = Fdata.Count() - 1;
    if (toDrawList)
        FSakugaData.push_back({index});

    Rdata entry = rec;
    if (rec.isText()) {
        Kazu_purasu(rec.glp, rec.lay, KazuMozi);
        FDStrList.append(FStrList.at(rec.s));
        entry.Bs = static_cast<int32_t>(FDStrList.size() - 1);
    } else {
        Kazu_purasu(rec.glp, rec.lay, KazuSen);
    }
    entry.UndoTyp = BDel;
    FDdata.push_back(entry, serial);
    return index;
}

int32_t Tdrawinp::cdata_add(const Rdata& _Mydata, int32_t move)
{
    (void)move;
    return AddFigure(_Mydata, false);
}

int32_t Tdrawinp::data_add(const Rdata& _Mydata)
{
    Rdata rec = _Mydata;
    rec.UndoTyp = BDel;
    return AddFigure(std::move(rec), true);
}

bool Tdrawinp::Filedata_add(const Rdata& _Mydata)
{
    const Rdata& d = _Mydata;
    if (!FileRecordAcceptable(d))
        return false;
    Fdata.push_back(d);
    Kazu_purasu(d.glp, d.lay, CountKind(d));
    return true;
}

void Tdrawinp::Filedata_take(std::vector<Rdata>&& figures, const RKazu_Data& counts)
{
    if (Fdata.empty()) {
        Fdata.adopt(std::move(figures));
    } else {
        Fdata.reserve(Fdata.size() + figures.size());
        for (const Rdata& d : figures)
            Fdata.push_back(d);
    }
    figures = std::vector<Rdata>();
    for (int g = 0; g < 16; ++g)
        for (int l = 0; l < 16; ++l)
            for (int k = 0; k < 2; ++k)
                Kazu_Data[g][l][k] += counts[g][l][k];
}

const Rdata FileFigures::Blank;

void Tdrawinp::Filedata_take(FileFigures&& figures)
{
    Filedata_take(std::move(figures.list), figures.counts);
}

int32_t Tdrawinp::Filedata_err_del()
{
    const qsizetype n = FStrList.size();
    // A negative index is as invalid as one beyond the list.
    const auto damaged = [n](const Rdata& d) { return d.isText() && (d.s > n - 1 || d.s < 0); };
    for (const Rdata& d : Fdata) {
        // The reader counted the text when it appended it; take the count
        // back so the layer bar stays exact.
        if (damaged(d) && d.glp <= 15 && d.lay <= 15)
            Kazu_Mainasu(d.glp, d.lay, KazuMozi);
    }
    const auto removed = static_cast<int32_t>(Fdata.removeIfKeepOrder(damaged));
    if (removed > 0)
        platform::MessageDlg(Format(QStringLiteral("不正な文字要素(%d)個を削除しました"), removed),
                             platform::MsgKind::Information, platform::MbYes);
    return removed;
}

// ---- Deleting ----

void Tdrawinp::DeleteFigure(int32_t i)
{
    Rdata& f = Fdata.at(i);
    CheckGroupLayer(f);
    OpenJournal();
    const FigureSerial serial = Fdata.serial(static_cast<size_t>(i));
    if (serial >= journal_first_serial_) {
        // A figure the same operation added leaves with its "added" entry:
        // journalled as deleted as well, undo would put it back and redo,
        // finding it gone, would leave it in the drawing.
        const int64_t e = FDdata.indexOfSerial(serial);
        if (e >= 0 && FDdata[static_cast<size_t>(e)].UndoTyp == BDel) {
            FDdata.removeKeepOrder(e);
            undodata_del(i);
            return;
        }
    }
    f.UndoTyp = BDcopy;
    if (f.isText()) {
        Kazu_Mainasu(f.glp, f.lay, KazuMozi);
        if (TextSlotValid(f)) {
            FDStrList.append(FStrList.at(f.s));
            FStrList[f.s] = QString();
        } else {
            // A text without a string slot (a damaged record not yet
            // dropped) is journalled with an empty string.
            FDStrList.append(QString());
        }
        f.Bs = static_cast<int32_t>(FDStrList.size() - 1);
    } else {
        Kazu_Mainasu(f.glp, f.lay, KazuSen);
    }
    FDdata.push_back(f, serial);
    Fdata.swapRemove(i);
}

void Tdrawinp::data_del(int32_t i) { DeleteFigure(i); }

int32_t Tdrawinp::IndexAfterDel(int32_t index, int32_t deleted, int32_t countBefore)
{
    if (index == deleted)
        return -1;
    if (index == countBefore - 1)
        return deleted;
    return index;
}

FigureMoves Tdrawinp::DeleteSorted(std::vector<int32_t> indices)
{
    // Deleting the highest index first keeps every index still to come
    // naming the figure it named at the start: the figure moved into a freed
    // place always comes from beyond them. Sorting makes that hold for any
    // list a caller hands over, and the whole list is checked first so a bad
    // index changes nothing.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    if (!indices.empty() && (indices.front() < 0 || indices.back() >= Fdata.Count()))
        ThrowRange("Tdrawinp::data_sakuzyo", "figure index out of range");
    for (const int32_t i : indices)
        CheckGroupLayer(Fdata[static_cast<size_t>(i)]);

    FigureMoves moves;
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        const int32_t last = Fdata.Count() - 1;
        DeleteFigure(*it);
        moves.add(*it, last);
    }
    return moves;
}

namespace {
std::vector<int32_t> IndicesOf(const TRsakuga& list)
{
    std::vector<int32_t> v;
    v.reserve(list.size());
    for (const Rsakuga& e : list)
        v.push_back(e.DataBan);
    return v;
}
} // namespace

FigureMoves Tdrawinp::data_sakuzyo(std::span<const int32_t> del_data)
{
    FigureMoves moves = DeleteSorted({del_data.begin(), del_data.end()});
    senmozikaku();
    return moves;
}

FigureMoves Tdrawinp::data_sakuzyo(const TRsakuga& del_data)
{
    FigureMoves moves = DeleteSorted(IndicesOf(del_data));
    senmozikaku();
    return moves;
}

FigureMoves Tdrawinp::data_sakuzyo_a(std::span<const int32_t> del_data)
{
    return DeleteSorted({del_data.begin(), del_data.end()});
}

FigureMoves Tdrawinp::data_sakuzyo_a(const TRsakuga& del_data)
{
    return DeleteSorted(IndicesOf(del_data));
}

FigureMoves Tdrawinp::data_sakuzyo3_delete(const TRsakuga& collected)
{
    FigureMoves moves = DeleteSorted(IndicesOf(collected));
    if (moves.deletedCount() > 0)
        senmozikaku();
    return moves;
}

// ---- Undo steps ----

int32_t Tdrawinp::undodata_add(const Rdata& _Mydata)
{
    return undodata_add(_Mydata, Fdata.nextSerial());
}

int32_t Tdrawinp::undodata_add(const Rdata& _Mydata, FigureSerial serial)
{
    // Refused before anything changes: a text whose slot or journal string is
    // gone would come back with another text's string or none.
    CheckGroupLayer(_Mydata);
    if (_Mydata.isText()) {
        CheckTextSlot(_Mydata);
        if (_Mydata.Bs < 0 || _Mydata.Bs >= FDStrList.size())
            ThrowRange("Tdrawinp", "journal string index " + std::to_string(_Mydata.Bs) +
                                       " out of range");
        FStrList[_Mydata.s] = FDStrList.at(_Mydata.Bs);
    }
    Fdata.push_back(_Mydata, serial == NoFigureSerial ? Fdata.nextSerial() : serial);
    return Fdata.Count() - 1;
}

void Tdrawinp::undodata_del(int32_t i)
{
    Rdata& f = Fdata.at(i);
    CheckGroupLayer(f);
    if (f.isText()) {
        Kazu_Mainasu(f.glp, f.lay, KazuMozi);
        if (TextSlotValid(f))
            FStrList[f.s] = QString();
    } else {
        Kazu_Mainasu(f.glp, f.lay, KazuSen);
    }
    Fdata.swapRemove(i);
}

// ---- Journal ----

void Tdrawinp::Ddata_add(const Rdata& _Mydata, FigureSerial serial)
{
    OpenJournal();
    FDdata.push_back(_Mydata, serial);
}

void Tdrawinp::Ddata_del(int32_t i)
{
    if (i < 0 || i >= FDdata.Count())
        return;
    FDdata.swapRemove(i);
}

void Tdrawinp::Dcls()
{
    journal_pending_ = false;
    journal_first_serial_ = Fdata.nextSerial();
    if (FDdata.empty())
        return;
    FDdata.clear();
    FDStrList = QStringList();
}

void Tdrawinp::CopyData_cls()
{
    if (!FCopydata.empty())
        FCopydata.clear();
}

// ---- Emptying ----

void Tdrawinp::All_clear()
{
    for (RBitMapData& slot : MyBitMapData)
        slot.reset();
    BitMap_Ban = 0;
    iro_clear();
    M_SakugaData.clear();
    FSakugaData.clear();
    Fdata.clear();
    FDdata.clear();
    FCopydata.clear();
    Fironuri.clear();
    Fbkdata.clear();
    FStrList = QStringList();
    FStrbkList = QStringList();
    FDStrList = QStringList();
    FDDStrList = QStringList();
    journal_pending_ = false;
    Kazu_Data = RKazu_Data{};
    LayerTables_Reset();
    Fleyson = RRleyson{};
    FRead_Check = FilledReadCheck(LayerEditable);
    JwwSettingTexts.clear();
    JwwTextKinds.reset();
    JwwImagesUnplaced.clear();
    senmozikaku();
    BitMap_Ban = 0;
}

void Tdrawinp::cls()
{
    M_SakugaData.clear();
    FSakugaData.clear();
    FSakugaDatah.clear();
    Fdata.clear();
    Fbkdata.clear();
    FStrList = QStringList();
    FStrbkList = QStringList();
    Dcls();
    Kazu_Data = RKazu_Data{};
    // The placed pictures stay, and they count in their layers.
    CountPlacedPictures();
    senmozikaku();
}

void Tdrawinp::cls2()
{
    M_SakugaData.clear();
    FSakugaData.clear();
    FSakugaDatah.clear();
}

void Tdrawinp::cls3() { FSakugaDatah.clear(); }

void Tdrawinp::LayerTables_Reset()
{
    for (int g = 0; g < 16; ++g) {
        Fleyson[g].fill(0);
        FRead_Check[g].fill(LayerEditable);
        for (auto& pair : Kazu_Data[g])
            pair = {0, 0};
    }
}

// ---- Counts and occupancy ----

void Tdrawinp::Kazu_purasu(int32_t g, int32_t L, uint8_t sen_mozi)
{
    CheckCountCell(g, L, "Kazu_purasu");
    if (sen_mozi == KazuSen)
        ++Kazu_Data[g][L][0];
    else if (sen_mozi == KazuMozi)
        ++Kazu_Data[g][L][1];
}

void Tdrawinp::Kazu_Mainasu(int32_t g, int32_t L, uint8_t sen_mozi)
{
    CheckCountCell(g, L, "Kazu_Mainasu");
    if (sen_mozi != KazuSen && sen_mozi != KazuMozi)
        return;
    int32_t& c = Kazu_Data[g][L][sen_mozi == KazuSen ? 0 : 1];
    c = c - 1 <= 0 ? 0 : c - 1;
}

void Tdrawinp::senmozikaku()
{
    for (int g = 0; g < 16; ++g) {
        uint8_t summary = 0;
        for (int l = 0; l < 16; ++l) {
            const uint8_t st = OccupancyOf(Kazu_Data[g][l][0], Kazu_Data[g][l][1]);
            Fleyson[g][l] = st;
            summary |= st;
        }
        Fleyson[g][16] = summary;
    }
}

void Tdrawinp::senmozikaku_ko(int32_t write_g, int32_t writw_L)
{
    if (write_g < 0 || write_g > 15 || writw_L < -1 || writw_L > 15)
        ThrowRange("senmozikaku_ko", "group " + std::to_string(write_g) + " layer " +
                                         std::to_string(writw_L) + " out of range");
    gen_write_g = write_g;
    gen_write_l = writw_L;
    auto& row = Fleyson[write_g];
    if (writw_L == -1) {
        uint8_t summary = 0;
        for (int l = 0; l < 16; ++l) {
            const uint8_t st = OccupancyOf(Kazu_Data[write_g][l][0], Kazu_Data[write_g][l][1]);
            row[l] = st;
            summary |= st;
            if (st == 3)
                gen_write_l = l;
        }
        row[16] = summary;
    } else {
        const uint8_t st =
            OccupancyOf(Kazu_Data[write_g][writw_L][0], Kazu_Data[write_g][writw_L][1]);
        row[writw_L] = st;
        row[16] = static_cast<uint8_t>(row[16] | st);
    }
}

void Tdrawinp::BKdata_hozon(int32_t hozon_yomikomi) { (void)hozon_yomikomi; }

void Tdrawinp::Yosi_inp(double _w, double _h)
{
    Papa_w = _w;
    Papa_h = _h;
}

// ---- Copy data and texts ----

void Tdrawinp::Copydata_add(const Rdata& _Mydata, uint8_t _sencol)
{
    if (_Mydata.ztyp == DrSen) {
        const double dx = _Mydata.x1 - _Mydata.x2;
        const double dy = _Mydata.y1 - _Mydata.y2;
        if (std::sqrt(dx * dx + dy * dy) < 1e-5)
            return;
    }
    Rdata copy = _Mydata;
    if (copy.ztyp == DrSen || copy.ztyp == Dren || copy.ztyp == DrTen) {
        if (_sencol >= 1 && _sencol <= 10)
            copy.col = _sencol;
        else if (_sencol == 0)
            copy.col = 1;
    }
    FCopydata.push_back(copy);
}

void Tdrawinp::Mozi_seiri()
{
    if (FStrList.isEmpty() || !FStrList.contains(QString()))
        return;

    // A slot is the text's own even when its string is empty: removing it
    // would hand the text the next text's string.
    const qsizetype n = FStrList.size();
    std::vector<char> used(static_cast<size_t>(n), 0);
    for (const Rdata& d : Fdata)
        if (d.isText() && d.s >= 0 && d.s < n)
            used[static_cast<size_t>(d.s)] = 1;

    // Every text moves down by the number of slots removed before its own,
    // which is what removing the first free slot over and over gives.
    std::vector<int32_t> removedBefore(static_cast<size_t>(n) + 1, 0);
    int32_t removed = 0;
    QStringList kept;
    kept.reserve(n);
    for (qsizetype k = 0; k < n; ++k) {
        removedBefore[static_cast<size_t>(k)] = removed;
        if (FStrList.at(k).isEmpty() && !used[static_cast<size_t>(k)])
            ++removed;
        else
            kept.append(FStrList.at(k));
    }
    removedBefore[static_cast<size_t>(n)] = removed;
    if (removed == 0)
        return;
    // The journal names its texts by their slots (a deleted text's slot is
    // free, so it goes here): once one of them is removed or moved, undo
    // would bring a text back with another's string. A journal of texts in
    // front of every removed slot, or of no text, stays valid.
    const auto moved = [&](const Rdata& d) {
        if (!d.isText() || d.s < 0)
            return false;
        // The slots removed up to and including its own.
        const size_t upTo = std::min(static_cast<size_t>(d.s) + 1, static_cast<size_t>(n));
        return removedBefore[upTo] > 0;
    };
    if (std::any_of(FDdata.begin(), FDdata.end(), moved))
        Dcls();
    for (Rdata& d : Fdata) {
        if (!d.isText() || d.s < 0)
            continue;
        const size_t k = std::min(static_cast<size_t>(d.s), static_cast<size_t>(n));
        d.s -= removedBefore[k];
    }
    FStrList = std::move(kept);
}

// ---- Colour fills ----

void Tdrawinp::iro_clear()
{
    Fironuri.clear();
    Fironuri.shrink_to_fit();
}

void Tdrawinp::iro_add(const Rironuri& rec) { Fironuri.push_back(rec); }
