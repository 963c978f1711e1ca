/*
 * Prints the dated flows to a PrintSurface measured in twips. It prints a title with today's short
 * date, a heading, and one line per flow with the amount right-aligned at kReportAmountRight. Then
 * come a blank line and the answer lines, and the document ends. Before each line the current Y is
 * compared with the lowest top a line may have; a flow line that breaks the page repeats the
 * heading, an answer line does not.
 */
#include "dated/dated_report.h"

#include "core/format_value.h"

namespace quorvex::dated {

namespace {

// One inch, at 1440 twips to the inch.
constexpr int kMargin = 1440;

void PrintHeading(PrintSurface& surface) {
    surface.SetUnderline(true);
    surface.Print("Date");
    surface.PrintRightAligned(kReportAmountRight, "Amount");
    surface.SetUnderline(false);
    surface.EndLine();
    // The second EndLine leaves an empty line under the heading.
    surface.EndLine();
}

}  // namespace

void PrintDatedFlows(PrintSurface& surface, const std::vector<DatedFlow>& flows,
                     const std::vector<std::string>& answers, DateValue today,
                     const Locale& forms) {
    surface.SetFont({"Arial", 12, false, false});
    surface.SetOrigin(kMargin, kMargin);
    surface.MoveTo(0, 0);

    surface.SetUnderline(true);
    surface.Print("Dated cash flows");
    surface.SetUnderline(false);
    surface.Print("     " + ShortDateText(today, forms));
    surface.EndLine();
    surface.EndLine();
    PrintHeading(surface);

    // The last line must end above a one-inch margin at the foot of the paper.
    const int lastTop = surface.PageHeight() - 2 * kMargin - surface.LineHeight();
    const auto roomForLine = [&] {
        if (surface.Y() > lastTop)
            surface.NewPage();
    };
    for (const DatedFlow& flow : flows) {
        if (surface.Y() > lastTop) {
            surface.NewPage();
            PrintHeading(surface);
        }
        // Each flow line starts back at the left margin before its date is printed.
        surface.SetX(0);
        surface.Print(ShortDateText(flow.date, forms));
        surface.PrintRightAligned(kReportAmountRight, FormatValue(flow.amount, "Standard", forms));
        surface.EndLine();
    }
    surface.EndLine();
    for (const std::string& line : answers) {
        roomForLine();
        surface.PrintLine(line);
    }
    surface.EndDocument();
}

}  // namespace quorvex::dated
