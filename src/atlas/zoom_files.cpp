/*
 * Turns the raw bytes of the zoom folder's files into checked structures and answers questions
 * about one square from them. popola drives the main path: it loads both description files and the
 * hot-spot text, then BuildZoomSquare walks the records into two feature lists and checks that the
 * hot-spot ids point into them. DescribeFeature later goes from an id through FeatureById to a
 * record number and reads the text out of the files kept in the same ZoomSquare. Errors travel up
 * as Result values, and the first one stops the work. The name indexes are read on a separate path
 * that shares nothing with the square.
 */
#include "atlas/zoom_files.hpp"

#include <system_error>

#include "atlas/atlas_text.hpp"
#include "platform/files.hpp"
#include "platform/list_input.hpp"

namespace orvo {

namespace fs = std::filesystem;

namespace {

// Numbers a name may be followed by: up to four squares and the 0 that ends them.
constexpr int kIndexSlots = kMaxFeatureSquares + 1;

// Crater header fields: 0-based offset and width.
constexpr std::size_t kCraterNameWidth = 65;
// The four crater fields fill the record exactly: 65 + 2 + 2 + 3 = 72 bytes. The two-digit length
// limits a crater's group to 99 records.
constexpr std::size_t kCraterSquareAt = 65, kCraterSquareWidth = 2;
constexpr std::size_t kCraterLengthAt = 67, kCraterLengthWidth = 2;
constexpr std::size_t kCraterSkipAt = 69, kCraterSkipWidth = 3;
// Mare header fields.
constexpr std::size_t kSquareMapWidth = 25;
// Here too the fields fill the record: 25 + 44 + 3 = 72 bytes.
constexpr std::size_t kMareNameAt = 25, kMareNameWidth = 44;
constexpr std::size_t kMareLengthAt = 69, kMareLengthWidth = 3;

// A decimal field: leading blanks skipped, then the digits up to the first
// other character; 0 without digits.
int decimalField(std::string_view field)
{
    // "  7" gives 7, "1 2" gives 1 and "-5" gives 0. Fields are at most three characters wide, so
    // value stays below 1000 and cannot overflow.
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    int value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) value = value * 10 + (field[i] - '0');
    return value;
}

Error recordError(const DescriptionFile& file, int record, const std::string& cause)
{
    // Description files have no text lines, so the line is 0 and the record number goes into the
    // message instead.
    return Error{file.fileName(), 0, "record " + std::to_string(record) + ": " + cause};
}

Error squareError(int square)
{
    return Error{"", 0, "quadro " + std::to_string(square) + " inesistente (da 1 a 25)"};
}

bool validSquare(int square) { return square >= 1 && square <= kZoomSquareCount; }

SquareFeature squareFeature(const std::string& headerName, int record, int groupLength)
{
    // The trimmed name is used twice: padded or cut for Name, whole for ListLine. The casts to 16
    // bits lose nothing, because a file holds at most 32767 records and a length field has at most
    // three digits.
    const std::string whole = TrimBlanks(headerName);
    return SquareFeature{PadOrCut(whole, kZoomNameLength), static_cast<std::int16_t>(record),
                         static_cast<std::int16_t>(groupLength), whole};
}

// A group of length records from header r must lie inside the file.
std::string groupProblem(const DescriptionFile& file, int r, int length)
{
    // Lengths below 1 are refused first because the walks add the length to r and would otherwise
    // stand still. The header counts as part of the group, hence the - 1: in a file of 10 records,
    // a group of 3 fits at record 8 (8 + 3 - 1 = 10) but not at 9.
    if (length < 1) return "lunghezza del gruppo minore di 1 (" + std::to_string(length) + ")";
    if (r + length - 1 > file.recordCount()) {
        return "il gruppo di " + std::to_string(length) + " record va oltre la fine del file";
    }
    return {};
}

}  // namespace

std::string SquareDigits(int square)
{
    // 7 becomes "07" and 12 stays "12".
    const std::string digits = std::to_string(square);
    return digits.size() < 2 ? "0" + digits : digits;
}

std::string SquarePictureName(int square) { return "luna" + SquareDigits(square) + ".gif"; }

