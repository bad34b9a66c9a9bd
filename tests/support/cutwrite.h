#pragma once
// A write of files together cut off as a killed program leaves it: the write runs in a child
// process that ends, without a word and without running any destructor, once the given number
// of files were renamed into place (0: before any rename; all of them: before the hidden folders
// are removed).

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <vector>

#include "platform/filestogether.h"

// False when the child did not reach the point at which it was to end.
inline bool WriteCutOff(const std::vector<FileContent>& files, std::size_t renamedBeforeTheEnd,
                        bool withoutLinks = false)
{
    const pid_t child = fork();
    if (child == 0) {
        WriteFilesTogether(files, {.renaming =
                                       [renamedBeforeTheEnd](std::size_t renamed) {
                                           if (renamed == renamedBeforeTheEnd)
                                               _exit(0);
                                       },
                                   .withoutLinks = withoutLinks});
        _exit(1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
