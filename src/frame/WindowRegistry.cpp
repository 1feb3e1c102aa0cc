#include "frame/WindowRegistry.hpp"

#include "ephemeris/F_Fasi.hpp"
#include "ephemeris/F_Maxdecl.hpp"
#include "ephemeris/F_Nodi.hpp"
#include "ephemeris/F_position.hpp"
#include "frame/F_CD.hpp"
#include "frame/F_Configura.hpp"
#include "frame/F_Info.hpp"
#include "frame/F_Infor.hpp"
#include "frame/F_Iniziale.hpp"
#include "selenography/F_Librazion.hpp"
#include "selenography/F_colongitudine.hpp"
#include "selenography/F_terminatore.hpp"
#include "tools/F_Conver.hpp"
#include "tools/F_Deltadat.hpp"
#include "tools/F_Julian.hpp"
#include "tools/F_Nodo.hpp"
#include "tools/F_Pasqua.hpp"

namespace orvo {

template <class W>
static WindowEntry entry(const char* name)
{
    return WindowEntry{QString::fromLatin1(name), [](WindowHost& host) -> ChildWindow* { return new W(host); }};
}

const std::vector<WindowEntry>& windowFactories()
{
    static const std::vector<WindowEntry> entries = {
        entry<F_Iniziale>("F_Iniziale"),
        entry<F_Info>("F_Info"),
        entry<F_Infor>("F_Infor"),
        entry<F_Configura>("F_Configura"),
        entry<F_CD>("F_CD"),
        entry<F_Conver>("F_Conver"),
        entry<F_Julian>("F_Julian"),
        entry<F_Deltadat>("F_Deltadat"),
        entry<F_Pasqua>("F_Pasqua"),
        entry<F_Nodoasc>("F_Nodoasc"),
        entry<F_Nododis>("F_Nododis"),
        entry<F_position>("F_position"),
        entry<F_Maxdecl>("F_Maxdecl"),
        entry<F_Nodi>("F_Nodi"),
        entry<F_Fasi>("F_Fasi"),
        entry<F_Librazion>("F_Librazion"),
        entry<F_terminatore>("F_terminatore"),
        entry<F_colongitudine>("F_colongitudine"),
    };
    return entries;
}

}  // namespace orvo
