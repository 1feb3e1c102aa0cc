#pragma once
// Recorders in place of the platform services, and a frame over temporary
// folders, for the window tests.

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "frame/ChildWindow.hpp"
#include "frame/F_Menu.hpp"
#include "frame/FrameArea.hpp"
#include "platform/Services.hpp"
#include "platform/WavePlayer.hpp"
#include "temp_dir.hpp"

namespace orvo::test {

struct RecordingMessenger final : Messenger {
    struct Message {
        QString kind;  // "error", "notice", "question", "warning", "titled", "exclaim"
        QString title;
        QString text;
    };
    std::vector<Message> messages;
    int beeps = 0;
    bool answerYes = false;

    void error(QWidget*, const QString& text) override { messages.push_back({"error", "Errore", text}); }
    void notice(QWidget*, const QString& text) override { messages.push_back({"notice", "", text}); }
    bool question(QWidget*, const QString& title, const QString& text) override
    {
        messages.push_back({"question", title, text});
        return answerYes;
    }
    bool warning(QWidget*, const QString& title, const QString& text) override
    {
        messages.push_back({"warning", title, text});
        return answerYes;
    }
    void titled(QWidget*, const QString& title, const QString& text) override
    {
        messages.push_back({"titled", title, text});
    }
    void exclaim(QWidget*, const QString& text) override { messages.push_back({"exclaim", "", text}); }
    void beep() override { ++beeps; }
    QString last() const { return messages.empty() ? QString() : messages.back().text; }
};

struct RecordingHelp final : HelpService {
    std::vector<int> topics;  // -1 for the contents
    void showContents() override { topics.push_back(-1); }
    void showTopic(int context) override { topics.push_back(context); }
    void close() override {}
};

struct RecordingLauncher final : ProcessLauncher {
    struct Start {
        QString program;
        QStringList arguments;
    };
    std::vector<Start> starts;
    bool succeed = true;
    int openerExit = 0;  // the exit status of the desktop's opener
    bool start(const QString& program, const QStringList& arguments) override
    {
        starts.push_back({program, arguments});
        return succeed;
    }
    // Tries the openers in turn as the real launcher does, recording each.
    void open(const TextOpeners& openers, const QString& file, std::function<void()> failed) override
    {
        if (openers.desktop) {
            starts.push_back({QString::fromStdString(openers.desktop->string()), {file}});
            if (succeed && openerExit == 0) return;
        }
        for (const auto& editor : openers.editors) {
            starts.push_back({QString::fromStdString(editor.string()), {file}});
            if (succeed) return;
        }
        failed();
    }
};

// Answers the save dialog with a path set beforehand (empty: cancelled) and
// records what it was asked.
struct RecordingSaveDialog final : SaveDialog {
    struct Request {
        QString title;
        QString suggested;
        QString defaultSuffix;
    };
    std::vector<Request> requests;
    QString answer;
    QString chooseSaveFile(QWidget*, const QString& title, const QString& suggested,
                           const QString& defaultSuffix) override
    {
        requests.push_back({title, suggested, defaultSuffix});
        return answer;
    }
};

// Prints to a PDF file; the set-up dialog confirms with the copies given.
struct PdfPrinter final : PrinterService {
    explicit PdfPrinter(const std::filesystem::path& file) : pdf(QPrinter::HighResolution)
    {
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(QString::fromStdString(file.string()));
    }
    bool setUp(QWidget*) override
    {
        ++setUps;
        pdf.setCopyCount(copies);
        return confirm;
    }
    int choosePrint(QWidget*, PrintRange) override { return 0; }
    std::unique_ptr<PrintJob> startJob() override { return nullptr; }
    // The dialog confirms (or cancels) at once; the copies are pages of the
    // file, each also recorded as a picture of its drawing.
    bool printPicture(QWidget*, const QSizeF& picture,
                      const std::function<void(QPainter&, const QRectF& page)>& paint) override
    {
        ++setUps;
        pictureSizes.push_back(picture);
        if (!confirm) return false;
        QPainter p;
        if (!p.begin(&pdf)) return false;
        page = QRectF(QPointF(0, 0), pdf.pageLayout().paintRectPixels(pdf.resolution()).size());
        pages.clear();
        for (int copy = 0; copy < copies; ++copy) {
            if (copy > 0) pdf.newPage();
            paint(p, page);
            QPicture recorded;
            QPainter r(&recorded);
            paint(r, page);
            r.end();
            pages.push_back(recorded);
        }
        return p.end();
    }
    QPrinter& printer() override { return pdf; }
    QPrinter pdf;
    int copies = 1;
    bool confirm = true;
    int setUps = 0;
    std::vector<QSizeF> pictureSizes;  // what each picture print offered
    QRectF page;                       // the printable area of the last print
    std::vector<QPicture> pages;       // its pages as drawn
};

// A printer whose print dialog answers with a number of copies set
// beforehand (0: cancelled) and whose jobs are recorded page by page, on
// pages of pageHeight twips with lines of lineHeight twips.
struct RecordingPrinter final : PrinterService {
    struct Line {
        double top;
        std::string text;
    };
    struct Job {
        std::vector<std::vector<Line>> pages{1};
        bool finished = false;
    };
    std::vector<QWidget*> setUps;      // the parent of each set-up dialog
    std::vector<PrintRange> requests;  // each print dialog's offer
    int copies = 1;
    bool jobsStart = true;
    double pageHeight = 16838;  // A4
    double lineHeight = 240;
    std::vector<Job> jobs;

