// Numbers in other regional forms than the United States ones: reading any
// text in German, French, Swiss and Indian forms, and rewriting number texts
// between those forms and the United States forms, the way worksheet cells go
// into and come out of a file.
//
// Properties, for each of the forms: IsNumberText says exactly when
// NumberFromText gives a value; a number text rewritten into the United States
// forms reads as the same value there, and rewritten back reads as it again;
// a text that is no number comes back from the rewriting unchanged; what
// "Standard" shows of a value reads back to it within half a cent.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "fuzz_support.h"

using namespace quorvex;
using namespace quorvex::fuzz;

namespace {

Locale Forms(std::string decimal, std::string group, std::string positive, std::string negative) {
    Locale forms = Locale::UnitedStates();
    forms.decimalSign = std::move(decimal);
    forms.groupSeparator = std::move(group);
    forms.groupsAnywhere = forms.groupSeparator != ".";
    forms.positiveMoney = std::move(positive);
    forms.negativeMoney = std::move(negative);
    return forms;
}

const Locale& German() {
    static const Locale forms = [] {
        Locale german = Forms(",", ".", "#\u00A0€", "-#\u00A0€");
        german.currencySymbol = "€";
        return german;
    }();
    return forms;
}

const Locale& French() {
    static const Locale forms = [] {
        Locale french = Forms(",", "\u202F", "#\u00A0€", "(#\u00A0€)");
        french.currencySymbol = "€";
        return french;
    }();
    return forms;
}

const Locale& Swiss() {
    static const Locale forms = [] {
        Locale swiss = Forms(".", "\u2019", "#\u00A0CHF", "-#\u00A0CHF");
        swiss.currencySymbol = "CHF";
        return swiss;
    }();
    return forms;
}

const Locale& Indian() {
    static const Locale forms = [] {
        Locale indian = Forms(".", ",", "₹#", "(₹#)");
        indian.currencySymbol = "₹";
        indian.higherGroupSize = 2;
        return indian;
    }();
    return forms;
}

// The value a text reads as in the forms, or nothing; IsNumberText must agree.
bool Read(std::string_view text, const Locale& forms, double& value) {
    const bool isNumber = IsNumberText(text, forms);
    try {
        value = NumberFromText(text, forms);
    } catch (const CalcError&) {
        Require(!isNumber, "IsNumberText agrees with NumberFromText", Quoted(text));
        return false;
    }
    Require(isNumber, "IsNumberText agrees with NumberFromText", Quoted(text));
    return true;
}

// Exactly the same digits give the same double; a text rewritten as plain
// text keeps 15 significant digits.
void RequireSameValue(double expected, std::string_view text, const Locale& forms,
                      std::string_view property) {
    double value = 0;
    if (!Read(text, forms, value)) {
        PropertyBroken(property, Quoted(text) + " is no number");
    }
    Require(value == expected || std::fabs(value - expected) <= 5.5e-15 * std::fabs(expected),
            property, Quoted(text) + ": " + Show(value) + " vs " + Show(expected));
}

void CheckForms(std::string_view text, const Locale& forms) {
    const Locale& unitedStates = Locale::UnitedStates();
    double value = 0;
    if (!Read(text, forms, value)) {
        Require(NumberTextInForms(text, forms, unitedStates) == text,
                "a text that is no number stays as it is", Quoted(text));
        return;
    }
    const std::string inFile = NumberTextInForms(text, forms, unitedStates);
    RequireSameValue(value, inFile, unitedStates,
                     "rewritten into the file's forms, the same value");
    const std::string back = NumberTextInForms(inFile, unitedStates, forms);
    RequireSameValue(value, back, forms, "rewritten back, the same value");

    if (std::fabs(value) < 1e12) {
        const std::string shown = FormatValue(value, "Standard", forms);
        double read = 0;
        Require(Read(shown, forms, read), "what is shown reads", Quoted(shown));
        Require(std::fabs(read - value) <= 0.005 + 1e-12 * std::fabs(value),
                "what is shown reads back within half a cent",
                Show(value) + " -> " + shown + " -> " + Show(read));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);
    for (const Locale* forms : {&German(), &French(), &Swiss(), &Indian()}) {
        CheckForms(text, *forms);
    }
    return 0;
}
