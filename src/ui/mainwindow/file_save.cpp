// Saving drawings: save-as with the chooser and save under the current name.
// The previous file is kept on a fixed disk (".r$$" for a native drawing,
// ".jw$" for a JWW one, ".j$$" for a JWC one, ".dx$" for a DXF one); the
// writers replace the file through a temporary one, so a failed save leaves
// it whole.

#include "canvas/tcadbox.h"
#include "exchange/dxf/dxf_not_read.h"
#include "exchange/jww/jww_drawing.h"
#include "model/native_file/ry_open_save.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"
#include "ui/controls/layer_bar.h"
#include "ui/mainwindow/file_common.h"
#include "ui/mainwindow/file_exchange_formats.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/recent_files.h"

#include <QFileInfo>

#include <exception>

namespace ui {

namespace {

void ShowSaveFailure(const QString& fileName, const QString& reason)
{
    QString text = QStringLiteral("%1 に保存できませんでした。").arg(fileName);
    if (!reason.isEmpty())
        text += u'\n' + reason;
    platform::MessageDlg(text, platform::MsgKind::Error, platform::MbOK);
}

// The writers of the drawing types. False when nothing was written;
// `reason` then says why unless the writer told the user itself.
bool WriteNativeDrawing(TFRycad1& w, const QString& fileName, QString& reason)
{
    TRyOpenSaveobj obj(fileName);
    if (obj.Ry_save_bk(RyCanvas{*w.cadBox1, *w.cadBox1->MyDraw1}, *w.Leiya1))
        return true;
    // A text too long for the file was told by the writer itself.
    reason = obj.errorString();
    return false;
}

bool WriteJwwDrawingFile(TFRycad1& w, const QString& fileName, QString& reason)
{
    TcadBox& cad = *w.cadBox1;
    const JwwDrawingSource source{cad, *cad.MyDraw1, *w.Leiya1, model::ProgramWideRecords()};
    return SaveJwwDrawing(fileName, source, &reason);
}

// The copy of the file being written over that each type keeps. A DXF file
// keeps one too: the file there may be a partner's, which holds what this
// program does not read (layouts, external references) and would lose for
// good.
QString PreviousCopyExtension(DrawingType type)
{
    switch (type) {
    case DrawingType::Native: return QStringLiteral(".r$$");
    case DrawingType::Jww: return QStringLiteral(".jw$");
    case DrawingType::Jwc: return QStringLiteral(".j$$");
    case DrawingType::Dxf: return QStringLiteral(".dx$");
    case DrawingType::Unknown: break;
    }
    return {};
}

// What the written file lacks of the DXF file the drawing came from, before
// what the writer left out of the drawing itself.
void TellNotWritten(TFRycad1& w)
{
    const QString lacking = dxf::NotWrittenNote(w.cadBox1->FDxfNotRead);
    if (lacking.isEmpty())
        return;
    w.savedNote = w.savedNote.isEmpty() ? lacking : lacking + QStringLiteral(" / ") + w.savedNote;
}

// Only JWW and DXF files have a place for solid triangles: a .ryj or JWC
// save writes the rest, and the user hears what the file lacks (the drawing
// keeps them).
void TellSolidsNotWritten(const Tdrawinp& store, DrawingType type, const QString& fileName)
{
    if (type == DrawingType::Jww || type == DrawingType::Dxf)
        return;
    // Counted as the user drew them: a quadrilateral's two halves are one.
    int solids = 0;
    for (size_t i = 0; i < store.Fdata.size(); ++i) {
        const Rdata& r = store.Fdata[i];
        solids += r.ztyp == Drsankaku && r.pflg1 != SolidSecondHalf ? 1 : 0;
    }
    if (solids == 0)
        return;
    const QString kind = type == DrawingType::Unknown ? QStringLiteral("ryj")
                                                      : LowerFileExtension(fileName).mid(1);
    platform::MessageDlg(
        QStringLiteral("ソリッド %1 個は %2 ファイルに保存できないため、保存されていません。")
            .arg(solids)
            .arg(kind),
        platform::MsgKind::Warning, platform::MbOK);
}

} // namespace

bool WriteDrawing(TFRycad1& w, const QString& fileName, bool keepPrevious)
{
    const WaitCursor wait;
    const DrawingType type = DrawingTypeOf(LowerFileExtension(fileName));
    const QString copyExtension = keepPrevious ? PreviousCopyExtension(type) : QString();
    // The native and JWW writers tell of some refusals themselves.
    const bool writerTells = type == DrawingType::Native || type == DrawingType::Jww;
    w.savedNote.clear();
    try {
        if (!copyExtension.isEmpty() && !w.Drive_Removable(fileName) &&
            QFileInfo::exists(fileName)) {
            QString words;
            if (!model::KeepPreviousCopy(fileName, copyExtension, &words)) {
                QString reason = QStringLiteral("前の図面を %1 に残せませんでした。")
                                     .arg(model::PreviousCopyName(fileName, copyExtension));
                if (!words.isEmpty())
                    reason += u'\n' + words;
                ShowSaveFailure(fileName, reason);
                return false;
            }
        }
        QString reason;
        bool written = false;
        switch (type) {
        case DrawingType::Jww: written = WriteJwwDrawingFile(w, fileName, reason); break;
        case DrawingType::Jwc: written = WriteJwcDrawing(w, fileName, reason); break;
        case DrawingType::Dxf: written = WriteDxfDrawing(w, fileName, reason); break;
        case DrawingType::Native:
        case DrawingType::Unknown: written = WriteNativeDrawing(w, fileName, reason); break;
        }
        if (!written) {
            if (!reason.isEmpty() || !writerTells)
                ShowSaveFailure(fileName, reason);
            return false;
        }
    } catch (const std::exception& e) {
        ShowSaveFailure(fileName, QString::fromLocal8Bit(e.what()));
        return false;
    }
    TellNotWritten(w);
    TellSolidsNotWritten(*w.cadBox1->MyDraw1, type, fileName);
    return true;
}

TFRycad1::DrawingMark TFRycad1::CurrentDrawingMark()
{
    TcadBox& cad = *cadBox1;
    TRyOpenSaveobj image{QString()};
    return {cad.MyDraw1->Fdata.changeMark(),
            image.SettingsImage(RyCanvas{cad, *cad.MyDraw1}, *Leiya1)};
}

bool TFRycad1::DrawingChanged()
{
    return update_data || CurrentDrawingMark() != writtenMark_;
}

void TFRycad1::NoteDrawingWritten()
{
    writtenMark_ = CurrentDrawingMark();
    // A backup of it would only repeat its file.
    backedUpMark_ = writtenMark_;
}

bool TFRycad1::N15Click()
{
    // An empty drawing is saved too: its paper, scales, layer names and
    // comment are worth keeping, and a save-as that shows nothing looks
    // broken.
    FileChooserRequest request = DrawingBrowserRequest(*this);
    request.save = true;
    request.presetName = SaveFileName;
    request.comment = model::ProgramWideRecords().FirstSeta.JwFile_Koment;
    update_data = true;
    const FileChooserAnswer answer = ChooseFile(this, request);
    KeepBrowserState(*this, answer);
    if (!answer.chosen || !AcceptDrawingType(answer.fileName, true))
        return false;
    if (answer.comment)
        model::ProgramWideRecords().FirstSeta.JwFile_Koment = *answer.comment;
    cadBox1->MyDraw1->Mozi_seiri();
    if (!WriteDrawing(*this, answer.fileName, true))
        return false;
    NoteDrawingWritten();
    SaveFileName = answer.fileName;
    SaveFilePath = FolderOf(answer.fileName);
    Title_Set();
    FileNameKeep1->SetFileName(SaveFileName);
    ShowFilePanel(*this);
    // Only now: the switch to the file panel marks the drawing as changed,
    // and the drawing is the one just written.
    update_data = false;
    ShowFileNote(savedNote);
    return true;
}

void TFRycad1::Action48Execute(QObject* /*Sender*/)
{
    if (SaveFileName.isEmpty()) {
        N15Click();
        return;
    }
    if (!AcceptDrawingType(SaveFileName, true))
        return;
    cadBox1->MyDraw1->Mozi_seiri();
    if (!WriteDrawing(*this, SaveFileName, true))
        return;
    update_data = false;
    NoteDrawingWritten();
    // Saving as JWW fits the view to the paper again.
    if (DrawingTypeOf(LowerFileExtension(SaveFileName)) == DrawingType::Jww) {
        cadBox1->MResize();
        FullRepaint();
    }
    FileNameKeep1->SetFileName(SaveFileName);
    ShowFileNote(savedNote);
}

} // namespace ui
