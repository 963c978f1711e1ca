#include "widgets/number_invert.h"

#include "core/number_text.h"

namespace quorvex {

std::optional<std::string> InvertedNumberText(std::string_view text) {
    if (!IsNumberText(text))
        return std::nullopt;
    return PlainText(0.0 - NumberFromText(text));
}

}  // namespace quorvex
