// Drawing objects made from their archive records.
#pragma once

#include <memory>
#include <vector>

#include "draw_obj.h"

namespace quillmark {

std::unique_ptr<CDrawObj> MakeDrawObj(const DrawingObject& record);
std::vector<std::unique_ptr<CDrawObj>> MakeDrawObjs(const std::vector<DrawingObject>& records);

}  // namespace quillmark
