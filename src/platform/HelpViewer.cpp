#include "platform/HelpViewer.hpp"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/Pictures.hpp"
#include "platform/files.hpp"

namespace orvo {

namespace {

// The browser of the help text. A topic's pictures and style sheets are read
// through the gate of every other file (regular files only, within the size
// bounds), named from the help file's own folder; nothing else is loaded, so
// that a FIFO or a device named in the help file cannot hold the window.
class HelpBrowser final : public QTextBrowser {
public:
    HelpBrowser(std::filesystem::path folder, QWidget* parent) : QTextBrowser(parent), m_folder(std::move(folder)) {}

    QVariant loadResource(int type, const QUrl& name) override
    {
        const std::filesystem::path file = localFile(name);
        if (type == QTextDocument::ImageResource) {
            QImage picture = file.empty() ? QImage() : readPictureOrNull(file);
            // Never an empty answer: Qt would then open the file itself.
            if (picture.isNull()) picture = missingPicture();
            return picture;
        }
        if (type == QTextDocument::StyleSheetResource && !file.empty())
            if (const auto text = readFile(file)) return QString::fromStdString(*text);
        return QString();
    }

private:
    // The file a resource names: a local path, absolute or from the help
    // file's folder; empty for any other address.
    std::filesystem::path localFile(const QUrl& name) const
    {
        if (name.isLocalFile()) return name.toLocalFile().toStdString();
        if (!name.scheme().isEmpty() || name.path().isEmpty()) return {};
        const std::filesystem::path path = name.path().toStdString();
        return path.is_absolute() ? path : m_folder / path;
    }

    QImage missingPicture() const
    {
        const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        QImage icon = style()->standardIcon(QStyle::SP_FileIcon, nullptr, this).pixmap(side, side).toImage();
        if (icon.isNull()) {
            icon = QImage(side, side, QImage::Format_ARGB32);
            icon.fill(Qt::transparent);
        }
        return icon;
    }

    std::filesystem::path m_folder;
};

}  // namespace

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
    m_browser = new HelpBrowser(m_helpFile.parent_path(), m_window);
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
    // Asked for from a modal dialog, the help window belongs to the dialog,
    // which would otherwise block it; it is shown again under its new owner.
    QWidget* modal = QApplication::activeModalWidget();
    QWindow* owner = modal && modal != m_window ? modal->windowHandle() : nullptr;
    m_window->winId();
    if (m_window->windowHandle()->transientParent() != owner) {
        m_window->hide();
        m_window->windowHandle()->setTransientParent(owner);
    }
    m_window->show();
    m_window->raise();
    // In front and with the keys: the user asked for it from another window.
    m_window->activateWindow();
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
