#pragma once
// The worksheet's file commands, run from the main window's File menu: saving
// the grid to a worksheet file, opening one into it, and printing it.
//
// Every failure is told to the user in a message naming the file and the
// reason; a failed save leaves the old file as it was, a failed open leaves
// the grid as it was.

#include <QString>
#include <functional>

namespace quorvex {

class Platform;
class WorksheetPanel;

class WorksheetFileCommands {
public:
    // `folder` is where the file dialogs open: the program's folder.
    WorksheetFileCommands(Platform& platform, WorksheetPanel& worksheet, QString folder)
        : platform_(platform), worksheet_(worksheet), folder_(std::move(folder)) {}

    // Run as the File menu drops down: whether saving and printing are
    // available (row 1 or row 2 holds an amount). Moves the current cell to
    // the first of those rows with an amount.
    bool PrepareMenu();
    void Save();
    void Open();
    // Opens a worksheet file without asking for it (a recent file, a file
    // given at start or dropped on the window); whether it opened.
    bool OpenFile(const QString& path);
    // Told of each worksheet file opened or saved, for the recent files.
    void SetFileUsed(std::function<void(const QString&)> fileUsed) {
        fileUsed_ = std::move(fileUsed);
    }
    // Prints the worksheet with the platform clock's date on its title line.
    void Print();

private:
    Platform& platform_;
    WorksheetPanel& worksheet_;
    QString folder_;
    std::function<void(const QString&)> fileUsed_;
};

}  // namespace quorvex
