// Opening drawings: by the menu's chooser, the recent-file list, a drop on
// the window and the command line; and the new, empty drawing.

#include "canvas/slots/picture_slots.h"
#include "canvas/slots/ring_slots.h"
#include "canvas/slots/text_slots.h"
#include "canvas/tcadbox.h"
#include "exchange/dxf/dxf_writer.h"
#include "exchange/jwc/jwc_data.h"
#include "exchange/jww/jww_drawing.h"
#include "kernel/numbers.h"
#include "model/native_file/native_file_parse.h"
#include "model/native_file/ry_open_save.h"
#include "model/program_records.h"
#include "platform/message_box.h"
#include "ui/controls/layer_bar.h"
#include "ui/mainwindow/file_common.h"
#include "ui/mainwindow/file_exchange_formats.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/recent_files.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QToolButton>

#include <exception>
#include <optional>

namespace ui {

namespace {

// True when the file is a drawing this program reads and can be handed to
// the reader; otherwise says why. The reader tells of a file it refuses by
// its content itself.
bool CanOpen(const QString& fileName)
{
    if (!AcceptDrawingType(fileName, false))
        return false;
    if (const QString reason = UnreadableDrawingReason(fileName); !reason.isEmpty()) {
        ShowOpenFailure(fileName, reason);
        return false;
    }
    return true;
}

// True when the whole file parses as a native drawing.
bool ParsesAsNativeDrawing(const QString& fileName)
{
    // Read a piece at a time: the check need not hold a large drawing's
    // file whole beside the drawing it stages.
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    model::ryj::StagedDrawing staged;
    return model::ryj::ParseNativeFile(f, static_cast<uint64_t>(f.size()), model::ryj::ParseRequest{},
                                       staged) == model::ryj::ParseStatus::Ok;
}

// Asked of a JWW file that stops short of what it declares, before the
// drawing shown is given up for it: true keeps what the file holds. Saved
// over the original, a partial drawing would lose the rest for good.
bool KeepShortJwwFile(const QString& fileName, const JwListEnd& end)
{
    const QString what =
        end.read < end.declared
            ? QStringLiteral("図形 %1 個のうち %2 個しか読めませんでした。")
                  .arg(end.declared)
                  .arg(end.read)
            : QStringLiteral("図形 %1 個は読めましたが、その後が欠けています。").arg(end.read);
    const platform::MsgResult answer = platform::MessageDlg(
        QStringLiteral("%1 は途中で終わっています。\n%2\n読めた分だけで開きますか？").arg(fileName, what),
        platform::MsgKind::Warning, platform::MbYes | platform::MbNo, platform::MsgResult::No);
    return answer == platform::MsgResult::Yes;
}

// What a look at a file finds before the drawing shown is given up for it.
enum class Readable { No, Whole, Short };

// Whether the whole JWW file converts into a drawing: into copies, the
// drawing shown stays. `end` tells how a file that stops short ended.
Readable ConvertsAsJwwDrawing(TFRycad1& w, const QString& fileName, JwListEnd& end)
{
    DocumentSettings settings = *w.cadBox1;
    std::unique_ptr<Tdrawinp> store;
    LayerBarState bar = *w.Leiya1;
    model::ProgramRecords records = model::ProgramWideRecords();
    bool stopsShort = false;
    const auto note = [&](const JwListEnd& e) {
        end = e;
        stopsShort = true;
        return true;
    };
    if (!OpenJwwDrawing(fileName, JwwDrawingTarget{settings, store, bar, records}, JwwOpenSettei,
                        nullptr, note))
        return Readable::No;
    return stopsShort ? Readable::Short : Readable::Whole;
}

// Whether the file reads as a drawing of its type, without a word.
Readable ReadsAsDrawing(TFRycad1& w, const QString& fileName, JwListEnd& end)
{
    bool reads = false;
    switch (DrawingTypeOf(LowerFileExtension(fileName))) {
    case DrawingType::Jww: return ConvertsAsJwwDrawing(w, fileName, end);
    case DrawingType::Jwc:
    case DrawingType::Dxf: reads = ExchangeFileReads(w, fileName); break;
    case DrawingType::Native:
    case DrawingType::Unknown: reads = ParsesAsNativeDrawing(fileName); break;
    }
    return reads ? Readable::Whole : Readable::No;
}

// A drop and the recent list read the file before they ask to give up the
// drawing shown: false when it is not to be opened, a refused file told
// about by its reader, a short one asked about (`shortKept` then says the
// user keeps what it holds).
bool ReadFirst(TFRycad1& w, const QString& fileName, bool& shortKept)
{
    JwListEnd end;
    switch (ReadsAsDrawing(w, fileName, end)) {
    case Readable::No:
        // The reader tells why, and the drawing shown stays.
        w.File_Open(fileName);
        return false;
    case Readable::Short:
        shortKept = KeepShortJwwFile(fileName, end);
        return shortKept;
    case Readable::Whole: break;
    }
    return true;
}

// The readers of the drawing types into the emptied canvas, its bar and the
// program's records. False when the file was not read; `failure` then says
// why unless the reader told the user itself.
bool ReadNativeDrawing(TFRycad1& w, const QString& FileName, QString& /*failure*/)
{
    TcadBox& cad = *w.cadBox1;
    TRyOpenSaveobj obj(FileName);
    const RyLayerTarget mainWindow{*w.Leiya1, *cad.MyDraw1};
    return obj.Ry_Open(RyCanvas{cad, *cad.MyDraw1}, *w.Leiya1, 0, cad.Fjpgtobmp, 1, &mainWindow);
}

bool ReadJwwDrawing(TFRycad1& w, const QString& FileName, QString& failure, bool shortFileKept)
{
    TcadBox& cad = *w.cadBox1;
    const JwwDrawingTarget target{cad, cad.MyDraw1, *w.Leiya1, model::ProgramWideRecords()};
    // Asked once the file was read, before the canvas takes any of it.
    const auto keepShort = [&](const JwListEnd& end) {
        return shortFileKept || KeepShortJwwFile(FileName, end);
    };
    return OpenJwwDrawing(FileName, target, JwwOpenSettei, &failure, keepShort);
}

bool ReadDrawing(TFRycad1& w, const QString& FileName, QString& failure, bool shortFileKept)
{
    if (DrawingTypeOf(LowerFileExtension(FileName)) == DrawingType::Jww)
        return ReadJwwDrawing(w, FileName, failure, shortFileKept);
    return ReadNativeDrawing(w, FileName, failure);
}

// The drawing a failed read must give back: the store, the canvas settings
// the reader and the settings copy change, the layer bar and the records a
// native file carries.
struct DrawingSnapshot {
    std::unique_ptr<Tdrawinp> store;
    DocumentSettings settings;
    LayerBarState bar;
    model::ProgramRecords records;

