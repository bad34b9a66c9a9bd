#pragma once
// A named pipe (FIFO) at a path while the object lives, for the tests of the readers, which
// refuse it before they open it. Opening a named pipe for reading waits until a writer opens it,
// so a reader that did open it would wait for ever: a writer of the pipe's own stands ready,
// and a reader that opens the pipe reads bytes (a well-formed file, so that a reader that takes
// it shows) and then the end of the file. At the end a reader of the pipe's own lets that writer
// go where nothing opened the pipe. The test ends by itself either way, whatever the machine's
// speed. The bytes fit the pipe's buffer (64 KB), so that the writer never waits for them to be
// read.

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <thread>

class NamedPipe {
public:
    NamedPipe(const QString& path, const QByteArray& bytes) : path_(QFile::encodeName(path))
    {
        made_ = mkfifo(path_.constData(), 0600) == 0;
        if (made_)
            writer_ = std::thread([path = path_, bytes] {
                // A reader that closes the pipe early makes the write fail, not end the process.
                sigset_t pipeSignal;
                sigemptyset(&pipeSignal);
                sigaddset(&pipeSignal, SIGPIPE);
                pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
                const int fd = open(path.constData(), O_WRONLY);  // until a reader opens it
                if (fd < 0)
                    return;
                for (qsizetype at = 0; at < bytes.size();) {
                    const ssize_t written =
                        write(fd, bytes.constData() + at, static_cast<size_t>(bytes.size() - at));
                    if (written <= 0)
                        break;
                    at += written;
                }
                close(fd);
            });
    }
    ~NamedPipe()
    {
        if (!made_)
            return;
        const int fd = open(path_.constData(), O_RDONLY | O_NONBLOCK);
        writer_.join();
        if (fd >= 0)
            close(fd);
        unlink(path_.constData());
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    // False when no pipe could be made there.
    bool Made() const { return made_; }

private:
    QByteArray path_;
    bool made_ = false;
    std::thread writer_;
};
