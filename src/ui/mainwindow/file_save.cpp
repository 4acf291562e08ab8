// Saving drawings: save-as with the chooser and save under the current name.
// The file saved over is kept as its previous copy (".r$$" for a native
// drawing, ".jw$" for a JWW one, ".j$$" for a JWC one, ".dx$" for a DXF
// one): on a fixed disk always, elsewhere when another program wrote it;
// and a copy that holds another program's file is never replaced by a file
// this program wrote, so that what a partner sent survives every save. The
// writers replace the file through a temporary one, so a failed save
// leaves it whole. Every save reports what the written file lacks: what
// the drawing's file held that the drawing does not, and what the writer's
// kind cannot hold.

#include "canvas/tcadbox.h"
#include "exchange/dxf/dxf_reader.h"
#include "exchange/dxf/dxf_writer.h"
#include "exchange/jwc/jwc_data.h"
#include "exchange/jww/jww_drawing.h"
#include "model/native_file/ry_open_save.h"
#include "model/program_records.h"
#include "model/tdrawinp.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "platform/replacing_file.h"
#include "ui/controls/layer_bar.h"
#include "ui/mainwindow/file_common.h"
#include "ui/mainwindow/file_exchange_formats.h"
#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/recent_files.h"

#include <QFileInfo>

#include <exception>
#include <limits>

