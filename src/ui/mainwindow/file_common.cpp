#include "ui/mainwindow/file_common.h"

#include "canvas/tcadbox.h"
#include "platform/message_box.h"
#include "ui/mainwindow/tfrycad1.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFileInfo>

#include <array>

namespace ui {

namespace {

struct PeerFormat {
    const char* extension;
    const char* name;
};
constexpr std::array<PeerFormat, 3> kPeerFormats{{
    {".jww", "JWW"},
    {".jwc", "JWC"},
    {".dxf", "DXF"},
}};

constexpr std::array<const char*, 9> kPictureExtensions{".bmp", ".wmf", ".emf", ".jpg", ".png",
                                                        ".gif", ".tiff", ".tif", ".jpeg"};

} // namespace

QString LowerFileExtension(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

DrawingType DrawingTypeOf(const QString& lowerExtension)
{
    if (lowerExtension == QLatin1String(".ryj"))
        return DrawingType::Native;
    if (lowerExtension == QLatin1String(".jww"))
        return DrawingType::Jww;
    return PeerFormatName(lowerExtension).isEmpty() ? DrawingType::Unknown : DrawingType::Peer;
}

QString PeerFormatName(const QString& lowerExtension)
{
    for (const PeerFormat& f : kPeerFormats)
        if (lowerExtension == QLatin1String(f.extension))
            return QString::fromLatin1(f.name);
    return {};
}

bool AcceptDrawingType(const QString& fileName, bool saving)
{
    const QString ext = LowerFileExtension(fileName);
    switch (DrawingTypeOf(ext)) {
    case DrawingType::Native:
    case DrawingType::Jww:
        return true;
    case DrawingType::Peer: {
        const QString text = saving ? QStringLiteral("%1形式ではまだ保存できません。")
                                    : QStringLiteral("%1形式のファイルはまだ開けません。");
        platform::MessageDlg(text.arg(PeerFormatName(ext)), platform::MsgKind::Warning,
                             platform::MbOK);
        return false;
    }
    case DrawingType::Unknown:
        break;
    }
    if (saving)
        platform::MessageDlg(
            QStringLiteral("このファイル名では保存できません。拡張子を .ryj か .jww にしてください。"),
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

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

bool ConfirmDiscard(TFRycad1& w)
{
    if (w.cadBox1->MyDraw1->Fdata.Count() == 0)
        return true;
    return platform::MessageDlg(QStringLiteral("現図面が破棄されますがよろしいですか？"),
                                platform::MsgKind::Warning,
                                platform::MbYes | platform::MbCancel) == platform::MsgResult::Yes;
}

void ShowFilePanel(TFRycad1& w)
{
    // The file panel's action is greyed while its panel cannot be made.
    if (w.MyFrame[15] == nullptr && w.Action[24] != nullptr)
        w.Action[24]->trigger();
}

QString FolderOf(const QString& fileName)
{
    QString folder = QFileInfo(fileName).absolutePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace ui
