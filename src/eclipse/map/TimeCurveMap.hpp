#pragma once
// What the time-curve dialog asks of the world map window: the states of its
// time-curve commands, the restoring and redrawing of its overlays, the
// outline of a row, its toolbar and stop commands while a run goes on, and
// the toolbars of the other eclipse windows. The map window implements it.

#include <string>

#include "eclipse/map/time_curve_setup.hpp"

namespace orvo {

// The map's time-curve commands: the menu entries "&Penombra" and "&Ombra"
// and the toolbar buttons "CurvTempPen" and "CurTemOmb".
enum class TimeCurveCommand { PenumbraMenu, UmbraMenu, PenumbraButton, UmbraButton };

class TimeCurveMap {
public:
    virtual ~TimeCurveMap() = default;
    // Sets the parts of state that are given.
    virtual void SetTimeCurveCommand(TimeCurveCommand command, const CommandState& state) = 0;
    // The cached image of the current level back on the map.
    virtual void RestoreMapImage() = 0;
    virtual void DrawMapLabels() = 0;
    virtual void RedrawEqualMagnitudeCurvesIfChecked() = 0;
    virtual void ToggleObserverMark() = 0;
    // The restored map with the outline of row (none when row < 0) and, when
    // synchronised, the umbra's beside it; the command of the series' shadow
    // shown as on.
    virtual void ShowSelectedOutline(int row, const std::string& rowText, bool synchronised) = 0;
    virtual void SetMapToolbarEnabled(bool enabled) = 0;
    // While a presentation runs: "&Stop" enabled and the other buttons hidden.
    virtual void ShowStopCommands(bool running) = 0;
    // The status panel of the time empty.
    virtual void ClearTimeStatus() = 0;
    virtual void ActivateMap() = 0;
    // The toolbars of the limits window, the event list and the sky view.
    virtual void SetOtherToolbarsEnabled(bool enabled) = 0;
};

}  // namespace orvo
