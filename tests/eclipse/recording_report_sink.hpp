/*
 * Stands in for a real report surface, so that a test can compare what report code draws as plain
 * text. Drawing calls append to one ordered log, while printed text and list rows also collect in
 * their own members. Printing advances a position by fixed character and line sizes, so layout
 * worked out from the measuring methods gives the same numbers on every run.
 */
#pragma once
// A report surface for tests: records every call as one line of text and
// measures text as a fixed-pitch font would (120 twips a character, 195 a
// line: Courier New 8.25 points at 96 dpi), on a surface 9510 twips wide.

#include <string>
#include <vector>

#include "eclipse/engine/ReportSink.hpp"

namespace orvo::test {

class RecordingReportSink : public ReportSink {
public:
    static constexpr double kCharWidthTwips = 120.0;
    static constexpr double kLineHeightTwips = 195.0;
    static constexpr double kWidthTwips = 9510.0;
    static constexpr double kToolbarHeightTwips = 420.0;

    std::vector<std::string> calls;  // "clear", "print Text|end", ...
    std::vector<std::string> rows;   // the list box's rows
    std::string printed;             // every printed text, "\n" at each line end
    int colour = kPaletteBlack;
    double x = 0.0, y = 0.0;

    void clear() override
    {
        // The log, the list rows and the colour outlive a clear; only the printed text and the
        // position start afresh.
        calls.emplace_back("clear");
        printed.clear();
        x = y = 0.0;
    }
    // std::to_string writes six decimals, so 8.25 is logged as "size 8.250000".
    void setTextSize(double points) override { calls.push_back("size " + std::to_string(points)); }
    void setTextColour(int paletteIndex) override
    {
        // An index outside the palette becomes black, and the log shows the colour chosen, not the
        // index passed.
        colour = paletteIndex >= 0 && paletteIndex < kPaletteColourCount ? paletteIndex : kPaletteBlack;
        calls.push_back("colour " + std::to_string(colour));
    }
    void setPrintPosition(double xTwips, double yTwips) override
    {
        x = xTwips;
        y = yTwips;
        // The log drops the fraction, so 120.9 reads as 120, but x and y keep it.
        calls.push_back("at " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    }
    void print(const std::string& text, LineEnd end) override
    {
        calls.push_back("print " + text + (end == LineEnd::End ? "|end" : ""));
        printed += text;
        if (end == LineEnd::End) {
            printed += "\n";
            // A line end returns to 0, not to the x last given to setPrintPosition.
            x = 0.0;
            y += textHeight(text.empty() ? std::string(" ") : text);
        } else {
            // Without a line end the next text follows on: "abc" moves x by 360 and leaves y
            // alone.
            x += textWidth(text);
        }
    }
    double textWidth(const std::string& text) const override
    {
        return kCharWidthTwips * static_cast<double>(text.size());
    }
    double textHeight(const std::string&) const override { return kLineHeightTwips; }
    double width() const override { return kWidthTwips; }
    double toolbarHeight() const override { return kToolbarHeightTwips; }

    void showList(bool visible) override { calls.push_back(visible ? "list shown" : "list hidden"); }
    void setListFont(const std::string& fontName, bool bold) override
    {
        calls.push_back("list font " + fontName + (bold ? " bold" : ""));
    }
    void clearList() override
    {
        calls.emplace_back("list cleared");
        rows.clear();
    }
    // Rows are kept here alone and leave no line in the log.
    void addListRow(const std::string& row) override { rows.push_back(row); }
    void selectListRow(int index) override { calls.push_back("list select " + std::to_string(index)); }
    void setListGeometry(double w, double h, double top, double left) override
    {
        // Logged as left,top then width x height, unlike the parameter order: (100, 50, 20, 10)
        // gives "list at 10,20 100x50".
        calls.push_back("list at " + std::to_string(static_cast<int>(left)) + "," +
                        std::to_string(static_cast<int>(top)) + " " + std::to_string(static_cast<int>(w)) + "x" +
                        std::to_string(static_cast<int>(h)));
    }
};

}  // namespace orvo::test