std::string SquareHotSpotName(int square) { return "quadro" + SquareDigits(square) + ".lis"; }

Result<std::vector<ZoomNameEntry>> ReadZoomIndex(const std::string& text, const std::string& fileName,
                                                 int entries)
{
    ListReader reader(text, fileName);
    std::vector<ZoomNameEntry> index;
    // A negative count would turn into a huge size_t in the cast, so it reserves nothing; the loop
    // then does not run and the index comes back empty.
    index.reserve(static_cast<std::size_t>(entries > 0 ? entries : 0));
    for (int k = 0; k < entries; ++k) {
        const std::string entry = "voce " + std::to_string(k + 1);
        // Checked before the name is read, so that a short file is reported with the number of the
        // entry it stops at and the number expected.
        if (reader.atEnd()) {
            return reader.errorHere("il file finisce alla voce " + std::to_string(k + 1) + " di " +
                                    std::to_string(entries));
        }
        const auto name = reader.readText();
        if (!name) return name.error();
        ZoomNameEntry e;
        e.Name = PadOrCut(*name, kZoomNameLength);
        bool ended = false;
        // One more slot than there are squares, since a full entry still needs its closing 0. A
        // name followed by 7, 8, 0 ends at slot 3 with SquareCount 2; a 0 right after the name
        // gives SquareCount 0.
        for (int slot = 1; slot <= kIndexSlots && !ended; ++slot) {
            // Taken before the number is read, because reading may move the reader on to another
            // line and the error must name the line where the number stands.
            const int line = reader.line();
            const auto v = ReadWholeNumber(reader, 0, kZoomSquareCount,
                                           "quadro " + std::to_string(slot) + " della " + entry);
            if (!v) return v.error();
            // This must come before the store below: Squares has four places, and a fifth number
            // would be written past its end. It also means that the loop is left only by a 0 or an
            // error, so SquareCount is set for each entry that is kept.
            if (*v != 0 && slot == kIndexSlots) {
                return Error{fileName, line, entry + ": cinque quadri senza lo 0 che chiude l'elenco"};
            }
            if (*v == 0) {
                e.SquareCount = slot - 1;
                ended = true;
            } else {
                e.Squares[static_cast<std::size_t>(slot - 1)] = static_cast<std::int16_t>(*v);
            }
        }
        index.push_back(e);
    }
    return index;
}

Result<std::vector<ZoomNameEntry>> LoadZoomIndex(const fs::path& path, int entries)
{
    const auto bytes = readFile(path);
    if (!bytes) return bytes.error();
    return ReadZoomIndex(*bytes, path.filename().string(), entries);
}

Result<ZoomIndexes> LoadZoomIndexes(const fs::path& dataDir)
{
    // Both indexes are needed: if either fails, its error is returned and nothing of the other is
    // kept.
    const fs::path zoom = findNoCase(dataDir, kZoomFolder);
    auto craters = LoadZoomIndex(findNoCase(zoom, kCraterIndexFile), kCraterIndexEntries);
    if (!craters) return craters.error();
    auto maria = LoadZoomIndex(findNoCase(zoom, kMareIndexFile), kMareIndexEntries);
    if (!maria) return maria.error();
    return ZoomIndexes{std::move(craters).value(), std::move(maria).value()};
}

Result<DescriptionFile> DescriptionFile::FromBytes(std::string bytes, std::string fileName)
{
    // Whole records are what let record() cut the bytes by arithmetic alone. Zero bytes pass this
    // test and give a file with recordCount() 0, which LoadSquareTextFiles refuses.
    if (bytes.size() % kDescriptionRecordBytes != 0) {
        return Error{fileName, 0,
                     "lunghezza di " + std::to_string(bytes.size()) + " byte, non un multiplo di 72 (record incompleto)"};
    }
    // The limit is compared as size_t, before recordCount() narrows the count to int, and it keeps
    // record numbers within the 16 bits of SquareFeature::Record.
    if (bytes.size() / kDescriptionRecordBytes > static_cast<std::size_t>(kMaxDescriptionRecords)) {
        return Error{fileName, 0, "più di 32767 record"};
    }
    DescriptionFile file;
    file.m_bytes = std::move(bytes);
    file.m_fileName = std::move(fileName);
    return file;
}

