/*
 * Answers the fake desktop's modal calls from the test's queues: each call first records what it
 * was asked, then takes the next scripted answer, and a missing, empty or non-positive answer
 * counts as a default or a cancel.
 */
#include "fake_platform.h"

namespace quorvex::testing {

MessageAnswer FakePlatform::ShowMessage(const QString& text, const QString& title, MessageIcon icon,
                                        MessageButtons buttons) {
    messages.push_back({text, title, icon, buttons});
    // Storing the beep count beside each box lets a test tell whether a beep came before it.
    beepsWhenShown.push_back(beeps);
    if (answers.empty())
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

namespace {

std::optional<QString> NextPath(std::deque<QString>& answers) {
    if (answers.empty())
        return std::nullopt;
    const QString path = answers.front();
    answers.pop_front();
    // An empty path is still taken from the queue, so the next dialog gets the following answer.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

}  // namespace

std::optional<QString> FakePlatform::ChooseFileToOpen(const FileDialogRequest& request) {
    openDialogs.push_back(request);
    return NextPath(openAnswers);
}

std::optional<QString> FakePlatform::ChooseFileToSave(const FileDialogRequest& request) {
    saveDialogs.push_back(request);
    return NextPath(saveAnswers);
}

std::optional<PrintJob> FakePlatform::ChoosePrinter(int copies) {
    printDialogCopies.push_back(copies);
    if (printAnswers.empty())
        return std::nullopt;
    const int chosen = printAnswers.front();
    printAnswers.pop_front();
    if (chosen <= 0)
        return std::nullopt;
    auto surface = std::make_unique<RecordingSurface>();
    // The record is shared so a test can read what was drawn after the job and its surface are
    // gone.
    printed.push_back(surface->shared());
    return PrintJob{std::move(surface), chosen};
}

}  // namespace quorvex::testing
