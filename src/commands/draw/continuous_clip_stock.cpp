/*
 * Parses a clipboard stock into local lists first, then appends it to the copy data, shifting text
 * indices to fit the combined text list.
 */
#include "commands/draw/continuous_clip_stock.h"

#include "canvas/tcadbox.h"
#include "model/clipboard_transfer.h"

#include <algorithm>
#include <vector>

void ReadClipStock(TcadBox& box, platform::Clipboard& clipboard)
{
    TDDGObject stock(clipboard);
    try {
        stock.DataOutput(box.FMyMoziRetu, box.Fstock_no);
    } catch (const model::StockReadError&) {
        return;
    } catch (const platform::ClipboardError&) {
        return;
    }
    // Everything is read before the copy data changes.
    platform::ByteReader rd = stock.M().Reader();
    // A negative count would turn into a huge size in the cast.
    std::vector<Rdata> records(static_cast<size_t>(std::max(stock.Data_kazu(), 0)));
    for (Rdata& r : records)
        if (!model::ReadRdataImage(rd, r))
            return;
    QStringList texts;
    if (!model::ReadStockStrings(rd, texts))
        return;

    Tdrawinp& store = *box.MyDraw1;
    // Taken before the texts are appended: with 3 texts already held, the stock's text 1 becomes
    // index 4.
    const auto base = static_cast<int32_t>(store.FDDStrList.size());
    for (Rdata r : records) {
        if (r.ztyp == DrMozi) {
            if (r.s < 0 || r.s >= texts.size())
                continue; // a text without its string
            r.s += base;
        }
        store.FCopydata.push_back(r);
    }
    // Appended whole and in order, unused texts included, so that the shifted indices meet their
    // strings.
    store.FDDStrList.append(texts);
    box.MaeGrupe_Scale = stock.MaeGrupe_Scale();
}
