// Drawing objects made from their archive records.
#pragma once

#include <memory>
#include <vector>

#include "page_object.h"

namespace quillmark {

std::unique_ptr<PageObject> MakePageObject(const DrawingObject& record);
std::vector<std::unique_ptr<PageObject>> MakePageObjects(const std::vector<DrawingObject>& records);

}  // namespace quillmark
