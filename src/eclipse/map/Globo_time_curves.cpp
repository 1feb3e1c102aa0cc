// The map window's time curves and curves of equal magnitude: the menu
// entries and buttons that switch them, the time-curve dialog beside the
// map, and what the dialog asks of the map.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QToolBar>

#include "eclipse/map/Globo.hpp"
#include "eclipse/map/Outline.hpp"
#include "eclipse/map/base_map.hpp"
#include "eclipse/map/equal_magnitude_curves.hpp"
#include "eclipse/map/shadow_outlines.hpp"
#include "eclipse/map/time_curves.hpp"
#include "eclipse/sky/Azimutale.hpp"
#include "eclipse/windows/Dati1.hpp"
#include "eclipse/windows/EclipseCommon.hpp"
#include "eclipse/windows/Limiti.hpp"
#include "frame/WindowHost.hpp"
#include "platform/Services.hpp"

namespace orvo {

namespace {

constexpr const char* kEqualMagnitudeWait = "Calcolo limiti magnit.";

// The map's wait box through the computation of the levels.
class MapMagnitudeHooks : public EqualMagnitudeHooks {
public:
    // Keeps a reference to the box and forwards to it, so the box must outlive this object.
    explicit MapMagnitudeHooks(MapWaitBox& box) : m_box(box) {}
    void ShowWaitMessage(const std::string& text) override { m_box.ShowWaitMessage(text); }
    void YieldToEvents() override { yieldToEvents(); }

private:
    MapWaitBox& m_box;
};

// The entry and the button of a time-curve command.
struct CommandNames {
    const char* Entry;
    const char* Button;
};
// Exactly one of the two names is set for each command: Entry for the menu commands, Button for
// the toolbar ones. SetTimeCurveCommand relies on this to choose where to look the action up.
CommandNames NamesOf(TimeCurveCommand c)
{
    switch (c) {
    case TimeCurveCommand::PenumbraMenu: return {"mnuOutlinePenombra", nullptr};
    case TimeCurveCommand::UmbraMenu: return {"mnuOutlineOmbra", nullptr};
    case TimeCurveCommand::PenumbraButton: return {nullptr, "CurvTempPen"};
    case TimeCurveCommand::UmbraButton: return {nullptr, "CurTemOmb"};
    }
    return {};
}

}  // namespace

// Applies only the properties that hold a value. An unset optional leaves that property as it was,
// so a caller can change one of them without knowing the others. A name with no action behind it
// is ignored.
void Globo::SetTimeCurveCommand(TimeCurveCommand command, const CommandState& state)
{
    const CommandNames names = NamesOf(command);
    QAction* a = names.Entry ? entry(QString::fromLatin1(names.Entry)) : button(QString::fromLatin1(names.Button));
    if (!a) return;
    if (state.Enabled) a->setEnabled(*state.Enabled);
    if (state.Checked) a->setChecked(*state.Checked);
    if (state.Visible) a->setVisible(*state.Visible);
}

void Globo::RestoreMapImage() { restoreLevel(); }

Outline* Globo::outlineDialog() const { return m_outline.data(); }

// Redraws the map for one row of the dialog's list. The map image is restored before the labels
// and the row are drawn, because drawing first would lose both. A negative row, which the list
// gives when nothing is selected, draws no curve and leaves the status text alone.
void Globo::ShowSelectedOutline(int row, const std::string& rowText, bool synchronised)
{
    EclipseState& state = host().eclipse();
    ActivateMap();
    restoreLevel();
    DrawMapLabels();
    if (row >= 0) {
        panel(QStringLiteral("lblGloboTU"))->setText(QString::fromStdString(OutlineStatusText(rowText)));
        DrawOutlineRow(state, m_picture, curveFolder(), row, synchronised);
    }
    if (state.OutlinePenumbraMode) {
        setChecked("mnuOutlinePenombra", "CurvTempPen", true);
    } else {
        setChecked("mnuOutlineOmbra", "CurTemOmb", true);
    }
    // update() only queues a repaint; the window shows the new picture once events are processed.
    Picture1->update();
}

void Globo::SetMapToolbarEnabled(bool enabled) { Toolbar1->setEnabled(enabled); }

// Skips the button with the key "Stop", so hiding the others during a presentation cannot take
// away the means to end it.
void Globo::ShowMapToolbarButtons(bool show)
{
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        if (it.key() != QLatin1String("Stop")) it.value()->setVisible(show);
}

void Globo::ShowStopCommands(bool running)
{
    showEntry("mnuStop", true, running);
    showEntry("Stop", true, running);
    ShowMapToolbarButtons(!running);
}

void Globo::ClearTimeStatus() { panel(QStringLiteral("lblGloboTU"))->clear(); }

void Globo::ActivateMap()
{
    activateWindow();
    setFocus();
}

// Reaches the windows through the main frame, and does nothing without one. Callers disable the
// toolbars before a drawing that yields to events and enable them afterwards, so both calls must
// stay paired on each path.
void Globo::SetOtherToolbarsEnabled(bool enabled)
{
    QWidget* frame = host().frameWidget();
    if (!frame) return;
    auto toolbarOf = [](QWidget* w) { return w->findChild<QToolBar*>(QStringLiteral("Toolbar1")); };
    for (Limiti* w : frame->findChildren<Limiti*>())
        if (QToolBar* t = toolbarOf(w)) t->setEnabled(enabled);
    for (Dati1* w : frame->findChildren<Dati1*>())
        if (QToolBar* t = toolbarOf(w)) t->setEnabled(enabled);
    if (host().eclipse().SkyViewOpen)
        for (Azimutale* w : frame->findChildren<Azimutale*>())
            if (QToolBar* t = toolbarOf(w)) t->setEnabled(enabled);
}

// Draws the curves from the curve folder without computing them, so it suits callers that have
// just redrawn the map underneath. An unchecked entry makes it a no-op.
void Globo::RedrawEqualMagnitudeCurvesIfChecked()
{
    if (!entry(QStringLiteral("mnuEqualMagnitudo"))->isChecked()) return;
    DrawEqualMagnitudeCurves(host().eclipse(), m_picture, curveFolder());
    Picture1->update();
}

// Draws again whichever time curves are switched on, and returns at once if neither entry is
// checked. With OutlineShown set, only the row selected in the dialog is drawn; otherwise the
// whole range is presented.
void Globo::ValutaConi()
{
    if (!entry(QStringLiteral("mnuOutlinePenombra"))->isChecked() &&
        !entry(QStringLiteral("mnuOutlineOmbra"))->isChecked())
        return;
    if (host().eclipse().OutlineShown) {
        if (!m_outline) return;
        const int row = m_outline->lstConfini->currentRow();
        // currentRow() is -1 when no row is selected, and item(-1) is null, so the text is read
        // only for a real row.
        const std::string text = row >= 0 ? m_outline->lstConfini->item(row)->text().toStdString() : std::string();
        ShowSelectedOutline(row, text, m_outline->chkSincronizza->isChecked());
        return;
    }
    PresentOutlineRange();
}

// Runs through the dialog's rows on the map, swapping the toolbar for the stop commands meanwhile.
// Without a dialog the list of rows is empty and the drawing is not synchronised, but
// DrawOutlineRange is still called.
void Globo::PresentOutlineRange()
{
    EclipseState& state = host().eclipse();
    // Cleared before the run and again after it, so a stop request belonging to one run does not
    // carry over into the next.
    state.OutlineStop = false;
    state.PresentationRunning = true;
    ShowStopCommands(true);
    // The texts are copied before drawing starts. The drawing yields to events, which could change
    // the list or close the dialog, and the copies stay valid through that.
    std::vector<std::string> rows;
    bool synchronised = false;
    if (m_outline) {
        for (int i = 0; i < m_outline->lstConfini->count(); ++i)
            rows.push_back(m_outline->lstConfini->item(i)->text().toStdString());
        synchronised = m_outline->chkSincronizza->isChecked();
    }
    QLabel* status = panel(QStringLiteral("lblGloboTU"));
    DrawOutlineRange(
        state, m_picture, curveFolder(), rows, synchronised,
        [status](const std::string& text) { status->setText(QString::fromStdString(text)); },
        [this] {
            // The queued repaint is carried out by the yield that follows, so the picture advances
            // on screen during the run. The same yield lets a click on a stop command through.
            Picture1->update();
            yieldToEvents();
        });
    Picture1->update();
    state.OutlineStop = false;
    state.PresentationRunning = false;
    ShowStopCommands(false);
}

// Unloads the former dialog first, so the map holds one at most. m_outline is assigned only after
// the constructor returns: code running during construction sees m_outlineLoading true and must
// not expect to find the new dialog there.
Outline* Globo::LoadOutline()
{
    UnloadOutline();
    m_outlineLoading = true;
    auto* dialog = new Outline(host(), *this, curveFolder(), this);
    m_outlineLoading = false;
    m_outline = dialog;
    return m_outline;
}

// Returns false when the dialog is already loaded for this cone, and true when it was built anew.
// For instance, asking for Umbra with OutlineUmbraMode set and a dialog present changes nothing,
// while asking for Penumbra then replaces the dialog. Callers use the result to repeat the command
// states after a load.
bool Globo::LoadOutlineFor(ShadowCone cone)
{
    EclipseState& state = host().eclipse();
    const bool umbra = cone == ShadowCone::Umbra;
    if ((umbra ? state.OutlineUmbraMode : state.OutlinePenumbraMode) && m_outline) return false;
    UnloadOutline();
    // The two modes are kept opposite, and are set before LoadOutline so that they already name
    // the new cone while the dialog is being constructed.
    state.OutlineUmbraMode = umbra;
    state.OutlinePenumbraMode = !umbra;
    LoadOutline();
    if (umbra) {
        setChecked("mnuOutlineOmbra", "CurTemOmb", true);
    } else {
        setChecked("mnuOutlinePenombra", "CurvTempPen", true);
    }
    return true;
}

void Globo::UnloadOutline()
{
    if (!m_outline) return;
    // Told while the dialog is still whole; the deletion that follows is immediate, so a pointer
    // obtained earlier from outlineDialog() is dead after this method.
    m_outline->mapClosing();
    delete m_outline;
}

void Globo::ApplyUmbraCommandsWhilePenumbraShown()
{
    // The umbra counts as having limits when either limit curve holds at least one point.
    const EclipseState& state = host().eclipse();
    const UmbraCommandStates s = UmbraCommandsWhilePenumbraShown(
        state.Solar.EclipseType, state.UmbraLimit1.count() > 0 || state.UmbraLimit2.count() > 0);
    SetTimeCurveCommand(TimeCurveCommand::UmbraMenu, s.Menu);
    SetTimeCurveCommand(TimeCurveCommand::UmbraButton, s.Button);
}

// Computes the curves at most once as long as EqualMagnitudeReady stays true; later checks only
// draw them. Unchecking has to restore the whole map, since the curves are painted into the
// picture.
void Globo::mnuEqualMagnitudo_Click()
{
    if (!acceptToggle("mnuEqualMagnitudo", "Magnitudine")) return;
    EclipseState& state = host().eclipse();
    state.PresentationRunning = true;
    ToggleObserverMark();
    if (entry(QStringLiteral("mnuEqualMagnitudo"))->isChecked()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        SetOtherToolbarsEnabled(false);
        Toolbar1->setEnabled(false);
        if (!m_window.EqualMagnitudeReady) {
            // Declared outside the inner block so that the result survives it. The block destroys
            // the hooks and then the wait object before an error message is shown.
            Status written;
            {
                MapWait wait(state, &m_wait, kEqualMagnitudeWait);
                MapMagnitudeHooks hooks(m_wait);
                written = ComputeEqualMagnitudeCurves(state, curveFolder(), &hooks);
            }
            if (!written) host().services().messages->error(this, QString::fromStdString(written.error().message()));
            // Curves that could not all be written are computed again at the next check.
            m_window.EqualMagnitudeReady = written.ok();
        }
        DrawEqualMagnitudeCurves(state, m_picture, curveFolder());
        Picture1->update();
        QApplication::restoreOverrideCursor();
        SetOtherToolbarsEnabled(true);
        Toolbar1->setEnabled(true);
    } else {
        restoreLevel();
        // Restoring the image removes the time curves along with the magnitude curves, so those
        // still switched on are drawn again, and the labels after them.
        ValutaConi();
        DrawMapLabels();
    }
    state.PresentationRunning = false;
    ToggleObserverMark();
}

void Globo::mnuOutlinePenombra_Click()
{
    if (!acceptToggle("mnuOutlinePenombra", "CurvTempPen")) return;
    EclipseState& state = host().eclipse();
    if (entry(QStringLiteral("mnuOutlinePenombra"))->isChecked()) {
        // Disabled before events are processed, so that a click already waiting cannot start the
        // umbra curves in the middle of this switch.
        button(QStringLiteral("CurTemOmb"))->setEnabled(false);
        yieldToEvents();
        ApplyUmbraCommandsWhilePenumbraShown();
        SetOtherToolbarsEnabled(false);
        if (LoadOutlineFor(ShadowCone::Penumbra)) {
            yieldToEvents();
            // Loading the dialog and yielding can both run other code that touches the commands,
            // so the states are applied a second time.
            ApplyUmbraCommandsWhilePenumbraShown();
        }
        if (state.OutlineShown) {
            ValutaConi();
            ToggleObserverMark();
        } else {
            PresentOutlineRange();
        }
        // Drawing the time curves may have restored the map image, as ShowSelectedOutline does, so
        // the magnitude curves are put back on top.
        RedrawEqualMagnitudeCurvesIfChecked();
        SetOtherToolbarsEnabled(true);
        return;
    }
    ClearTimeStatus();
    const int type = state.Solar.EclipseType;
    const bool limits = state.UmbraLimit1.count() > 0 || state.UmbraLimit2.count() > 0;
    if (type == kSolarPartial) {
        SetTimeCurveCommand(TimeCurveCommand::UmbraMenu, CommandState{{}, {}, false});
        SetTimeCurveCommand(TimeCurveCommand::UmbraButton, CommandState{false, {}, {}});
    } else if ((type != kSolarNonCentralTotal && type != kSolarNonCentralAnnular) || limits) {
        SetTimeCurveCommand(TimeCurveCommand::UmbraMenu, CommandState{true, false, true});
        SetTimeCurveCommand(TimeCurveCommand::UmbraButton, CommandState{true, false, {}});
    } else {
        SetTimeCurveCommand(TimeCurveCommand::UmbraMenu, CommandState{{}, false, false});
        SetTimeCurveCommand(TimeCurveCommand::UmbraButton, CommandState{false, false, {}});
    }
    yieldToEvents();
    restoreWithoutTimeCurves();
}

void Globo::mnuOutlineOmbra_Click()
{
    if (!acceptToggle("mnuOutlineOmbra", "CurTemOmb")) return;
    EclipseState& state = host().eclipse();
    ToggleObserverMark();
    if (entry(QStringLiteral("mnuOutlineOmbra"))->isChecked()) {
        // The button goes first, ahead of the yield, and the menu entry after it. Both are
        // disabled again below if a new dialog had to be built.
        button(QStringLiteral("CurvTempPen"))->setEnabled(false);
        yieldToEvents();
        entry(QStringLiteral("mnuOutlinePenombra"))->setEnabled(false);
        SetOtherToolbarsEnabled(false);
        if (LoadOutlineFor(ShadowCone::Umbra)) {
            entry(QStringLiteral("mnuOutlinePenombra"))->setEnabled(false);
            button(QStringLiteral("CurvTempPen"))->setEnabled(false);
            yieldToEvents();
        }
        if (state.OutlineShown) {
            ValutaConi();
        } else {
            PresentOutlineRange();
        }
        RedrawEqualMagnitudeCurvesIfChecked();
        ToggleObserverMark();
        SetOtherToolbarsEnabled(true);
        return;
    }
    ClearTimeStatus();
    // The penumbra commands are given back without looking at the eclipse type, unlike the umbra
    // commands in the opposite switch.
    entry(QStringLiteral("mnuOutlinePenombra"))->setEnabled(true);
    button(QStringLiteral("CurvTempPen"))->setEnabled(true);
    yieldToEvents();
    restoreWithoutTimeCurves();
}

void Globo::mnuImpostaOut_Click()
{
    if (refused()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An existing dialog is reused with its present rows; otherwise one is built for the modes
    // already in the state.
    Outline* dialog = m_outline ? m_outline.data() : LoadOutline();
    dialog->show();
    dialog->raise();
    // A dialog with no rows offers nothing to select and is removed at once. The local pointer is
    // invalid from here on.
    if (dialog->lstConfini->count() == 0) UnloadOutline();
    QApplication::restoreOverrideCursor();
}

}  // namespace orvo
