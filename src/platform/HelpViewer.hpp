#pragma once
// The help window: shows the topics of ORVO.hlp, by context number or as a
// contents page with a link to each topic.

#include <filesystem>

#include <QDialog>
#include <QPointer>

#include "platform/Services.hpp"
#include "platform/help_file.hpp"

class QDialog;
class QTextBrowser;

namespace orvo {

class HelpViewer final : public HelpService {
public:
    explicit HelpViewer(std::filesystem::path helpFile);
    ~HelpViewer() override;

    void showContents() override;
    void showTopic(int context) override;
    void close() override;

    // The window, once shown (for tests).
    QDialog* window() const { return m_window; }
    QString shownHtml() const;

private:
    void ensureWindow();
    void show(const QString& html);
    QString contentsHtml() const;

    std::filesystem::path m_helpFile;
    HelpTopics m_topics;
    QString m_loadError;
    bool m_loaded = false;
    QPointer<QDialog> m_window;
    QTextBrowser* m_browser = nullptr;
};

}  // namespace orvo
