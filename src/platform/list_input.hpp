#pragma once
// Reader and writer of the program's list text files (coorDINA.GEO,
// localita.ita, copia.txt, terminat.dat): items separated by commas, blanks or
// line ends; text items between double quotes; numbers always with "." as the
// decimal separator, whatever the user's number format.

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/result.hpp"

namespace orvo {

class ListReader {
public:
    // Reads the whole file with readFile; fails as it does.
    static Result<ListReader> open(const std::filesystem::path& path);

    // A reader over text already in memory; fileName is used in errors. A
    // UTF-8 byte-order mark at the start is skipped.
    ListReader(std::string text, std::string fileName);

    // True when only blanks and line ends are left.
    bool atEnd() const;

    // The next item as text: a quoted item runs to its closing quote; an
    // unquoted one ends at a comma or a line end and is trimmed of blanks.
    // Fails at the end of the file or on a quote left open.
    Result<std::string> readText();

    // The next item as a number written with ".": it ends at a comma, a blank
    // or a line end. Fails at the end of the file, on an empty item and on
    // anything that is not wholly a finite number.
    Result<double> readNumber();

    // Line (1-based) of the next unread character.
    int line() const { return m_line; }
    const std::string& fileName() const { return m_fileName; }

    Error errorHere(std::string cause) const { return Error{m_fileName, m_line, std::move(cause)}; }

private:
    void skipBlanks();
    void skipSeparator();

    std::string m_text;
    std::string m_fileName;
    std::size_t m_pos = 0;
    int m_line = 1;
};

// Builds list text: items of one record on one line separated by commas, each
// line ended by CR LF.
class ListWriter {
public:
    ListWriter& text(const std::string& item);
    ListWriter& number(double value);
    ListWriter& integer(long long value);
    ListWriter& endLine();

    const std::string& str() const { return m_out; }

private:
    void separate();

    std::string m_out;
    bool m_lineStarted = false;
};

// Shortest text of a finite number in decimal notation, with "." and never
// an exponent (0.0005, not 5e-04), that reads back as the same double.
std::string formatListNumber(double value);

}  // namespace orvo
