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
#include <chrono>
#include <condition_variable>
#include <mutex>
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

// A named pipe at a path that nothing writes into, for the tests that a reader never waits for a
// writer: the fixtures above stand ready as the pipe's writer, so a reader that waited would pass
// them. A reader that waited for this one would wait for ever, so a guard lets it go instead:
// only after a grace far beyond what any open without waiting takes on a loaded machine, and
// then it opens the pipe for reading and writing (a waiting reader takes that as its writer) and
// records that it had to. The verdict is that record, not a measured time: a reader that does not
// wait is done long before the guard looks.
class WriterlessPipe {
public:
    explicit WriterlessPipe(const QString& path) : path_(QFile::encodeName(path))
    {
        made_ = mkfifo(path_.constData(), 0600) == 0;
        if (made_)
            guard_ = std::thread([this] { Guard(); });
    }
    ~WriterlessPipe()
    {
        ReaderWasHeld();
        if (made_)
            unlink(path_.constData());
    }
    WriterlessPipe(const WriterlessPipe&) = delete;
    WriterlessPipe& operator=(const WriterlessPipe&) = delete;

    // False when no pipe could be made there.
    bool Made() const { return made_; }
    // Ends the guard, once the reads are done: whether a reader waited and had to be let go.
    bool ReaderWasHeld()
    {
        {
            const std::lock_guard lock(mutex_);
            readsDone_ = true;
        }
        done_.notify_all();
        if (guard_.joinable())
            guard_.join();
        return held_;
    }

private:
    static constexpr std::chrono::seconds Grace{20};

    void Guard()
    {
        std::unique_lock lock(mutex_);
        if (done_.wait_for(lock, Grace, [this] { return readsDone_; }))
            return;
        // Every reader that waits from now on is let go too, so that the test ends.
        do {
            const int fd = open(path_.constData(), O_RDWR | O_NONBLOCK);
            if (fd >= 0)
                close(fd);
            held_ = true;
        } while (!done_.wait_for(lock, std::chrono::milliseconds(100), [this] { return readsDone_; }));
    }

    QByteArray path_;
    bool made_ = false;
    std::mutex mutex_;
    std::condition_variable done_;
    bool readsDone_ = false;
    bool held_ = false;
    std::thread guard_;
};
