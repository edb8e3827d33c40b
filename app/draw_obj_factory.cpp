/*
 * Picks the drawing object class by the type each archive record holds and hands the new object to
 * the caller, keeping the records' order.
 */
#include "draw_obj_factory.h"

#include "draw_ole_obj.h"
#include "draw_poly.h"
#include "draw_rect.h"

namespace quillmark {

std::unique_ptr<CDrawObj> MakeDrawObj(const DrawingObject& record) {
    if (const auto* shape = std::get_if<ShapeRecord>(&record))
        return std::make_unique<CDrawRect>(*shape);
    if (const auto* poly = std::get_if<PolyRecord>(&record))
        return std::make_unique<CDrawPoly>(*poly);
    // std::get throws std::bad_variant_access on any other type, so a new record type needs its
    // own branch above.
    return std::make_unique<CDrawOleObj>(std::get<OleObjRecord>(record));
}

std::vector<std::unique_ptr<CDrawObj>> MakeDrawObjs(const std::vector<DrawingObject>& records) {
    std::vector<std::unique_ptr<CDrawObj>> objects;
    objects.reserve(records.size());
    for (const DrawingObject& record : records) objects.push_back(MakeDrawObj(record));
    return objects;
}

}  // namespace quillmark
