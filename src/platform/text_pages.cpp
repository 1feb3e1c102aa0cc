/*
 * Cuts a text into lines and stacks them down a page by their own heights, asking for a new page
 * when the next one would not fit.
 */
#include "platform/text_pages.hpp"

namespace orvo {

std::vector<std::string> TextLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t stop = end;
        // The stop > start test keeps an empty line from looking back into the line before.
        if (stop > start && text[stop - 1] == '\r') --stop;
        lines.push_back(text.substr(start, stop - start));
        start = end + 1;
    }
    return lines;
}

int PrintTextLines(const std::string& text, TextPage& page)
{
    const double room = page.pageHeight() - kPrintReservedTwips;
    double used = 0.0;
    bool empty = true;
    // Starts at 1, so an empty text still counts one page.
    int pages = 1;
    for (const std::string& line : TextLines(text)) {
        const double height = page.lineHeight(line);
        if (!empty && used + height > room) {
            page.newPage();
            ++pages;
            used = 0.0;
        }
        page.printLine(kPrintTopTwips + used, line);
        used += height;
        empty = false;
    }
    return pages;
}

}  // namespace orvo
