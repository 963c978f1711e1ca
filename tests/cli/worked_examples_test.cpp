// The worked examples answered by the command-line calculator: each command line
// prints the line the window shows for the same inputs (the window's side is
// tests/app/worked_examples_window_test.cpp).

#include <gtest/gtest.h>

#include <variant>

#include "case_names.h"
#include "cashflow/worksheet_file.h"
#include "cli/calculator.h"
#include "temp_folder.h"
#include "worked_examples.h"

namespace quorvex::testing {
namespace {

class WorkedExampleOnTheCommandLine : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExampleOnTheCommandLine, PrintsTheWindowsLine) {
    const WorkedExample& example = GetParam();
    TempFolder folder;
    const std::string file = folder / "flows.cal";
    if (const auto* sheet = std::get_if<WorksheetInputs>(&example.window)) {
        ASSERT_TRUE(cashflow::SaveWorksheetFile(file, sheet->file).ok);
    }

    const cli::CommandResult result = cli::RunCalculator(ArgumentsWithFile(example, file));
    ASSERT_EQ(result.status, cli::kSuccessStatus) << result.error;
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(LineOf(result.output, example.outputLine), example.line) << result.output;
}

INSTANTIATE_TEST_SUITE_P(Examples, WorkedExampleOnTheCommandLine,
                         ::testing::ValuesIn(WorkedExamples()), NameFromCase());

}  // namespace
}  // namespace quorvex::testing
