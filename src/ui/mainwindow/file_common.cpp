/*
 * Helpers shared by the window's open, save and batch commands. A file name is reduced to its
 * lower-case extension, which alone decides the drawing type; the content is not looked at here.
 * Other helpers carry the browser's state between the window and a request, and bring layer
 * states, layer names and the paper box to a known state.
 */
#include "ui/mainwindow/file_common.h"

#include "canvas/tcadbox.h"
#include "model/native_file/ry_open_save.h"
#include "model/program_records.h"
#include "platform/message_box.h"
#include "ui/canvas_widget.h"
#include "ui/controls/layer_bar.h"
#include "ui/mainwindow/main_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <limits>

namespace ui {

namespace {

// Lower case with the dot, as LowerFileExtension returns them, because the comparison is exact.
constexpr std::array<const char*, 9> kPictureExtensions{".bmp", ".wmf", ".emf", ".jpg", ".png",
                                                        ".gif", ".tiff", ".tif", ".jpeg"};

} // namespace

// Only the last path part is searched, so a dot in a folder name does not count.
// "/a.b/Plan.v2.RYJ" gives ".ryj", "/a.b/plan" an empty string.
QString LowerFileExtension(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

// Expects the result of LowerFileExtension: ".RYJ" or "ryj" would be Unknown.
DrawingType DrawingTypeOf(const QString& lowerExtension)
{
    if (lowerExtension == QLatin1String(".ryj"))
        return DrawingType::Native;
    if (lowerExtension == QLatin1String(".jww"))
        return DrawingType::Jww;
    if (lowerExtension == QLatin1String(".jwc"))
        return DrawingType::Jwc;
    if (lowerExtension == QLatin1String(".dxf"))
        return DrawingType::Dxf;
    return DrawingType::Unknown;
}

// Tells the user itself when it refuses, so a caller just stops on false.
bool AcceptDrawingType(const QString& fileName, bool saving)
{
    switch (DrawingTypeOf(LowerFileExtension(fileName))) {
    case DrawingType::Native:
    case DrawingType::Jww:
    case DrawingType::Jwc:
    case DrawingType::Dxf:
        return true;
    case DrawingType::Unknown:
        break;
    }
    if (saving)
        platform::MessageDlg(
            QStringLiteral("このファイル名では保存できません。拡張子を .ryj、.jww、.jwc か .dxf にしてください。"),
            platform::MsgKind::Warning, platform::MbOK);
    else
        platform::ShowMessage(QStringLiteral("このファイルはRycadで読めるcadファイルではありません！"));
    return false;
}

bool IsPictureExtension(const QString& lowerExtension)
{
    for (const char* e : kPictureExtensions)
        if (lowerExtension == QLatin1String(e))
            return true;
    return false;
}

// An empty result means the file could be opened for reading. The tests go from the plainest cause
// to the system's own error text, so the first that applies is the one reported.
QString UnreadableDrawingReason(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return QStringLiteral("ファイルが見つかりません。");
    if (!model::IsBoundedRegularFile(fileName, std::numeric_limits<int64_t>::max()))
        return QStringLiteral("図面ファイルではありません。");
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return f.errorString();
    return {};
}

void ShowOpenFailure(const QString& fileName, const QString& reason)
{
    // Both values go into one arg call, so a "%2" within the file name is not taken for the place
    // of the reason.
    platform::MessageDlg(QStringLiteral("%1 を開けません。\n%2").arg(fileName, reason),
                         platform::MsgKind::Error, platform::MbOK);
}

// A canvas without figures is given up unasked; otherwise any answer but Yes keeps the drawing.
bool ConfirmDiscard(TFRycad1& w)
{
    if (w.cadBox1->MyDraw1->Fdata.Count() == 0)
        return true;
    return platform::MessageDlg(QStringLiteral("現図面が破棄されますがよろしいですか？"),
                                platform::MsgKind::Warning,
                                platform::MbYes | platform::MbCancel) == platform::MsgResult::Yes;
}

// The canvas and widget pointers are borrowed from the window, so the request must not outlive it.
// The save flag keeps its default, false.
FileChooserRequest DrawingBrowserRequest(TFRycad1& w)
{
    FileChooserRequest request;
    request.folder = w.SaveFilePath;
    request.mainCanvas = w.cadBox1.get();
    request.placeOver = w.canvasWidget;
    request.kind = w.OpenFileType;
    request.sortColumn = w.SColumnToSort;
    request.sortDescending = w.SColumn_sortHan;
    return request;
}

// Values the chooser left unset change nothing, as after ShowFileDialog. A kind outside 0 to 3 is
// ignored, while a sort column is clamped, so 7 becomes 3. The direction has no unset state of its
// own and is taken only along with a column.
void KeepBrowserState(TFRycad1& w, const FileChooserAnswer& answer)
{
    if (answer.kind && *answer.kind >= 0 && *answer.kind <= 3)
        w.OpenFileType = static_cast<uint8_t>(*answer.kind);
    if (answer.sortColumn) {
        w.SColumnToSort = static_cast<int8_t>(std::clamp(*answer.sortColumn, 0, 3));
        w.SColumn_sortHan = answer.sortDescending;
    }
}

void ShowFilePanel(TFRycad1& w)
{
    // The file panel's action is greyed while its panel cannot be made.
    if (w.MyFrame[15] == nullptr && w.Action[24] != nullptr)
        w.Action[24]->trigger();
}

// The canvas, its drawing store and the layer bar each hold their own copy of this state, so all
// are set together; resetting one alone would let the bar show something other than what the
// drawing uses.
void ResetLayerStates(TcadBox& cad, TLeiya& bar)
{
    cad.FWriteGrupe_No = 0;
    cad.FWriteReiya_No = 0;
    bar.FWriteGrupe_No = 0;
    bar.FWriteReiya_No = 0;
    bar.FRG_ban = 0;
    for (size_t g = 0; g < 16; ++g) {
        bar.LGCheck[g] = LayerEditable;
        bar.FR_ban[g] = 0;
        for (size_t l = 0; l < 16; ++l) {
            bar.Read_Check[g][l] = LayerEditable;
            cad.MyDraw1->FRead_Check[g][l] = LayerEditable;
            bar.LCheck[g][l] = LayerEditable;
        }
    }
}

void ShowPaper(QComboBox& box, int paperNo)
{
    // Without the blocker, setting the row would signal a paper change as if the user had chosen
    // it.
    const QSignalBlocker quiet(&box);
    // Rows follow the paper numbers up to 4; later ones sit three lower, so paper 8 is row 5.
    box.setCurrentIndex(paperNo < 5 ? paperNo : paperNo - 3);
}

// The names belong to the whole program, not to one canvas. A blank name is stored as one space,
// not as an empty string.
void BlankLayerNames()
{
    model::LayerGroupNames& names = model::ProgramWideRecords().Names;
    for (int g = 0; g < 16; ++g) {
        names.setGroupName(g, QStringLiteral(" "));
        for (int l = 0; l < 16; ++l)
            names.setLayerName(g, l, QStringLiteral(" "));
    }
}

QString FolderOf(const QString& fileName)
{
    // A relative name is resolved against the working directory. The root folder already ends with
    // a slash, hence the test before adding one.
    QString folder = QFileInfo(fileName).absolutePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace ui