Result<DescriptionFile> DescriptionFile::Load(const fs::path& path)
{
    auto bytes = readFile(path);
    if (!bytes) return bytes.error();
    return FromBytes(std::move(bytes).value(), path.filename().string());
}

std::string_view DescriptionFile::record(int r) const
{
    // Record 1 starts at byte 0, record 2 at byte 72. The view points into m_bytes, so it must not
    // outlive this object or be used after the object is moved from. r is not checked here;
    // callers keep it within 1..recordCount().
    return std::string_view(m_bytes).substr(static_cast<std::size_t>(r - 1) * kDescriptionRecordBytes,
                                            kDescriptionRecordBytes);
}

CraterRecord DecodeCraterRecord(std::string_view record)
{
    // The record must be the full 72 bytes, as record() returns them: substr throws when a field
    // starts past the end of a shorter view.
    CraterRecord h;
    h.Name = std::string(record.substr(0, kCraterNameWidth));
    h.Square = decimalField(record.substr(kCraterSquareAt, kCraterSquareWidth));
    h.GroupLength = decimalField(record.substr(kCraterLengthAt, kCraterLengthWidth));
    h.SquareSkip = decimalField(record.substr(kCraterSkipAt, kCraterSkipWidth));
    return h;
}

MareRecord DecodeMareRecord(std::string_view record)
{
    MareRecord h;
    h.SquareMap = std::string(record.substr(0, kSquareMapWidth));
    h.Name = std::string(record.substr(kMareNameAt, kMareNameWidth));
    h.GroupLength = decimalField(record.substr(kMareLengthAt, kMareLengthWidth));
    return h;
}

Result<std::vector<SquareFeature>> WalkSquareCraters(const DescriptionFile& file, int square)
{
    if (!validSquare(square)) return squareError(square);
    std::vector<SquareFeature> craters;
    // Tells apart the two ways of moving through the file. Until the square is found, r stands on
    // the first header of a block and jumps by SquareSkip; afterwards it goes from group to group
    // by GroupLength. With a skip of 12 in record 1, the next header looked at is record 13.
    bool found = false;
    // Every step moves r forward by at least one record, so the walk ends.
    for (int r = 1; r <= file.recordCount();) {
        const CraterRecord h = DecodeCraterRecord(file.record(r));
        if (h.Square != square && !found) {
            // Jump to the next block.
            if (h.SquareSkip < 1) {
                return recordError(file, r, "salto al blocco seguente minore di 1 (" + std::to_string(h.SquareSkip) + ")");
            }
            // A jump may land past the last record. The loop then ends and the list is empty,
            // which is also the result for a square without a block; neither is an error.
            r += h.SquareSkip;
        } else if (h.Square != square) {
            break;   // the square's block has ended
        } else {
            found = true;
            if (const auto problem = groupProblem(file, r, h.GroupLength); !problem.empty()) {
                return recordError(file, r, problem);
            }
            // Tested before the push, so 50 craters are accepted and the 51st is refused. This
            // keeps crater ids, which are list positions from 1, below kFirstMareId.
            if (static_cast<int>(craters.size()) == kMaxSquareFeatures) {
                return recordError(file, r, "più di 50 crateri nel quadro " + std::to_string(square));
            }
            craters.push_back(squareFeature(h.Name, r, h.GroupLength));
            r += h.GroupLength;
        }
    }
    return craters;
}

Result<std::vector<SquareFeature>> WalkSquareMaria(const DescriptionFile& file, int square)
{
    if (!validSquare(square)) return squareError(square);
    std::vector<SquareFeature> maria;
    // There is no skip field here, so the walk visits each group from record 1 on. A bad length
    // anywhere in the file therefore fails the call, even when that feature lies in other squares.
    for (int r = 1; r <= file.recordCount();) {
        const MareRecord h = DecodeMareRecord(file.record(r));
        if (const auto problem = groupProblem(file, r, h.GroupLength); !problem.empty()) {
            return recordError(file, r, problem);
        }
        // Square 1 is character 0 of the map. The validSquare test above keeps the index within
        // the 25 characters, and only a capital X counts.
        if (h.SquareMap[static_cast<std::size_t>(square - 1)] == 'X') {
            if (static_cast<int>(maria.size()) == kMaxSquareFeatures) {
                return recordError(file, r, "più di 50 mari e monti nel quadro " + std::to_string(square));
            }
            maria.push_back(squareFeature(h.Name, r, h.GroupLength));
        }
        r += h.GroupLength;
    }
    return maria;
}

