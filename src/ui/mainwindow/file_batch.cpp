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

#include <QFileInfo>
#include <QToolButton>

#include <chrono>
#include <thread>

namespace ui {

namespace {

// How many files the end of a batch names with what they lack.
constexpr size_t kFilesNamed = 10;

// Both batches end on an empty, unnamed drawing and say they are done, and
// which files lack something of what their drawings' files held, each with
// the beginning of its report; the report's button then lists it all.
void EndBatch(TFRycad1& w, std::vector<model::SaveReport> reports = {})
{
    w.cadBox1->DataAllclear();
    w.FullRepaint();
    BlankLayerNames();
    ShowUnnamedDrawing(w);
    std::erase_if(reports, [](const model::SaveReport& r) { return r.empty(); });
    QString text = QStringLiteral("　　　変換が完了しました。　　 　");
    if (!reports.empty()) {
        QStringList files;
        for (size_t i = 0; i < reports.size() && i < kFilesNamed; ++i)
            files << QStringLiteral("%1: %2").arg(QFileInfo(reports[i].file).fileName(),
                                                  reports[i].inventory.summary());
        if (reports.size() > kFilesNamed)
            files << QStringLiteral("ほか %1 件").arg(reports.size() - kFilesNamed);
        text += QStringLiteral("\n\n書き出せなかった内容のあるファイル:\n") + files.join(u'\n') +
                QStringLiteral("\n\n一覧は「保存の報告」で見られます。");
    }
    platform::MessageDlg(text, platform::MsgKind::Information, platform::MbOK);
    w.ShowSaveReport(std::move(reports));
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

bool TFRycad1::File_Save_Henkan(const QString& TargetName, model::SaveReport* report)
{
    if (!AcceptDrawingType(TargetName, true))
        return false;
    // An empty drawing makes no DXF file.
    if (DrawingTypeOf(LowerFileExtension(TargetName)) == DrawingType::Dxf &&
        cadBox1->MyDraw1->Fdata.Count() == 0)
        return false;
    // A file there before is kept as a save over it keeps it: a batch may
    // rewrite a whole folder.
    return WriteDrawing(*this, TargetName, true, report);
}

void TFRycad1::Renzoku_f_hen()
{
    QString lastWritten;
    std::vector<model::SaveReport> reports;
    ForEachReadSource(*this, [this, &lastWritten, &reports](const Frenf_data& entry) {
        model::SaveReport report;
        if (File_Save_Henkan(entry.ren_flfname, &report)) {
            lastWritten = entry.ren_flfname;
            reports.push_back(std::move(report));
        }
    });
    // An empty name leaves the list as it is.
    FileNameKeep1->SetFileName(lastWritten);
    EndBatch(*this, std::move(reports));
}

bool TFRycad1::File_Save_Mozihen(const QString& FileName)
{
    // Only a native file is written back; the texts of the other types stay
    // as their program wrote them.
    if (DrawingTypeOf(LowerFileExtension(FileName)) != DrawingType::Native)
        return false;
    if (!file_Moziihenkan(*cadBox1, MyMemostr))
        return false;
    // The file before the replacement stays as its previous copy.
    return WriteDrawing(*this, FileName, true);
}

void TFRycad1::Renzoku_f_mohen()
{
    cadBox1->DataAllclear();
    FullRepaint();
    {
        ForEachReadSource(*this,
                          [this](const Frenf_data& entry) { File_Save_Mozihen(entry.ren_fneme); });
    }
    // Unnamed at the end: under the name of the drawing shown before, a
    // save would write the empty canvas over that file.
    EndBatch(*this);
}

bool TFRycad1::renzoku_print(const QString& flname)
{
    // As in the batches, the file's name is the title while it is read, and
    // so the caption of every box its reader shows.
    SetApplicationTitle(QFileInfo(flname).fileName());
    if (!File_Open(flname)) {
        // The drawing before stays on the canvas, under its own name.
        Title_Set();
        return false;
    }
    SaveFileName = flname;
    Title_Set();
    // File_Open has built the fills of the drawing when ﾍﾟｲﾝﾄ is down.
    FullRepaint();
    Speed_GL_hyozi();
    N71Click();
    return true;
}

} // namespace ui
