// The price in a JSON reply or message, found by a JSON Pointer.
#pragma once

#include <QByteArray>
#include <string>

#include "tools/feed/feed_price.h"

namespace quillmark {

struct JsonPrice {
    bool found = false;  // false: valid JSON without the field
    PriceResult price;   // the price, or why there is none
};

JsonPrice PriceInJson(const QByteArray& json, const std::string& pointer, const PriceRules& rules);

}  // namespace quillmark
