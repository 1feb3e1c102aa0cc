#pragma once
// The lunar drawings of the atlas, in the data folder's "disegni" folder: the
// two catalogues (elcra.txt for craters, elmar.txt for maria, mountains and
// other features), each entry's drawing and its description.
//
// A catalogue is a list text file: the entry count N, then N entries of five
// items (name, drawing's base name, description's base name, x, y). Text is
// kept as the files' Windows-1252 bytes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/result.hpp"

namespace orvo {

inline constexpr const char* kDrawingsFolder = "disegni";
inline constexpr const char* kCraterCatalogueFile = "elcra.txt";
inline constexpr const char* kFeatureCatalogueFile = "elmar.txt";
inline constexpr const char* kDrawingsMapFile = "lunapic.bmp";
inline constexpr const char* kDrawingsOpeningFile = "luna.gif";

// Entries a catalogue may hold (numbered 0..200).
inline constexpr int kMaxDrawingEntries = 201;
// Length of an entry's name as the lists show it, in characters.
inline constexpr std::size_t kDrawingNameLength = 20;
// Radius of the marker of the chosen entry on the small map, pixels.
inline constexpr int kDrawingMarkerRadiusPixels = 3;

struct DrawingCatalogEntry {
    std::string Name;          // blank-padded or cut to 20 characters
    std::string PictureName;   // base name of the drawing; ".bmp" is appended
    std::string TextName;      // base name of the description; ".txt" is appended
    std::int16_t X = 0;        // marker centre, pixels from the left of lunapic.bmp
    std::int16_t Y = 0;        // marker centre, pixels from the top of lunapic.bmp
};

// Reads a catalogue from text (fileName names it in errors). Whatever follows
// the N entries is ignored. Refuses a count that is negative or above 201, a
// file that ends before N entries, a count, x or y that is not a whole
// number, and an x or y outside the 16-bit range.
Result<std::vector<DrawingCatalogEntry>> ReadDrawingCatalogue(const std::string& text, const std::string& fileName);
// The catalogue file at path; refuses as above, and a file that cannot be read.
Result<std::vector<DrawingCatalogEntry>> LoadDrawingCatalogue(const std::filesystem::path& path);

// DATA/disegni/PictureName.bmp and DATA/disegni/TextName.txt of an entry;
// nullopt when the name cannot be a file of that folder (FileInFolder).
std::optional<std::filesystem::path> DrawingPicturePath(const std::filesystem::path& dataDir,
                                                        const DrawingCatalogEntry& entry);
std::optional<std::filesystem::path> DrawingTextPath(const std::filesystem::path& dataDir,
                                                     const DrawingCatalogEntry& entry);

// The plain text of rich text (a file starting "{\rtf"), Windows-1252 in and
// out: groups of fonts, colours, styles, pictures and other hidden
// destinations are dropped, \par and \line become line feeds, \tab a tab,
// \'hh its byte, \uN its character (a "?" outside the code page) with the
// replacement characters that follow it skipped; other control words are
// dropped. Unbalanced braces end nothing early: the text runs to the end.
std::string RtfToPlainText(const std::string& rtf);

// What a description file shows, as UTF-8: rich text stripped to its text
// (RtfToPlainText), other files as they stand, line ends as line feeds, from
// Windows-1252; a byte the code page leaves undefined shows as "?".
std::string DrawingDescriptionText(const std::string& fileBytes);

}  // namespace orvo
