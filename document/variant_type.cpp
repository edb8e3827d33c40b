/*
 * Maps a property's type number to the way its value is stored: a fixed byte count, or a length
 * followed by bytes or by two-byte units.
 */
#include "variant_type.h"

namespace quillmark::vt {

std::optional<Layout> LayoutOf(std::uint32_t type) {
    switch (type) {
        case kEmpty:
        case kVariant:
            return Layout{Storage::Fixed, 0};
        case kI2:
        case kBool:
            return Layout{Storage::Fixed, 2};
        case kI4:
        case kR4:
            return Layout{Storage::Fixed, 4};
        case kR8:
        case kCurrency:
        case kDate:
        case kI8:
        case kFileTime:
            return Layout{Storage::Fixed, 8};
        case kClassId:
            return Layout{Storage::Fixed, 16};
        case kBstr:
        case kLpstr:
        // 72 is absent from this run because a class id takes a fixed 16 bytes with no length
        // before it.
        case 65:
        case 66:
        case 67:
        case 68:
        case 69:
        case 70:
        case 71:
        case 73:
        case 74:
        case 75:
            return Layout{Storage::Counted, 0};
        case kLpwstr:
            return Layout{Storage::Wide, 0};
        default:
            // A type that still carries the vector flag ends here too: 0x1000 + 30 matches no
            // case.
            return std::nullopt;
    }
}

}  // namespace quillmark::vt
