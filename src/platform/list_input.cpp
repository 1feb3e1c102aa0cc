/*
 * Reads and writes comma-separated list text. The reader keeps one position and one line counter
 * over the whole text: a successful read skips leading blanks and line ends, takes an item, then
 * consumes at most one separator. The writer appends to one string and puts in the commas itself,
 * so its callers add items and end lines. The wording of Error is built here too.
 */
#include "platform/list_input.hpp"

#include <charconv>
#include <cmath>

#include "platform/files.hpp"

namespace orvo {

std::string Error::message() const
{
    if (file.empty()) return cause;
    if (line <= 0) return file + ": " + cause;
    return file + ", riga " + std::to_string(line) + ": " + cause;
}

Result<ListReader> ListReader::open(const std::filesystem::path& path)
{
    auto text = readFile(path);
    if (!text) return text.error();
    return ListReader(std::move(text).value(), path.filename().string());
}

// The mark is measured on m_text because the parameter has already been moved from; this relies on
// m_text being declared before m_pos.
ListReader::ListReader(std::string text, std::string fileName)
    : m_text(std::move(text)), m_fileName(std::move(fileName)), m_pos(utf8BomLength(m_text))
{
}

static bool isBlank(char c) { return c == ' ' || c == '\t'; }
static bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

void ListReader::skipBlanks()
{
    while (m_pos < m_text.size()) {
        const char c = m_text[m_pos];
        if (isBlank(c)) {
            ++m_pos;
        } else if (isLineEnd(c)) {
            if (c == '\n') ++m_line;
            ++m_pos;
        } else {
            break;
        }
    }
}

// Byte 0x1A is passed over here but not by skipBlanks, so a read that stops at a trailing one
// reports the end of the file instead of taking it as an item.
bool ListReader::atEnd() const
{
    for (std::size_t i = m_pos; i < m_text.size(); ++i) {
        const char c = m_text[i];
        if (!isBlank(c) && !isLineEnd(c) && c != '\x1a') return false;
    }
    return true;
}

// After an item: blanks, then at most one comma or one line end.
void ListReader::skipSeparator()
{
    while (m_pos < m_text.size() && isBlank(m_text[m_pos])) ++m_pos;
    if (m_pos >= m_text.size()) return;
    const char c = m_text[m_pos];
    if (c == ',') {
        ++m_pos;
    } else if (c == '\r') {
        ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == '\n') ++m_pos;
        ++m_line;
    } else if (c == '\n') {
        ++m_pos;
        ++m_line;
    }
}

Result<std::string> ListReader::readText()
{
    skipBlanks();
    if (atEnd()) return errorHere("fine del file prima del previsto");
    std::string item;
    if (m_text[m_pos] == '"') {
        const std::size_t close = m_text.find('"', m_pos + 1);
        if (close == std::string::npos) return errorHere("testo tra virgolette non chiuso");
        item = m_text.substr(m_pos + 1, close - m_pos - 1);
        // Line ends inside the quotes stay in the item, but are counted so that later errors name
        // the right line.
        for (char c : item)
            if (c == '\n') ++m_line;
        m_pos = close + 1;
    } else {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != ',' && !isLineEnd(m_text[m_pos])) ++m_pos;
        item = m_text.substr(start, m_pos - start);
        while (!item.empty() && isBlank(item.back())) item.pop_back();
    }
    skipSeparator();
    return item;
}

Result<double> ListReader::readNumber()
{
    skipBlanks();
    if (atEnd()) return errorHere("fine del file prima del previsto");
    const std::size_t start = m_pos;
    while (m_pos < m_text.size()) {
        const char c = m_text[m_pos];
        if (c == ',' || isBlank(c) || isLineEnd(c)) break;
        ++m_pos;
    }
    const std::string item = m_text.substr(start, m_pos - start);
    // Only a comma can leave the item empty here: in "1,,2" reading 1 takes the first comma and
    // the next read stops at the second. readText returns an empty string at the same place.
    if (item.empty()) {
        return errorHere("numero mancante");
    }
    const char* first = item.data();
    const char* last = item.data() + item.size();
    // from_chars accepts a minus sign but no plus, so a leading plus is stepped over.
    if (*first == '+') ++first;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(first, last, value);
    // The test on end refuses items read only in part, such as "12abc"; the finite test refuses
    // "inf" and "nan", which from_chars accepts. The separator is still unread, so the error
    // carries the item's own line.
    if (ec != std::errc() || end != last || !std::isfinite(value)) {
        return errorHere("\"" + item + "\" non è un numero");
    }
    skipSeparator();
    return value;
}

void ListWriter::separate()
{
    if (m_lineStarted) m_out += ',';
    m_lineStarted = true;
}

ListWriter& ListWriter::text(const std::string& item)
{
    separate();
    m_out += '"';
    // A double quote would end the item early: it is left out.
    for (char c : item)
        if (c != '"') m_out += c;
    m_out += '"';
    return *this;
}

ListWriter& ListWriter::number(double value)
{
    separate();
    m_out += formatListNumber(value);
    return *this;
}

ListWriter& ListWriter::integer(long long value)
{
    separate();
    m_out += std::to_string(value);
    return *this;
}

ListWriter& ListWriter::endLine()
{
    m_out += "\r\n";
    m_lineStarted = false;
    return *this;
}

std::string formatListNumber(double value)
{
    // Negative zero also compares equal, and would otherwise come out as "-0".
    if (value == 0.0) return "0";
    // Room for the longest fixed text of a double: 309 digits before the
    // point, or 0. and 323 zeros before the last digit of the smallest.
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

}  // namespace orvo
