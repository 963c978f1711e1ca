#pragma once
// The checks shared by the tests of commands that save a file: a failed save
// shows one message, naming the file and the reason, with the exclamation
// icon; the old file stays as it was, with nothing left beside it; and the
// next save, with nothing failing, writes the file.

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <string>

#include "fake_platform.h"
#include "file_write_faults.h"
#include "temp_folder.h"

namespace quorvex::testing {

// The last message shown is "<what> could not be saved to <path>: <reason>.";
// `what` as the message opens it: "The table".
inline void ExpectSaveFailureMessage(const FakePlatform& platform, const char* what,
                                     const std::string& path, const std::string& reason) {
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().text,
              QStringLiteral("%1 could not be saved to %2: %3.")
                  .arg(QLatin1String(what), QString::fromStdString(path),
                       QString::fromStdString(reason)));
    EXPECT_EQ(platform.messages.back().icon, MessageIcon::Exclamation);
}

// A save into a folder that does not exist shows that one message.
inline void ExpectMissingFolderMessage(const FakePlatform& platform, const char* what,
                                       const std::string& path) {
    ASSERT_EQ(platform.messages.size(), 1u);
    ExpectSaveFailureMessage(platform, what, path, "No such file or directory");
}

// Runs `save`, a command that saves to `path` in `folder` over the file there
// (it answers the save dialog; the over-write question is answered OK here),
// first under `failure`'s faults, then with the real calls. The failed save
// must tell why and keep the old file; the second must succeed, showing
// nothing but the over-write question: the caller checks the text it wrote.
inline void SaveOverAFileThatFailsFirst(FakePlatform& platform, const FailedSave& failure,
                                        const TempFolder& folder, const std::string& path,
                                        const char* what, const std::function<void()>& save) {
    const std::string oldText = "old text\r\n";
    WriteFile(path, oldText);
    const auto saveAnsweringOk = [&] {
        platform.answers.push_back(MessageAnswer::Ok);
        save();
    };
    {
        const FileWriteFaults faults(failure.faults);
        saveAnsweringOk();
    }
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::OkCancel);
    ExpectSaveFailureMessage(platform, what, path, failure.reason);
    ExpectOnlyTheOldFile(folder, path, oldText);

    platform.messages.clear();
    saveAnsweringOk();
    EXPECT_EQ(platform.messages.size(), 1u);  // the over-write question only
    EXPECT_NE(FileText(path), oldText);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{FileName(path)});
}

}  // namespace quorvex::testing