    void restore(TcadBox& cad, TLeiya& leiya)
    {
        cad.MyDraw1 = std::move(store);
        static_cast<DocumentSettings&>(cad) = settings;
        static_cast<LayerBarState&>(leiya) = bar;
        model::ProgramWideRecords() = records;
    }
};

void StartNewDrawing(TFRycad1& w)
{
    TcadBox& cad = *w.cadBox1;
    for (QStringList* list : {&w.MyHyoustr, &w.MyMemostr, &w.Myzahyostr, &w.Yazirusistr,
                              &w.henkeiText, &w.Myhenmozi, &w.MyFhenmozi})
        list->clear();
    cad.DataAllclear();
    w.FullRepaint();
    cad.RingSakuYameSwitch = true;
    if (w.paintSpeedButton) {
        const QSignalBlocker quiet(w.paintSpeedButton);
        w.paintSpeedButton->setChecked(false);
    }
    w.Leiya1->leyson = cad.MyDraw1->Fleyson;
    BlankLayerNames();
    w.ini_data_read(0);
    ShowUnnamedDrawing(w);
}

} // namespace

void ShowUnnamedDrawing(TFRycad1& w)
{
    TcadBox& cad = *w.cadBox1;
    // A new drawing is the program's own: a DXF save puts the paper's
    // corner at the file's origin, writes what its layers show and names
    // nothing another file held.
    cad.FDxfPlacement = {};
    cad.FDxfLayers = {};
    cad.FDxfHeader = {};
    cad.FSource = {};
    w.ShowSaveReport({});
    ResetLayerStates(cad, *w.Leiya1);
    ShowPaper(*w.Papabox1, cad.FPapa_No);
    w.Leiya1->Repaint();
    w.SaveFileName.clear();
    w.Title_Set();
    w.Speed_GL_hyozi();
    w.N71Click();
    ShowFilePanel(w);
}

bool ReadIntoCanvas(TFRycad1& w, const QString& FileName, OpenPurpose purpose, bool shortFileKept)
{
    if (!CanOpen(FileName))
        return false;

    TcadBox& cad = *w.cadBox1;
    // A JWC or DXF file is read and checked before the drawing shown is
    // dropped for it; its reader tells why it refuses one.
    const DrawingType type = DrawingTypeOf(LowerFileExtension(FileName));
    const bool viaExchange = type == DrawingType::Jwc || type == DrawingType::Dxf;
    ExchangeDrawing exchange;
    if (viaExchange && !exchange.read(w, FileName))
        return false;

    cad.services.ring().Ring_Draw(cad);
    cad.Ring_Switch = true;
    cad.All_Esc(false);
    // The drawing shown is kept aside until the new one has been read.
    DrawingSnapshot kept{std::move(cad.MyDraw1), cad, *w.Leiya1, model::ProgramWideRecords()};
    cad.MyDraw1 = std::make_unique<Tdrawinp>();
    cad.DataAllclear();
    // Only a DXF file's read places the drawing anew and keeps its layers'
    // states for a DXF save; every reader tells what the drawing does not
    // hold as the file did, for every save to name.
    cad.FDxfPlacement = {};
    cad.FDxfLayers = {};
    cad.FDxfHeader = {};
    cad.FSource = {};
    w.sd_cadbox_copy(cad, false);
    bool read = false;
    QString failure;
    try {
        if (viaExchange) {
            exchange.apply(w, purpose);
            read = true;
        } else {
            read = ReadDrawing(w, FileName, failure, shortFileKept);
        }
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    if (!read) {
        kept.restore(cad, *w.Leiya1);
        cad.Ring_Switch = true;
        if (!failure.isEmpty())
            ShowOpenFailure(FileName, failure);
        w.FullRepaint();
        return false;
    }
    kept.store->iro_clear();
    cad.FSource.file = FileName;
    switch (type) {
    case DrawingType::Dxf: cad.FSource.otherProgram = !dxf::FileWrittenHere(FileName); break;
    case DrawingType::Jwc: cad.FSource.otherProgram = !jwc::FileWrittenHere(FileName); break;
    case DrawingType::Jww: break; // told by its open
    case DrawingType::Native:
    case DrawingType::Unknown: cad.FSource.otherProgram = false; break;
    }
    return true;
}

bool TFRycad1::File_Open(const QString& FileName, bool shortFileKept)
{
    openedNote.clear();
    if (!ReadIntoCanvas(*this, FileName, OpenPurpose::Show, shortFileKept))
        return false;
    // The last save's report was of the drawing before.
    ShowSaveReport({});

    TcadBox& cad = *cadBox1;
    cad.services.text().Moziokosahen(cad);
    cad.MResize();
    // With ﾍﾟｲﾝﾄ down the drawing read shows its fills, as the button says.
    if (paintSpeedButton && paintSpeedButton->isChecked()) {
        RefillPaint();
        cad.Firo_Check = false;
    }
    FullRepaint();
    cad.RingSakuYameSwitch = true;
    LeiyabaSakugasyori();
    ShowPaper(*Papabox1, cad.FPapa_No);
    Leiya1->Repaint();
    ShowScaleOfWriteGroup();
    cad.FButonType = dtNo;
    FSencolor = cad.Pen_color[cad.FPencol];
    Fpstyle = cad.FPentyp - 1;
    FBackcolor = cad.Color;
    ShowPenButton();
    NoteDrawingWritten();
    ShowFileNote(openedNote);
    return true;
}

void TFRycad1::Open1Click()
{
    FileChooserRequest request = DrawingBrowserRequest(*this);
    // The browser asks before it hands a drawing back, and stays open when
    // the user keeps the drawing shown.
    request.confirmOpen = [this] { return ConfirmDiscard(*this); };
    const FileChooserAnswer answer = ChooseFile(this, request);
    KeepBrowserState(*this, answer);
    if (!answer.chosen || !CanOpen(answer.fileName))
        return;
    if (!File_Open(answer.fileName))
        return;
    ShowOpenedDrawing(answer.fileName, true);
}

void TFRycad1::ShowOpenedDrawing(const QString& FileName, bool intoRecentList)
{
    if (intoRecentList)
        FileNameKeep1->SetFileName(FileName);
    SaveFileName = FileName;
    SaveFilePath = FolderOf(FileName);
    Title_Set();
    Speed_GL_hyozi();
    N71Click();
    ShowFilePanel(*this);
}

void TFRycad1::FileNameKeep1Select(const QString& SelectFileName)
{
    // With figures to lose, the file is read before the drawing shown is
    // given up for it: a file found damaged is told about without a
    // question. Without them the open itself tells and asks.
    bool shortKept = false;
    if (!CanOpen(SelectFileName))
        return;
    if (cadBox1->MyDraw1->Fdata.Count() != 0 &&
        (!ReadFirst(*this, SelectFileName, shortKept) || !ConfirmDiscard(*this)))
        return;
    if (paintSpeedButton && paintSpeedButton->isChecked()) {
        paintSpeedButton->setChecked(false);
        paintSpeedButtonClick();
    }
    if (!File_Open(SelectFileName, shortKept))
        return;
    // The list keeps its order.
    ShowOpenedDrawing(SelectFileName, false);
}

void TFRycad1::AcceptFiles(const QStringList& FileNames)
{
    if (FileNames.isEmpty())
        return;
    const QString name = FileNames.front();
    const QString ext = LowerFileExtension(name);
    if (IsPictureExtension(ext)) {
        if (Action[23] != nullptr)
            Action[23]->trigger();
        TcadBox& cad = *cadBox1;
        if (cad.services.picture().pictureAdd)
            cad.services.picture().pictureAdd(cad, name);
        // The user picks the dropped picture before moving it.
        cad.All_Esc(false);
        cad.FButonType = dtpictureMove;
    } else if (!CanOpen(name)) {
        // Refused before the drawing shown is dropped for it.
    } else if (bool shortKept = false;
               ReadFirst(*this, name, shortKept) && ConfirmDiscard(*this)) {
        StartNewDrawing(*this);
        if (File_Open(name, shortKept))
            ShowOpenedDrawing(name, true);
    }
    FullRepaint();
}

void TFRycad1::Action43Execute(QObject* /*Sender*/)
{
    if (ConfirmDiscard(*this))
        StartNewDrawing(*this);
}

} // namespace ui
