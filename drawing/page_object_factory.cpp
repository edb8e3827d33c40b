#include "page_object_factory.h"

#include "picture_object.h"
#include "polygon_object.h"
#include "shape_object.h"

namespace quillmark {

std::unique_ptr<PageObject> MakePageObject(const DrawingObject& record) {
    if (const auto* shape = std::get_if<ShapeRecord>(&record))
        return std::make_unique<ShapeObject>(*shape);
    if (const auto* poly = std::get_if<PolyRecord>(&record))
        return std::make_unique<PolygonObject>(*poly);
    return std::make_unique<PictureObject>(std::get<OleObjRecord>(record));
}

std::vector<std::unique_ptr<PageObject>> MakePageObjects(
    const std::vector<DrawingObject>& records) {
    std::vector<std::unique_ptr<PageObject>> objects;
    objects.reserve(records.size());
    for (const DrawingObject& record : records) objects.push_back(MakePageObject(record));
    return objects;
}

}  // namespace quillmark