    bool setUp(QWidget* parent) override
    {
        setUps.push_back(parent);
        return false;
    }
    int choosePrint(QWidget*, PrintRange range) override
    {
        requests.push_back(range);
        return copies;
    }
    // Records the parent as a set-up; the dialog is cancelled.
    bool printPicture(QWidget* parent, const QSizeF&, const std::function<void(QPainter&, const QRectF&)>&) override
    {
        setUps.push_back(parent);
        return false;
    }
    std::unique_ptr<PrintJob> startJob() override
    {
        if (!jobsStart) return nullptr;
        jobs.emplace_back();
        return std::make_unique<FakeJob>(*this, jobs.size() - 1);
    }
    QPrinter& printer() override { std::abort(); }

private:
    struct FakeJob final : PrintJob {
        FakeJob(RecordingPrinter& p, std::size_t index) : owner(p), job(index) {}
        double pageHeight() const override { return owner.pageHeight; }
        double lineHeight(const std::string&) const override { return owner.lineHeight; }
        void printLine(double top, const std::string& text) override
        {
            owner.jobs[job].pages.back().push_back({top, text});
        }
        void newPage() override { owner.jobs[job].pages.emplace_back(); }
        bool finish() override
        {
            owner.jobs[job].finished = true;
            return true;
        }
        RecordingPrinter& owner;
        std::size_t job;
    };
};

// The widget loses the focus as when the user tabs away.
inline void loseFocus(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
    QApplication::processEvents();
}

// A key pressed where the focus is, as the user presses it; the control that
// has the focus afterwards. A failure of the test when no control has it.
inline QWidget* pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        ADD_FAILURE() << "no control has the focus";
        return nullptr;
    }
    QTest::keyClick(focus, key, modifiers);
    QApplication::processEvents();
    return QApplication::focusWidget();
}

// A frame over a program folder and a user folder of its own, a fixed clock
// and recorders. Drive C: is the program folder; more letters can be given.
class FrameFixture {
public:
    FrameFixture() : clock(CivilDateTime{2001, 3, 15, 10, 30, 0})
    {
        services.files = ProgramFiles(program.path(), user.path());
        services.drives.assign('C', program.path());
        services.clock = &clock;
        services.messages = &messages;
        services.help = &help;
        services.launcher = &launcher;
        services.saveDialog = &saveDialog;
        services.printer = &printer;
        services.makeWavePlayer = [this](QObject* parent) -> WavePlayer* {
            auto* player = new FakeWavePlayer(parent);
            players.push_back(player);
            return player;
        };
        services.twipsPerPixel = 15.0;  // 96 dots per inch
    }

    // Builds the frame (after the folders and drives are set up).
    F_Menu& frame()
    {
        if (!m_frame) {
            m_frame = std::make_unique<F_Menu>(services);
            m_frame->resize(1280, 1000);
            m_frame->show();
        }
        return *m_frame;
    }

    template <class W>
    W* find(const QString& name)
    {
        return frame().findChild<W*>(name);
    }

    // F1 as the user presses it in the about window, on its "Stampa" button.
    void pressF1InTheAboutWindow()
    {
        auto* info = frame().showWindow(QStringLiteral("F_Info"));
        frame().area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(info->parentWidget()));
        auto* button = find<QPushButton>(QStringLiteral("Stampa"));
        button->setFocus();
        QApplication::processEvents();
        QTest::keyClick(button, Qt::Key_F1);
        QApplication::processEvents();
    }

    TempDir program;
    TempDir user;
    FixedClock clock;
    RecordingMessenger messages;
    RecordingHelp help;
    RecordingLauncher launcher;
    RecordingSaveDialog saveDialog;
    RecordingPrinter printer;
    // The players the windows made, in order (owned by their windows).
    std::vector<FakeWavePlayer*> players;
    AppServices services;

private:
    std::unique_ptr<F_Menu> m_frame;
};

// The sub-windows of the frame's area keep only the close keys of the Linux
// desktops' key scheme (Ctrl+W), as under X11; the offscreen platform gives
// their menus Ctrl+F4 too, which the desktop does not.
inline void useDesktopCloseKeys(QMdiArea* area)
{
    for (QMdiSubWindow* sub : area->subWindowList())
        if (QMenu* menu = sub->systemMenu())
            for (QAction* a : menu->actions())
                if (a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F4)))
                    a->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W)});
}

// Runs action; when a modal dialog of type D opens meanwhile, handle gets it
// (and must close it). True when the dialog opened.
template <class D, class Action, class Handle>
bool withModal(Action action, Handle handle)
{
    bool seen = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            timer.stop();
            seen = true;
            handle(*dialog);
        }
    });
    timer.start();
    action();
    return seen;
}

}  // namespace orvo::test
