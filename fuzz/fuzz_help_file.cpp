// ORVO.hlp: a help read holds at least one topic.

#include "fuzz_check.hpp"
#include "platform/help_file.hpp"

using namespace orvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto topics = parseHelpFile(fuzz::text(data, size), kHelpFile);
    if (topics) fuzz::require(!topics->empty(), "almeno un argomento");
    return 0;
}
