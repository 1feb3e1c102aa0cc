#include "frame/WindowRegistry.hpp"

#include "ephemeris/F_Fasi.hpp"
#include "frame/F_Info.hpp"
#include "frame/F_Infor.hpp"
#include "frame/F_Iniziale.hpp"

namespace orvo {

template <class W>
static WindowEntry entry(const char* name)
{
    return WindowEntry{QString::fromLatin1(name), [](F_Menu& menu) -> ChildWindow* { return new W(menu); }};
}

const std::vector<WindowEntry>& windowFactories()
{
    static const std::vector<WindowEntry> entries = {
        entry<F_Iniziale>("F_Iniziale"),
        entry<F_Info>("F_Info"),
        entry<F_Infor>("F_Infor"),
        entry<F_Fasi>("F_Fasi"),
    };
    return entries;
}

}  // namespace orvo
