#pragma once
// Plain text printed line by line on the pages of a print job: the page is an
// interface the printer (or a test) implements; the pagination is ours.

#include <string>
#include <vector>

namespace orvo {

// A page of a print job, measured in twips. Lines are printed from the left
// edge in the job's font.
class TextPage {
public:
    virtual ~TextPage() = default;
    // The printable height of a page.
    virtual double pageHeight() const = 0;
    // The height of one printed line of text (an empty line too).
    virtual double lineHeight(const std::string& line) const = 0;
    // Prints line with its top at top twips below the top of the page.
    virtual void printLine(double top, const std::string& line) = 0;
    // Ends the page and starts the next.
    virtual void newPage() = 0;
};

// Where printing starts below the top of each page, and the height kept free
// by the lines of a page: three times that.
inline constexpr double kPrintTopTwips = 1134.0;
inline constexpr double kPrintReservedTwips = 3.0 * kPrintTopTwips;

// The lines of text: split at CR LF or LF; a line end at the very end starts
// no further line; an empty text is no line at all.
std::vector<std::string> TextLines(const std::string& text);

// Prints the lines of text on page: each at kPrintTopTwips below the top of
// a page plus the heights of the lines printed before it on that page; a
// line goes on the current page while those heights and its own do not
// exceed the page height less kPrintReservedTwips, and otherwise begins a
// new page (the first line of a page is always printed on it). The number
// of pages used.
int PrintTextLines(const std::string& text, TextPage& page);

}  // namespace orvo
