#include "maze/maze_saving.h"

#include <QFileInfo>
#include <QSaveFile>

QString SaveMaze(const Maze& maze, const QString& path) {
    // QSaveFile writes through a link itself; resolved here so that a link
    // to a file not yet made is written through too.
    const QFileInfo info(path);
    QSaveFile file(info.isSymLink() ? info.symLinkTarget() : path);
    // Unbuffered: a write that fails part way (a full disk) says so at once,
    // where a buffered one may commit what it got.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    const std::string text = maze.Text();
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit()) return file.errorString();
    return QString();
}