Result<std::string> ReadDescription(const DescriptionFile& file, const SquareFeature& feature)
{
    // The feature comes from the caller and may not belong to this file, so its position and
    // length are checked again before any record is read.
    const int first = feature.Record;
    if (first < 1 || first > file.recordCount()) {
        return recordError(file, first, "record fuori dal file");
    }
    if (const auto problem = groupProblem(file, first, feature.GroupLength); !problem.empty()) {
        return recordError(file, first, problem);
    }
    std::string text;
    // Room for the longest possible text: up to 72 bytes from each record plus the blank put
    // before it.
    text.reserve(static_cast<std::size_t>(feature.GroupLength) * (kDescriptionRecordBytes + 1));
    // For a header at record 10 with GroupLength 3 this reads records 11 and 12. A group of 1 is a
    // header alone and gives an empty text.
    for (int r = first + 1; r <= first + feature.GroupLength - 1; ++r) {
        // A record's text ends at its last letter: the blanks after it only
        // pad it to its fixed length.
        const std::string_view record = file.record(r);
        const std::size_t end = record.find_last_not_of(' ');
        if (end == std::string_view::npos) continue;
        // The blank goes before each piece, the first included, so a text that is not empty starts
        // with a blank.
        text += ' ';
        text += record.substr(0, end + 1);
    }
    return text;
}

Result<SquareTextFiles> LoadSquareTextFiles(const fs::path& dataDir)
{
    const fs::path zoom = findNoCase(dataDir, kZoomFolder);
    auto craters = DescriptionFile::Load(findNoCase(zoom, kCraterTextFile));
    if (!craters) return craters.error();
    auto maria = DescriptionFile::Load(findNoCase(zoom, kMareTextFile));
    if (!maria) return maria.error();
    // An empty file describes nothing: its damage, not the squares' that name its entries.
    for (const DescriptionFile* file : {&craters.value(), &maria.value()})
        if (file->recordCount() == 0) return Error{file->fileName(), 0, "file vuoto"};
    return SquareTextFiles{std::move(craters).value(), std::move(maria).value()};
}

std::vector<std::string> ZoomSquare::ListLines() const
{
    std::vector<std::string> lines;
    // The order must match FeatureIdOfListLine, which turns a line number back into an id on the
    // assumption that the craters come first.
    lines.reserve(SquareCraters.size() + SquareMaria.size());
    for (const auto& f : SquareCraters) lines.push_back(f.ListLine);
    for (const auto& f : SquareMaria) lines.push_back(f.ListLine);
    return lines;
}

