// The window's work over a list of files: the batch conversion, the batch
// text replacement, and the opening of each file of the continuous printing.
// A file that cannot be read is told about and skipped; the batch goes on.

#include "canvas/slots/ring_slots.h"
#include "canvas/tcadbox.h"
#include "commands/text/text_lists.h"
#include "platform/message_box.h"
#include "ui/controls/layer_bar.h"
#include "ui/mainwindow/file_common.h"
#include "ui/mainwindow/file_exchange_formats.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/recent_files.h"

#include <QToolButton>

#include <chrono>
#include <thread>

namespace ui {

namespace {

// Both batches end on an empty, unnamed drawing and say they are done.
void EndBatch(TFRycad1& w)
{
    w.cadBox1->DataAllclear();
    w.FullRepaint();
    BlankLayerNames();
    ShowUnnamedDrawing(w);
    platform::MessageDlg(QStringLiteral("　　　変換が完了しました。　　 　"), platform::MsgKind::Information,
                         platform::MbOK);
}

// Reads each marked source in turn and hands the drawing read to `write`.
// The source's name is the title meanwhile, and so the caption of every box
// its reader shows. A source that was not read is skipped.
template <class Write>
void ForEachReadSource(TFRycad1& w, Write write)
{
    // A box shown while the list is worked on may let the list change.
    const std::vector<Frenf_data> entries = w.FRenf;
    for (const Frenf_data& entry : entries) {
        if (!entry.han)
            continue;
        w.SetApplicationTitle(entry.ren_fneme);
        if (!w.File_Open_Henkan(entry.ren_fneme))
            continue;
        w.BatchPause(400);
        write(entry);
    }
}

} // namespace

void TFRycad1::BatchSleep(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool TFRycad1::File_Open_Henkan(const QString& FileName)
{
    if (!ReadIntoCanvas(*this, FileName, OpenPurpose::Convert))
        return false;
    TcadBox& cad = *cadBox1;
    LeiyabaSakugasyori();
    ShowPaper(*Papabox1, cad.FPapa_No);
    Leiya1->Repaint();
    ShowScaleOfWriteGroup();
    cad.FButonType = dtNo;
    return true;
}

bool TFRycad1::File_Save_Henkan(const QString& TargetName)
{
    if (!AcceptDrawingType(TargetName, true))
        return false;
    // An empty drawing makes no DXF file.
    if (DrawingTypeOf(LowerFileExtension(TargetName)) == DrawingType::Dxf &&
        cadBox1->MyDraw1->Fdata.Count() == 0)
        return false;
    return WriteDrawing(*this, TargetName, false);
}

void TFRycad1::Renzoku_f_hen()
{
    QString lastWritten;
    ForEachReadSource(*this, [this, &lastWritten](const Frenf_data& entry) {
        if (File_Save_Henkan(entry.ren_flfname))
            lastWritten = entry.ren_flfname;
    });
    // An empty name leaves the list as it is.
    FileNameKeep1->SetFileName(lastWritten);
    EndBatch(*this);
}

bool TFRycad1::File_Save_Mozihen(const QString& FileName)
{
    // Only a native file is written back; the texts of the other types stay
    // as their program wrote them.
    if (DrawingTypeOf(LowerFileExtension(FileName)) != DrawingType::Native)
        return false;
    if (!file_Moziihenkan(*cadBox1, MyMemostr))
        return false;
    return WriteDrawing(*this, FileName, false);
}

void TFRycad1::Renzoku_f_mohen()
{
    cadBox1->DataAllclear();
    FullRepaint();
    {
        const WaitCursor wait;
        ForEachReadSource(*this,
                          [this](const Frenf_data& entry) { File_Save_Mozihen(entry.ren_fneme); });
    }
    // Unnamed at the end: under the name of the drawing shown before, a
    // save would write the empty canvas over that file.
    EndBatch(*this);
}

bool TFRycad1::renzoku_print(const QString& flname)
{
    if (!File_Open(flname))
        return false;
    SaveFileName = flname;
    Title_Set();
    // File_Open has built the fills of the drawing when ﾍﾟｲﾝﾄ is down.
    FullRepaint();
    Speed_GL_hyozi();
    N71Click();
    return true;
}

} // namespace ui
