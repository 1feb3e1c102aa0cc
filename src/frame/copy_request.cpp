/*
 * Turns a copy request into text and back, with ListWriter and ListReader handling the items; both
 * directions take the source letter first.
 */
#include "frame/copy_request.hpp"

#include "platform/list_input.hpp"

namespace orvo {

bool isDataDriveLetter(char letter)
{
    return letter >= 'C' && letter <= 'Z';
}

std::string formatCopyRequest(const CopyRequest& request)
{
    ListWriter out;
    out.text(std::string(1, request.SourceDrive)).endLine();
    out.text(std::string(1, request.DestinationDrive)).endLine();
    return out.str();
}

Result<CopyRequest> parseCopyRequest(const std::string& text, const std::string& fileName)
{
    ListReader in(text, fileName);
    char letters[2] = {};
    for (char& letter : letters) {
        const int line = in.line();
        auto item = in.readText();
        if (!item) return item.error();
        // The length is tested first, so an empty item never reaches the index. "CD" fails by its
        // length, "c" and "B" by the range.
        if (item->size() != 1 || !isDataDriveLetter((*item)[0]))
            return Error{fileName, line, "\"" + *item + "\" non è una lettera di unità da C a Z"};
        letter = (*item)[0];
    }
    return CopyRequest{letters[0], letters[1]};
}

}  // namespace orvo
