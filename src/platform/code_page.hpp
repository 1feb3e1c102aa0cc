#pragma once
// Text in the single-byte code page of the files the program saves
// (Windows-1252, the Western code page of the systems the files go to): one
// byte per character, "à" as 0xE0.

#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// The character written in place of one the code page lacks.
inline constexpr char kCodePageReplacement = '?';

// utf8 in Windows-1252: ASCII as it is, U+00A0..U+00FF as their own byte, the
// code page's letters and signs of 0x80..0x9F (the euro sign, the quotes, the
// dashes, "Š", "Œ"...) as theirs, the control characters U+0081, U+008D,
// U+008F, U+0090 and U+009D as the undefined bytes of the same number; any
// other character, and any byte that is not part of a well-formed UTF-8
// sequence, as kCodePageReplacement.
std::string toWindows1252(std::string_view utf8);

// Windows-1252 bytes as UTF-8 text; the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of
// the same number, as Windows reads them.
std::string fromWindows1252(std::string_view bytes);

// Whether bytes hold none of those five undefined bytes.
bool isDefinedWindows1252(std::string_view bytes);

// utf8 with every lower-case letter of the code page in upper case: "a".."z",
// "à".."þ" (not "ß" nor "÷"), "ÿ", "š", "œ", "ž"; every other character, and
// bytes that are not well-formed UTF-8, as they are. Texts compared through
// it match without regard to case ("forlì" and "FORLÌ").
std::string foldCase(std::string_view utf8);

// utf8 with every accented letter of the code page as its base letter ("À"
// as "A", "ö" as "o", "Š" as "S"), the ligatures and "ß" as two letters ("Æ"
// as "AE", "œ" as "oe", "ß" as "ss"), "Ð" as "D" and "Þ" as "TH"; every other
// character, and bytes that are not well-formed UTF-8, as they are.
std::string foldAccents(std::string_view utf8);

// Lines joined with carriage return and line feed, each line ended by them
// (the last one too).
std::string joinCrLf(const std::vector<std::string>& lines);

}  // namespace orvo