namespace ui {

namespace {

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

// Whether this program wrote the file, a drawing of the type: a native
// file always; one of another kind as its writer recognises its own. What
// is no regular file, or cannot be read, is taken for another program's.
bool WrittenHere(DrawingType type, const QString& path)
{
    if (!model::IsBoundedRegularFile(path, std::numeric_limits<int64_t>::max()))
        return false;
    switch (type) {
    case DrawingType::Native:
    case DrawingType::Unknown: return true;
    case DrawingType::Jww: return JwwWrittenHere(path);
    case DrawingType::Jwc: return jwc::FileWrittenHere(path);
    case DrawingType::Dxf: return dxf::FileWrittenHere(path);
    }
    return true;
}

// Keeps the file about to be written over as its previous copy where the
// rule says so (see the top of this file), and tells `report` where the
// file that came is kept. False, after a message, when a copy had to be
// made and could not be: nothing is written then.
bool KeepFileSavedOver(TFRycad1& w, DrawingType type, const QString& fileName, model::SaveReport& report)
{
    const QString extension = PreviousCopyExtension(type);
    if (extension.isEmpty() || !QFileInfo::exists(fileName))
        return true;
    const QString copy = model::PreviousCopyName(fileName, extension);
    const bool outside = !WrittenHere(type, fileName);
    // A partner's file on a share or a stick is kept there as on a fixed
    // disk: partners' files arrive there, and this program may not give
    // all of one back.
    if (!outside && w.Drive_Removable(fileName))
        return true;
    // The copy keeps the last file that came from outside.
    if (!outside && QFileInfo(copy).isFile() && !WrittenHere(type, copy)) {
        report.previousCopy = copy;
        report.copyFromOutside = true;
        return true;
    }
    QString words;
    if (!model::KeepPreviousCopy(fileName, extension, &words)) {
        QString reason = QStringLiteral("前の図面を %1 に残せませんでした。").arg(copy);
        if (!words.isEmpty())
            reason += u'\n' + words;
        platform::ShowSaveFailure(fileName, reason);
        return false;
    }
    report.previousCopy = copy;
    report.copyFromOutside = outside;
    return true;
}

// Only JWW and DXF files have a place for solid triangles: a .ryj or JWC
// save writes the rest, and the report says how many the file lacks (the
// drawing keeps them).
void AddSolidsLeftOut(const Tdrawinp& store, DrawingType type, const QString& fileName,
                      model::FileInventory& lacking)
{
    if (type == DrawingType::Jww || type == DrawingType::Dxf)
        return;
    // Counted as the user drew them: a quadrilateral's two halves are one.
    int64_t solids = 0;
    for (size_t i = 0; i < store.Fdata.size(); ++i) {
        const Rdata& r = store.Fdata[i];
        solids += r.ztyp == Drsankaku && r.pflg1 != SolidSecondHalf ? 1 : 0;
    }
    const QString kind = type == DrawingType::Unknown ? QStringLiteral("ryj")
                                                      : LowerFileExtension(fileName).mid(1);
    lacking.add(model::Lack::SolidsLeftOut, kind, solids);
}

// Only a JWW file carries pictures inside it: a save of another kind names
// those of a JWW drawing that it cannot hold (it writes the pictures by
// their names alone, or not at all).
void AddBundledPicturesLeftOut(const Tdrawinp& store, DrawingType type,
                               model::FileInventory& lacking)
{
    if (type == DrawingType::Jww)
        return;
    lacking.add(model::Lack::BundledPicture, QString(), int64_t(store.JwwBundledImages().size()));
}

// JWW and JWC files hold their texts, names and comment in code page 932:
// a character it has no form for goes out as "?".
void AddCharactersReplaced(const Tdrawinp& store, DrawingType type, model::FileInventory& lacking)
{
    if (type != DrawingType::Jww && type != DrawingType::Jwc)
        return;
    const auto check = [&lacking](const QString& s) {
        for (const char32_t c : platform::Cp932Replaced(s))
            lacking.add(model::Lack::CharactersReplaced, QString::fromUcs4(&c, 1));
    };
    std::vector<char> looked(size_t(store.FStrList.size()), 0);
    for (size_t i = 0; i < store.Fdata.size(); ++i) {
        const Rdata& r = store.Fdata[i];
        if (r.ztyp != DrMozi || r.s < 0 || r.s >= store.FStrList.size() || looked[size_t(r.s)] != 0)
            continue;
        looked[size_t(r.s)] = 1;
        check(store.FStrList.at(r.s));
    }
    const model::ProgramRecords& records = model::ProgramWideRecords();
    for (int g = 0; g < 16; ++g) {
        check(records.Names.groupName(g));
        for (int l = 0; l < 16; ++l)
            check(records.Names.layerName(g, l));
    }
    check(records.FirstSeta.JwFile_Koment);
}

} // namespace

bool WriteDrawing(TFRycad1& w, const QString& fileName, bool keepPrevious, model::SaveReport* report)
{
    const DrawingType type = DrawingTypeOf(LowerFileExtension(fileName));
    // The native and JWW writers tell of some refusals themselves.
    const bool writerTells = type == DrawingType::Native || type == DrawingType::Jww;
    model::SaveReport made;
    made.file = fileName;
    // A file the user may not write is left as it is, and so is a folder
    // the new file cannot go into: before any copy is made.
    if (const QString refused = platform::ReplacingFile::TargetRefusal(fileName); !refused.isEmpty()) {
        platform::ShowSaveFailure(fileName, refused);
        return false;
    }
    if (const QString refused = platform::ReplacingFile::FolderRefusal(fileName); !refused.isEmpty()) {
        platform::ShowSaveFailure(fileName, QStringLiteral("フォルダー %1 に書き込めません。\n%2")
                                      .arg(QFileInfo(fileName).absolutePath(), refused));
        return false;
    }
    model::FileInventory lacking;
    try {
        if (keepPrevious && !KeepFileSavedOver(w, type, fileName, made))
            return false;
        QString reason;
        bool written = false;
        switch (type) {
        case DrawingType::Jww: written = WriteJwwDrawingFile(w, fileName, reason); break;
        case DrawingType::Jwc: written = WriteJwcDrawing(w, fileName, reason, lacking); break;
        case DrawingType::Dxf: written = WriteDxfDrawing(w, fileName, reason, lacking); break;
        case DrawingType::Native:
        case DrawingType::Unknown: written = WriteNativeDrawing(w, fileName, reason); break;
        }
        if (!written) {
            if (!reason.isEmpty() || !writerTells)
                platform::ShowSaveFailure(fileName, reason);
            return false;
        }
    } catch (const std::exception& e) {
        platform::ShowSaveFailure(fileName, QString::fromLocal8Bit(e.what()));
        return false;
    }
    // What the drawing's file held first, then what the writer could not.
    const model::DrawingSource& source = w.cadBox1->FSource;
    made.inventory = source.inventory;
    // A JWW save gives back the header of the JWW file the drawing came
    // from, in its own version; a save of another kind has no place for
    // the header and writes no version of it.
    if (type == DrawingType::Jww && !source.jwwHeader.isEmpty())
        made.inventory.drop(model::Lack::HeaderSetting);
    else
        made.inventory.drop(model::Lack::FileVersion);
    // Each figure's curve attribute goes back with it in a JWW file.
    if (type == DrawingType::Jww)
        made.inventory.drop(model::Lack::CurveAttributes);
    // A DXF save gives back the insertion base, the points' display and
    // the line types of the DXF file the drawing came from; its line types'
    // scale too, or the writer says it did not.
    if (type == DrawingType::Dxf && w.cadBox1->FDxfHeader.fromDxf) {
        made.inventory.drop(model::Lack::HeaderSetting, dxf::kInsertionBaseSetting);
        made.inventory.drop(model::Lack::HeaderSetting, dxf::kPointDisplaySetting);
        made.inventory.drop(model::Lack::HeaderSetting, dxf::kLineTypeScaleSetting);
        made.inventory.drop(model::Lack::LineTypesAsNearest);
    }
    made.inventory.add(lacking);
    AddSolidsLeftOut(*w.cadBox1->MyDraw1, type, fileName, made.inventory);
    AddBundledPicturesLeftOut(*w.cadBox1->MyDraw1, type, made.inventory);
    AddCharactersReplaced(*w.cadBox1->MyDraw1, type, made.inventory);
    if (report)
        *report = std::move(made);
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
    model::SaveReport report;
    if (!WriteDrawing(*this, answer.fileName, true, &report))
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
    ShowSaveReport({report});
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
    model::SaveReport report;
    if (!WriteDrawing(*this, SaveFileName, true, &report))
        return;
    update_data = false;
    NoteDrawingWritten();
    // Saving as JWW fits the view to the paper again.
    if (DrawingTypeOf(LowerFileExtension(SaveFileName)) == DrawingType::Jww) {
        cadBox1->MResize();
        FullRepaint();
    }
    FileNameKeep1->SetFileName(SaveFileName);
    ShowSaveReport({report});
}

} // namespace ui
