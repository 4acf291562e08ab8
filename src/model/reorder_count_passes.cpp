// The store's maintenance passes: regrouping the figure list by layer state
// (and by view window), rebuilding the per-layer counts, counting the texts of
// each style, and the diagnostic line of the store's sizes.

#include "model/passes/pass_frame.h"
#include "model/passes/view_window.h"
#include "model/tdrawinp.h"

#include "kernel/format.h"
#include "kernel/numbers.h"
#include "platform/fork_join.h"
#include "platform/message_box.h"

#include <QFile>

#include <unistd.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// Whole records and the serials that name them, kept together so a
// regrouped figure keeps its identity.
struct RecordArray {
    TRRdata recs;
    std::vector<FigureSerial> serials;

    void add(const FigureList& list, size_t i)
    {
        recs.push_back(list[i]);
        serials.push_back(list.serial(i));
    }
};

// The state a figure is grouped by. Only 0, 1 and 2 are ever set; any other
// value a damaged file brought in is grouped with the hidden figures, so the
// regrouping can never lose a figure. RangeError for a group or layer above
// 15 (the store is then left as it was).
uint8_t SortState(const RRead_Check& states, const Rdata& r)
{
    const uint8_t v = model::PassLayerState(states, r);
    return v == LayerDisplayOnly || v == LayerEditable ? v : LayerHidden;
}

// The joined arrays become the figure list; the counts are rebuilt from them
// and from the occupied picture slots, which count in their layers too.
void Rebuild(Tdrawinp& st, const std::vector<const RecordArray*>& joined)
{
    size_t total = 0;
    for (const RecordArray* a : joined)
        total += a->recs.size();
    st.Fdata.clear();
    st.Fdata.reserve(total);
    st.Kazu_Data = RKazu_Data{};
    for (const RecordArray* a : joined)
        for (size_t j = 0; j < a->recs.size(); ++j) {
            const Rdata& r = a->recs[j];
            st.Fdata.push_back(r, a->serials[j]);
            st.Kazu_purasu(r.glp, r.lay, r.isText() ? KazuMozi : KazuSen);
        }
}

// The working-set size of the process in bytes; 0 when it cannot be had.
double WorkingSetBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().simplified().split(' ');
    if (fields.size() < 2)
        return 0;
    bool ok = false;
    const qulonglong pages = fields[1].toULongLong(&ok);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (!ok || pageSize <= 0)
        return 0;
    return static_cast<double>(pages) * static_cast<double>(pageSize);
}

} // namespace

void Tdrawinp::CountPlacedPictures()
{
    for (const RBitMapData& slot : MyBitMapData)
        if (slot.imageNo != PictureNone && slot.glp <= 15 && slot.lay <= 15)
            Kazu_purasu(slot.glp, slot.lay, KazuSen);
}

void Tdrawinp::FinishRegrouping()
{
    CountPlacedPictures();
    senmozikaku();
    Dcls();
    platform::MessageDlg(QString::fromUtf8("処理が完了しました。"), platform::MsgKind::Information,
                         platform::MbOK);
}

void Tdrawinp::Data_sort(bool _han, uint8_t _write_g_no)
{
    (void)_han;
    (void)_write_g_no;
    const int64_t n = static_cast<int64_t>(Fdata.size());
    if (n == 0) {
        Fhihyo_count = 0;
        return;
    }

    const model::PassSplit split = model::SplitPass(model::pass_shape::Data_sort, n);
    FMRead_Check = FRead_Check;
    const RRead_Check& states = FMRead_Check;
    const FigureList& list = Fdata;

    // Per part: hidden, display-only and editable figures, in index order.
    struct PartArrays {
        RecordArray hihyozi, hyozinomi, hyozi;
    };
    std::array<PartArrays, model::MaxPassParts> parts;
    model::RunPassParts(split, [&](int part, int64_t first, int64_t last) {
        PartArrays mine;
        for (int64_t i = first; i <= last; ++i) {
            const size_t k = static_cast<size_t>(i);
            switch (SortState(states, list[k])) {
            case LayerHidden: mine.hihyozi.add(list, k); break;
            case LayerDisplayOnly: mine.hyozinomi.add(list, k); break;
            default: mine.hyozi.add(list, k); break;
            }
        }
        parts[part] = std::move(mine);
    });

    std::vector<const RecordArray*> joined;
    for (int p = 0; p < split.parts; ++p)
        joined.push_back(&parts[p].hihyozi);
    for (int p = 0; p < split.parts; ++p)
        joined.push_back(&parts[p].hyozinomi);
    for (int p = 0; p < split.parts; ++p)
        joined.push_back(&parts[p].hyozi);
    Rebuild(*this, joined);
    FinishRegrouping();
}

