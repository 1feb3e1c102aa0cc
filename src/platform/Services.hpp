#pragma once
// What the windows take from the platform, behind small interfaces so that
// tests can record messages, help requests and started programs.

#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

#include "platform/text_editor.hpp"
#include "platform/text_pages.hpp"

class QPainter;
class QPrinter;
class QRectF;
class QSizeF;
class QWidget;

namespace orvo {

// Message boxes in the program's styles. Their texts are plain text: a name
// from a file or from the user is shown as it is, never as markup.
class Messenger {
public:
    virtual ~Messenger() = default;
    // A value failed validation: OK button, no icon, title "Errore".
    virtual void error(QWidget* parent, const QString& text) = 0;
    // A notice: OK button, no icon, the program's name as title.
    virtual void notice(QWidget* parent, const QString& text) = 0;
    // A question that can end the program: Yes and No, question icon, the
    // window's caption as title. True for Yes.
    virtual bool question(QWidget* parent, const QString& title, const QString& text) = 0;
    // A question before something is lost: Yes and No, warning icon, No the
    // default, the caller's title. True for Yes.
    virtual bool warning(QWidget* parent, const QString& title, const QString& text) = 0;
    // A message under a title of the caller's: OK button, no icon.
    virtual void titled(QWidget* parent, const QString& title, const QString& text) = 0;
    // A warning that needs no answer: OK button, exclamation icon, the
    // program's name as title.
    virtual void exclaim(QWidget* parent, const QString& text) = 0;
    // A short audible warning.
    virtual void beep() = 0;
};

// The program's help file shown in a help window.
class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void showContents() = 0;
    virtual void showTopic(int context) = 0;
    virtual void close() = 0;
};

// Starts another program, not waited for.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // program is an absolute path; arguments go to it as they are, through no
    // shell. False when it could not be started.
    virtual bool start(const QString& program, const QStringList& arguments) = 0;
    // Shows file with openers, tried in turn until one succeeds: the
    // desktop's opener first, judged by whether it starts and by its exit
    // status (one other than 0: it found no program for the file), then each
    // editor, judged by whether it starts, never by how it ends. An editor is
    // started detached, in a session of its own, with the program's standard
    // channels (a terminal editor shows in the terminal the program was
    // started from), so that it outlives the program. failed runs when none
    // succeeded; later, on the user-interface thread, once the desktop's
    // opener was tried.
    virtual void open(const TextOpeners& openers, const QString& file, std::function<void()> failed) = 0;
};

// The dialog that chooses the file a table is saved to.
class SaveDialog {
public:
    virtual ~SaveDialog() = default;
    // Asks for a file to save under title, starting from suggested (a folder
    // and a file name); a name typed without an extension gets
    // defaultSuffix. The chosen absolute path, or empty when the user
    // cancelled.
    virtual QString chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                                   const QString& defaultSuffix) = 0;
};

// One print job on the program's printer: its pages take text lines.
class PrintJob : public TextPage {
public:
    // Ends the job and hands it to the printer; false when it failed.
    virtual bool finish() = 0;
};

// What the print dialog offers: the whole text, or the selected part (the
// selection chosen, page numbers offered).
enum class PrintRange { All, Selection };

// The one printer the program prints on, for the whole run: the printer
// set-up dialog changes it, every report is printed on it.
class PrinterService {
public:
    virtual ~PrinterService() = default;
    // Shows the printer set-up dialog over parent (nothing is printed); the
    // user's choice becomes the program's printer. Cancel changes nothing.
    // True when the choice was confirmed.
    virtual bool setUp(QWidget* parent) = 0;
    // Shows the print dialog over parent, one copy preset and printing to a
    // file offered only where no printer is installed; the printer, paper
    // and file chosen become the program's printer. The number of copies
    // chosen, 0 when the dialog was cancelled.
    virtual int choosePrint(QWidget* parent, PrintRange range) = 0;
    // Starts one job of one copy on the program's printer; null when it
    // cannot start.
    virtual std::unique_ptr<PrintJob> startJob() = 0;
    // Prints a picture: the print dialog over parent, one copy preset, in
    // landscape when the picture (any unit) is wider for its height than the
    // page is, else in portrait (an empty picture keeps the orientation of
    // the program's printer); the user may change both. The printer, its
    // paper and the file chosen become the program's; the orientation and
    // the copies stay with this job. paint draws one copy on a page of its
    // own, page being the printable area in the painter's coordinates. False
    // when the dialog was cancelled or the printer could not start.
    virtual bool printPicture(QWidget* parent, const QSizeF& picture,
                              const std::function<void(QPainter&, const QRectF& page)>& paint) = 0;
    // The program's printer, as last set up.
    virtual QPrinter& printer() = 0;
};

class QtMessenger final : public Messenger {
public:
    void error(QWidget* parent, const QString& text) override;
    void notice(QWidget* parent, const QString& text) override;
    bool question(QWidget* parent, const QString& title, const QString& text) override;
    bool warning(QWidget* parent, const QString& title, const QString& text) override;
    void titled(QWidget* parent, const QString& title, const QString& text) override;
    void exclaim(QWidget* parent, const QString& text) override;
    void beep() override;
};

class QtSaveDialog final : public SaveDialog {
public:
    QString chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                           const QString& defaultSuffix) override;
};

class QtProcessLauncher final : public ProcessLauncher {
public:
    bool start(const QString& program, const QStringList& arguments) override;
    void open(const TextOpeners& openers, const QString& file, std::function<void()> failed) override;
};

// The Qt print dialog as a set-up dialog: titled "Imposta stampante", its
// confirm button "OK"; its other texts come from Qt's Italian translation.
// The printer is made when it is first used, not when the program starts.
class QtPrinterService final : public PrinterService {
public:
    QtPrinterService();
    ~QtPrinterService() override;
    bool setUp(QWidget* parent) override;
    int choosePrint(QWidget* parent, PrintRange range) override;
    std::unique_ptr<PrintJob> startJob() override;
    bool printPicture(QWidget* parent, const QSizeF& picture,
                      const std::function<void(QPainter&, const QRectF& page)>& paint) override;
    QPrinter& printer() override { return *m_printer; }

private:
    // The printer, made at its first use.
    class MadeOnFirstUse {
    public:
        QPrinter* operator->();
        QPrinter& operator*() { return *operator->(); }

    private:
        std::unique_ptr<QPrinter> m_made;
    };
    MadeOnFirstUse m_printer;
};

}  // namespace orvo
