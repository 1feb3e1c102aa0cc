/*
 * Keeps one table that ties a window's name to a factory, an icon name and the effects its closing
 * has on the frame. entry builds a row for a window class, windowFactories holds the rows, and
 * findWindowEntry searches them by name. Building the table constructs no window; that happens
 * when a row's make is called with a host.
 */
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

namespace {

// Whether closing a window brings the main toolbar back.
enum class Toolbar { Shows, Stays };

// W must derive from ChildWindow and have a constructor that takes a WindowHost&; a class that
// lacks either does not compile here. The last two parameters default to the common case, a window
// without dependents whose closing shows the toolbar.
template <class W>
WindowEntry entry(const char* name, const char* icon, Toolbar toolbar = Toolbar::Shows,
                  std::initializer_list<const char*> dependents = {})
{
    // The values follow the order of WindowEntry's members, so a change of that order must be made
    // here too. The lambda captures nothing, and each call returns a newly allocated window that
    // the caller must take over.
    WindowEntry e{QString::fromLatin1(name), [](WindowHost& host) -> ChildWindow* { return new W(host); },
                  QString::fromLatin1(icon), toolbar == Toolbar::Shows, {}};
    // Appended in the order given, which is the order in which the dependents close.
    for (const char* d : dependents) e.dependents.push_back(QString::fromLatin1(d));
    return e;
}

}  // namespace

const std::vector<WindowEntry>& windowFactories()
{
    // Built on the first call and kept until the program ends. Dependents are plain names that the
    // compiler does not check, so each must match the name of a row exactly. A row lists its
    // direct dependents only: Eclipse names Dati1, Dati1 names Limiti, and Limiti names Globo and
    // Eclittica.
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
        entry<Eclipse>("Eclipse", "eclissi", Toolbar::Shows, {"Dati1", "EspRic"}),
        entry<Dati1>("Dati1", "eclissi", Toolbar::Stays, {"Azimutale", "Limiti"}),
        entry<Limiti>("Limiti", "eclissi", Toolbar::Stays, {"Globo", "Eclittica"}),
        entry<Eclittica>("Eclittica", "disegni", Toolbar::Stays),
        entry<EspRic>("EspRic", "eclissi", Toolbar::Stays),
        entry<Globo>("Globo", "zoom", Toolbar::Stays),
        entry<Azimutale>("Azimutale", "eclissi", Toolbar::Stays),
        entry<F_Zoom>("F_Zoom", "zoom"),
    };
    return entries;
}

// The pointer leads into the static table, so it stays valid while the program runs and must not
// be deleted. The comparison is exact and respects case: "F_CD" is found, "f_cd" gives null.
const WindowEntry* findWindowEntry(const QString& name)
{
    for (const WindowEntry& e : windowFactories())
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace orvo
