/*
 * Closes the selection of an external transformation and writes the canvas settings as text lines
 * for an external program. The first function opens the undo operation before it deletes marked
 * figures, then has the pick code paint the pending chain over. The second only reads the box and
 * appends keyword lines, so lines already in the list stay in front of the block.
 */
#include "commands/transform/transform_commit.h"

#include "canvas/tcadbox.h"
#include "commands/transform/transform_picks.h"
#include "commands/undo/undo_delete.h"
#include "kernel/format.h"
#include "model/tdrawinp.h"

void GaibuHani_kakutei(TcadBox& box, uint8_t Del_Han)
{
    // The figures read back join this operation; it opens at its first
    // change, so a run that changes nothing leaves the previous one undoable.
    box.MyDraw1->BeginOperation();
    if (Del_Han != 0)
        Sakuzyo(box, false, false, false);
    // Kind 0 has no chain to paint over. For the other kinds tenGaibu_esc makes its own test of
    // mode and chain.
    if (box.FGkasen != 0)
        tenGaibu_esc(box);
}

namespace {

// ":" and the values, each formatted by `item`.
template <class Item>
QString Values(int count, Item item)
{
    // The colon goes before each value, so the keyword is passed without one: values 5, 6 and 7
    // give ":5:6:7".
    QString s;
    for (int i = 0; i < count; ++i)
        s += QLatin1Char(':') + item(i);
    return s;
}

} // namespace

void Gaibuclip_read(const TcadBox& box, QStringList& clipdata)
{
    const auto& styles = box.FMyMoziRetu;
    // Entry 0 of the style table is skipped: i from 0 to 9 reads entries 1 to 10, so the table
    // needs at least 11 entries.
    auto style = [&](int i) -> const auto& { return styles[static_cast<size_t>(i + 1)]; };
    auto number = [](long long v) { return QString::number(v); };
    clipdata << QStringLiteral("read_begin") << QStringLiteral(u"#ｸﾞﾙｰﾌﾟ毎のｽｹｰﾙ")
             << QStringLiteral("setgrupe_scale") + Values(16, [&](int g) {
                    return FloatToStr(box.FGrupe_Scale[static_cast<size_t>(g)]);
                })
             << QStringLiteral(u"#文字幅")
             << QStringLiteral("setmoji_haba") +
                    Values(10, [&](int i) { return number(style(i).Haba); })
             << QStringLiteral(u"#文字高さ")
             << QStringLiteral("setmoji_takasa") +
                    Values(10, [&](int i) { return number(style(i).takasa); })
             << QStringLiteral(u"#文字空き")
             << QStringLiteral("setmoji_aki") +
                    Values(10, [&](int i) { return number(style(i).Pitch); })
             << QStringLiteral(u"#現在の書き込みｸﾞﾙｰﾌﾟNO")
             << QStringLiteral("setgrupe_no:") + number(box.FWriteGrupe_No)
             << QStringLiteral(u"#現在の書き込みﾚｲﾔNO")
             << QStringLiteral("setlay_no:") + number(box.FWriteReiya_No)
             << QStringLiteral(u"#現在のﾍﾟﾝ色NO") << QStringLiteral("setpen_col:") + number(box.FPencol)
             << QStringLiteral(u"#現在のﾍﾟﾝ種NO") << QStringLiteral("setpen_typ:") + number(box.FPentyp)
             << QStringLiteral(u"#現在の文字NO") << QStringLiteral("setmozi_no:") + number(box.FMozi_No)
             << QStringLiteral("read_end");
}
