#pragma once
// A print surface that records what a report draws, with simple metrics that a
// test can reckon by hand: every character is points x 10 twips wide (100 at
// 10 pt) and a line is points x 24 twips high (240 at 10 pt). The paper is
// Letter size unless a test sets another.

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/print_surface.h"

namespace quorvex::testing {

enum class PrintedKind { Text, Line, NewPage, EndDocument, Picture };

// One drawing; x and y are from the origin in force (a text at the top left
// of its line, a line's start), x2 is a line's end; a picture has its
// description as its text, x2 its width and y2 its height.
struct PrintedItem {
    PrintedKind kind = PrintedKind::Text;
    int x = 0;
    int y = 0;
    std::string text;
    PrintFont font;
    int x2 = 0;
    int y2 = 0;
};

struct PrintRecord {
    std::vector<PrintedItem> items;

    // The texts of one document (counted from 0), each "x,y text", with
    // "----- page" for a new page and "rule x..x2 @y" for a line.
    std::vector<std::string> Document(int document) const {
        std::vector<std::string> lines;
        int at = 0;
        for (const PrintedItem& item : items) {
            if (item.kind == PrintedKind::EndDocument) {
                ++at;
                continue;
            }
            if (at != document)
                continue;
            switch (item.kind) {
                case PrintedKind::Text:
                    lines.push_back(std::to_string(item.x) + "," + std::to_string(item.y) + " " +
                                    item.text);
                    break;
                case PrintedKind::Line:
                    lines.push_back("rule " + std::to_string(item.x) + ".." +
                                    std::to_string(item.x2) + " @" + std::to_string(item.y));
                    break;
                case PrintedKind::Picture:
                    lines.push_back(std::to_string(item.x) + "," + std::to_string(item.y) +
                                    " picture " + std::to_string(item.x2) + "x" +
                                    std::to_string(item.y2) + " " + item.text);
                    break;
                default:
                    lines.push_back("----- page");
                    break;
            }
        }
        return lines;
    }
    int Documents() const {
        int count = 0;
        for (const PrintedItem& item : items)
            count += item.kind == PrintedKind::EndDocument ? 1 : 0;
        return count;
    }
    const PrintedItem* FindText(std::string_view text) const {
        for (const PrintedItem& item : items)
            if (item.kind == PrintedKind::Text && item.text == text)
                return &item;
        return nullptr;
    }
};

class RecordingSurface final : public PrintSurface {
public:
    explicit RecordingSurface(std::shared_ptr<PrintRecord> record = std::make_shared<PrintRecord>())
        : record_(std::move(record)) {}

    const PrintRecord& record() const { return *record_; }
    std::shared_ptr<PrintRecord> shared() const { return record_; }

    int pageWidth = 12240;
    int pageHeight = 15840;

    int TextWidth(std::string_view text) override {
        return static_cast<int>(text.size()) * static_cast<int>(Font().points * 10);
    }
    int LineHeight() override { return static_cast<int>(Font().points * 24); }
    int PageWidth() override { return pageWidth; }
    int PageHeight() override { return pageHeight; }

protected:
    void DrawText(int x, int y, std::string_view text) override {
        record_->items.push_back(
            {PrintedKind::Text, x - OriginX(), y - OriginY(), std::string(text), Font(), 0});
    }
    void DrawLine(int x1, int y1, int x2, int) override {
        record_->items.push_back(
            {PrintedKind::Line, x1 - OriginX(), y1 - OriginY(), {}, Font(), x2 - OriginX()});
    }
    void StartPage() override {
        record_->items.push_back({PrintedKind::NewPage, 0, 0, {}, Font(), 0});
    }
    void FinishDocument() override {
        record_->items.push_back({PrintedKind::EndDocument, 0, 0, {}, Font(), 0});
    }

    void DrawPicture(int x, int y, int width, int height, const SurfacePicture& picture) override {
        record_->items.push_back({PrintedKind::Picture, x - OriginX(), y - OriginY(),
                                  picture.Description(), Font(), width, height});
    }

private:
    std::shared_ptr<PrintRecord> record_;
};

}  // namespace quorvex::testing
