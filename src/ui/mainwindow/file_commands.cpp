// The file items of the main menu, the recent-file list, the backup timer
// and the drop target of the main window.

#include "ui/mainwindow/main_window.h"
#include "ui/mainwindow/recent_files.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>


namespace ui {

namespace {

// The local files of a drag, in drag order.
QStringList LocalFiles(const QMimeData* data)
{
    QStringList names;
    if (data == nullptr || !data->hasUrls())
        return names;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            names << url.toLocalFile();
    return names;
}

// Takes the window's drag and drop events while it accepts drops.
class DropTarget : public QObject {
public:
    explicit DropTarget(TFRycad1& w) : QObject(&w), w_(w) {}

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != &w_)
            return false;
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDropEvent*>(e);
            if (!LocalFiles(drag->mimeData()).isEmpty())
                drag->acceptProposedAction();
            return true;
        }
        if (e->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(e);
            const QStringList names = LocalFiles(drop->mimeData());
            if (names.isEmpty())
                return true;
            drop->acceptProposedAction();
            // What no reader reports itself goes on to the application's
            // handler, which shows it.
            w_.AcceptFiles(names);
            return true;
        }
        return false;
    }

private:
    TFRycad1& w_;
};

} // namespace

void TFRycad1::CreateFileCommands()
{
    Open1 = new QAction(QStringLiteral("ﾌｧｲﾙを開く"), this);
    N15 = new QAction(QStringLiteral("名前をつけて保存"), this);
    N80 = new QAction(QStringLiteral("経歴のクリア"), this);
    FileMenu->insertAction(Exit1, Open1);
    FileMenu->insertAction(Exit1, N15);
    FileMenu->insertAction(Exit1, N80);
    FileMenu->insertSeparator(Exit1);
    connect(Open1, &QAction::triggered, this, [this] { Open1Click(); });
    connect(N15, &QAction::triggered, this, [this] { N15Click(); });
    connect(N80, &QAction::triggered, this, [this] { N80Click(); });

    // The recent names follow the menu's last item.
    FileNameKeep1 = new TFileNameKeep(this);
    FileNameKeep1->OnSelect = [this](const QString& name) { FileNameKeep1Select(name); };
    FileNameKeep1->setParentMenu(FileMenu);

    SaveAs = [this] { return N15Click(); };
    BindAction(43, [this](QObject* sender) { Action43Execute(sender); });

    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1.start();

    installEventFilter(new DropTarget(*this));
}

void TFRycad1::N80Click()
{
    FileNameKeep1->cls();
}

} // namespace ui