void Tdrawinp::Data_sort_hyozi(double left_x, double left_y, double Right_x, double Right_y,
                               double bairitu)
{
    const int64_t n = static_cast<int64_t>(Fdata.size());
    if (n == 0) {
        Fhihyo_count = 0;
        return;
    }

    FMRead_Check = FRead_Check;
    const RRead_Check& states = FMRead_Check;
    const FigureList& list = Fdata;
    const model::WindowPassView view =
        model::WindowPassView::make(left_x, left_y, Right_x, Right_y, bairitu);

    // Three tasks, one per layer state, each walking the whole list. A
    // visible figure of a kind without a window test is taken as outside.
    RecordArray hihyozi, hhyozinomi, hhyozi, hyozinomi, hyozi;
    platform::forkJoin(3, [&](int task) {
        RecordArray outside, inside;
        for (size_t k = 0; k < list.size(); ++k) {
            const Rdata& f = list[k];
            const uint8_t v = SortState(states, f);
            if (task == 0) {
                if (v == LayerHidden)
                    inside.add(list, k);
                continue;
            }
            if (v != (task == 1 ? LayerDisplayOnly : LayerEditable))
                continue;
            if (model::FigureMeetsView(f, view))
                inside.add(list, k);
            else
                outside.add(list, k);
        }
        switch (task) {
        case 0: hihyozi = std::move(inside); break;
        case 1:
            hhyozinomi = std::move(outside);
            hyozinomi = std::move(inside);
            break;
        default:
            hhyozi = std::move(outside);
            hyozi = std::move(inside);
            break;
        }
    });

    Rebuild(*this, {&hihyozi, &hhyozinomi, &hhyozi, &hyozinomi, &hyozi});
    FinishRegrouping();
}

void Tdrawinp::glplay_saikochiku()
{
    // Every figure is checked first, so a figure outside the tables leaves
    // the counts as they were.
    for (const Rdata& f : Fdata)
        if (f.glp > 15 || f.lay > 15)
            throw RangeError("glplay_saikochiku: figure of group " + std::to_string(f.glp) +
                             " layer " + std::to_string(f.lay) + " out of range");
    Kazu_Data = RKazu_Data{};
    for (const Rdata& f : Fdata)
        Kazu_purasu(f.glp, f.lay, f.isText() ? KazuMozi : KazuSen);
    // Placed pictures count in their layers: without them a layer holding
    // only a picture would read as empty, and deleting the picture could
    // not take its count back.
    CountPlacedPictures();
    senmozikaku();
}

void Tdrawinp::Mnogoto_kazu_kei(int32_t NO)
{
    if (NO >= 0) {
        if (NO > 60)
            throw RangeError("Mnogoto_kazu_kei: style " + std::to_string(NO) + " out of range");
        ++Monokaku_kazu[static_cast<size_t>(NO)];
        return;
    }
    Monokaku_kazu.fill(0);
    const int64_t n = static_cast<int64_t>(Fdata.size());
    if (n <= 0)
        return;
    const model::PassSplit split = model::SplitPass(model::pass_shape::Mnogoto_kazu_kei, n);
    const Rdata* recs = Fdata.data();
    // Each half counts into counters of its own, added up after the wait.
    std::array<std::array<int32_t, 61>, model::MaxPassParts> own{};
    model::RunPassParts(split, [&](int part, int64_t first, int64_t last) {
        std::array<int32_t, 61> mine{};
        for (int64_t i = first; i <= last; ++i) {
            const Rdata& f = recs[i];
            if (f.ztyp != DrMozi)
                continue;
            if (f.no > 60)
                throw RangeError("Mnogoto_kazu_kei: text of style " + std::to_string(f.no) +
                                 " out of range");
            ++mine[f.no];
        }
        own[part] = mine;
    });
    for (int p = 0; p < split.parts; ++p)
        for (size_t s = 0; s < 61; ++s)
            Monokaku_kazu[s] += own[p][s];
}

void Tdrawinp::Data_kakunin()
{
    const QString line =
        Format(QStringLiteral("Memo=%3.3fM  Fdata=%d Fddata=%d Fbkcopy=%d str=%d Dstr=%d "
                              "DDstr=%d sak=%d Msaku=%d Hyo_count=%d"),
               WorkingSetBytes() / 1000000.0, Fdata.Count(), FDdata.Count(), Fbkdata.Count(),
               FStrList.size(), FDStrList.size(), FStrbkList.size(),
               static_cast<int64_t>(FSakugaData.size()), static_cast<int64_t>(M_SakugaData.size()),
               Fhihyo_count);
    platform::ShowMessage(line);
}
