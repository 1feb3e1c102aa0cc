#include "frame/WindowRegistry.hpp"

#include "atlas/F_Dati.hpp"
#include "atlas/F_disegni.hpp"
#include "eclipse/windows/Dati1.hpp"
#include "eclipse/windows/Eclipse.hpp"
#include "eclipse/windows/Eclittica.hpp"
#include "eclipse/windows/EspRic.hpp"
#include "eclipse/windows/Limiti.hpp"
#include "eclipse/sky/Azimutale.hpp"
#include "eclipse/map/Globo.hpp"
#include "atlas/F_Zoom.hpp"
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
#include "selenography/F_cercacolongitudine.hpp"
#include "selenography/F_colongitudine.hpp"
#include "selenography/F_terminatore.hpp"
#include "tools/F_Conver.hpp"
#include "tools/F_Deltadat.hpp"
#include "tools/F_Julian.hpp"
#include "tools/F_Nodo.hpp"
#include "tools/F_Pasqua.hpp"
#include "visibility/F_Visibili.hpp"
#include "visibility/F_transito.hpp"

namespace orvo {

template <class W>
static WindowEntry entry(const char* name, const char* icon)
{
    return WindowEntry{QString::fromLatin1(name), [](WindowHost& host) -> ChildWindow* { return new W(host); },
                       QString::fromLatin1(icon)};
}

const std::vector<WindowEntry>& windowFactories()
{
    static const std::vector<WindowEntry> entries = {
        entry<F_Iniziale>("F_Iniziale", "orvo"),
        entry<F_Info>("F_Info", "informazioni"),
        entry<F_Infor>("F_Infor", "orvo"),
        entry<F_Configura>("F_Configura", "configurazione"),
        entry<F_CD>("F_CD", "configurazione"),
        entry<F_Conver>("F_Conver", "coordinate"),
        entry<F_Julian>("F_Julian", "calendario"),
        entry<F_Deltadat>("F_Deltadat", "calendario"),
        entry<F_Pasqua>("F_Pasqua", "calendario"),
        entry<F_Nodoasc>("F_Nodoasc", "nodi"),
        entry<F_Nododis>("F_Nododis", "nodi"),
        entry<F_position>("F_position", "effemeridi"),
        entry<F_Maxdecl>("F_Maxdecl", "declinazione"),
        entry<F_Nodi>("F_Nodi", "nodi"),
        entry<F_Fasi>("F_Fasi", "fasi"),
        entry<F_Librazion>("F_Librazion", "librazione"),
        entry<F_Visibili>("F_Visibili", "visibilita"),
        entry<F_transito>("F_transito", "visibilita"),
        entry<F_terminatore>("F_terminatore", "terminatore"),
        entry<F_colongitudine>("F_colongitudine", "colongitudine"),
        entry<F_disegni>("F_disegni", "disegni"),
        entry<F_Dati>("F_Dati", "notizie"),
        entry<F_cercacolongitudine>("F_cercacolongitudine", "colongitudine"),
        entry<Eclipse>("Eclipse", "eclissi"),
        entry<Dati1>("Dati1", "eclissi"),
        entry<Limiti>("Limiti", "eclissi"),
        entry<Eclittica>("Eclittica", "disegni"),
        entry<EspRic>("EspRic", "eclissi"),
        entry<Globo>("Globo", "zoom"),
        entry<Azimutale>("Azimutale", "eclissi"),
        entry<F_Zoom>("F_Zoom", "zoom"),
    };
    return entries;
}

}  // namespace orvo
