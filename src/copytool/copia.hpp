#pragma once
// The copy tool's window: the source and destination of the file being
// copied, a bar and a percentage per folder and for the whole copy, the
// button that starts it and the notice shown while an earlier copy is
// cleared out. Closing it asks whether to interrupt.

#include <array>
#include <filesystem>
#include <optional>

#include <QWidget>

#include "copytool/CopySink.hpp"
#include "copytool/copy_job.hpp"

class QLabel;
class QProgressBar;
class QPushButton;

namespace orvo {

class Messenger;

class copia final : public QWidget, private CopySink {
    Q_OBJECT

public:
    // twipsPerPixel 0 takes it from the primary screen.
    explicit copia(Messenger& messages, double twipsPerPixel = 0.0);
    ~copia() override;

    // Exit status of the program: the copy complete, a failure shown to the
    // user, or the user's choice to interrupt.
    static constexpr int kExitCompleted = 0;
    static constexpr int kExitFailed = 1;
    static constexpr int kExitInterrupted = 2;

    // Reads the hand-over file (and deletes it), builds the paths through
    // drives and lists the source folders. False, after a message naming
    // what is wrong, when the copy cannot start; the window is then not shown.
    bool Form_Load(const std::filesystem::path& handOverFile, const DriveMap& drives);

    // The exit status once the tool has ended; empty while it runs.
    std::optional<int> exitStatus() const { return m_exitStatus; }

signals:
    // Just before a file is copied, once its paths and percentages are shown
    // and pending window events have run.
    void fileStarting(int CopiedCount);
    // The tool has ended; the window is closed.
    void finished(int exitStatus);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Inizio_Click();
    // Makes the destination folders and copies every listed file.
    void copiaDati();
    // Asks whether to interrupt; true for Yes.
    bool Form_QueryUnload();
    void end(int exitStatus);

    void copyStarted(int totalFileCount) override;
    void folderStarted(std::size_t folder, int fileCount) override;
    void cleanupStarted() override;
    void cleanupFinished() override;
    bool beforeFile(const CopyStep& step) override;
    void fileCopied(const CopyStep& step) override;

    QLabel* Dalab1;
    QLabel* Dalab2;
    QLabel* Alab1;
    QLabel* Alab2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label12;
    QLabel* Label5;
    QProgressBar* ProgressBar1;
    QProgressBar* ProgressBar3;
    QProgressBar* ProgressBar4;
    QProgressBar* ProgressBar5;
    QProgressBar* ProgressBar6;
    QProgressBar* ProgressBar2;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label13;
    QLabel* Label10;
    QLabel* Label11;
    QPushButton* Inizio;

    // The rows in copy order.
    std::array<QProgressBar*, kDataArchiveFolderCount> m_bars{};
    std::array<QLabel*, kDataArchiveFolderCount> m_percentages{};

    Messenger& m_messages;
    double m_twipsPerPixel;
    std::optional<CopyJob> m_job;
    bool m_copying = false;
    bool m_stopRequested = false;
    bool m_closingByCode = false;
    std::optional<int> m_exitStatus;
};

}  // namespace orvo
