/*
 * Reads the text as a number in the given forms and gives back 0 minus it as plain text in those
 * forms.
 */
#include "widgets/number_invert.h"

#include "core/number_text.h"

namespace quorvex {

std::optional<std::string> InvertedNumberText(std::string_view text, const Locale& forms) {
    if (!IsNumberText(text, forms))
        return std::nullopt;
    // Subtracting from 0.0 turns a zero into +0 rather than the -0 a plain negation gives.
    return PlainText(0.0 - NumberFromText(text, forms), forms);
}

}  // namespace quorvex
