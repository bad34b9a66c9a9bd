#pragma once
// What the leak checker leaves unreported in the programs that run the windows (the window tests
// and the program they start as a child process); included once in each program's main file.
//
// Qt keeps the fontconfig pattern of each fallback font it looks up for a character that the
// windows' fonts lack (a form feed that a text file holds in a memo's line) in its font cache,
// which a program still holds at exit; on a real X display the session bus connection that Qt
// opens is kept to the end as well, and so is what GLib sets up under a desktop's GTK theme.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libglib-2.0.so\n";
}