Result<ZoomSquare> BuildZoomSquare(SquareTextFiles files, int square, const std::string& hotSpotText)
{
    // Checked before SquareHotSpotName and the walks, which rely on a square of 1..25.
    if (!validSquare(square)) return squareError(square);
    ZoomSquare z;
    z.Square = square;
    auto craters = WalkSquareCraters(files.Craters, square);
    if (!craters) return craters.error();
    z.SquareCraters = std::move(craters).value();
    auto maria = WalkSquareMaria(files.Maria, square);
    if (!maria) return maria.error();
    z.SquareMaria = std::move(maria).value();

    const std::string hotSpotName = SquareHotSpotName(square);
    auto hits = ReadSquareHitIndex(hotSpotText, hotSpotName);
    if (!hits) return hits.error();
    z.HitIndex = std::move(hits).value();

    // Every id of the file names an entry of the square's list.
    const int craterCount = z.SquareCraterCount();
    const int mareCount = static_cast<int>(z.SquareMaria.size());
    const auto names = [&](int id) {
        // Crater ids count from 1 and the others from kFirstMareId, each without gaps. With 12
        // craters and 3 maria, 1..12 and the three ids from kFirstMareId on are accepted, and 13
        // is refused.
        return (id >= 1 && id <= craterCount) || (id >= kFirstMareId && id < kFirstMareId + mareCount);
    };
    const auto idError = [&](int id, const std::string& where) {
        return Error{hotSpotName, 0,
                     where + ": il codice " + std::to_string(id) + " non corrisponde a nessuna voce del quadro (" +
                         std::to_string(craterCount) + " crateri, " + std::to_string(mareCount) + " mari e monti)"};
    };
    // Both id lists are checked while loading, so that a mismatch is reported here with its
    // position, counted from 1, and not when the user picks the feature.
    for (std::size_t k = 0; k < z.HitIndex.Bottom.size(); ++k) {
        const int id = z.HitIndex.Bottom[k].Link;
        if (!names(id)) return idError(id, "lato inferiore " + std::to_string(k + 1));
    }
    for (std::size_t k = 0; k < z.HitIndex.Highlights.size(); ++k) {
        const int id = z.HitIndex.Highlights[k].FeatureId;
        if (!names(id)) return idError(id, "riquadro " + std::to_string(k + 1));
    }
    // Moved last, since the walks above read from files. The feature lists hold their own strings
    // and record numbers, not views, so the move leaves them valid.
    z.TextFiles = std::move(files);
    return z;
}

Result<ZoomSquare> popola(const fs::path& dataDir, int square)
{
    // Tested before any file is read, so a bad square number is reported as such even when the
    // data folder is damaged.
    if (!validSquare(square)) return squareError(square);
    auto files = LoadSquareTextFiles(dataDir);
    if (!files) return files.error();
    const auto text = readFile(findNoCase(findNoCase(dataDir, kZoomFolder), SquareHotSpotName(square)));
    if (!text) return text.error();
    return BuildZoomSquare(std::move(files).value(), square, *text);
}

const SquareFeature* FeatureById(const ZoomSquare& square, int featureId)
{
    const auto pick = [](const std::vector<SquareFeature>& list, int k) -> const SquareFeature* {
        // Positions outside the list give nullptr. The pointer otherwise leads into the square's
        // own vector, so it holds only while that ZoomSquare lives and its lists do not change.
        return k >= 0 && k < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(k)] : nullptr;
    };
    // The whole range below kFirstMareId belongs to craters: id 60 in a square of 12 craters
    // becomes position 59 and gives nullptr.
    if (featureId >= 1 && featureId < kFirstMareId) return pick(square.SquareCraters, featureId - 1);
    if (featureId >= kFirstMareId) return pick(square.SquareMaria, featureId - kFirstMareId);
    return nullptr;
}

Result<std::string> DescribeFeature(const ZoomSquare& square, int featureId)
{
    const SquareFeature* feature = FeatureById(square, featureId);
    if (!feature) {
        return Error{SquareHotSpotName(square.Square), 0,
                     "il codice " + std::to_string(featureId) + " non corrisponde a nessuna voce del quadro"};
    }
    // Ids below 1 were already turned away by the null test, so one comparison settles the kind.
    // The choice matters because record numbers start from 1 in both files, and the wrong file
    // could yield another feature's text.
    const bool crater = featureId < kFirstMareId;
    return ReadDescription(crater ? square.TextFiles.Craters : square.TextFiles.Maria, *feature);
}

std::string FeatureFileName(const std::string& name)
{
    std::string out;
    // "Mons A. B" becomes "MonsAB". A name of blanks and full stops alone becomes an empty string.
    for (const char c : TrimBlanks(name))
        if (c != ' ' && c != '.') out += c;
    return out;
}

std::optional<fs::path> FeatureCloseUpPath(const fs::path& dataDir, const std::string& name)
{
    // The name is reduced to its file form first, and FileInFolder then decides whether that can
    // be a file of the folder.
    return FileInFolder(findNoCase(dataDir, kCloseUpFolder), FeatureFileName(name), ".bmp");
}

std::optional<fs::path> FeatureWavePath(const fs::path& dataDir, const std::string& name)
{
    return FileInFolder(findNoCase(dataDir, kRecordingFolder), FeatureFileName(name), ".wav");
}

}  // namespace orvo
