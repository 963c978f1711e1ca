#include "fake_platform.h"

namespace quorvex::testing {

MessageAnswer FakePlatform::ShowMessage(const QString& text, const QString& title, MessageIcon icon,
                                        MessageButtons buttons) {
    messages.push_back({text, title, icon, buttons});
    beepsWhenShown.push_back(beeps);
    if (answers.empty())
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace quorvex::testing
