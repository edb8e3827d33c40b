// Opens the program on a history with a drawing over its chart: a shape of
// each kind and a picture, three of them chosen, for looking at the real
// window (under Xvfb with a screenshot, or on a desktop).
// Usage: drawing_preview HISTORY [SECONDS [preview]]
// SECONDS 0 or none: until closed; preview opens Print Preview over it.
#include <QApplication>
#include <QFileDialog>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QTimer>

#include "app/application.h"
#include "app/main_window.h"
#include "commands/command_ids.h"
#include "drawing/picture_object.h"
#include "drawing/polygon_object.h"
#include "drawing/shape_object.h"
#include "view/page_view.h"
#include "widgets/modal.h"

namespace {

using namespace quillmark;

// The raw pointer is taken before the move, because object is null afterwards. It owns nothing and
// is good only while the document holds the object.
PageObject* Add(Drawing& document, std::unique_ptr<PageObject> object) {
    PageObject* added = object.get();
    document.AddObject(std::move(object));
    return added;
}

PageObject* AddShape(Drawing& document, int kind, const QRect& bounds, std::uint32_t fill,
                     std::uint32_t pen, int width) {
    auto shape = std::make_unique<ShapeObject>(bounds);
    shape->m_shapeKind = kind;
    shape->m_fill.colour = fill;
    shape->m_outline = {kPenInsideFrame, width, width, pen};
    return Add(document, std::move(shape));
}

// A small picture: a sun over a hill.
QMimeData* Picture() {
    QImage image(96, 72, QImage::Format_RGB32);
    // 3780 dots per metre is about 96 to the inch (3780 x 0.0254 = 96.01), so the image measures
    // an inch by three quarters of an inch.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(QColor(170, 210, 255));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 200, 0));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(68, 20), 12, 12);
    painter.setBrush(QColor(60, 150, 60));
    // The ellipse spans -20 to 120 across and 45 to 115 down, past the 96 by 72 image, so clipping
    // leaves just its top as the hill.
    painter.drawEllipse(QRect(-20, 45, 140, 70));
    painter.end();
    auto* data = new QMimeData;
    data->setImageData(image);
    return data;
}

void Decorate(PageView& view) {
    Drawing& document = view.Document();
    PageObject* rect =
        AddShape(document, shapeRectangle, EdgeRect(-600, 250, -460, 130), 0x80C0E0, 0x004080, 3);
    AddShape(document, shapeRoundRectangle, EdgeRect(-430, 250, -290, 130), 0xFFE080, 0xA06000, 2);
    PageObject* ellipse =
        AddShape(document, shapeEllipse, EdgeRect(-260, 250, -120, 140), 0xA0FFA0, 0x008000, 2);
    AddShape(document, shapeLine, EdgeRect(-600, 90, 150, 20), 0, 0x0000FF, 4);
    auto poly = std::make_unique<PolygonObject>(EdgeRect(-90, 260, 50, 130));
    // The fourth vertex, at height 180 between the base at 140 and the tip at 260, cuts a notch
    // that makes an arrowhead. The capacity set below matches the four vertices.
    poly->m_vertices =
        QPolygon({QPoint(-90, 140), QPoint(-20, 260), QPoint(50, 140), QPoint(-20, 180)});
    poly->m_vertexCapacity = 4;
    poly->m_filled = true;
    poly->m_fill.colour = 0xFF80C0;
    poly->m_outline = {kPenInsideFrame, 2, 2, 0x600060};
    PageObject* polygon = Add(document, std::move(poly));
    const std::unique_ptr<QMimeData> picture(Picture());
    view.EmbedFromData(*picture, view.DocToClient(QPoint(80, 255)));
    // The first choice passes false and the next two true, which adds them to it, so all three end
    // up chosen together.
    view.ChooseObject(rect, false);
    view.ChooseObject(ellipse, true);
    view.ChooseObject(polygon, true);
    view.OnActivateView(true);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // QApplication has already taken Qt's own options out of argc and argv, so the count covers
    // the program's arguments alone.
    if (argc < 2) return 2;
    const QString history = QString::fromLocal8Bit(argv[1]);
    // Set before InitInstance, so that dialogs shown during startup are answered too. The preview
    // really runs, file dialogs take the history, and the rest are rejected.
    quillmark::SetModalHookForTests([&history](QDialog& dialog) {
        if (qobject_cast<QPrintPreviewDialog*>(&dialog)) return dialog.exec();
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        // The price file is not asked for; the history is chosen.
        if (!files || files->windowTitle() ==
                          QCoreApplication::translate("PageView", "Where is the price file?"))
            return int(QDialog::Rejected);
        files->selectFile(history);
        // QFileDialog::accept is protected, so it is invoked by name. If it does not go through,
        // result() is still Rejected.
        QMetaObject::invokeMethod(files, "accept");
        return files->result();
    });
    quillmark::Application app;
    if (!app.InitInstance({})) return 1;
    QTimer::singleShot(1500, &application, [&app] {
        quillmark::PageView* view = app.MainFrame()->ActiveView();
        if (!view) return;
        app.MainFrame()->TriggerCommand(quillmark::cmd::HistoryOpen);
        view->ShowChart();
        app.MainFrame()->setGeometry(0, 0, 1100, 640);  // where no window manager maximises
        Decorate(*view);
    });
    if (argc > 3 && QString::fromLocal8Bit(argv[3]) == QLatin1String("preview")) {
        // Due a second after the drawing is added at 1500 ms, so that the preview has something to
        // show.
        QTimer::singleShot(2500, &application, [&app] {
            app.MainFrame()->TriggerCommand(quillmark::cmd::FilePrintPreview);
        });
    }
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    // Text that is not a number gives 0 and leaves the window open. The time runs from here, not
    // from the drawing: 1 quits before the 1500 ms are up.
    if (seconds > 0) QTimer::singleShot(seconds * 1000, &application, &QApplication::quit);
    return application.exec();
}
