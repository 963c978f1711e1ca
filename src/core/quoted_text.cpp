#include "core/quoted_text.h"

namespace quorvex {

namespace {

// The length of the well-formed UTF-8 sequence starting at `at` that stands for
// a character shown as itself, or 0 when the byte there must be escaped.
std::size_t PrintableSequence(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return lead >= 0x20 && lead != 0x7F ? 1 : 0;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // No overlong forms and no surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(at + k);
        const unsigned char lo = k == 1 ? low : 0x80;
        const unsigned char hi = k == 1 ? high : 0xBF;
        if (next < lo || next > hi) {
            return 0;
        }
    }
    // The C1 control characters U+0080 to U+009F are escaped like C0 ones.
    if (lead == 0xC2 && byte(at + 1) < 0xA0) {
        return 0;
    }
    return length;
}

std::string Escape(unsigned char byte) {
    switch (byte) {
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        default: {
            constexpr char kHex[] = "0123456789ABCDEF";
            return std::string{'\\', 'x', kHex[byte >> 4], kHex[byte & 0x0F]};
        }
    }
}

}  // namespace

std::string ShownText(std::string_view text) {
    std::string shown;
    std::size_t at = 0;
    std::size_t characters = 0;
    while (at < text.size() && characters < kQuotedCharacterLimit) {
        const std::size_t length = PrintableSequence(text, at);
        if (length == 0) {
            shown += Escape(static_cast<unsigned char>(text[at]));
            ++at;
        } else {
            shown.append(text, at, length);
            at += length;
        }
        ++characters;
    }
    if (at < text.size()) {
        shown += "...";
    }
    return shown;
}

std::string ShownPath(std::string_view path) {
    // The start of the last kQuotedCharacterLimit characters, counting each
    // byte that is no UTF-8 continuation byte as the start of one.
    std::size_t start = path.size();
    std::size_t characters = 0;
    while (start > 0 && characters < kQuotedCharacterLimit) {
        --start;
        if ((static_cast<unsigned char>(path[start]) & 0xC0) != 0x80) {
            ++characters;
        }
    }
    if (start == 0) {
        return ShownText(path);
    }
    return "..." + ShownText(path.substr(start));
}

std::string QuotedText(std::string_view text) {
    return "\"" + ShownText(text) + "\"";
}

}  // namespace quorvex
