#include "platform/HelpViewer.hpp"

#include <QDialog>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace orvo {

HelpViewer::HelpViewer(std::filesystem::path helpFile) : m_helpFile(std::move(helpFile)) {}

HelpViewer::~HelpViewer()
{
    delete m_window;
}

void HelpViewer::ensureWindow()
{
    if (!m_loaded) {
        m_loaded = true;
        auto topics = readHelpFile(m_helpFile);
        if (topics)
            m_topics = std::move(topics).value();
        else
            m_loadError = QString::fromStdString(topics.error().message());
    }
    if (m_window) return;
    m_window = new QDialog(nullptr, Qt::Window);
    m_window->setObjectName(QStringLiteral("HelpViewer"));
    m_window->setWindowTitle(QStringLiteral("Guida di Orvo"));
    m_window->resize(640, 480);
    m_browser = new QTextBrowser(m_window);
    m_browser->setObjectName(QStringLiteral("HelpText"));
    m_browser->setOpenLinks(false);
    QObject::connect(m_browser, &QTextBrowser::anchorClicked, m_window, [this](const QUrl& url) {
        bool ok = false;
        const int context = url.fragment().toInt(&ok);
        if (ok) showTopic(context);
    });
    auto* layout = new QVBoxLayout(m_window);
    layout->addWidget(m_browser);
}

void HelpViewer::show(const QString& html)
{
    ensureWindow();
    m_browser->setHtml(html);
    m_window->show();
    m_window->raise();
}

QString HelpViewer::contentsHtml() const
{
    if (!m_loadError.isEmpty()) return QStringLiteral("<p>Guida non disponibile: %1</p>").arg(m_loadError.toHtmlEscaped());
    QString html = QStringLiteral("<h2>Sommario</h2>");
    if (const auto it = m_topics.find(0); it != m_topics.end()) html += QString::fromStdString(it->second.body);
    html += QStringLiteral("<ul>");
    for (const auto& [number, topic] : m_topics) {
        if (number == 0) continue;
        html += QStringLiteral("<li><a href=\"#%1\">%2</a></li>")
                    .arg(number)
                    .arg(QString::fromStdString(topic.title).toHtmlEscaped());
    }
    return html + QStringLiteral("</ul>");
}

void HelpViewer::showContents()
{
    ensureWindow();
    show(contentsHtml());
}

void HelpViewer::showTopic(int context)
{
    if (context == 0) {
        showContents();
        return;
    }
    ensureWindow();
    const auto it = m_topics.find(context);
    if (it == m_topics.end()) {
        show(contentsHtml());
        return;
    }
    show(QStringLiteral("<h2>%1</h2>").arg(QString::fromStdString(it->second.title).toHtmlEscaped())
         + QString::fromStdString(it->second.body)
         + QStringLiteral("<p><a href=\"#0\">Sommario</a></p>"));
}

void HelpViewer::close()
{
    if (m_window) m_window->hide();
}

QString HelpViewer::shownHtml() const
{
    return m_browser ? m_browser->toHtml() : QString();
}

}  // namespace orvo
