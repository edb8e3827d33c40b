// Pictures as a drawing file holds them: whatever this machine can show,
// opening and saving writes every picture's storage back as it was read,
// and a picture that cannot be shown draws a placeholder saying why.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "document/compound_file.h"
#include "document/drawing_file.h"
#include "drawing/drawing.h"
#include "drawing/picture_object.h"

using namespace quillmark;

// The table below stores whole storages as column values, which needs the type registered at
// global scope.
Q_DECLARE_METATYPE(quillmark::CompoundStorage)

namespace {

// Each char becomes the unsigned byte with the same bits, so values above 127 survive the change
// of type.
std::vector<std::uint8_t> Vector(const QByteArray& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Differs top to bottom and left to right.
QByteArray Png() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    painter.fillRect(0, 16, 32, 16, Qt::blue);
    // The green strip is painted last and covers the left quarter of both the red and the blue
    // half.
    painter.fillRect(0, 0, 8, 32, Qt::green);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Stream names must differ within one list: emplace keeps the first entry and ignores a later one
// of the same name.
CompoundStorage Storage(std::initializer_list<std::pair<const char*, QByteArray>> streams) {
    CompoundStorage storage;
    for (const auto& [name, bytes] : streams) storage.streams.emplace(name, Vector(bytes));
    return storage;
}

}  // namespace

class StoredPicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openThenSaveKeepsEveryPictureStorage_data();
    void openThenSaveKeepsEveryPictureStorage();
};

// Each row gives a storage and whether its picture can be shown; every row must come back
// unchanged either way.
void StoredPicturesTest::openThenSaveKeepsEveryPictureStorage_data() {
    QTest::addColumn<CompoundStorage>("storage");
    QTest::addColumn<bool>("shown");
    const QByteArray png = Png();
    const QByteArray foreign("QMKX-1\r\nA picture format no image reader here knows.\r\n");
    QTest::newRow("valid PNG") << Storage({{"Picture", png}}) << true;
    QTest::newRow("bytes no reader decodes") << Storage({{"Picture", foreign}}) << false;
    // Half the PNG keeps its signature but lacks the rest of the file. The stream beside it has
    // nothing to do with the image and still has to be kept.
    QTest::newRow("truncated PNG, beside another stream")
        << Storage({{"Picture", png.left(png.size() / 2)}, {"\001Ole", QByteArray(20, '\2')}})
        << false;
    // 5000 bytes are above the 4096 byte limit below which compound files use the mini stream, so
    // the 20 byte and the 5000 byte stream are stored in different ways.
    CompoundStorage noPicture =
        Storage({{"\001Ole", QByteArray(20, '\2')}, {"CONTENTS", QByteArray(5000, '\3')}});
    // A storage within the storage, so that keeping only the top level of streams would not be
    // enough.
    noPicture.AddStorage("Inner").streams.emplace("Data", Vector("inner"));
    QTest::newRow("storage without \"Picture\"") << noPicture << false;
}

void StoredPicturesTest::openThenSaveKeepsEveryPictureStorage() {
    QFETCH(CompoundStorage, storage);
    QFETCH(bool, shown);
    QTemporaryDir folder;
    DrawingFile file;
    OleObjRecord picture;
    picture.base.bounds = {-50, 50, 50, -50};
    picture.extent = {846, 846};
    // This number ties the record to the storage named "Embedding 1" below.
    picture.item.number = 1;
    file.contents.m_objects.push_back(picture);
    // Written as another program may have written it.
    CompoundStorage root;
    // The compound file is put together by hand, so the storage under test has not passed through
    // the drawing's own saving before it is opened.
    root.streams.emplace("Contents", EncodeDrawingContents(file.contents));
    root.AddStorage("Embedding 1") = storage;
    const QString before = folder.filePath(QStringLiteral("before.drw"));
    const QString after = folder.filePath(QStringLiteral("after.drw"));
    WriteCompoundFile(QFile::encodeName(before).toStdString(), root);

    Drawing document(QStringLiteral("Zel1"));
    QString error;
    QVERIFY2(document.OnOpenDocument(before, error), qPrintable(error));
    QCOMPARE(document.Objects().size(), 1u);
    const auto* object = dynamic_cast<const PictureObject*>(document.Objects()[0].get());
    QVERIFY(object && object->m_clientItem);
    // Problem is empty exactly when the picture can be shown; the text appears in the failure
    // message otherwise.
    QVERIFY2(object->m_clientItem->Problem().isEmpty() == shown,
             qPrintable(object->m_clientItem->Problem()));
    if (!shown) QVERIFY(!object->m_clientItem->Description().isEmpty());
    QVERIFY2(document.OnSaveDocument(after, error), qPrintable(error));

    const CompoundStorage saved = ReadCompoundFile(QFile::encodeName(after).toStdString());
    const CompoundStorage* savedStorage = saved.FindStorage("Embedding 1");
    QVERIFY(savedStorage);
    // The whole storage is compared with the original, not just its "Picture" stream.
    QVERIFY(*savedStorage == storage);
    // Saving must not add a second storage for the same picture.
    QCOMPARE(saved.storages.size(), 1u);

    // On a page with y up: a picture shows its colours, any other the grey
    // placeholder.
    QImage canvas(120, 120, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setTransform(QTransform(1, 0, 0, -1, 60, 60));
    object->Paint(painter, true);
    painter.end();
    // The picture covers pixels 10 to 110, so (80, 30) falls at about column 22, row 6 of the 32 x
    // 32 image: red, and clear of the green strip.
    const QColor middle = canvas.pixelColor(80, 30);
    if (shown) {
        QCOMPARE(middle, QColor(Qt::red));
        // Row 90 falls at about row 25 of the image, in the blue half; a picture painted upside
        // down would swap the two colours.
        QCOMPARE(canvas.pixelColor(80, 90), QColor(Qt::blue));
    } else {
        QCOMPARE(middle, QColor(240, 240, 240));
    }
}

QTEST_MAIN(StoredPicturesTest)
#include "stored_pictures_test.moc"
