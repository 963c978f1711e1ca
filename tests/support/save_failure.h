#pragma once
// The check shared by the tests of commands that save a file: a save into a
// folder that does not exist shows one message, naming the file and the
// reason, with the exclamation icon.

#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "fake_platform.h"

namespace quorvex::testing {

// `what` as the message opens it: "The table".
inline void ExpectMissingFolderMessage(const FakePlatform& platform, const char* what,
                                       const std::string& path) {
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("%1 could not be saved to %2: No such file or directory.")
                  .arg(QLatin1String(what), QString::fromStdString(path)));
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
}

}  // namespace quorvex::testing
