/*
 * Loads a program text through readPath and readFile; on failure callers get a message as ordinary
 * text.
 */
#include "frame/text_file.hpp"

namespace orvo {

QString readProgramText(const ProgramFiles& files, const std::string& name)
{
    const auto text = readFile(files.readPath(name));
    if (!text) return QStringLiteral("Impossibile leggere il file %1.").arg(QString::fromStdString(name));
    return QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()));
}

}  // namespace orvo
