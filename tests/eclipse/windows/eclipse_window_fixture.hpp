#pragma once
// The eclipse windows opened from the frame over a program folder with the
// delivered parameter files and a site file (the clock reads 2001-03-15),
// and the commands that lead from the eclipse main window to the limits
// window of one event.

#include <filesystem>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/windows/Dati1.hpp"
#include "eclipse/windows/Eclipse.hpp"
#include "eclipse/windows/Limiti.hpp"
#include "ui_fakes.hpp"

namespace orvo::test {

inline const char* kRome = "12.5,41.9,\"Roma\",\"\",1,\"S\",\"\"\r\n";

// A program folder with the delivered parameter files and a site file; the
// clock reads 2001-03-15.
struct EclipseFixture : FrameFixture {
    explicit EclipseFixture(const char* site = kRome)
    {
        namespace fs = std::filesystem;
        const fs::path data(ORVO_PROGRAM_DATA_DIR);
        fs::copy(data / "parametri", program.path() / "parametri", fs::copy_options::recursive);
        program.write("coorDINA.GEO", site);
    }
    Eclipse* open()
    {
        auto* w = qobject_cast<Eclipse*>(frame().showWindow(QStringLiteral("Eclipse")));
        QApplication::processEvents();
        return w;
    }
    EclipseState& state() { return frame().eclipse(); }
    std::filesystem::path settingsFile() const { return user.path() / "parametri" / "Eclipse.cfg"; }
    EclipseSettingsRecord settings() const
    {
        auto r = DecodeEclipseSettings(test::slurp(settingsFile()), "Eclipse.cfg");
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : EclipseSettingsRecord{};
    }
    // A settings file saved before the window opens.
    void saveSettingsBefore(float height, SiteKind kind)
    {
        EclipseState s;
        s.Year = 1990;
        s.HistoricalYear = 1990;
        s.SiteHeight = height;
        s.SiteKind = kind;
        ASSERT_TRUE(SaveEclipseSettings(s, services.files).ok());
    }
    Dati1* eventList() { return qobject_cast<Dati1*>(frame().openWindow(QStringLiteral("Dati1"))); }
    Limiti* limits() { return qobject_cast<Limiti*>(frame().openWindow(QStringLiteral("Limiti"))); }
};

template <class W>
W* child(QWidget* window, const char* name)
{
    auto* w = window->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

inline void computeYear(Eclipse* w, const char* year, bool lunar = false)
{
    child<QLineEdit>(w, "Anno401")->setText(QString::fromLatin1(year));
    child<QRadioButton>(w, "Annooption_1")->setChecked(true);
    child<QRadioButton>(w, lunar ? "SoleLuna_1" : "SoleLuna_0")->setChecked(true);
    child<QPushButton>(w, "Calcolacmd")->click();
    QApplication::processEvents();
}

// The limits window of row (0-based) of the year's list, through the event list's command.
inline Limiti* openLimits(EclipseFixture& f, const char* year, bool lunar, int row)
{
    Eclipse* w = f.open();
    if (!w) return nullptr;
    computeYear(w, year, lunar);
    Dati1* list = f.eventList();
    if (!list) return nullptr;
    list->list()->setCurrentRow(row);
    list->start_limiti_Click();
    QApplication::processEvents();
    return f.limits();
}

}  // namespace orvo::test
