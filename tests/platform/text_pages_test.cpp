// Text printed line by line on the pages of a job: the lines of a text and
// where each lands on a page of known size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_pages.hpp"

namespace {

// A page of the given height whose lines are all lineHeight high; records
// each page's lines with their tops.
struct FakePage final : orvo::TextPage {
    struct Line {
        double top;
        std::string text;
    };
    double height;
    double line;
    std::vector<std::vector<Line>> pages{1};

    FakePage(double pageHeight, double lineHeight) : height(pageHeight), line(lineHeight) {}
    double pageHeight() const override { return height; }
    double lineHeight(const std::string&) const override { return line; }
    void printLine(double top, const std::string& text) override { pages.back().push_back({top, text}); }
    void newPage() override { pages.emplace_back(); }
};

}  // namespace

TEST(TextPages, TheLinesOfAText)
{
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"\r\n", {""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n\r\n", {"a", "b", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(orvo::TextLines(c.text), c.lines) << c.text;
}

TEST(TextPages, ALineBeginsANewPageWhenItWouldPassTheRoomOfThePage)
{
    struct Case {
        double pageHeight, lineHeight;
        int lines;
        std::vector<std::size_t> perPage;
    };
    const Case cases[] = {
        {16838, 240, 120, {55, 55, 10}},    // A4: 55 lines of 240 twips fit in 16838 - 3402
        {4002, 200, 3, {3}},                // the heights exactly fill the room
        {4002, 200, 4, {3, 1}},
        {3000, 500, 2, {1, 1}},             // no room at all: one line a page
        {16838, 240, 0, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        std::string text;
        for (int i = 1; i <= c.lines; ++i) text += "riga " + std::to_string(i) + "\r\n";
        FakePage page(c.pageHeight, c.lineHeight);
        EXPECT_EQ(orvo::PrintTextLines(text, page), static_cast<int>(c.perPage.size()));
        ASSERT_EQ(page.pages.size(), c.perPage.size());
        int n = 0;
        for (std::size_t p = 0; p < c.perPage.size(); ++p) {
            ASSERT_EQ(page.pages[p].size(), c.perPage[p]);
            for (std::size_t k = 0; k < page.pages[p].size(); ++k) {
                EXPECT_DOUBLE_EQ(page.pages[p][k].top, 1134.0 + static_cast<double>(k) * c.lineHeight);
                EXPECT_EQ(page.pages[p][k].text, "riga " + std::to_string(++n));
            }
        }
    }
}
