#pragma once
// How the program names itself and its makers, in the about box and at the
// head of the tables it saves.

namespace orvo {

inline constexpr const char* kProgramMakers =
    "Programma per gli osservatori della Luna, realizzato dal gruppo di sviluppo di Orvo";

// The first line of a saved table.
inline constexpr const char* kSavedTableTitle = "LA ORVO - Versione 4.01 per Windows 95/98";

}  // namespace orvo
